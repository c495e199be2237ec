#include "windows/design/DesignWindowPrivate.h"

#include "storage/ProfileFile.h"
#include "windows/design/DesignRecovery.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace tess {

using namespace designwindow;

namespace {
// The size boxes would take Ctrl+C, Ctrl+V, Ctrl+Z ... for themselves; the window's menu
// keys must work wherever the focus is.
class MenuKeysFirst : public QObject {
public:
    MenuKeysFirst(QObject *parent, QWidget *window) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *a : window_->findChildren<QAction *>()) {
            if (a->shortcuts().contains(pressed))
                return true; // not accepted: the shortcut runs
        }
        return false;
    }

private:
    QWidget *window_;
};
} // namespace

void DesignWindow::Private::build()
{
    client = new QWidget(w);
    client->setObjectName(QStringLiteral("client"));
    w->setCentralWidget(client);
    client->setFixedSize(t().toPxX(designed::ClientW), t().toPxY(designed::ClientH));

    Line4 = make(new QFrame(client), "Line4");
    Line3 = make(new QFrame(client), "Line3");
    Line4->setGeometry(0, t().toPxY(0), t().toPxX(8500), 1);
    Line3->setGeometry(0, t().toPxY(10), t().toPxX(8500), 1);
    {
        QPalette p = Line4->palette();
        p.setColor(QPalette::Window, w->palette().color(QPalette::Button));
        Line4->setPalette(p);
        Line4->setAutoFillBackground(true);
        p.setColor(QPalette::Window, w->palette().color(QPalette::Base));
        Line3->setPalette(p);
        Line3->setAutoFillBackground(true);
    }

    lblInd = make(new QLabel(client), "lblInd");
    PlaceTwips(lblInd, t(), 60, 180, 255, 150);
    lblInd->setFrameShape(QFrame::Box);
    SetBack(lblInd, kIndicatorRest);

    Label3 = make(new QLabel(QStringLiteral("X :"), client), "Label3");
    Label3->setFont(DesignFont(kArial, 9, true));
    MoveTwips(Label3, t(), 390, 150);
    Label3->adjustSize();
    Label4 = make(new QLabel(QStringLiteral("Y :"), client), "Label4");
    Label4->setFont(DesignFont(kArial, 9, true));
    MoveTwips(Label4, t(), 1080, 150);
    Label4->adjustSize();

    for (QLineEdit **box : {&txtX, &txtY}) {
        *box = new QLineEdit(client);
        (*box)->setMaxLength(2);
        (*box)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*box)->setFont(DesignFont(kMsGothic, 9.75));
    }
    auto *menuKeys = new MenuKeysFirst(w, w);
    for (QLineEdit *box : {txtX, txtY})
        box->installEventFilter(menuKeys);
    txtX->setObjectName(QStringLiteral("txtX"));
    txtY->setObjectName(QStringLiteral("txtY"));
    PlaceTwips(txtX, t(), 630, 90, 350, 300);
    PlaceTwips(txtY, t(), 1320, 90, 350, 300);

    struct B {
        QPushButton **button;
        const char *name;
        double x, width;
    };
    const B buttons[] = {{&Command2, "Command2", 1760, 550}, {&Command1, "Command1", 3240, 1035},
                         {&Command3, "Command3", 4260, 675}, {&Command4, "Command4", 4920, 615},
                         {&Command6, "Command6", 5520, 615}, {&Command7, "Command7", 6240, 735},
                         {&Command5, "Command5", 6960, 615}};
    for (const B &b : buttons) {
        *b.button = make(new QPushButton(client), b.name);
        PlaceTwips(*b.button, t(), b.x, 90, b.width, 300);
        (*b.button)->setAutoDefault(false);
        if (*b.button != Command2)
            (*b.button)->setEnabled(false);
    }
    Command2->setDefault(true);

    Label1 = make(new QLabel(client), "Label1");
    PlaceTwips(Label1, t(), 2415, 90, 315, 300);
    Label1->setFrameShape(QFrame::Box);
    Label2 = make(new QLabel(client), "Label2");
    PlaceTwips(Label2, t(), 2835, 90, 300, 300);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(DesignFont(kMsGothic, 12));
    SetBack(Label2, kWhite);

    Label7 = make(new QLabel(client), "Label7");
    Label8 = make(new QLabel(client), "Label8");
    PlaceTwips(Label7, t(), 7680, 120, 330, 255);
    PlaceTwips(Label8, t(), 8040, 120, 330, 255);
    for (QLabel *l : {Label7, Label8}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(DesignFont(kMsGothic, 11.25));
    }

    Contena = make(new QWidget(client), "Contena");
    PlaceTwips(Contena, t(), designed::ContenaLeft, designed::ContenaTop, designed::ContenaW, designed::ContenaH);
    SetBack(Contena, kWhite);
    Picture1 = make(new CanvasWidget(Contena), "Picture1");
    Picture1->resetImage(QSize(t().toPxX(designed::PictureW), t().toPxY(designed::PictureH)));
    Picture1->move(0, 0);
    Picture1->setEnabled(false);

    HScroll1 = make(new QScrollBar(Qt::Horizontal, client), "HScroll1");
    VScroll1 = make(new QScrollBar(Qt::Vertical, client), "VScroll1");
    PlaceTwips(HScroll1, t(), 60, 4680, 8115, 255);
    PlaceTwips(VScroll1, t(), 8160, 480, 255, 4215);
    for (QScrollBar *bar : {HScroll1, VScroll1}) {
        bar->setRange(0, 10000);
        bar->setSingleStep(50);
        bar->setPageStep(300);
        bar->setEnabled(false);
    }

    lblInfo = make(new QLabel(client), "lblInfo");
    PlaceTwips(lblInfo, t(), designed::InfoLeft, designed::InfoTop, designed::InfoW, designed::InfoH);
    lblInfo->setFrameShape(QFrame::Box);
    lblInfo->setFont(DesignFont(kMsGothic, 9.75));

    imgL = make(new CheckMarker(Picture1, true), "imgL");
    imgR = make(new CheckMarker(Picture1, false), "imgR");
    Area = make(new DottedRect(Picture1), "Area");
    Line1 = make(new DottedLine(Picture1, kBlue), "Line1");
    CrossX = make(new DottedLine(Picture1, kGreen), "CrossX");
    CrossY = make(new DottedLine(Picture1, kGreen), "CrossY");
    lblText = make(new QLabel(Picture1), "lblText");
    lblText->setFrameShape(QFrame::Box);
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setFont(DesignFont(kMsGothic, 12));
    SetBack(lblText, kLightYellow);
    lblText->hide();

    Timer1 = new QTimer(w);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    buildMenus();
    buildPopup();

    // --- wiring
    QObject::connect(txtX, &QLineEdit::textChanged, w, [this](const QString &text) {
        if (text.size() == 2)
            txtY->setFocus();
    });
    QObject::connect(txtY, &QLineEdit::textChanged, w, [this](const QString &text) {
        if (text.size() == 2)
            Command2->setFocus();
    });
    QObject::connect(Command2, &QPushButton::clicked, w, [this] { setDesign(); });
    // Enter presses the default button from anywhere in the window.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *enter = new QShortcut(QKeySequence(key), w);
        QObject::connect(enter, &QShortcut::activated, w, [this] {
            if (Command2->isEnabled())
                Command2->click();
        });
    }
    QObject::connect(Command1, &QPushButton::clicked, w, [this] { Session::call(s.hooks.openCharTableDialogFromButton); });
    QObject::connect(Command3, &QPushButton::clicked, w, [this] { Session::call(s.hooks.openLineTable); });
    QObject::connect(Command4, &QPushButton::clicked, w, [this] { Session::call(s.hooks.openTextInput, true); });
    QObject::connect(Command6, &QPushButton::clicked, w, [this] { Session::call(s.hooks.openPartsList, false); });
    QObject::connect(Command7, &QPushButton::clicked, w, [this] { check(); });
    QObject::connect(Command5, &QPushButton::clicked, w, [this] { view(); });

    QObject::connect(HScroll1, &QScrollBar::valueChanged, w,
                     [this](int v) { Picture1->move(-t().toPxX(v), Picture1->y()); });
    QObject::connect(VScroll1, &QScrollBar::valueChanged, w,
                     [this](int v) { Picture1->move(Picture1->x(), -t().toPxY(v)); });

    QObject::connect(Timer1, &QTimer::timeout, w, [this] { statusTick(); });
    QObject::connect(&s, &Session::currentCharChanged, w, [this] { showBoxes(s.ws.CurrentGlyph, s.ws.CurrentColour); });

    InstallHelpKey(s, w, help::Designs)->setObjectName(QStringLiteral("helpKey"));

    tracing = std::make_unique<Tracing>(s, Picture1);

    Picture1->onPress = [this](QMouseEvent *e) { press(e); };
    Picture1->onMove = [this](QMouseEvent *e) { move(e); };
    Picture1->onRelease = [this](QMouseEvent *e) { release(e); };
    Picture1->onWheel = [this](QWheelEvent *e) {
        if ((e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) != Qt::ControlModifier)
            return false;
        // One size per notch; a touchpad's small steps add up to a notch first.
        wheelTurn += e->angleDelta().y();
        const int steps = wheelTurn / QWheelEvent::DefaultDeltasPerStep;
        wheelTurn -= steps * QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0)
            zoomBy(steps, Picture1->mapTo(Contena, e->position().toPoint()));
        return true;
    };
    Picture1->setGlyphs(&s.ws.design, false);
}

