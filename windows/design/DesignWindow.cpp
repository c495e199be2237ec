/*
 * Builds the design window, restores its settings and carries out its commands on the session's
 * Design. Mouse, buttons and menus lead to methods of Private, which change the Design in s.ws and
 * bring the canvas picture into line; the public class mostly forwards to them. The order of
 * construction matters: build makes the widgets and menus, and only then can load set captions,
 * check marks and zoom on them. Layout has two levels: the image keeps the model's size, while the
 * zoom changes the widget, the frame and the window around it.
 */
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
    // Qt offers a key as ShortcutOverride to the focused widget before it looks for a shortcut,
    // and a widget that accepts it gets the key as input instead. Returning true keeps the event
    // from the size box, which would accept it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        // The actions are looked up at each key, so shortcuts set later count too, as do second
        // keys. A disabled action matches as well, so its key does not fall back to the box.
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

// The order follows what each step needs: the client widget before its children, Picture1 before
// the markers and lines that lie on it, the menus before connectMenus. The tool buttons get no
// text here; switchLanguage sets it later.
void DesignWindow::Private::build()
{
    tools.client = new QWidget(w);
    tools.client->setObjectName(QStringLiteral("client"));
    w->setCentralWidget(tools.client);
    tools.client->setFixedSize(t().toPxX(designed::ClientW), t().toPxY(designed::ClientH));

    tools.Line4 = make(new QFrame(tools.client), "Line4");
    tools.Line3 = make(new QFrame(tools.client), "Line3");
    tools.Line4->setGeometry(0, t().toPxY(0), t().toPxX(8500), 1);
    tools.Line3->setGeometry(0, t().toPxY(10), t().toPxX(8500), 1);
    {
        // One palette serves both lines: Line4 takes its copy with the Button colour before the
        // same role is changed to Base for Line3. A plain child widget paints no background of its
        // own, hence setAutoFillBackground.
        QPalette p = tools.Line4->palette();
        p.setColor(QPalette::Window, w->palette().color(QPalette::Button));
        tools.Line4->setPalette(p);
        tools.Line4->setAutoFillBackground(true);
        p.setColor(QPalette::Window, w->palette().color(QPalette::Base));
        tools.Line3->setPalette(p);
        tools.Line3->setAutoFillBackground(true);
    }

    tools.lblInd = make(new QLabel(tools.client), "lblInd");
    PlaceTwips(tools.lblInd, t(), 60, 180, 255, 150);
    tools.lblInd->setFrameShape(QFrame::Box);
    SetBack(tools.lblInd, kIndicatorRest);

    tools.Label3 = make(new QLabel(QStringLiteral("X :"), tools.client), "Label3");
    tools.Label3->setFont(DesignFont(kArial, 9, true));
    MoveTwips(tools.Label3, t(), 390, 150);
    tools.Label3->adjustSize();
    tools.Label4 = make(new QLabel(QStringLiteral("Y :"), tools.client), "Label4");
    tools.Label4->setFont(DesignFont(kArial, 9, true));
    MoveTwips(tools.Label4, t(), 1080, 150);
    tools.Label4->adjustSize();

    // Two characters at most, which keeps a typed number to 99 and matches the handlers below that
    // move the focus on at the second character.
    for (QLineEdit **box : {&tools.txtX, &tools.txtY}) {
        *box = new QLineEdit(tools.client);
        (*box)->setMaxLength(2);
        (*box)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*box)->setFont(DesignFont(kMsGothic, 9.75));
    }
    // One filter object serves both boxes; the window is its parent and deletes it.
    auto *menuKeys = new MenuKeysFirst(w, w);
    for (QLineEdit *box : {tools.txtX, tools.txtY})
        box->installEventFilter(menuKeys);
    tools.txtX->setObjectName(QStringLiteral("txtX"));
    tools.txtY->setObjectName(QStringLiteral("txtY"));
    PlaceTwips(tools.txtX, t(), 630, 90, 350, 300);
    PlaceTwips(tools.txtY, t(), 1320, 90, 350, 300);

    struct B {
        QPushButton **button;
        const char *name;
        double x, width;
    };
    // Command2 ends at 1760 + 550 = 2310 and Command1 starts at 3240; the gap between them holds
    // Label1 and Label2, placed below.
    const B buttons[] = {{&tools.Command2, "Command2", 1760, 550}, {&tools.Command1, "Command1", 3240, 1035},
                         {&tools.Command3, "Command3", 4260, 675}, {&tools.Command4, "Command4", 4920, 615},
                         {&tools.Command6, "Command6", 5520, 615}, {&tools.Command7, "Command7", 6240, 735},
                         {&tools.Command5, "Command5", 6960, 615}};
    for (const B &b : buttons) {
        *b.button = make(new QPushButton(tools.client), b.name);
        PlaceTwips(*b.button, t(), b.x, 90, b.width, 300);
        (*b.button)->setAutoDefault(false);
        // Without a Design only Command2 is of use; enableForDesign turns the others on.
        if (*b.button != tools.Command2)
            (*b.button)->setEnabled(false);
    }
    tools.Command2->setDefault(true);

    tools.Label1 = make(new QLabel(tools.client), "Label1");
    PlaceTwips(tools.Label1, t(), 2415, 90, 315, 300);
    tools.Label1->setFrameShape(QFrame::Box);
    tools.Label2 = make(new QLabel(tools.client), "Label2");
    PlaceTwips(tools.Label2, t(), 2835, 90, 300, 300);
    tools.Label2->setFrameShape(QFrame::Box);
    tools.Label2->setAlignment(Qt::AlignCenter);
    tools.Label2->setFont(DesignFont(kMsGothic, 12));
    SetBack(tools.Label2, kWhite);

    tools.Label7 = make(new QLabel(tools.client), "Label7");
    tools.Label8 = make(new QLabel(tools.client), "Label8");
    PlaceTwips(tools.Label7, t(), 7680, 120, 330, 255);
    PlaceTwips(tools.Label8, t(), 8040, 120, 330, 255);
    for (QLabel *l : {tools.Label7, tools.Label8}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(DesignFont(kMsGothic, 11.25));
    }

    canvas.Contena = make(new QWidget(tools.client), "Contena");
    PlaceTwips(canvas.Contena, t(), designed::ContenaLeft, designed::ContenaTop, designed::ContenaW, designed::ContenaH);
    SetBack(canvas.Contena, kWhite);
    canvas.Picture1 = make(new CanvasWidget(canvas.Contena), "Picture1");
    canvas.Picture1->resetImage(QSize(t().toPxX(designed::PictureW), t().toPxY(designed::PictureH)));
    canvas.Picture1->move(0, 0);
    // Takes no mouse input until enableForDesign turns it on, so a press cannot reach a Design
    // that has no blocks yet.
    canvas.Picture1->setEnabled(false);

    canvas.HScroll1 = make(new QScrollBar(Qt::Horizontal, tools.client), "HScroll1");
    canvas.VScroll1 = make(new QScrollBar(Qt::Vertical, tools.client), "VScroll1");
    PlaceTwips(canvas.HScroll1, t(), 60, 4680, 8115, 255);
    PlaceTwips(canvas.VScroll1, t(), 8160, 480, 255, 4215);
    for (QScrollBar *bar : {canvas.HScroll1, canvas.VScroll1}) {
        bar->setRange(0, 10000);
        bar->setSingleStep(50);
        bar->setPageStep(300);
        bar->setEnabled(false);
    }

    tools.lblInfo = make(new QLabel(tools.client), "lblInfo");
    PlaceTwips(tools.lblInfo, t(), designed::InfoLeft, designed::InfoTop, designed::InfoW, designed::InfoH);
    tools.lblInfo->setFrameShape(QFrame::Box);
    tools.lblInfo->setFont(DesignFont(kMsGothic, 9.75));

    // As children of Picture1 these scroll with it. A zoom does not move them by itself, so
    // setZoom has to place each one again.
    canvas.imgL = make(new CheckMarker(canvas.Picture1, true), "imgL");
    canvas.imgR = make(new CheckMarker(canvas.Picture1, false), "imgR");
    canvas.Area = make(new DottedRect(canvas.Picture1), "Area");
    canvas.Line1 = make(new DottedLine(canvas.Picture1, kBlue), "Line1");
    canvas.CrossX = make(new DottedLine(canvas.Picture1, kGreen), "CrossX");
    canvas.CrossY = make(new DottedLine(canvas.Picture1, kGreen), "CrossY");
    canvas.lblText = make(new QLabel(canvas.Picture1), "lblText");
    canvas.lblText->setFrameShape(QFrame::Box);
    canvas.lblText->setAlignment(Qt::AlignCenter);
    canvas.lblText->setFont(DesignFont(kMsGothic, 12));
    SetBack(canvas.lblText, kLightYellow);
    canvas.lblText->hide();

    // Not started here: the opening text stays in the status line until enableForDesign starts the
    // timer.
    tools.Timer1 = new QTimer(w);
    tools.Timer1->setObjectName(QStringLiteral("Timer1"));
    tools.Timer1->setInterval(300);

    menus.build(w);
    connectMenus();

    // --- wiring
    QObject::connect(tools.txtX, &QLineEdit::textChanged, w, [this](const QString &text) {
        // Also runs when showOpened fills in a size of two digits, since setText sends textChanged
        // too.
        if (text.size() == 2)
            tools.txtY->setFocus();
    });
    QObject::connect(tools.txtY, &QLineEdit::textChanged, w, [this](const QString &text) {
        if (text.size() == 2)
            tools.Command2->setFocus();
    });
    QObject::connect(tools.Command2, &QPushButton::clicked, w, [this] { setDesign(); });
    // Enter presses the default button from anywhere in the window.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        // The main Enter key and the one on the keypad have separate codes in Qt, so each gets its
        // own shortcut.
        auto *enter = new QShortcut(QKeySequence(key), w);
        QObject::connect(enter, &QShortcut::activated, w, [this] {
            if (tools.Command2->isEnabled())
                tools.Command2->click();
        });
    }
    QObject::connect(tools.Command1, &QPushButton::clicked, w, [this] { s.call(&Hooks::openCharTableDialogFromButton); });
    QObject::connect(tools.Command3, &QPushButton::clicked, w, [this] { s.call(&Hooks::openLineTable); });
    QObject::connect(tools.Command4, &QPushButton::clicked, w, [this] { s.call(&Hooks::openTextInput, true); });
    QObject::connect(tools.Command6, &QPushButton::clicked, w, [this] { s.call(&Hooks::openPartsList, false); });
    QObject::connect(tools.Command7, &QPushButton::clicked, w, [this] { check(); });
    QObject::connect(tools.Command5, &QPushButton::clicked, w, [this] { view(); });

    // The bars count in twips, so the value is converted first; the minus moves the picture left
    // as the bar goes right. At 15 twips to the pixel, a value of 300 puts the picture at x = -20.
    QObject::connect(canvas.HScroll1, &QScrollBar::valueChanged, w,
                     [this](int v) { canvas.Picture1->move(-t().toPxX(v), canvas.Picture1->y()); });
    QObject::connect(canvas.VScroll1, &QScrollBar::valueChanged, w,
                     [this](int v) { canvas.Picture1->move(canvas.Picture1->x(), -t().toPxY(v)); });

    QObject::connect(tools.Timer1, &QTimer::timeout, w, [this] { statusTick(); });
    // With w as the context object Qt drops the connection when the window is destroyed, so the
    // session cannot call into a window that is gone.
    QObject::connect(&s, &Session::currentCharChanged, w, [this] { showBoxes(s.ws.CurrentGlyph, s.ws.CurrentColour); });

    InstallHelpKey(s, w, help::Designs)->setObjectName(QStringLiteral("helpKey"));

    tracing = std::make_unique<Tracing>(s, canvas.Picture1);

    canvas.Picture1->onPress = [this](QMouseEvent *e) { press(e); };
    canvas.Picture1->onMove = [this](QMouseEvent *e) { move(e); };
    canvas.Picture1->onRelease = [this](QMouseEvent *e) { release(e); };
    canvas.Picture1->onWheel = [this](QWheelEvent *e) {
        // Ctrl must be held without Shift or Alt; other wheel turns are answered with false. With
        // Ctrl the answer is true even while the turn is still short of a notch.
        if ((e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) != Qt::ControlModifier)
            return false;
        // One size per notch; a touchpad's small steps add up to a notch first.
        canvas.wheelTurn += e->angleDelta().y();
        // The division cuts towards zero and the rest is kept for the next event. At 120 to the
        // notch, a turn of 150 gives one step and leaves 30; -150 gives one step back and leaves
        // -30.
        const int steps = canvas.wheelTurn / QWheelEvent::DefaultDeltasPerStep;
        canvas.wheelTurn -= steps * QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0)
            zoomBy(steps, canvas.Picture1->mapTo(canvas.Contena, e->position().toPoint()));
        return true;
    };
    canvas.Picture1->setGlyphs(&s.ws.design, false);
}

