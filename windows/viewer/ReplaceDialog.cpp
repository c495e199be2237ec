/*
 * Searches and edits the viewer's text box on behalf of a small tool window. The viewer is looked
 * up again for every action, so no pointer to it is kept and it may close while the dialog stays
 * open. The single steps share their state through the box's own cursor: findNext leaves the match
 * selected, and replaceAndFindNext overwrites that selection before calling findNext again.
 * replaceAll instead takes the whole text, rebuilds the part that changes and puts it back in one
 * edit.
 */
#include "windows/viewer/ReplaceDialog.h"

#include "model/Spaces.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/Session.h"
#include "windows/common/TextLines.h"
#include "windows/common/Window.h"
#include "windows/viewer/TextSearch.h"
#include "windows/viewer/TextViewerWindow.h"
#include "windows/common/OwnMessages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace tess {

namespace {
const QString kTitle = QStringLiteral("文字列の置換");
const QString kSearchTitle = QStringLiteral("文字列の検索");
const QString kSearchEnded = QStringLiteral("検索が終了しました");
const QString kReplaceEnded = QStringLiteral("終了しました");

// The anchor goes to start and the caret to the end, so the next search, which begins at
// selectionEnd, continues behind this stretch.
void Select(QPlainTextEdit *box, int start, int length)
{
    QTextCursor c = box->textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}
} // namespace

ReplaceDialog::ReplaceDialog(Session &session, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(kTitle);
    // Set before buildControls, because the labels there fit themselves to their captions in the
    // font they inherit.
    setFont(DesignFont(kMsGothic, 9.75));
    buildControls();
    const Twips &t = session_.twips;
    setFixedSize(t.toPxX(5730), t.toPxY(2070));
    CloseOnEscape(this);
    // These steps need the finished controls, and load centres by the size fixed above.
    TabInReadingOrder(this);
    load();
}

