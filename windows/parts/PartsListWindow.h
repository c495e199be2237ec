#pragma once
// The Parts List frmParts: choose a group, browse its part files, load one onto the canvas,
// or (in save mode) give the registered part its file name.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tess {

class FileDialogFlow;
class FileList;
class Session;

class PartsListWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmParts";

    // Runs the load steps: placement, group list, first group, group folders.
    explicit PartsListWindow(Session &session, QWidget *parent = nullptr);

    // Open mode. fromMenu picks the Japanese caption of Command1.
    void openForBrowsing(bool fromMenu);
    // Save mode: taller, Open disabled, the name box shown. Open mode afterwards changes
    // only the captions, so the window stays as save mode left it until it is closed.
    void openForSaving();

    // Refills the group list from the index in key order and chooses the first group.
    void reloadGroups();

    QLabel *Label5 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr;
    FileList *File1 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *cmdDir = nullptr;

private:
    void place();
    void setCaptions(bool saving, bool fromMenu);
    void chooseGroup(int index);
    void openSelected();
    void loadFile(const QString &name);
    void deleteSelected();
    void savePart();
    bool hasGroup() const;

    Session &s_;
    FileDialogFlow *flow_ = nullptr;
};

// Openers; each window exists once (a window already open is brought forward).
void OpenPartsList(Session &session, bool fromMenu);
void OpenPartsListForSave(Session &session);
// The Parts List as it is, loaded without being shown when it is not open.
PartsListWindow *ObtainPartsList(Session &session);

} // namespace tess