void DesignWindow::Private::load()
{
    CentreOnScreen(w, 3);
    // The frame, and so the outer size, is known only once shown; a layout since then has
    // placed the window for its Design and stays.
    PlaceWhenFirstShown(w, [this] {
        if (!canvas.laidOut)
            CentreOnScreen(w, 3);
    });
    // The settings file read once; the language's write below changes no other key.
    const ProfileSnapshot settingsFile(s.paths.SettingsPath);
    const QString language = ReadSetting(settingsFile, settings::LanguageMode);
    // Any value other than kJapanese selects English.
    switchLanguage(language == kJapanese);
    s.modes.AutoCloseMode = ReadSetting(settingsFile, settings::AutoCloseMode);
    menus.act(MenuId::menuAC)->setChecked(!s.modes.AutoCloseMode.isEmpty());
    s.modes.UndoHistoryMode = ReadSetting(settingsFile, settings::UndoHistoryMode);
    showUndoHistoryMode();
    mode.SelectingArea = false;
    tools.Timer1->stop();
    tools.lblInfo->setText(status::Opening);
    // View settings of the last run; read only, so that a load writes nothing new.
    setZoom(ReadSetting(settingsFile, settings::ZoomWidth).trimmed().toInt(), std::nullopt, false);
    const bool glyphs = ReadSetting(settingsFile, settings::ShowCharacters) == kShowCharactersOn;
    canvas.Picture1->setGlyphs(&s.ws.design, glyphs);
    menus.act(MenuId::menuShowChars)->setChecked(glyphs);
    tracing->restore(ReadSetting(settingsFile, settings::TracingFile), ReadSetting(settingsFile, settings::TracingOpacity));
    showBoxes(s.ws.CurrentGlyph, s.ws.CurrentColour);
    showTracingState();
}