void DesignWindow::Private::buildMenus()
{
    QMenuBar *bar = w->menuBar();
    QMenu *current = nullptr;
    QMenu *sub = nullptr;
    for (const MenuEntry &e : MenuBarEntries()) {
        const QString name = QString::fromLatin1(e.name);
        switch (e.kind) {
        case EntryKind::Menu:
            current = bar->addMenu(e.ja);
            current->setObjectName(name);
            menus.insert(name, current);
            sub = nullptr;
            break;
        case EntryKind::SubMenu:
            sub = current->addMenu(e.ja);
            sub->setObjectName(name);
            menus.insert(name, sub);
            break;
        case EntryKind::Separator:
            current->addSeparator();
            break;
        case EntryKind::Item:
        case EntryKind::SubItem: {
            QAction *a = (e.kind == EntryKind::SubItem ? sub : current)->addAction(e.ja);
            a->setObjectName(name);
            a->setShortcut(e.shortcut);
            actions.insert(name, a);
            break;
        }
        }
    }
    for (const char *n : {"menuAC", "menuUndoHistory", "menuJapan", "menuEnglish", "menuCross", "menuRealTime", "menuShowChars",
                          "menuShowTracing", "menuTracing25", "menuTracing50", "menuTracing75"})
        act(n)->setCheckable(true);
    act("menuRedo")->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Ctrl+= as well: on most keyboards + needs Shift, = is the same key without it.
    act("menuZoomIn")->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    for (const char *n : {"menuSaveDesign", "menuOverWrite", "menuCross", "menuPList", "menuSelParts", "menuPSave"})
        act(n)->setEnabled(false);
    for (const char *n : kDesignExchangeItems)
        act(n)->setEnabled(false);

    auto on = [this](const char *name, std::function<void()> f) {
        QObject::connect(act(name), &QAction::triggered, w, [f] { f(); });
    };
    on("menuOpenDesign", [this] { OpenDesignFileCommand(s, *w); });
    on("menuSaveDesign", [this] { SaveDesignFileCommand(s, *w); });
    on("menuOverWrite", [this] { SaveOverWriteCommand(s, *w); });
    on("menuTFV", [this] { Session::call(s.hooks.showViewer); });
    on("menuMoji", [this] { Session::call(s.hooks.openCharMap); });
    on("menuImportText", [this] { importTextFile(false); });
    on("menuImportTextAs", [this] { importTextFile(true); });
    on("menuImportPicture", [this] { importPictureFile(); });
    on("menuTracing", [this] { chooseTracing(); });
    on("menuShowTracing", [this] { toggleTracing(); });
    on("menuTracing25", [this] { setTracingOpacity(25); });
    on("menuTracing50", [this] { setTracingOpacity(50); });
    on("menuTracing75", [this] { setTracingOpacity(75); });
    for (const char *n : kDesignExchangeItems) {
        if (qstrcmp(n, "menuCopyText") != 0 && qstrcmp(n, "menuPasteTextInto") != 0)
            on(n, [this, n] { exportDesign(n); });
    }
    on("menuPasteText", [this] { pasteText(); });
    on("menuPasteTextInto", [this] { pasteTextIntoDesign(); });
    on("menuCopyText", [this] { copyText(); });
    on("menuEnd", [this] { w->close(); });
    on("menuUndo", [this] { undo(); });
    on("menuRedo", [this] { redo(); });
    on("menuCopy", [this] { copy(); });
    on("menuPaste", [this] { paste(); });
    on("menuSeqPaste", [this] { seqPaste(); });
    on("menuSelAreaErase", [this] { selectEraseArea(); });
    on("menuErase", [this] { erase(); });
    on("menuCross", [this] { toggleCross(); });
    on("menuVText", [this] { viewText(); });
    on("menuRealTime", [this] { toggleRealtime(); });
    on("menuZoomIn", [this] { zoomBy(1); });
    on("menuZoomOut", [this] { zoomBy(-1); });
    on("menuActualSize", [this] { setZoom(kActualBlockWidth); });
    on("menuFit", [this] { fit(); });
    on("menuShowChars", [this] { toggleGlyphs(); });
    on("menuMojihyou", [this] { Session::call(s.hooks.openCharacterTable); });
    on("menuKeisenhyou", [this] { Session::call(s.hooks.openLineTable); });
    on("menuInputText", [this] { Session::call(s.hooks.openTextInput, false); });
    on("menuPList", [this] { Session::call(s.hooks.openPartsList, true); });
    on("menuSelParts", [this] { selectPartsArea(); });
    on("menuPSave", [this] { savePartsToFile(); });
    on("menuAC", [this] { toggleAutoClose(); });
    on("menuUndoHistory", [this] { toggleUndoHistory(); });
    on("menuJapan", [this] { switchLanguage(true); });
    on("menuEnglish", [this] { switchLanguage(false); });
    on("menuIndex", [this] { help(HelpCommand::Contents); });
    on("menuKey", [this] { help(HelpCommand::Keyword); });
    on("menuUsing", [this] { help(HelpCommand::HelpOnHelp); });
    on("menuVer", [this] { Session::call(s.hooks.showVersion); });
}

