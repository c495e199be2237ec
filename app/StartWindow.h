#pragma once
// The start window frmMain: prepares the paths and data folders, opens the design window
// from its picture and ends the program after the exit question.
#include "storage/Paths.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;

namespace tess {

class Session;
class PressLabel;

// Ends the process at once: windows still open get no closing steps, so none of them asks
// a question or writes its settings.
[[noreturn]] void EndProgramNow();

class StartWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmMain";

    // programFolder: the folder of the program file; user: where an installed copy keeps its
    // settings and data (empty: from the environment).
    StartWindow(Session &session, const QString &programFolder, const UserFolders &user,
                QWidget *parent = nullptr);

    // What Yes in the exit question does after the help quit request. Tests replace it.
    std::function<void()> endProgram = [] { EndProgramNow(); };

    // What a click on the start picture does: the design window shown, this window hidden.
    void openDesignWindow();

    PressLabel *Image1 = nullptr; // the start picture
    PressLabel *Label1 = nullptr; // "  Bye  "
    QLabel *Image2 = nullptr;     // hidden; holds the pointer shown over Image1

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Session &session_;
    QImage background_;
    bool iconSet_ = false;
};

} // namespace tess
