#include "windows/parts/PartsListWindow.h"

#include "storage/Names.h"
#include "storage/PartFile.h"
#include "windows/common/FileDialogFlow.h"
#include "windows/common/FileList.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/design/DesignWindow.h"
#include "windows/parts/PartGroupWindow.h"
#include "windows/parts/PartPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tess {

namespace {
// Client area as designed, in twips; save mode grows it to show the name box.
constexpr double kWidthTw = 6945;
constexpr double kHeightTw = 3105;
constexpr double kSaveTopTw = 3480, kSaveHeightTw = 330;
} // namespace

PartsListWindow::PartsListWindow(Session &session, QWidget *parent) : QWidget(parent, Qt::Dialog), s_(session)
{
    const Twips &t = s_.twips;
    setFont(DesignFont(kMsGothic, 11.25));
    setFixedSize(t.toPxX(kWidthTw), t.toPxY(kHeightTw));

    Label5 = MakeNamed<QLabel>(this, "Label5", QStringLiteral("Parts Group:"));
    MoveTwips(Label5, t, 360, 120);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    PlaceTwips(Combo1, t, 1560, 60, 3855, 345);
    Label5->setBuddy(Combo1); // labels the list for a screen reader, which names it by its value
    Combo1->setAccessibleName(s_.modes.japanese() ? QStringLiteral("パーツグループ")
                                                  : QStringLiteral("Parts group"));
    Command1 = MakeButton(this, "Command1", QStringLiteral("&Make Group"));
    PlaceTwips(Command1, t, 5520, 60, 1335, 345);
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    PlaceTwips(File1, t, 60, 480, 5355, 2535);
    // Buttons at 5640 across, 1095 x 375; the Top box at (5760, 2640); the frame's corners.
    Check1 = MakeButtonColumn(this, t, {5640, 1095, 375, 5760, 2640, 5520, 480, 6840, 3000},
                              {{&Command7, "Command7", 600, "&Open"},
                               {&Command6, "Command6", 1080, "&Delete"},
                               {&Command3, "Command3", 1680, "&Help"},
                               {&Command2, "Command2", 2160, "&Close"}});
    Label4 = MakeNamed<QLabel>(this, "Label4", QStringLiteral("Save Filename:"));
    MoveTwips(Label4, t, 240, 3240);
    Label4->hide();
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(Text1, t, 60, kSaveTopTw, 5355, kSaveHeightTw);
    Command5 = MakeButton(this, "Command5", QStringLiteral("&Save"));
    PlaceTwips(Command5, t, 5640, kSaveTopTw, 1095, kSaveHeightTw);
    cmdDir = MakeButton(this, "cmdDir", QStringLiteral("CreateDir"));
    cmdDir->setGeometry(-200, -200, 10, 10);
    cmdDir->hide();

    // The captions beside the lists must fit before the list that follows them.
    Label5->setFont(DesignFont(kArial, 8.25, true));
    Label4->setFont(DesignFont(kArial, 8.25, true));
    Label5->adjustSize();
    Label4->adjustSize();
    for (QPushButton *b : {Command1, Command2, Command3, Command6, Command7})
        b->setFont(DesignFont(kArial, 8.25, true));
    Command5->setFont(DesignFont(kArial, 9.75, true));

    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &PartsListWindow::chooseGroup);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { loadFile(item->text()); });
    connect(Command7, &QPushButton::clicked, this, &PartsListWindow::openSelected);
    connect(Command6, &QPushButton::clicked, this, &PartsListWindow::deleteSelected);
    connect(Command5, &QPushButton::clicked, this, &PartsListWindow::savePart);
    connect(Command1, &QPushButton::clicked, this, [this] { OpenPartGroup(s_); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdDir, &QPushButton::clicked, this,
            [this] { MakeGroupFolders(s_.paths.PartsFolder, s_.paths.GroupIndexFile()); });
    connect(Command3, &QPushButton::clicked, this, [this] { RequestHelp(s_, this, help::Parts); });
    flow_ = new FileDialogFlow(s_, this, File1, Text1, Command7, Command5);
    flow_->escapePresses(Command2);
    InstallHelpKey(s_, this, help::Parts);

    place();
    PlaceWhenFirstShown(this, [this] { place(); });
    KeepAbovePalettes(this);
    // The file list stays empty until a group is chosen: a list of the parts folder itself
    // would offer the group index and the group folders' names as parts.
    if (DesignWindow *dw = FindDesignWindow(s_))
        if (QWidget *canvas = dw->canvasWidget())
            canvas->setCursor(Qt::ArrowCursor);
    // The folders are made before the first group is chosen, so that its file list shows
    // the folder (and the parts saved into it) even when the folder was missing.
    MakeGroupFolders(s_.paths.PartsFolder, s_.paths.GroupIndexFile());
    reloadGroups();
}

void PartsListWindow::place()
{
    // Centred across, two thirds of the way down, for the height of the load: save mode
    // makes the window taller afterwards and it keeps its place.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize sz = screen->geometry().size();
    const QSize outer = QSize(width(), s_.twips.toPxY(kHeightTw)) + FrameExtra(this);
    move((sz.width() - outer.width()) / 2, 2 * (sz.height() - outer.height()) / 3);
}