void DesignWindow::Private::buildPopup()
{
    menuPop = new QMenu(w);
    menuPop->setObjectName(QStringLiteral("menuPop"));
    for (const MenuEntry &e : PopupEntries()) {
        if (e.kind == EntryKind::Separator) {
            menuPop->addSeparator();
            continue;
        }
        QAction *a = menuPop->addAction(e.ja);
        a->setObjectName(QString::fromLatin1(e.name));
        popActions.insert(a->objectName(), a);
    }
    auto on = [this](const char *name, std::function<void()> f) {
        QObject::connect(popActions.value(QString::fromLatin1(name)), &QAction::triggered, w, [f] { f(); });
    };
    // These run whether or not the menu bar's items are enabled.
    on("menuPopUndo", [this] { undo(); });
    on("menuPopRedo", [this] { redo(); });
    on("menuPopCopy", [this] { copy(); });
    on("menuPopPaste", [this] {
        mode.ButtonHeld = false;
        paste();
    });
    on("menuPopSeq", [this] {
        mode.ButtonHeld = false;
        seqPaste();
    });
    on("menuPopEraseArea", [this] { selectEraseArea(); });
    on("menuPopErase", [this] { erase(); });
    on("menuPopPA", [this] { selectPartsArea(); });
    on("menuPopSaveFile", [this] { savePartsToFile(); });
    on("menuPopRelease", [this] { releaseSelection(); });
    popupRunner = [](QMenu &menu, const QPoint &at) { menu.exec(at); };
}

