#pragma once
// The design file dialog frmFile: pick a design to open, type a name to save under, delete.
// One window with two modes; the File menu commands (DesignFiles.h) show it.
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tess {

class Session;
class FileList;
class FileDialogFlow;

class DesignFileDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmFile";

    explicit DesignFileDialog(Session &session, QWidget *parent = nullptr);

    // The dialog of the session, made and loaded when it is closed.
    static DesignFileDialog *obtain(Session &session);

    void showOpenMode();
    void showSaveMode();

    // The buttons' actions, also reachable by their clicks.
    void openSelected();   // Command7
    void saveTyped();      // Command2
    void deleteSelected(); // Command3

    // Controls, each named as its objectName.
    QLabel *Label2 = nullptr;
    FileList *File1 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;

private:
    void load();
    // Open; false only when the user chose to keep the open Design.
    bool openChosen();
    void setClientHeight(double twips);
    void applyCaptions(bool saveMode);
    void requestHelp();

    Session &session_;
    FileDialogFlow *flow_ = nullptr;
};

// The design window's Open of a design: reads the two files of name into the session's
// Design and shows it. Refuses a name that would leave its folder or a file that is not a
// design, leaving the open Design and the paths as they were. Returns true when opened.
bool OpenDesignByName(Session &session, const QString &name, QWidget *messageParent);

// Writes the open Design to the session's current paths; a failure is reported.
bool SaveDesignToCurrentPaths(Session &session, QWidget *messageParent);

} // namespace tess
