/*
 * Lets the user edit the names of the parts groups and saves them to the group index file. The
 * constructor fills the boxes from the index; save trims and checks the names, writes the index,
 * makes the folders and has the parts list reload, in that order. A name that fails its check
 * stops the save before anything is written. The event filter moves between the boxes with the
 * arrow keys.
 */
#include "windows/parts/PartGroupWindow.h"

#include "model/Spaces.h"
#include "storage/Names.h"
#include "storage/PartFile.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/parts/PartsListWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace tess {

namespace {
constexpr double kWidthTw = 4275;
constexpr double kHeightTw = 4320;
constexpr int kMaxNameLength = 30;

// A name of the index may be longer than a box takes by typing. The box shows and keeps it
// whole: the limit only stops the text from growing past it, so a long name can still be
// shortened and kept, and is saved back as it was when left alone.
void LimitTyping(QLineEdit *box)
{
    // For a name of 40 characters the limit is 40; cut to 35 it drops to 35, and it stops falling
    // at 30. It must not go below the text's length, because setMaxLength truncates.
    const auto fit = [box] { box->setMaxLength(qMax(kMaxNameLength, int(box->text().size()))); };
    fit();
    QObject::connect(box, &QLineEdit::textChanged, box, fit);
}

QString NameTakenByFile(const QString &name)
{
    return QStringLiteral("パーツリストのフォルダに「%1」という名前のファイルがあるため、グループ名に使えません").arg(name);
}

} // namespace

PartGroupWindow::PartGroupWindow(Session &session, QWidget *parent) : QWidget(parent, Qt::Tool), s_(session)
{
    const Twips &t = s_.twips;
    setFixedSize(t.toPxX(kWidthTw), t.toPxY(kHeightTw));
    const bool ja = s_.modes.japanese();
    setWindowTitle(ja ? QStringLiteral("パーツグループの設定") : QStringLiteral("Setup Parts Group"));

    const GroupNames names = ReadGroupNames(s_.paths.GroupIndexFile());
    for (int i = 0; i < kBoxes; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setFont(DesignFont(kMsGothic, 11.25));
        PlaceTwips(box, t, 360, 120 + 360 * i, 3735, 330);
        box->setText(names[size_t(i)]);
        box->setAccessibleName((ja ? QStringLiteral("グループ %1") : QStringLiteral("Group %1")).arg(i + 1));
        // Has to follow setText: with a limit of 30 already in place, a longer name from the index
        // would be cut.
        LimitTyping(box);
        box->installEventFilter(this);
        Text1[size_t(i)] = box;
        auto *label = new QLabel(QStringLiteral("%1.").arg(i + 1), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setFont(DesignFont(kArial, 9, true));
        MoveTwips(label, t, 30, 120 + 360 * i + 45);
        Label1[size_t(i)] = label;
    }
    Command1 = MakeButton(this, "Command1", ja ? QStringLiteral("保 存(&S)") : QStringLiteral("&Save"));
    PlaceTwips(Command1, t, 480, 3840, 975, 375);
    Command3 = MakeButton(this, "Command3", ja ? QStringLiteral("ヘルプ(&H)") : QStringLiteral("&Help"));
    PlaceTwips(Command3, t, 1680, 3840, 975, 375);
    Command4 = MakeButton(this, "Command4", ja ? QStringLiteral("閉じる(&C)") : QStringLiteral("&Close"));
    PlaceTwips(Command4, t, 2880, 3840, 975, 375);
    for (QPushButton *b : {Command1, Command3, Command4})
        b->setFont(ja ? DesignFont(kMsGothic, 9) : DesignFont(kArial, 8.25, true));

    connect(Command1, &QPushButton::clicked, this, &PartGroupWindow::save);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3, &QPushButton::clicked, this, [this] { RequestHelp(s_, this, help::Parts); });
    InstallHelpKey(s_, this, help::Parts);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, Command4, &QPushButton::click);

    CentreOnScreen(this, 2);
    PlaceWhenFirstShown(this, [this] { CentreOnScreen(this, 2); });
    KeepAbovePalettes(this);
}

bool PartGroupWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
        const auto at = std::find(Text1.begin(), Text1.end(), watched);
        // Arrows from the number pad carry KeypadModifier, so it is masked out; with Shift, Ctrl
        // or Alt the key goes on to the box.
        if (step != 0 && at != Text1.end() && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            const int next = int(at - Text1.begin()) + step;
            // Up in box 0 gives -1, so the focus stays. The tab reasons make a QLineEdit select
            // its whole text on arrival, ready to be typed over.
            if (next >= 0 && next < kBoxes)
                Text1[size_t(next)]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // The key is used up even at either end of the column.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PartGroupWindow::save()
{
    // The first box must not be empty; a later one may be.
    if (Text1[0]->text().isEmpty()) {
        s_.messages->warn(this, QStringLiteral("ﾊﾟｰﾂﾘｽﾄｸﾞﾙｰﾌﾟのファイル保存"), QStringLiteral("グループ名を入力してください"));
        Text1[0]->setFocus();
        return;
    }
    // Every name becomes a folder under the parts folder: refuse the lot before anything
    // is written when one of them cannot.
    GroupNames names;
    const QDir parts(s_.paths.PartsFolder);
    for (int i = 0; i < kBoxes; ++i) {
        // Blank names keep their index too, so every group stays at its own position. The trimmed
        // form is what gets checked and written.
        names[size_t(i)] = TrimHalfWidthSpaces(Text1[size_t(i)]->text());
        const QString &name = names[size_t(i)];
        if (name.isEmpty())
            continue;
        const NameCheck check = CheckName(name);
        // A folder that already has this name is no problem; a file is, since a folder cannot be
        // made beside it.
        const QFileInfo existing(parts.filePath(name));
        QString problem;
        if (check.problem == NameProblem::Unencodable)
            problem = cp932::UnencodableMessage(check.bad);
        else if (!check.ok())
            problem = text::BadFileName;
        else if (existing.exists() && !existing.isDir())
            problem = NameTakenByFile(name);
        if (!problem.isEmpty()) {
            s_.messages->warn(this, windowTitle(), problem);
            Text1[size_t(i)]->setFocus();
            return;
        }
    }
    const QString index = s_.paths.GroupIndexFile();
    // On failure the window stays open with the edits, and no folder has been made.
    if (!WriteGroupNames(index, names)) {
        s_.messages->warn(this, windowTitle(), text::SaveFailed(kGroupIndexFileName));
        return;
    }
    // Takes the path of the index just written, so it comes after the write.
    MakeGroupFolders(s_.paths.PartsFolder, index);
    if (QFileInfo::exists(index))
        ObtainPartsList(s_)->reloadGroups();
    close();
}

void OpenPartGroup(Session &session)
{
    // The registry looks the window up by kName; the factory serves for the case that there is
    // none.
    PartGroupWindow *w = session.registry.obtain<PartGroupWindow>(QString::fromLatin1(PartGroupWindow::kName),
                                                                  [&session] { return new PartGroupWindow(session); });
    BringForward(w);
}

} // namespace tess