void DesignWindow::Private::load()
{
    CentreOnScreen(w, 3);
    // The frame, and so the outer size, is known only once shown; a layout since then has
    // placed the window for its Design and stays.
    PlaceWhenFirstShown(w, [this] {
        if (!laidOut)
            CentreOnScreen(w, 3);
    });
    // The settings file read once; the language's write below changes no other key.
    const ProfileSnapshot settingsFile(s.paths.SettingsPath);
    const QString language = ReadSetting(settingsFile, settings::LanguageMode);
    switchLanguage(language == kJapanese);
    s.modes.AutoCloseMode = ReadSetting(settingsFile, settings::AutoCloseMode);
    act("menuAC")->setChecked(!s.modes.AutoCloseMode.isEmpty());
    s.modes.UndoHistoryMode = ReadSetting(settingsFile, settings::UndoHistoryMode);
    showUndoHistoryMode();
    mode.SelectingArea = false;
    Timer1->stop();
    lblInfo->setText(status::Opening);
    // View settings of the last run; read only, so that a load writes nothing new.
    setZoom(ReadSetting(settingsFile, settings::ZoomWidth).trimmed().toInt(), std::nullopt, false);
    const bool glyphs = ReadSetting(settingsFile, settings::ShowCharacters) == kShowCharactersOn;
    Picture1->setGlyphs(&s.ws.design, glyphs);
    act("menuShowChars")->setChecked(glyphs);
    tracing->restore(ReadSetting(settingsFile, settings::TracingFile), ReadSetting(settingsFile, settings::TracingOpacity));
    showBoxes(s.ws.CurrentGlyph, s.ws.CurrentColour);
    showTracingState();
}

