/*
 * Lists the character table files of the session's CharacterFolder and opens, saves, deletes or
 * starts a table. Construction chooses no mode; prepare does that for each opener. The slots
 * themselves live in CharTableWindow: open has Palettes load a file, and save asks that window for
 * its slots. FileDialogFlow drives the list, the name box and the steps of saving and deleting,
 * while CharTablePath in the session holds the path of the current table.
 */
#include "windows/palettes/CharTableDialog.h"

#include "storage/CharTableFile.h"
#include "storage/Names.h"
#include "windows/common/FileDialogFlow.h"
#include "windows/common/FileList.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/palettes/CharTableWindow.h"
#include "windows/palettes/Palettes.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tess {

namespace {
// In twips. The normal height ends above the name box, and Text1 is never hidden, so the dialog's
// fixed size alone keeps it out of sight until save mode makes the dialog taller.
constexpr double kNormalHeight = 2850;
constexpr double kNameBoxTop = 3120, kNameBoxHeight = 330;

// The buttons share one line, 2280 twips down and 375 high, so only the left edge and the width
// are passed.
QPushButton *Button(QWidget *parent, const char *name, const QString &text, const Twips &t, double x, double w)
{
    auto *b = MakeNamed<QPushButton>(parent, name, text);
    b->setFont(DesignFont(kArial, 8.25, true));
    PlaceTwips(b, t, x, 2280, w, 375);
    return b;
}
} // namespace