void PartsListWindow::reloadGroups()
{
    const QString index = s_.paths.GroupIndexFile();
    if (!QFileInfo::exists(index))
        return;
    Combo1->clear();
    Combo1->addItems(OfferedGroups(ReadGroupNames(index)));
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        chooseGroup(0);
    } else {
        // With no group on offer Open and Delete do nothing: offer no files either.
        File1->showNone();
    }
}

bool PartsListWindow::hasGroup() const { return Combo1->count() > 0 && !s_.paths.PartsGroupFolder.isEmpty(); }

void PartsListWindow::chooseGroup(int index)
{
    if (index < 0 || index >= Combo1->count())
        return;
    const QString name = Combo1->itemText(index);
    if (CheckName(name).ok()) {
        s_.paths.PartsGroupFolder = JoinName(s_.paths.PartsFolder, name);
        // A folder removed since the window opened is made again, as at the start; the list
        // never goes on showing the previous group's parts under this group's name.
        if (!QFileInfo(s_.paths.PartsGroupFolder).isDir())
            MakeGroupFolders(s_.paths.PartsFolder, s_.paths.GroupIndexFile());
        if (!File1->setFolder(s_.paths.PartsGroupFolder))
            File1->showNone();
    } else {
        // A hand-edited index may name a folder outside the parts folder: offer nothing.
        s_.paths.PartsGroupFolder.clear();
        File1->showNone();
    }
    flow_->focusNameBox();
}

void PartsListWindow::setCaptions(bool saving, bool fromMenu)
{
    const bool ja = s_.modes.japanese();
    if (saving)
        setWindowTitle(ja ? QStringLiteral("パーツリストの保存") : QStringLiteral("Save Parts List"));
    else
        setWindowTitle(ja ? QStringLiteral("パーツリストを開く") : QStringLiteral("Open Parts List"));
    if (!ja)
        return;
    Command1->setText(fromMenu ? QStringLiteral("設 定(&P)") : QStringLiteral("ｸﾞﾙｰﾌﾟ作成"));
    Command7->setText(QStringLiteral("開 く(&O)"));
    Command6->setText(QStringLiteral("削 除(&D)"));
    Command3->setText(QStringLiteral("ヘルプ(&H)"));
    Command2->setText(QStringLiteral("閉じる(&C)"));
    Command5->setText(QStringLiteral("保 存(&S)"));
    for (QPushButton *b : {Command1, Command2, Command3, Command5, Command6, Command7})
        b->setFont(DesignFont(kMsGothic, 10));
}

void PartsListWindow::openForBrowsing(bool fromMenu)
{
    BringForward(this);
    setCaptions(false, fromMenu);
}

void PartsListWindow::openForSaving()
{
    setFixedHeight(s_.twips.toPxY(kSaveTopTw + kSaveHeightTw + 60));
    BringForward(this);
    Command7->setEnabled(false);
    Label4->show();
    setCaptions(true, false);
    // Save mode lasts until the window closes, whatever opens it again meanwhile.
    flow_->setMode(DialogMode::Save);
    flow_->focusNameBox();
}

void PartsListWindow::openSelected()
{
    const QString name = File1->selectedName();
    if (name.isEmpty())
        return;
    loadFile(name);
}

void PartsListWindow::loadFile(const QString &name)
{
    if (!hasGroup() || name.isEmpty())
        return;
    DesignWindow *dw = flow_->need(FindDesignWindow(s_), windowTitle(), text::NoDesignWindow);
    if (!dw)
        return;
    // A placement on a canvas without a Design would paint a part that no block holds.
    if (!s_.ws.design.exists()) {
        flow_->warn(windowTitle(), text::NoDesign);
        return;
    }
    LoadPart(s_, *dw, JoinName(s_.paths.PartsGroupFolder, name));
}

void PartsListWindow::deleteSelected()
{
    if (hasGroup())
        flow_->deleteSelected(s_.paths.PartsGroupFolder);
}

void PartsListWindow::savePart()
{
    if (Combo1->count() == 0) {
        s_.messages->inform(this, QStringLiteral("パーツの保存"), QStringLiteral("パーツグループを作成してから保存してください"));
        OpenPartGroup(s_);
        return;
    }
    flow_->save({QStringLiteral("Save Parts List"), QStringLiteral("ファイル名を入力してください"), windowTitle(),
                 s_.paths.PartsGroupFolder},
                [this](const QString &path) {
                    return WritePartFile(path, s_.ws.part) == PartFileError::None ? WriteOutcome::Written
                                                                                   : WriteOutcome::Failed;
                });
}

PartsListWindow *ObtainPartsList(Session &session)
{
    return session.registry.obtain<PartsListWindow>(QString::fromLatin1(PartsListWindow::kName),
                                                    [&session] { return new PartsListWindow(session); });
}

void OpenPartsList(Session &session, bool fromMenu) { ObtainPartsList(session)->openForBrowsing(fromMenu); }

void OpenPartsListForSave(Session &session) { ObtainPartsList(session)->openForSaving(); }

} // namespace tess