void DesignWindow::Private::switchLanguage(bool japanese)
{
    act("menuJapan")->setChecked(japanese);
    act("menuEnglish")->setChecked(!japanese);
    for (const MenuEntry &e : MenuBarEntries()) {
        const QString name = QString::fromLatin1(e.name);
        const QString &caption = japanese ? e.ja : e.en;
        if (QMenu *m = menus.value(name))
            m->setTitle(caption);
        else if (QAction *a = actions.value(name))
            a->setText(caption);
    }
    const QString value = japanese ? kJapanese : kEnglish;
    WriteSetting(s.paths.SettingsPath, settings::LanguageMode, value);
    s.modes.LanguageMode = value;

    const QFont font = japanese ? DesignFont(kMsGothic, 9) : DesignFont(kArial, 8, true);
    // The English View and Parts buttons share their access keys with the View and Parts
    // menus; Qt finds such a key ambiguous and does nothing. The menus keep the key, as
    // they have it in Japanese, where the buttons have none; the captions stay as they are.
    QList<QKeySequence> menuKeys;
    for (QAction *a : w->menuBar()->actions())
        menuKeys << QKeySequence::mnemonic(a->text());
    for (const ButtonCaption &b : ToolButtonCaptions()) {
        auto *button = w->findChild<QPushButton *>(QString::fromLatin1(b.name));
        button->setText(japanese ? b.ja : b.en);
        button->setFont(font);
        if (menuKeys.contains(button->shortcut()))
            button->setShortcut(QKeySequence());
    }
    w->setWindowTitle(japanese ? QStringLiteral("デザイン") : QStringLiteral("Design"));
}

void DesignWindow::Private::toggleAutoClose()
{
    if (s.modes.AutoCloseMode != kAutoCloseOn) {
        WriteSetting(s.paths.SettingsPath, settings::AutoCloseMode, kAutoCloseOn);
        s.modes.AutoCloseMode = kAutoCloseOn;
        act("menuAC")->setChecked(true);
    } else {
        WriteSetting(s.paths.SettingsPath, settings::AutoCloseMode, QString());
        act("menuAC")->setChecked(false);
        s.modes.AutoCloseMode.clear();
    }
}

void DesignWindow::Private::toggleUndoHistory()
{
    const bool on = !s.modes.undoHistory();
    s.modes.UndoHistoryMode = on ? kUndoHistoryOn : QString();
    WriteSetting(s.paths.SettingsPath, settings::UndoHistoryMode, s.modes.UndoHistoryMode);
    // Either way Undo goes back no further than now: the history starts here, and the
    // one-level snapshot is of the Design as it stands.
    if (on) {
        s.ws.history.reset(design());
    } else {
        picUndo = Picture1->image().copy();
        undoBlank = false;
        TakeUndoSnapshot(design());
    }
    showUndoHistoryMode();
}

void DesignWindow::Private::showUndoHistoryMode()
{
    const bool on = s.modes.undoHistory();
    act("menuUndoHistory")->setChecked(on);
    // Without the history the Edit and pop-up menus are as they always were.
    act("menuRedo")->setVisible(on);
    popActions.value(QStringLiteral("menuPopRedo"))->setVisible(on);
}

void DesignWindow::Private::toggleCross()
{
    cross = !cross;
    act("menuCross")->setChecked(cross);
    CrossX->setVisible(cross);
    CrossY->setVisible(cross);
}

void DesignWindow::Private::toggleRealtime()
{
    realtime = !realtime;
    act("menuRealTime")->setChecked(realtime);
    if (realtime) {
        Timer1->stop();
        lblInfo->setText(status::Realtime);
    } else {
        Timer1->start();
    }
}

CanvasLayoutInput DesignWindow::Private::layoutInput() const
{
    CanvasLayoutInput in;
    in.xSize = s.ws.design.XSize;
    in.ySize = s.ws.design.YSize;
    in.perPixelX = t().perPixelX;
    in.perPixelY = t().perPixelY;
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QSize screenPx = screen ? screen->geometry().size() : QSize(1024, 768);
    in.screenW = t().fromPxX(screenPx.width());
    in.screenH = t().fromPxY(screenPx.height());
    const QSize extra = FrameExtra(w);
    const int menuHeight = w->menuBar()->sizeHint().height();
    in.bw = t().fromPxX(extra.width());
    in.bh = t().fromPxY(extra.height() + menuHeight);
    in.blockWidth = Picture1->blockWidth();
    return in;
}