CharTableDialog::CharTableDialog(Palettes &palettes, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      p_(palettes)
{
    setObjectName(QString::fromLatin1(names::CharTableDialog));
    Session &s = p_.session;
    const Twips &t = s.twips;
    setWindowTitle(s.modes.japanese() ? QStringLiteral("文字表") : QStringLiteral("Character Table"));

    Label2 = new QLabel(QStringLiteral("Character Table Name :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    PlaceTwips(Label2, t, 240, 0, 3000, 240);

    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setFont(DesignFont(kMsPGothic, 11.25));
    PlaceTwips(File1, t, 120, 240, 6135, 1860);

    panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    PlaceTwips(panel, t, 120, 2220, 6150, 495);

    Command1 = Button(this, "Command1", QStringLiteral("&Open"), t, 240, 855);
    Command6 = Button(this, "Command6", QStringLiteral("&New"), t, 1200, 855);
    Command2 = Button(this, "Command2", QStringLiteral("&Save"), t, 2160, 855);
    Command3 = Button(this, "Command3", QStringLiteral("&Delete"), t, 3120, 855);
    Command4 = Button(this, "Command4", QStringLiteral("&Help"), t, 4080, 855);
    Command5 = Button(this, "Command5", QStringLiteral("Close"), t, 5160, 975);

    Label1 = new QLabel(QStringLiteral("Save Filename:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(Label1, t, 240, 2880, 3000, 240);
    Label1->hide();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(DesignFont(kMsGothic, 11.25));
    PlaceTwips(Text1, t, 120, kNameBoxTop, 6135, kNameBoxHeight);

    connect(Command1, &QPushButton::clicked, this, &CharTableDialog::open);
    connect(Command6, &QPushButton::clicked, this, &CharTableDialog::makeNew);
    connect(Command2, &QPushButton::clicked, this, &CharTableDialog::save);
    connect(Command3, &QPushButton::clicked, this, &CharTableDialog::remove);
    connect(Command4, &QPushButton::clicked, this, &CharTableDialog::help);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
        // A double-click that leaves no name selected must not close the dialog, since open would
        // have done nothing.
        if (File1->selectedName().isEmpty())
            return;
        open();
        close();
    });

    // Built after the list, the name box and both buttons, as it is given their pointers; prepare,
    // save, open and remove all work through it.
    flow_ = new FileDialogFlow(s, this, File1, Text1, Command1, Command2);
    flow_->escapePresses(Command6); // Esc is New here, not Close
    InstallHelpKey(p_.session, this, help::CharacterTable);

    setFixedSize(t.toPxX(6390), t.toPxY(kNormalHeight));
    applyLanguage();

    // Each load lists the folder afresh and leaves no table current.
    File1->setFolder(s.paths.CharacterFolder);
    s.paths.CharTablePath.clear();
}

// Replaces the captions and fonts of the six buttons in Japanese mode; otherwise the constructor's
// English ones stand. The buttons must exist by now. Calling it again, as prepare does, only sets
// the same captions once more.
void CharTableDialog::applyLanguage()
{
    if (!p_.session.modes.japanese())
        return;
    const QFont f = DesignFont(kMsGothic, 9);
    const std::pair<QPushButton *, const char16_t *> captions[] = {
        {Command1, u"開く(&O)"}, {Command6, u"新規(&N)"}, {Command2, u"保存(&S)"},
        {Command3, u"削除(&D)"}, {Command4, u"ヘルプ(&H)"}, {Command5, u"閉じる(&C)"},
    };
    for (const auto &[button, text] : captions) {
        button->setText(QString::fromUtf16(text));
        button->setFont(f);
    }
}

// Sets the title, buttons and flow mode for one opener. One dialog can be prepared several times,
// so each case must set again what another may have left: save mode turns Open off, and both open
// cases turn it back on if the list has files.
void CharTableDialog::prepare(DialogOpener opener)
{
    const bool ja = p_.session.modes.japanese();
    applyLanguage();
    switch (opener) {
    case DialogOpener::Button:
        setWindowTitle(ja ? QStringLiteral("文字表") : QStringLiteral("Character Table"));
        Command1->setEnabled(File1->count() > 0);
        Command2->setEnabled(false);
        Command3->setEnabled(true);
        flow_->setMode(DialogMode::Open);
        flow_->focusList();
        break;
    case DialogOpener::AfterSet:
        setWindowTitle(ja ? QStringLiteral("文字表を開く") : QStringLiteral("Open Character Table"));
        // The user is to pick a table here, so Open must work even after save mode.
        Command1->setEnabled(File1->count() > 0);
        Command2->setEnabled(false);
        flow_->setMode(DialogMode::Open);
        flow_->focusList();
        break;
    case DialogOpener::SaveMode:
        setWindowTitle(ja ? QStringLiteral("文字表の保存") : QStringLiteral("Save Character Table"));
        Label1->show();
        Command1->setEnabled(false);
        Command2->setEnabled(true);
        Command3->setEnabled(true);
        // enlarged_ lets the height change only once, from 2850 to 3120 + 330 + 60 = 3510 twips;
        // width() keeps the pixel width set at construction.
        if (!enlarged_) {
            enlarged_ = true;
            const Twips &t = p_.session.twips;
            setFixedSize(width(), t.toPxY(kNameBoxTop + kNameBoxHeight + 60));
        }
        flow_->setMode(DialogMode::Save);
        flow_->focusNameBox();
        break;
    }
}

// Empty when no file is selected, which open takes as nothing to do.
QString CharTableDialog::selectedPath() const
{
    const QString name = File1->selectedName();
    return name.isEmpty() ? QString() : JoinName(p_.session.paths.CharacterFolder, name);
}

void CharTableDialog::save()
{
    Session &s = p_.session;
    // Closed under the dialog (the design window closes the palettes): its slots are gone,
    // and writing empty ones could wipe out the table the user meant to keep.
    auto *window = flow_->need(s.registry.find<CharTableWindow>(QString::fromLatin1(names::CharTable)),
                               windowTitle(), text::NoCharTable);
    // Without a table window there are no slots to write, so the save ends before the flow's save
    // steps begin.
    if (!window)
        return;
    SaveSteps steps{QStringLiteral("Character Table のファイル保存"), QStringLiteral("保存するファイル名を入力してください"),
                    windowTitle(), s.paths.CharacterFolder};
    // The path is the table's from the question on, whatever the answer.
    steps.prepare = [&s](const QString &, const QString &path) {
        s.paths.CharTablePath = path;
        return true;
    };
    // The slots are read when the flow calls back with the path to write, not when Save is
    // pressed. A write that does not succeed goes back to the flow as Failed.
    flow_->save(steps, [window](const QString &path) {
        return WriteCharTable(path, window->table()) ? WriteOutcome::Written : WriteOutcome::Failed;
    });
}

void CharTableDialog::open()
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    // Palettes does the loading; whether the dialog then closes is the flow's decision.
    p_.loadCharTable(path);
    flow_->closeIfAuto();
}

// The selection, and what to do without one, is left to the flow; only the folder comes from here.
void CharTableDialog::remove() { flow_->deleteSelected(p_.session.paths.CharacterFolder); }

// Starts an empty table by replacing the table window instead of clearing its slots. If that
// window does not close, nothing else happens and the dialog stays open.
void CharTableDialog::makeNew()
{
    // Reopened now, so the slots come back empty.
    if (!p_.session.registry.closeNow(QString::fromLatin1(names::CharTable)))
        return;
    p_.showCharTable();
    close();
}

// Gives the Help button the same topic as the help key installed in the constructor.
void CharTableDialog::help()
{
    RequestHelp(p_.session, this, help::CharacterTable);
}

} // namespace tess