// The menu captions are set first, because the access keys of the buttons are compared with them
// below. The mode is stored before nameForScreenReader, which reads it.
void DesignWindow::Private::switchLanguage(bool japanese)
{
    menus.act(MenuId::menuJapan)->setChecked(japanese);
    menus.act(MenuId::menuEnglish)->setChecked(!japanese);
    menus.setBarCaptions(japanese);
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
        QPushButton *button = tools.button(b.id);
        // setText derives the access key from the caption, so the comparison has to follow it. In
        // English, "&View" gives Alt+V, which the View menu has too, and the button loses it;
        // "&Set" keeps Alt+S.
        button->setText(japanese ? b.ja : b.en);
        button->setFont(font);
        if (menuKeys.contains(button->shortcut()))
            button->setShortcut(QKeySequence());
    }
    w->setWindowTitle(japanese ? QStringLiteral("デザイン") : QStringLiteral("Design"));
    nameForScreenReader();
}

// Off is stored as an empty value in the file and in the session alike; the check mark is changed
// with them.
void DesignWindow::Private::toggleAutoClose()
{
    if (s.modes.AutoCloseMode != kAutoCloseOn) {
        WriteSetting(s.paths.SettingsPath, settings::AutoCloseMode, kAutoCloseOn);
        s.modes.AutoCloseMode = kAutoCloseOn;
        menus.act(MenuId::menuAC)->setChecked(true);
    } else {
        WriteSetting(s.paths.SettingsPath, settings::AutoCloseMode, QString());
        menus.act(MenuId::menuAC)->setChecked(false);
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
        // One-level Undo puts back a picture and the blocks, so both are taken here at the same
        // moment. undoBlank is cleared so that undo uses this picture and not a white canvas.
        canvas.picUndo = canvas.Picture1->image().copy();
        canvas.undoBlank = false;
        TakeUndoSnapshot(design());
    }
    showUndoHistoryMode();
}