void DesignWindow::Private::layoutCanvas(bool blank)
{
    CanvasLayoutInput actual = layoutInput();
    actual.blockWidth = kActualBlockWidth;
    // The image keeps the model's pixels; the zoom sizes only the widget and the frame.
    const CanvasLayoutResult r = LayoutCanvas(actual);
    Picture1->resetImage(QSize(t().toPxX(r.pictureW), t().toPxY(r.pictureH)), blank);
    placeCanvas(true);
}

void DesignWindow::Private::placeCanvas(bool centre)
{
    const CanvasLayoutInput in = layoutInput();
    const CanvasLayoutResult r = LayoutCanvas(in);
    laidOut = true;

    PlaceTwips(Contena, t(), designed::ContenaLeft, designed::ContenaTop, r.contenaW, r.contenaH);
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    Picture1->resize(t().toPxX(r.pictureW), t().toPxY(r.pictureH));
    Picture1->move(0, 0);
    if (r.hScrollEnabled) {
        HScroll1->setEnabled(true);
        HScroll1->setMaximum(r.hScrollMax);
    }
    if (r.vScrollEnabled) {
        VScroll1->setEnabled(true);
        VScroll1->setMaximum(r.vScrollMax);
    }
    PlaceTwips(VScroll1, t(), r.vScrollLeft, designed::ContenaTop, designed::ScrollThick, r.vScrollHeight);
    PlaceTwips(HScroll1, t(), designed::ContenaLeft, r.hScrollTop, r.hScrollWidth, designed::ScrollThick);
    PlaceTwips(lblInfo, t(), designed::InfoLeft, r.infoTop, r.infoWidth, designed::InfoH);
    Line3->resize(t().toPxX(r.lineWidth), 1);
    Line4->resize(t().toPxX(r.lineWidth), 1);

    const int menuHeight = w->menuBar()->sizeHint().height();
    const QSize clientPx(t().toPxX(r.windowW - RoundHalfEven(in.bw)), t().toPxY(r.windowH - RoundHalfEven(in.bh)));
    client->setFixedSize(clientPx);
    w->setFixedSize(clientPx.width(), clientPx.height() + menuHeight);
    if (centre)
        w->move(t().toPxX(r.windowLeft), t().toPxY(r.windowTop));
}

void DesignWindow::Private::setZoom(int width, std::optional<QPoint> anchor, bool remember)
{
    width = ValidZoomWidth(width);
    const int before = Picture1->blockWidth();
    if (width != before) {
        // What lies on the canvas keeps its model place: taken before, put back after.
        const QPoint label = Picture1->toModel(QPointF(lblText->pos())).toPoint();
        const QPointF labelSize = Picture1->toModel(QPointF(lblText->width() + 1, lblText->height() + 1));
        QPointF held;
        if (anchor)
            held = Picture1->toModel(QPointF(Picture1->mapFrom(Contena, *anchor)));
        Picture1->setBlockWidth(width);
        if (laidOut)
            placeCanvas(false);
        Area->setArea(Area->area());
        Line1->setLine(Line1->p1(), Line1->p2());
        CrossX->setLine(QPoint(0, CrossX->p1().y()), QPoint(int(Picture1->modelSize().width()), CrossX->p1().y()));
        CrossY->setLine(QPoint(CrossY->p1().x(), 0), QPoint(CrossY->p1().x(), int(Picture1->modelSize().height())));
        placeMarkers();
        const QPoint size = Picture1->toView(labelSize);
        lblText->setGeometry(QRect(Picture1->toView(QPointF(label)), QSize(size.x() - 1, size.y() - 1)));
        if (anchor && laidOut) {
            // Scroll so that the model point under the pointer is under it again.
            const QPoint view = Picture1->toView(held);
            HScroll1->setValue(RoundHalfEven(t().fromPxX(view.x() - anchor->x())));
            VScroll1->setValue(RoundHalfEven(t().fromPxY(view.y() - anchor->y())));
        }
        emit Picture1->zoomChanged();
    }
    for (const auto &[item, enabled] : {std::pair{"menuZoomIn", width < kZoomWidths[std::size(kZoomWidths) - 1]},
                                        std::pair{"menuZoomOut", width > kZoomWidths[0]}}) {
        if (QAction *a = act(item))
            a->setEnabled(enabled);
    }
    if (remember)
        WriteSetting(s.paths.SettingsPath, settings::ZoomWidth, QString::number(width));
}

