#pragma once
// The text file dialog frmSaveText: lists the text folder, reads a file into the viewer
// (Open mode), writes the viewer's text (Save mode) and deletes files.
#include "windows/common/Session.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tess {

class FileDialogFlow;
class FileList;
class TextViewerWindow;

class TextFileDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmSaveText";

    // Builds the dialog and runs its load steps (placed, folder listed); not shown.
    explicit TextFileDialog(Session &session, QWidget *parent = nullptr);

    // Each mode sets its whole state: height, buttons, captions.
    void setMode(DialogMode mode);
    DialogMode mode() const;

    void openFile();
    void saveFile();
    void deleteFile();

private:
    void buildControls();
    void setCaptions();
    TextViewerWindow *viewerOrSay();

    Session &session_;
    FileDialogFlow *flow_ = nullptr;
    FileList *File1 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command5 = nullptr;
};

// OpenForReading and OpenForSaving: show the dialog in that mode, loading it when closed.
TextFileDialog *OpenForReading(Session &session);
TextFileDialog *OpenForSaving(Session &session);

} // namespace tess