void DesignWindow::Private::showUndoHistoryMode()
{
    const bool on = s.modes.undoHistory();
    menus.act(MenuId::menuUndoHistory)->setChecked(on);
    // Without the history the Edit and pop-up menus are as they always were.
    menus.act(MenuId::menuRedo)->setVisible(on);
    menus.act(MenuId::menuPopRedo)->setVisible(on);
}

void DesignWindow::Private::toggleCross()
{
    canvas.cross = !canvas.cross;
    menus.act(MenuId::menuCross)->setChecked(canvas.cross);
    canvas.CrossX->setVisible(canvas.cross);
    canvas.CrossY->setVisible(canvas.cross);
}

// The timer's pointer hints go to the same status line, so it is stopped while the realtime text
// stands there. Switching back sets no text; a later tick does that.
void DesignWindow::Private::toggleRealtime()
{
    canvas.realtime = !canvas.realtime;
    menus.act(MenuId::menuRealTime)->setChecked(canvas.realtime);
    if (canvas.realtime) {
        tools.Timer1->stop();
        tools.lblInfo->setText(status::Realtime);
    } else {
        tools.Timer1->start();
    }
}

// Gathers the sizes LayoutCanvas works from, with the pixel measures turned into twips. The block
// width is the current zoom's; layoutCanvas replaces it in its own copy to get the unzoomed size.
CanvasLayoutInput DesignWindow::Private::layoutInput() const
{
    CanvasLayoutInput in;
    in.xSize = s.ws.design.XSize;
    in.ySize = s.ws.design.YSize;
    in.perPixelX = t().perPixelX;
    in.perPixelY = t().perPixelY;
    // Falls back to the primary screen if the window has none, and to 1024 by 768 pixels if there
    // is no screen at all.
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QSize screenPx = screen ? screen->geometry().size() : QSize(1024, 768);
    in.screenW = t().fromPxX(screenPx.width());
    in.screenH = t().fromPxY(screenPx.height());
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), screenPx);
    in.availableLeft = t().fromPxX(area.x());
    in.availableTop = t().fromPxY(area.y());
    in.availableW = t().fromPxX(area.width());
    in.availableH = t().fromPxY(area.height());
    const QSize extra = FrameExtra(w);
    // The menu bar's height is counted with the frame here. placeCanvas takes both off to get the
    // client size and then adds the menu bar again for the window's fixed size.
    const int menuHeight = w->menuBar()->sizeHint().height();
    in.bw = t().fromPxX(extra.width());
    in.bh = t().fromPxY(extra.height() + menuHeight);
    in.blockWidth = canvas.Picture1->blockWidth();
    return in;
}