void DesignWindow::Private::placeMarkers()
{
    // The hands point at the same model point at every zoom: imgL's tip is 2 pixels from
    // its left edge, imgR's 2 from its right, both 16 from the top.
    imgL->move(Picture1->toView(QPointF(markerAt.x() + 15, markerAt.y() + 12)) - QPoint(2, 16));
    imgR->move(Picture1->toView(QPointF(markerAt.x() + 7, markerAt.y() + 12)) - QPoint(30, 16));
}

void DesignWindow::Private::fit()
{
    if (design().BlockCount() <= 0)
        return;
    setZoom(FitBlockWidth(layoutInput()));
}

void DesignWindow::Private::toggleGlyphs()
{
    const bool show = !Picture1->showsGlyphs();
    Picture1->setGlyphs(&s.ws.design, show);
    if (QAction *a = act("menuShowChars"))
        a->setChecked(show);
    WriteSetting(s.paths.SettingsPath, settings::ShowCharacters, show ? kShowCharactersOn : QString());
    emit Picture1->zoomChanged();
}

void DesignWindow::Private::enableForDesign(bool bySet)
{
    for (QPushButton *b : {Command1, Command3, Command4, Command5, Command6, Command7})
        b->setEnabled(true);
    for (const char *n : {"menuCross", "menuPList", "menuSelParts"})
        act(n)->setEnabled(true);
    for (const char *n : kDesignExchangeItems)
        act(n)->setEnabled(true);
    if (bySet)
        act("menuSaveDesign")->setEnabled(true);
    Picture1->setEnabled(true);
    Timer1->start();
}

void DesignWindow::Private::setDesign()
{
    if (txtX->text().isEmpty() || txtY->text().isEmpty()) {
        s.messages->warn(w, QString(),
                         QStringLiteral("X: [文字数]と Y: [行数]を指定してください\r\n数値を入力後，「Set」ボタンをクリックします"));
        txtX->setFocus();
        return;
    }
    const int x = LeadingInteger(txtX->text());
    const int y = LeadingInteger(txtY->text());
    if (!IsValidDesignSize(x, y)) {
        s.messages->warn(w, w->windowTitle(), text::SizeOutOfRange);
        return;
    }
    // Set may come again after Open Design file enabled it: the Design it replaces may hold work.
    if (!ConfirmReplacingDesign(s, w))
        return;
    CreateEmptyDesign(design(), x, y);
    importedName.clear();
    MarkSaved(s.ws.saved, design());
    s.ws.history.reset(design());
    enableForDesign(true);
    layoutCanvas();
    drawGrid();
    newTracingGrid();
    blankUndoPicture();
    Command2->setEnabled(false);
    Session::call(s.hooks.openCharTableDialogForSet);
}

void DesignWindow::Private::showOpened()
{
    Design &d = design();
    txtX->setText(QString::number(d.XSize));
    txtY->setText(QString::number(d.YSize));
    // A fresh snapshot: Undo before any press gives the empty Design on a blank canvas.
    d.UndoBlocks.assign(d.DesignBlocks.size(), EmptyBlock());
    s.ws.history.reset(d);
    MarkSaved(s.ws.saved, d);
    layoutCanvas(false);
    Picture1->showBlocks(d.XSize, d.YSize, d.DesignBlocks);
    newTracingGrid();
    blankUndoPicture();
    enableForDesign(false);
    Command2->setEnabled(false);
}

void DesignWindow::Private::repaintBlocks(const std::vector<int> &indices)
{
    const Design &d = design();
    Paints paints;
    // Neighbours in a row of one colour are one rectangle.
    for (const int k : indices) {
        const int c = k % d.XSize, r = k / d.XSize;
        const Colour colour = d.DesignBlocks[size_t(k)].colour;
        if (!paints.empty() && paints.back().r1 == r && paints.back().c2 == c - 1 && paints.back().colour == colour)
            paints.back().c2 = c;
        else
            paints.push_back({c, r, c, r, colour});
    }
    paint(paints);
    drawGrid();
}

void DesignWindow::Private::stepHistory(bool forward)
{
    if (!HasGrid(design()))
        return;
    BusyCursor busy;
    repaintBlocks(forward ? s.ws.history.redo(design()) : s.ws.history.undo(design()));
    Picture1->repaint();
    mode.ButtonHeld = false;
}

void DesignWindow::Private::redo()
{
    if (s.modes.undoHistory())
        stepHistory(true);
}

