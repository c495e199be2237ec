#pragma once
// The find and replace dialog frmReplace. It works directly on the viewer's text box:
// its text, selection and caret, searching forward from the caret without wrapping.
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tess {

class Session;

class ReplaceDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmReplace";

    // Builds the dialog and runs its load steps; not shown.
    explicit ReplaceDialog(Session &session, QWidget *parent = nullptr);

    QString searchText() const;
    void focusReplacement();

    // The match is selected in the viewer, whose text box gets the focus; Enter in the search
    // box finds with keepFocus, so that the user can go on pressing Enter.
    void findNext(bool keepFocus = false);
    void replaceAndFindNext();
    void replaceAll();

private:
    void buildControls();
    void load();
    // The viewer's text box, or null after telling the user that the viewer is closed.
    QPlainTextEdit *viewerBox();

    Session &session_;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QLabel *Label3 = nullptr;
};

// Shows the dialog, loading it when it is closed; an open dialog keeps its boxes.
ReplaceDialog *ShowReplace(Session &session);

} // namespace tess