// Makes the layout twice: here at kActualBlockWidth for the image, then in placeCanvas at the
// current zoom for what is shown. The Design must have its new size before this is called.
void DesignWindow::Private::layoutCanvas(bool blank)
{
    CanvasLayoutInput actual = layoutInput();
    actual.blockWidth = kActualBlockWidth;
    // The image keeps the model's pixels; the zoom sizes only the widget and the frame.
    const CanvasLayoutResult r = LayoutCanvas(actual);
    canvas.Picture1->resetImage(QSize(t().toPxX(r.pictureW), t().toPxY(r.pictureH)), blank);
    placeCanvas(true);
}

void DesignWindow::Private::placeCanvas(bool centre)
{
    const CanvasLayoutInput in = layoutInput();
    const CanvasLayoutResult r = LayoutCanvas(in);
    // From now on setZoom lays the window out again, and the centring that load left for the first
    // showing is skipped.
    canvas.laidOut = true;

    PlaceTwips(canvas.Contena, t(), designed::ContenaLeft, designed::ContenaTop, r.contenaW, r.contenaH);
    // Starts again from the top left corner, to match the picture's move to (0, 0) below; setZoom
    // scrolls back to its held point afterwards.
    canvas.HScroll1->setValue(0);
    canvas.VScroll1->setValue(0);
    canvas.Picture1->resize(t().toPxX(r.pictureW), t().toPxY(r.pictureH));
    canvas.Picture1->move(0, 0);
    // A bar that is not needed is left as it is, with its old range. Code that scrolls must
    // therefore ask the layout result first, as setZoom does.
    if (r.hScrollEnabled) {
        canvas.HScroll1->setEnabled(true);
        canvas.HScroll1->setMaximum(r.hScrollMax);
    }
    if (r.vScrollEnabled) {
        canvas.VScroll1->setEnabled(true);
        canvas.VScroll1->setMaximum(r.vScrollMax);
    }
    PlaceTwips(canvas.VScroll1, t(), r.vScrollLeft, designed::ContenaTop, designed::ScrollThick, r.vScrollHeight);
    PlaceTwips(canvas.HScroll1, t(), designed::ContenaLeft, r.hScrollTop, r.hScrollWidth, designed::ScrollThick);
    PlaceTwips(tools.lblInfo, t(), designed::InfoLeft, r.infoTop, r.infoWidth, designed::InfoH);
    tools.Line3->resize(t().toPxX(r.lineWidth), 1);
    tools.Line4->resize(t().toPxX(r.lineWidth), 1);

    const int menuHeight = w->menuBar()->sizeHint().height();
    const QSize clientPx(t().toPxX(r.windowW - RoundHalfEven(in.bw)), t().toPxY(r.windowH - RoundHalfEven(in.bh)));
    tools.client->setFixedSize(clientPx);
    w->setFixedSize(clientPx.width(), clientPx.height() + menuHeight);
    if (centre) {
        w->move(t().toPxX(r.windowLeft), t().toPxY(r.windowTop));
    } else {
        // A zoom that grows the window keeps it on the screen's available part.
        const QPoint at = w->pos();
        w->move(t().toPxX(KeptInside(t().fromPxX(at.x()), r.windowW, in.availableLeft, in.availableW)),
                t().toPxY(KeptInside(t().fromPxY(at.y()), r.windowH, in.availableTop, in.availableH)));
    }
}