void DesignWindow::Private::undo()
{
    if (s.modes.undoHistory()) {
        stepHistory(false);
        return;
    }
    BusyCursor busy;
    if (undoBlank)
        Picture1->clearToWhite();
    else
        Picture1->drawImageAt(picUndo, QPoint(0, 0));
    Picture1->repaint();
    UndoBlocksRestore(design());
    mode.ButtonHeld = false;
}

bool DesignWindow::Private::view()
{
    if (CheckBlocks(design()).found) {
        s.messages->inform(w, kCheckTitle, kViewRefused);
        hideMarkers();
        return false;
    }
    QString text;
    {
        BusyCursor busy;
        text = DesignText(design());
    }
    BusyCursor loading;
    Session::call(s.hooks.setViewerText, text);
    return true;
}

void DesignWindow::Private::viewText() { Session::call(s.hooks.setViewerText, DesignText(design())); }

void DesignWindow::Private::check()
{
    const CheckResult r = CheckBlocks(design());
    if (!r.found) {
        s.messages->inform(w, kCheckTitle, QStringLiteral("ブロックに問題点はありませんでした"));
        return;
    }
    const int midline = design().XSize * 5;
    markerAt = QPoint(r.CheckCol * 10, r.CheckRow * 20);
    CheckMarker *marker = r.CheckCol * 10 + 10 < midline ? imgL : imgR;
    placeMarkers();
    marker->show();
    marker->raise();
    s.messages->inform(w, kCheckTitle, QStringLiteral("矛盾する点があります．ブロックの状態をもう一度チェックしてください．"));
}

DesignWindow::DesignWindow(Session &session, CanvasMode &mode, QWidget *parent)
    : QMainWindow(parent), d(new Private(session, mode, this))
{
    setObjectName(QString::fromLatin1(kName));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    d->build();
    d->choosers = QtFileChoosers([this] { return d->s.modes.japanese(); });
    setAcceptDrops(true);
    setFixedSize(d->client->width(), d->client->height() + menuBar()->sizeHint().height());
    TabInReadingOrder(this);
    d->load();
}

DesignWindow::~DesignWindow() { delete d; }

void DesignWindow::enableSet() { d->Command2->setEnabled(true); }

void DesignWindow::clearCharacterBox()
{
    d->s.ws.CurrentGlyph.clear();
    d->showBoxes(QString(), kWhite);
}

void DesignWindow::showOpenedDesign() { d->showOpened(); }

void DesignWindow::enableOverwrite() { d->act("menuOverWrite")->setEnabled(true); }

void DesignWindow::enableSaveDesign() { d->act("menuSaveDesign")->setEnabled(true); }

QWidget *DesignWindow::canvasWidget() const { return d->Picture1; }
QLabel *DesignWindow::textLabel() const { return d->lblText; }
QScrollBar *DesignWindow::horizontalScroll() const { return d->HScroll1; }
QScrollBar *DesignWindow::verticalScroll() const { return d->VScroll1; }

void DesignWindow::paintBlocks(const Paints &paints) { d->paint(paints); }
void DesignWindow::drawGrid() { d->drawGrid(); }
void DesignWindow::drawImageAt(const QImage &image, const QPoint &pixel) { d->Picture1->drawImageAt(image, pixel); }
void DesignWindow::takeUndoSnapshot() { d->snapshot(); }

void DesignWindow::viewIfRealtime()
{
    if (d->realtime)
        d->view();
}

void DesignWindow::setPopupRunner(std::function<void(QMenu &, const QPoint &)> runner)
{
    d->popupRunner = std::move(runner);
}

void DesignWindow::setFileChoosers(const FileChoosers &choosers) { d->choosers = choosers; }

void DesignWindow::setDialogRunner(std::function<int(QDialog &)> runner) { d->dialogRunner = std::move(runner); }

void DesignWindow::closeEvent(QCloseEvent *event)
{
    const bool yes = !d->s.messages || d->s.messages->ask(this, QStringLiteral("Design Window を閉じる"),
                                                          text::DiscardEdits);
    if (!yes) {
        event->ignore();
        return;
    }
    // The user has agreed to discard it: a window opened later, or a window left open that
    // acts on the design window, must not find it again.
    d->s.ws.design = Design{};
    if (DesignRecovery *recovery = DesignRecovery::of(d->s))
        recovery->discard();
    Session::call(d->s.hooks.showStartWindow);
    Session::call(d->s.hooks.closePalettes);
    event->accept();
}

DesignWindow *FindDesignWindow(Session &session)
{
    return session.registry.find<DesignWindow>(QString::fromLatin1(DesignWindow::kName));
}

} // namespace tess
