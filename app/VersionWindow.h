#pragma once
// The version window frmVer: the program icon, the title, the version and the owner.
#include <QWidget>

class QLabel;
class QPushButton;

namespace tess {

class Session;

class VersionWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmVer";

    explicit VersionWindow(Session &session, QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Session &session_;
};

// Shows the one version window, loading it when it is not open.
VersionWindow *ShowVersionWindow(Session &session);

} // namespace tess