// Places are turned into model points before setBlockWidth and back into view points after it.
// Moving a conversion to the other side of that call would use the wrong scale.
void DesignWindow::Private::setZoom(int width, std::optional<QPoint> anchor, bool remember)
{
    width = ValidZoomWidth(width);
    const int before = canvas.Picture1->blockWidth();
    if (width != before) {
        // What lies on the canvas keeps its model place: taken before, put back after.
        const QPoint label = canvas.Picture1->toModel(QPointF(canvas.lblText->pos())).toPoint();
        // The label is one pixel short of the span it covers, so 1 is added before scaling and
        // taken off afterwards. At twice the width, 19 pixels become 20 x 2 - 1 = 39.
        const QPointF labelSize = canvas.Picture1->toModel(QPointF(canvas.lblText->width() + 1, canvas.lblText->height() + 1));
        // The model point under the pointer, or else in the middle of the frame, stays there.
        const auto middle = [this] { return QPoint(canvas.Contena->width() / 2, canvas.Contena->height() / 2); };
        const QPointF held =
            canvas.Picture1->toModel(QPointF(canvas.Picture1->mapFrom(canvas.Contena, anchor.value_or(middle()))));
        canvas.Picture1->setBlockWidth(width);
        if (canvas.laidOut)
            placeCanvas(false);
        // Area and the lines hold model coordinates, so setting their own values again is enough
        // to place them at the new zoom.
        canvas.Area->setArea(canvas.Area->area());
        canvas.Line1->setLine(canvas.Line1->p1(), canvas.Line1->p2());
        canvas.CrossX->setLine(QPoint(0, canvas.CrossX->p1().y()), QPoint(int(canvas.Picture1->modelSize().width()), canvas.CrossX->p1().y()));
        canvas.CrossY->setLine(QPoint(canvas.CrossY->p1().x(), 0), QPoint(canvas.CrossY->p1().x(), int(canvas.Picture1->modelSize().height())));
        placeMarkers();
        const QPoint size = canvas.Picture1->toView(labelSize);
        canvas.lblText->setGeometry(QRect(canvas.Picture1->toView(QPointF(label)), QSize(size.x() - 1, size.y() - 1)));
        if (canvas.laidOut) {
            // A frame that shows the whole canvas this way does not scroll (its bar may keep
            // the range of an earlier size).
            const CanvasLayoutResult now = LayoutCanvas(layoutInput());
            // The distance to scroll is the held point's place on the picture less its wanted
            // place in the frame: at view x 500 and frame x 200 the picture has to move 300
            // pixels, which the bar takes in twips.
            const QPoint view = canvas.Picture1->toView(held), to = anchor.value_or(middle());
            if (now.hScrollEnabled)
                canvas.HScroll1->setValue(RoundHalfEven(t().fromPxX(view.x() - to.x())));
            if (now.vScrollEnabled)
                canvas.VScroll1->setValue(RoundHalfEven(t().fromPxY(view.y() - to.y())));
        }
        emit canvas.Picture1->zoomChanged();
    }
    // Runs even if the width did not change, so the first call from load sets both items. Zoom In
    // is off at the last width of the table and Zoom Out at the first.
    for (const auto &[item, enabled] : {std::pair{MenuId::menuZoomIn, width < kZoomWidths[std::size(kZoomWidths) - 1]},
                                        std::pair{MenuId::menuZoomOut, width > kZoomWidths[0]}}) {
        if (QAction *a = menus.act(item))
            a->setEnabled(enabled);
    }
    if (remember)
        WriteSetting(s.paths.SettingsPath, settings::ZoomWidth, QString::number(width));
}

void DesignWindow::Private::placeMarkers()
{
    // The hands point at the same model point at every zoom: canvas.imgL's tip is 2 pixels from
    // its left edge, canvas.imgR's 2 from its right, both 16 from the top.
    canvas.imgL->move(canvas.Picture1->toView(QPointF(canvas.markerAt.x() + 15, canvas.markerAt.y() + 12)) - QPoint(2, 16));
    // For a block at column 3, row 2, markerAt is (30, 40): the tip of imgL then points at model
    // point (45, 52) and that of imgR at (37, 52).
    canvas.imgR->move(canvas.Picture1->toView(QPointF(canvas.markerAt.x() + 7, canvas.markerAt.y() + 12)) - QPoint(30, 16));
}

void DesignWindow::Private::fit()
{
    // Without blocks there is nothing to fit, and the zoom stays as it is.
    if (design().BlockCount() <= 0)
        return;
    setZoom(FitBlockWidth(layoutInput()));
}

void DesignWindow::Private::toggleGlyphs()
{
    const bool show = !canvas.Picture1->showsGlyphs();
    canvas.Picture1->setGlyphs(&s.ws.design, show);
    if (QAction *a = menus.act(MenuId::menuShowChars))
        a->setChecked(show);
    WriteSetting(s.paths.SettingsPath, settings::ShowCharacters, show ? kShowCharactersOn : QString());
    // The width is the same, but the signal is sent for this change of look as well.
    emit canvas.Picture1->zoomChanged();
}

