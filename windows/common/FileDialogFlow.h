#pragma once
// What the four file dialogs (design files, character tables, text files and the Parts List)
// do alike: the name box follows the list, Enter, Up/Down and Esc, the questions before a
// delete and an overwrite, Auto Close, the refusals, and their texts. Each dialog keeps only
// the steps that are its own.
#include "windows/common/Session.h"

#include <QObject>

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
    // An empty name box: says text and puts the focus there. True when refused.
    bool refuseEmptyName(const QString &title, const QString &text);
    // A typed name that cannot be used: says why and puts the focus there. True when refused.
    bool refuseBadName(const QString &title);
    // False when an ordinary file of path exists and the user does not answer Yes.
    bool confirmOverwrite(const QString &path);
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

    Session &session_;
    QWidget *dialog_;
    FileList *list_;
    QLineEdit *nameBox_;
    QPushButton *open_;
    QPushButton *save_;
    DialogMode mode_ = DialogMode::Open;
};

} // namespace tess
