/*
 * Lets the user open, save and delete designs by name, each design being a record file and an
 * information file of the same name in two folders. The dialog gathers a name and makes the checks
 * that need an answer from the user; the two free functions at the end do the reading and writing.
 * They share the session's current paths: opening sets them after a good read, saving by name sets
 * them before the write, and SaveDesignToCurrentPaths takes its targets from nowhere else. Both
 * modes use the same controls, and the client height decides whether the name row shows.
 */
#include "windows/design/DesignFileDialog.h"

#include "model/Cp932.h"
#include "storage/DesignFile.h"
#include "storage/Names.h"
#include "windows/common/FileDialogFlow.h"
#include "windows/common/FileList.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/design/DesignFiles.h"
#include "windows/design/DesignRecovery.h"
#include "windows/design/DesignWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tess {

namespace {

const QString kOpenTitle = QStringLiteral("Design file を開く");
const QString kSaveTitle = QStringLiteral("Design file の保存");
const QString kSelectFile = QStringLiteral("Design file を選択してください");
const QString kNoTable = QStringLiteral("Design に使用した Character Table を指定してください");
const QString kNoName = QStringLiteral("ファイル名を入力してください");
const QString kTableNotFound = QStringLiteral("Character Table が見つかりませんでした");

// Geometry in twips. The client is as wide as the designed window less its fixed border.
constexpr double kOuterWidth = 7920, kOuterHeight = 2880;
constexpr double kClientWidth = 7830;
constexpr double kDesignedClientHeight = 2490;
constexpr double kListTop = 240, kListHeight = 2535;
constexpr double kNameTop = 3240, kNameHeight = 330;
constexpr double kBelow = 60;

QPushButton *FileButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = MakeButton(parent, name, caption);
    b->setFont(DesignFont(kArial, 9, true));
    return b;
}

} // namespace

