#pragma once
// The parts group window frmPartGroup: the ten group names of the group index.
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tess {

class Session;

class PartGroupWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmPartGroup";
    static constexpr int kBoxes = 10;

    explicit PartGroupWindow(Session &session, QWidget *parent = nullptr);

    // Box i edits key "i"; object names Text1_0 ... Text1_9 and Label1_0 ... Label1_9.
    std::array<QLineEdit *, kBoxes> Text1{};
    std::array<QLabel *, kBoxes> Label1{};
    QPushButton *Command1 = nullptr; // Save
    QPushButton *Command3 = nullptr; // Help
    QPushButton *Command4 = nullptr; // Close

protected:
    // Up and Down move between the ten boxes.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();

    Session &s_;
};

void OpenPartGroup(Session &session);

} // namespace tess