// bySet tells a Design made by setDesign from an opened one. For an opened one Save is not enabled
// here; the opener calls enableSaveDesign, as Recover does.
void DesignWindow::Private::enableForDesign(bool bySet)
{
    for (QPushButton *b : {tools.Command1, tools.Command3, tools.Command4, tools.Command5, tools.Command6, tools.Command7})
        b->setEnabled(true);
    menus.setEnabled({MenuId::menuCross, MenuId::menuPList, MenuId::menuSelParts}, true);
    menus.setEnabled(kDesignExchangeItems, true);
    if (bySet)
        menus.enable(MenuId::menuSaveDesign, true);
    canvas.Picture1->setEnabled(true);
    tools.Timer1->start();
}

// The checks and the question about unsaved work all come before CreateEmptyDesign, so a refusal
// at any of them leaves the old Design as it was.
void DesignWindow::Private::setDesign()
{
    if (tools.txtX->text().isEmpty() || tools.txtY->text().isEmpty()) {
        s.messages->warn(w, QString(),
                         QStringLiteral("X: [文字数]と Y: [行数]を指定してください\r\n数値を入力後，「Set」ボタンをクリックします"));
        tools.txtX->setFocus();
        return;
    }
    const int x = LeadingInteger(tools.txtX->text());
    const int y = LeadingInteger(tools.txtY->text());
    if (!IsValidDesignSize(x, y)) {
        s.messages->warn(w, w->windowTitle(), text::SizeOutOfRange);
        return;
    }
    // Set may come again after Open Design file enabled it: the Design it replaces may hold work.
    if (!ConfirmReplacingDesign(s, w))
        return;
    CreateEmptyDesign(design(), x, y);
    exchange.importedName.clear();
    // The new empty Design counts as saved, so no recovery copy is written until something in it
    // changes.
    MarkSaved(s.ws.saved, design());
    s.ws.history.reset(design());
    enableForDesign(true);
    layoutCanvas();
    drawGrid();
    newTracingGrid();
    blankUndoPicture();
    // Stays off until enableSet turns it on again.
    tools.Command2->setEnabled(false);
    s.call(&Hooks::openCharTableDialogForSet);
}

// Expects the opened Design in the session already and only brings the window into line with it.
// The layout must come before showBlocks, because it gives the image the size the blocks are drawn
// in.
void DesignWindow::Private::showOpened()
{
    Design &d = design();
    tools.txtX->setText(QString::number(d.XSize));
    tools.txtY->setText(QString::number(d.YSize));
    // A fresh snapshot: Undo before any press gives the empty Design on a blank canvas.
    d.UndoBlocks.assign(d.DesignBlocks.size(), EmptyBlock());
    s.ws.history.reset(d);
    MarkSaved(s.ws.saved, d);
    layoutCanvas(false);
    canvas.Picture1->showBlocks(d.XSize, d.YSize, d.DesignBlocks);
    newTracingGrid();
    blankUndoPicture();
    enableForDesign(false);
    tools.Command2->setEnabled(false);
}

// Works on the Design as already changed and takes the colours from it. Blocks are joined only if
// they follow one another in indices; another order gives more rectangles but the same picture.
void DesignWindow::Private::repaintBlocks(const std::vector<int> &indices)
{
    const Design &d = design();
    Paints paints;
    // Neighbours in a row of one colour are one rectangle.
    for (const int k : indices) {
        // Blocks are numbered along the rows: with XSize 40, block 85 is column 5 of row 2. If 85,
        // 86 and 87 share a colour, they end up as one rectangle from column 5 to 7.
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
    // repaintBlocks divides by XSize, so a Design without a grid has to stop here.
    if (!HasGrid(design()))
        return;
    BusyCursor busy;
    // undo and redo change the Design first and hand back block indices, which are then repainted
    // from the new state.
    repaintBlocks(forward ? s.ws.history.redo(design()) : s.ws.history.undo(design()));
    canvas.Picture1->repaint();
    mode.ButtonHeld = false;
}

void DesignWindow::Private::redo()
{
    // The one-level snapshot holds no later state to go forward to, so redo needs the history.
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
    // A blank state is kept as a flag and not as an image. Picture and blocks are restored
    // separately, so the two must come from the same moment.
    if (canvas.undoBlank)
        canvas.Picture1->clearToWhite();
    else
        canvas.Picture1->drawImageAt(canvas.picUndo, QPoint(0, 0));
    canvas.Picture1->repaint();
    UndoBlocksRestore(design());
    mode.ButtonHeld = false;
}

// Returns false if the check finds a problem; the viewer then keeps the text it had.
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
    s.call(&Hooks::setViewerText, text);
    return true;
}

// Sends the text without the check that view makes, so a Design with contradictions gets through
// as well.
void DesignWindow::Private::viewText() { s.call(&Hooks::setViewerText, DesignText(design())); }

