#pragma once
// What the four file dialogs (design files, character tables, text files and the Parts List)
// do alike: the name box follows the list, Enter, Up/Down and Esc, the questions before a
// delete and an overwrite, Auto Close, the refusals, and their texts. Each dialog keeps only
// the steps that are its own.
#include "windows/common/Session.h"

#include <QObject>

#include <functional>
#include <initializer_list>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tess {

class FileList;
struct NameCheck;

namespace filetext {
inline const QString OverwriteTitle = QStringLiteral("ファイル保存");
inline const QString Overwrite = QStringLiteral("同名ファイルが存在します．上書き保存しますか");
inline const QString DeleteTitle = QStringLiteral("削除の確認");
// The question begins with a full-width space after the name.
inline QString DeleteQuestion(const QString &name) { return name + QStringLiteral("　を削除します．よろしいですか？"); }
} // namespace filetext

// Why a typed name cannot be used: it would leave its folder, or CP932 cannot store it.
QString NameRefusal(const NameCheck &check);

// An exclamation message, when the session has a way to show one.
void Warn(Session &session, QWidget *parent, const QString &title, const QString &text);

// How a dialog's writer came out. Failed is said by the flow ("P を保存できませんでした");
// Reported means the writer has said why itself.
enum class WriteOutcome { Written, Failed, Reported };

// What a dialog's Save says and where it writes; the order of the steps is the flow's (see
// save()).
struct SaveSteps {
    QString emptyTitle, emptyText; // said when the name box is empty
    QString title;                 // of a refused name and of a failed write
    QString folder;                // the file is the typed name in this folder
    // After the empty-name check, before the name's: false stops the save (it has said why).
    std::function<bool()> ready = {};
    // Once the path is known, before the overwrite question: false stops (it has said why).
    std::function<bool(const QString &name, const QString &path)> prepare = {};
};
using SaveWriter = std::function<WriteOutcome(const QString &path)>;

// The column of buttons beside a file dialog's list: the buttons one above another, the Top
// box under them and a sunken frame round both (grey along the top and left, white along the
// right and bottom, lines Line1 left, Line2 top, Line3 right, Line4 bottom, meeting at the
// corners), all at the window's places in twips.
struct ButtonColumn {
    double left, width, height; // of every button
    double topBoxLeft, topBoxTop;
    double frameLeft, frameTop, frameRight, frameBottom;
};
struct ColumnButton {
    QPushButton **button;
    const char *name;
    double top;
    const char *caption = ""; // the English one; empty for a dialog that captions its buttons itself
};
// The buttons come top to bottom as given; the Top box (returned) keeps the window on top
// while it is ticked.
QCheckBox *MakeButtonColumn(QWidget *window, const Twips &twips, const ButtonColumn &column,
                            std::initializer_list<ColumnButton> buttons);

class FileDialogFlow : public QObject {
    Q_OBJECT
public:
    // Lives as long as dialog; made once its buttons are. Enter in the name box or on the list
    // presses openButton, or saveButton in save mode; on a button it presses that button.
    FileDialogFlow(Session &session, QWidget *dialog, FileList *list, QLineEdit *nameBox, QPushButton *openButton,
                   QPushButton *saveButton);

    void setMode(DialogMode mode) { mode_ = mode; }
    DialogMode mode() const { return mode_; }
    // Esc presses button: Close, unless the dialog gives Esc a meaning of its own.
    void escapePresses(QPushButton *button);

    void focusNameBox();
    void focusList();

    // The list read again; the selection stays and the typed name is left alone.
    void refresh();

    void warn(const QString &title, const QString &text);
    // Save under the typed name: an empty name box and a name that cannot be used are refused
    // (the focus goes back to the box), a folder that is not known is a failed write, an
    // existing file is written over only after Yes, the dialog's writer writes, the list is
    // read again and Auto Close closes the dialog. True when the file was written.
    bool save(const SaveSteps &steps, const SaveWriter &write);
    // Deletes the selected file of folder after asking. The name deleted, or empty when
    // nothing was selected, the file was gone or the answer was not Yes. A failed deletion
    // is not reported: the refreshed list shows it.
    QString deleteSelected(const QString &folder);
    // After a successful Open or Save.
    void closeIfAuto();
    // The window that the dialog works for, or null after saying that it has gone.
    template <class W> W *need(W *window, const QString &title, const QString &goneText)
    {
        if (!window)
            warn(title, goneText);
        return window;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pressDefault();
    void keepTabInView();
    // An empty name box: says text and puts the focus there. True when refused.
    bool refuseEmptyName(const QString &title, const QString &text);
    // A typed name that cannot be used: says why and puts the focus there. True when refused.
    bool refuseBadName(const QString &title);
    // False when an ordinary file of path exists and the user does not answer Yes.
    bool confirmOverwrite(const QString &path);

    Session &session_;
    QWidget *dialog_;
    FileList *list_;
    QLineEdit *nameBox_;
    QPushButton *open_;
    QPushButton *save_;
    DialogMode mode_ = DialogMode::Open;
};

} // namespace tess