DesignFileDialog::DesignFileDialog(Session &session, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      session_(session)
{
    setObjectName(QString::fromLatin1(kName));
    setFont(DesignFont(kMsGothic, 9.75));
    const Twips &t = session_.twips;

    Label2 = new QLabel(QStringLiteral("Design file Name :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(DesignFont(kArial, 9, true));
    MoveTwips(Label2, t, 240, 0);
    Label2->adjustSize();

    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    PlaceTwips(File1, t, 120, kListTop, 6135, kListHeight);

    // Buttons at 6480 across, 1215 x 375; the Top box at (6600, 2400); the frame's corners.
    Check1 = MakeButtonColumn(this, t, {6480, 1215, 375, 6600, 2400, 6360, 240, 7800, 2760},
                              {{&Command7, "Command7", 360, "&Open"},
                               {&Command3, "Command3", 840, "&Delete"},
                               {&Command4, "Command4", 1440, "&Help"},
                               {&Command5, "Command5", 1920, "Close"}});
    for (QWidget *c : std::initializer_list<QWidget *>{Command7, Command3, Command4, Command5, Check1})
        c->setFont(DesignFont(kArial, 9, true));

    Label1 = new QLabel(QStringLiteral("Save Filename:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(DesignFont(kArial, 9, true));
    MoveTwips(Label1, t, 240, 3000);
    Label1->adjustSize();
    Label1->hide();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(DesignFont(kMsGothic, 11.25));
    PlaceTwips(Text1, t, 120, kNameTop, 6135, kNameHeight);

    Command2 = FileButton(this, "Command2", QStringLiteral("&Save"));
    PlaceTwips(Command2, t, 6480, 3240, 1215, 350);

    connect(Command7, &QPushButton::clicked, this, &DesignFileDialog::openSelected);
    connect(Command2, &QPushButton::clicked, this, &DesignFileDialog::saveTyped);
    connect(Command3, &QPushButton::clicked, this, &DesignFileDialog::deleteSelected);
    connect(Command4, &QPushButton::clicked, this, &DesignFileDialog::requestHelp);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    // Text coming into the box turns Save on; emptying the box leaves the button as it was.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString &s) {
        if (!s.isEmpty())
            Command2->setEnabled(true);
    });
    // A double-click opens and closes the dialog in either mode, unless the user chose to
    // keep the open Design.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) {
        if (openChosen())
            close();
    });

    // Made after the controls, because it is handed the list, the name box and the Open and Save
    // buttons and must not get null pointers.
    flow_ = new FileDialogFlow(session_, this, File1, Text1, Command7, Command2);
    flow_->escapePresses(Command5);
    InstallHelpKey(session_, this, help::Designs);
    KeepAbovePalettes(this);
}

DesignFileDialog *DesignFileDialog::obtain(Session &session)
{
    bool loaded = false;
    auto *dialog = session.registry.obtain<DesignFileDialog>(
        QString::fromLatin1(kName), [&session] { return new DesignFileDialog(session); }, &loaded);
    // A dialog that is already up skips load(), so it keeps its place on the screen.
    if (loaded)
        dialog->load();
    return dialog;
}

void DesignFileDialog::load()
{
    // This height lasts only until showOpenMode or showSaveMode sets its own.
    setClientHeight(kDesignedClientHeight);
    // The frame is not known before the first show, so centre by the designed outer size.
    if (QScreen *screen = this->screen())
        move(CentredPosition(screen->geometry().size(),
                             QSize(session_.twips.toPxX(kOuterWidth), session_.twips.toPxY(kOuterHeight)), 2));
    File1->setFolder(session_.paths.DesignFolder);
}

void DesignFileDialog::setClientHeight(double twips)
{
    // The size is fixed, so only a change of mode alters it. Controls below the new height stay
    // where they are and are cut off by the window's edge.
    setFixedSize(session_.twips.toPxX(kClientWidth), session_.twips.toPxY(twips));
}

void DesignFileDialog::applyCaptions(bool saveMode)
{
    if (!session_.modes.japanese()) {
        // English leaves the buttons as they are, so a dialog first shown in Japanese keeps them.
        setWindowTitle(saveMode ? QStringLiteral("Save Design file") : QStringLiteral("Open Design file"));
        return;
    }
    // Caption and font change together for all five buttons, and the letters after & keep the
    // keyboard access that the English captions give to Open, Delete, Help and Save.
    setWindowTitle(saveMode ? kSaveTitle : kOpenTitle);
    const QFont f = DesignFont(kMsGothic, 11);
    const std::pair<QPushButton *, QString> captions[] = {
        {Command7, QStringLiteral("開 く(&O)")},   {Command3, QStringLiteral("削 除(&D)")},
        {Command4, QStringLiteral("ヘルプ(&H)")}, {Command5, QStringLiteral("閉じる(&C)")},
        {Command2, QStringLiteral("保 存(&S)")},
    };
    for (const auto &[button, caption] : captions) {
        button->setText(caption);
        button->setFont(f);
    }
}

void DesignFileDialog::showOpenMode()
{
    // 240 + 2535 + 60 = 2835 twips, which ends above the label at 3000 and the name box at 3240.
    // The save row is thus out of sight without being hidden, even if Label1 was shown by an
    // earlier save mode.
    setClientHeight(kListTop + kListHeight + kBelow);
    show();
    applyCaptions(false);
    // All three buttons are set on each call, since the same dialog may have been in save mode a
    // moment ago.
    Command7->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(true);
    flow_->setMode(DialogMode::Open);
    BringForward(this);
    flow_->focusList();
}

void DesignFileDialog::showSaveMode()
{
    // 3240 + 330 + 60 = 3630 twips, enough for the name box and for the Save button beside it,
    // which ends at 3590.
    setClientHeight(kNameTop + kNameHeight + kBelow);
    Command7->setEnabled(false);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    Label1->show();
    show();
    applyCaptions(true);
    flow_->setMode(DialogMode::Save);
    BringForward(this);
    flow_->focusNameBox();
}

void DesignFileDialog::requestHelp()
{
    RequestHelp(session_, this, help::Designs);
}

// The result is dropped: a click on Open does not close the dialog by itself, as a double-click
// does, but leaves that to closeIfAuto.
void DesignFileDialog::openSelected() { openChosen(); }

bool DesignFileDialog::openChosen()
{
    const QString name = File1->selectedName();
    if (name.isEmpty()) {
        flow_->warn(kOpenTitle, kSelectFile);
        flow_->focusNameBox();
        // True here means only that the user did not refuse, not that a design was opened.
        return true;
    }
    // Asked after the name is known, so nobody has to decide about unsaved edits when nothing is
    // selected.
    if (!ConfirmReplacingDesign(session_, this))
        return false;
    // A file that could not be opened leaves the dialog to the caller; closeIfAuto runs only after
    // a successful open.
    if (OpenDesignByName(session_, name, this))
        flow_->closeIfAuto();
    return true;
}

void DesignFileDialog::saveTyped()
{
    if (!flow_->need(FindDesignWindow(session_), kSaveTitle, text::NoDesignWindow))
        return;
    // Before Set there is nothing to write, and an empty design file could not be opened again.
    if (!session_.ws.design.exists()) {
        flow_->warn(kSaveTitle, text::NoDesign);
        return;
    }
    // The table's path is written along with the design, so it has to be known before saving. The
    // table dialog is brought up and this save ends; the user has to press Save again afterwards.
    if (session_.paths.CharTablePath.isEmpty()) {
        flow_->warn(kSaveTitle, kNoTable);
        session_.call(&Hooks::showCharTableDialog);
        return;
    }
    SaveSteps steps{kSaveTitle, kNoName, kSaveTitle, session_.paths.DesignFolder};
    // Save over write goes to these paths from the question on, whatever the answer.
    steps.prepare = [this](const QString &name, const QString &path) {
        // Both paths are set together, since the write below reads them from the session and
        // ignores the path it is given.
        session_.paths.DesignFilePath = path;
        session_.paths.DesignInfoPath = JoinName(session_.paths.InformationFolder, name);
        return true;
    };
    // The design and the paths are settled by now, so a failure in there comes with its own
    // message; Reported passes that on.
    flow_->save(steps, [this](const QString &) {
        // It says itself what went wrong.
        return SaveDesignToCurrentPaths(session_, this) ? WriteOutcome::Written : WriteOutcome::Reported;
    });
}

void DesignFileDialog::deleteSelected()
{
    // The record file is what the list shows; its information file goes with it.
    const QString name = flow_->deleteSelected(session_.paths.DesignFolder);
    // An empty name ends the work here, so no information file is touched unless a record was
    // named.
    if (name.isEmpty())
        return;
    const QString info = JoinName(session_.paths.InformationFolder, name);
    if (QFileInfo::exists(info))
        QFile::remove(info);
    // Clearing the box does not turn Save on, because the textChanged handler passes over an empty
    // string.
    Text1->clear();
}

bool OpenDesignByName(Session &session, const QString &name, QWidget *messageParent)
{
    DesignWindow *window = FindDesignWindow(session);
    if (!window) {
        Warn(session, messageParent, kOpenTitle, text::NoDesignWindow);
        return false;
    }
    // The name is checked before it is joined to either folder, so a refused name never becomes a
    // path.
    const NameCheck check = CheckName(name);
    if (!check.ok()) {
        Warn(session, messageParent, kOpenTitle, NameRefusal(check));
        return false;
    }
    Paths &paths = session.paths;
    const QString record = JoinName(paths.DesignFolder, name);
    const QString info = JoinName(paths.InformationFolder, name);
    // Declared outside the block, because the pair is reported only after the busy cursor's scope
    // has ended.
    DesignPair pair = DesignPair::Unchecked;
    {
        BusyCursor busy;
        // The paths change only with a Design that could be read, so Save over write never
        // points at a file that was refused.
        const DesignOpenResult result = OpenDesignFile(info, record, session.ws.design);
        if (!result.ok()) {
            Warn(session, messageParent, kOpenTitle,
                 result.error == DesignFileError::Busy ? text::DesignBusyOpening : text::BadDesignFile);
            return false;
        }
        // From here on the open counts as done: the three paths now describe the design just read,
        // and Save over write is enabled to match them.
        paths.DesignFilePath = record;
        paths.DesignInfoPath = info;
        paths.CharTablePath = result.charFile;
        window->showOpenedDesign();
        window->enableOverwrite();
        pair = result.pair;
    }
    ReportDesignPair(session, *window, pair);
    // A missing table is no failure of the open. The design is already shown and stays, so the
    // user is warned and the result is still true.
    if (paths.CharTablePath.isEmpty() || !QFileInfo(paths.CharTablePath).isFile()) {
        Warn(session, messageParent, kOpenTitle, kTableNotFound);
        return true;
    }
    session.call(&Hooks::loadCharTable, paths.CharTablePath);
    return true;
}

bool SaveDesignToCurrentPaths(Session &session, QWidget *messageParent)
{
    Paths &paths = session.paths;
    // Returns without a message when there is no path or no Design. saveTyped has ruled both out
    // before it comes here.
    if (paths.DesignFilePath.isEmpty() || paths.DesignInfoPath.isEmpty() || !session.ws.design.exists())
        return false;
    // Enabled before the write, so after a failed save the user can try again with Save over write
    // on the same paths.
    if (DesignWindow *window = FindDesignWindow(session))
        window->enableOverwrite();
    const DesignFileError error =
        SaveDesignFile(paths.DesignInfoPath, paths.DesignFilePath, session.ws.design, paths.CharTablePath);
    if (error == DesignFileError::None) {
        // Only a successful write marks the Design as saved and drops the recovery data. After a
        // failure ConfirmReplacingDesign still sees the unsaved changes.
        MarkSaved(session.ws.saved, session.ws.design);
        if (DesignRecovery *recovery = DesignRecovery::of(session))
            recovery->discard();
        return true;
    }
    // The general text is the fallback. An Unencodable error replaces it only if the offending
    // character is found in the table's path, and a Busy error has a text of its own.
    QString message = text::SaveFailed(QFileInfo(paths.DesignFilePath).fileName());
    if (error == DesignFileError::Unencodable)
        if (const auto bad = cp932::FindUnencodable(paths.CharTablePath))
            message = cp932::UnencodableMessage(*bad);
    if (error == DesignFileError::Busy)
        message = text::DesignBusy;
    Warn(session, messageParent, kSaveTitle, message);
    return false;
}

} // namespace tess