void DesignWindow::Private::check()
{
    const CheckResult r = CheckBlocks(design());
    if (!r.found) {
        s.messages->inform(w, kCheckTitle, QStringLiteral("ブロックに問題点はありませんでした"));
        return;
    }
    const int midline = design().XSize * 5;
    canvas.markerAt = QPoint(r.CheckCol * 10, r.CheckRow * 20);
    // Blocks are 10 model points wide, so midline is half the Design's width. With XSize 40 it is
    // 200: column 18 has its right edge at 190 and gets imgL, column 19 reaches 200 and gets imgR.
    CheckMarker *marker = r.CheckCol * 10 + 10 < midline ? canvas.imgL : canvas.imgR;
    placeMarkers();
    marker->show();
    marker->raise();
    s.messages->inform(w, kCheckTitle, QStringLiteral("矛盾する点があります．ブロックの状態をもう一度チェックしてください．"));
}

// The flags leave out the maximise button, as the size is fixed. build must come before
// setFixedSize, which uses the client's size and the menu bar, and load comes last because it
// works on the finished widgets.
DesignWindow::DesignWindow(Session &session, CanvasMode &mode, QWidget *parent)
    : QMainWindow(parent), d(new Private(session, mode, this))
{
    setObjectName(QString::fromLatin1(kName));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    d->build();
    d->exchange.choosers = QtFileChoosers(d->s);
    setAcceptDrops(true);
    setFixedSize(d->tools.client->width(), d->tools.client->height() + menuBar()->sizeHint().height());
    TabInReadingOrder(this);
    d->load();
}

DesignWindow::~DesignWindow() { delete d; }

void DesignWindow::enableSet() { d->tools.Command2->setEnabled(true); }

// White is only what the box is told to show; CurrentColour in the session is not changed here.
void DesignWindow::clearCharacterBox()
{
    d->s.ws.CurrentGlyph.clear();
    d->showBoxes(QString(), kWhite);
}

void DesignWindow::showOpenedDesign() { d->showOpened(); }

void DesignWindow::enableOverwrite() { d->menus.enable(MenuId::menuOverWrite, true); }

void DesignWindow::enableSaveDesign() { d->menus.enable(MenuId::menuSaveDesign, true); }

QWidget *DesignWindow::canvasWidget() const { return d->canvas.Picture1; }
QLabel *DesignWindow::textLabel() const { return d->canvas.lblText; }
QScrollBar *DesignWindow::horizontalScroll() const { return d->canvas.HScroll1; }
QScrollBar *DesignWindow::verticalScroll() const { return d->canvas.VScroll1; }

void DesignWindow::paintBlocks(const Paints &paints) { d->paint(paints); }
void DesignWindow::drawGrid() { d->drawGrid(); }
void DesignWindow::drawImageAt(const QImage &image, const QPoint &pixel) { d->canvas.Picture1->drawImageAt(image, pixel); }
void DesignWindow::takeUndoSnapshot() { d->snapshot(); }

// Goes through view and so through its check: a contradiction brings up the message instead of a
// new text.
void DesignWindow::viewIfRealtime()
{
    if (d->canvas.realtime)
        d->view();
}

void DesignWindow::setPopupRunner(std::function<void(QMenu &, const QPoint &)> runner)
{
    d->menus.popupRunner = std::move(runner);
}

void DesignWindow::setFileChoosers(const FileChoosers &choosers) { d->exchange.choosers = choosers; }

void DesignWindow::setDialogRunner(std::function<int(QDialog &)> runner) { d->dialogRunner = std::move(runner); }

void DesignWindow::closeEvent(QCloseEvent *event)
{
    // Without a message service there is no one to ask, and the window closes as if the answer
    // were yes.
    const bool yes = !d->s.messages || d->s.messages->ask(this, QStringLiteral("Design Window を閉じる"),
                                                          text::DiscardEdits);
    if (!yes) {
        event->ignore();
        return;
    }
    // The user has agreed to discard it: a window opened later, or a window left open that
    // acts on the design window, must not find it again.
    d->s.ws.design = Design{};
    // The copy is dropped here at once and not left to the next tick, so the discarded Design is
    // not offered again at the next start.
    if (DesignRecovery *recovery = DesignRecovery::of(d->s))
        recovery->discard();
    d->s.call(&Hooks::showStartWindow);
    d->s.call(&Hooks::closePalettes);
    event->accept();
}

// The window may not be open, so the result has to be tested before use, as Recover does.
DesignWindow *FindDesignWindow(Session &session)
{
    return session.registry.find<DesignWindow>(QString::fromLatin1(DesignWindow::kName));
}

} // namespace tess