void ReplaceDialog::buildControls()
{
    const Twips &t = session_.twips;
    // The helpers take the member pointer by reference and fill it in, so a member is null until
    // its line below has run.
    auto label = [&](QLabel *&l, const char *name, const QString &caption, double x, double y) {
        l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        MoveTwips(l, t, x, y);
        l->adjustSize();
    };
    auto box = [&](QLineEdit *&e, const char *name, double y) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        PlaceTwips(e, t, 1920, y, 3735, 285);
    };
    auto button = [&](QPushButton *&b, const char *name, const QString &caption, double x, double y, double w,
                      double h, const QFont &font) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(font);
        PlaceTwips(b, t, x, y, w, h);
    };

    label(Label1, "Label1", QStringLiteral("検索する文字列(&N)"), 120, 120);
    box(Text1, "Text1", 90);
    // The buddy is what makes the caption's Alt+N move the focus to Text1.
    Label1->setBuddy(Text1);
    label(Label2, "Label2", QStringLiteral("置換後の文字列(&P)"), 120, 480);
    box(Text2, "Text2", 450);
    Label2->setBuddy(Text2);

    Check1 = new QCheckBox(QStringLiteral("大文字と小文字を区別する(&C)"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(Check1, t, 120, 840, 3255, 255);
    const QFont arial = DesignFont(kArial, 9, true);
    Check2 = new QCheckBox(QStringLiteral("Top"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setFont(arial);
    // Checked before toggled is connected, so this does not call TopCheck; load does that itself.
    Check2->setChecked(true);
    PlaceTwips(Check2, t, 3720, 840, 855, 255);
    button(Command5, "Command5", QStringLiteral("?"), 5040, 840, 375, 255, arial);
    Command5->setAccessibleName(session_.modes.japanese() ? QStringLiteral("ヘルプ") : QStringLiteral("Help"));

    const QFont gothic = DesignFont(kMsGothic, 9);
    button(Command1, "Command1", QStringLiteral("次を検索(&F)"), 120, 1200, 1335, 330, gothic);
    button(Command2, "Command2", QStringLiteral("置換して次に(&R)"), 1560, 1200, 1695, 330, gothic);
    button(Command3, "Command3", QStringLiteral("全てを置換(&A)"), 3360, 1200, 1455, 330, gothic);
    button(Command4, "Command4", QStringLiteral("終了"), 4920, 1200, 735, 330, gothic);

    Label3 = new QLabel(QStringLiteral("キャレットの位置から後方に検索・置換を実行します"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFrameShape(QFrame::Box);
    PlaceTwips(Label3, t, 120, 1680, 5535, 300);

    // The lambda drops the bool that clicked carries, which would otherwise arrive as keepFocus.
    connect(Command1, &QPushButton::clicked, this, [this] { findNext(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { findNext(true); });
    connect(Command2, &QPushButton::clicked, this, &ReplaceDialog::replaceAndFindNext);
    connect(Command3, &QPushButton::clicked, this, &ReplaceDialog::replaceAll);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(Command5, &QPushButton::clicked, this, [this] { RequestHelp(session_, this, help::Viewer); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { TopCheck(this, on); });
    InstallHelpKey(session_, this, help::Viewer, {{Command5, help::ViewerHelpButton}});
}

void ReplaceDialog::load()
{
    CentreAtLoad(this, 2, size());
    // A closed viewer is no error here: the search box just stays empty, without the warning
    // viewerBox would give.
    if (TextViewerWindow *viewer = FindViewer(session_)) {
        const QString selected = SelectedBoxText(viewer->textBox()->textCursor());
        if (!selected.isEmpty())
            Text1->setText(selected);
    }
    TopCheck(this, true);
}

QString ReplaceDialog::searchText() const { return Text1->text(); }

void ReplaceDialog::focusReplacement() { Text2->setFocus(); }

QPlainTextEdit *ReplaceDialog::viewerBox()
{
    if (TextViewerWindow *viewer = FindViewer(session_))
        return viewer->textBox();
    // A session without a message service gets the null alone, so callers need only test the
    // pointer.
    if (session_.messages)
        session_.messages->warn(this, windowTitle(), text::NoViewer);
    return nullptr;
}

void ReplaceDialog::findNext(bool keepFocus)
{
    QPlainTextEdit *box = viewerBox();
    if (!box)
        return;
    const QTextCursor c = box->textCursor();
    // After a match of length 3 at 5 this is 8, so the same match is not found twice.
    const int from = c.selectionEnd(); // the first character after the selection or the caret
    const QString needle = TrimHalfWidthSpaces(Text1->text());
    const int at = search::FindInDocument(*box->document(), needle, from, Check1->isChecked());
    // The box's cursor has not been touched, so the old selection stays when nothing is found.
    if (at < 0) {
        if (session_.messages)
            session_.messages->inform(this, kSearchTitle, kSearchEnded);
        return;
    }
    // The length is that of the trimmed needle, the one actually searched for.
    Select(box, at, int(needle.size()));
    if (keepFocus)
        return;
    // The box belongs to another window, which has to be active for its focus to receive the keys.
    box->window()->activateWindow();
    box->setFocus();
}

void ReplaceDialog::replaceAndFindNext()
{
    QPlainTextEdit *box = viewerBox();
    if (!box)
        return;
    QTextCursor c = box->textCursor();
    // insertText removes the selection, whatever it holds, and leaves the cursor behind the new
    // text, so the following search cannot match inside the replacement.
    c.insertText(ToBoxText(Text2->text()));
    // c is a copy of the box's cursor; setting it back gives findNext its starting point.
    box->setTextCursor(c);
    findNext();
}

void ReplaceDialog::replaceAll()
{
    const QString needle = Text1->text();
    const QString replacement = ToBoxText(Text2->text());
    // An empty replacement also ends here without a message, so this method cannot be used to
    // delete the matches.
    if (needle.isEmpty() || replacement.isEmpty())
        return;
    QPlainTextEdit *box = viewerBox();
    if (!box)
        return;
    // Indexes into this text serve below as cursor positions, so it must keep one character for
    // each document position.
    const QString text = BoxText(box);
    const std::vector<int> matches = search::ReplaceAllMatches(text, needle);
    if (!matches.empty()) {
        // The stretch from the first match to the end of the last, rebuilt once and put in
        // with one edit: one undo step, and no document edit per match.
        const int first = matches.front();
        // This and the loop rely on matches that ascend and do not overlap.
        const int end = matches.back() + int(needle.size());
        QString middle;
        // The exact final length: the old stretch plus the change in size per match.
        middle.reserve(end - first + qsizetype(matches.size()) * (replacement.size() - needle.size()));
        int from = first;
        // With "xabyabz", "ab" and "Q" the matches are 1 and 4, so the stretch runs from 1 to 6.
        // The loop appends nothing and Q, then "y" and Q, giving "QyQ" and the text "xQyQz".
        for (const int at : matches) {
            middle.append(QStringView(text).mid(from, at - from));
            middle.append(replacement);
            from = at + int(needle.size());
        }
        QTextCursor c = box->textCursor();
        c.setPosition(first);
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.insertText(middle);
        box->setTextCursor(c); // the caret after the last replacement
    }
    // Reached without matches too, so the message tells that the run is over, not that something
    // changed.
    if (session_.messages)
        session_.messages->inform(this, kTitle, kReplaceEnded);
}

ReplaceDialog *ShowReplace(Session &session)
{
    // The factory passes no parent, so the dialog is a window of its own, found again by kName.
    auto *d = session.registry.obtain<ReplaceDialog>(QString::fromLatin1(ReplaceDialog::kName),
                                                     [&session] { return new ReplaceDialog(session); });
    BringForward(d);
    return d;
}

} // namespace tess
