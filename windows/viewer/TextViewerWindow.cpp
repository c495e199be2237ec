/*
 * Builds the viewer window in code, restores its place and font from the settings file and carries
 * out its menu, button and key commands. The constructor makes the controls, then the menus, then
 * runs load(), which needs both. Afterwards signals drive it: edits and caret moves refresh the
 * status line, and resizes lay out the text box again. The edit commands are reached from the menu
 * and, through eventFilter, from the box's keys. Text from outside enters by setText or
 * setDesignText, and a close event writes the settings back. The free functions at the end reach
 * the window through the session's registry.
 */
#include "windows/viewer/TextViewerWindow.h"

#include "model/Numbers.h"
#include "storage/ProfileFile.h"
#include "storage/Settings.h"
#include "windows/common/AccessKeys.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/Session.h"
#include "windows/common/TextLines.h"
#include "windows/common/Window.h"
#include "windows/viewer/ReplaceDialog.h"
#include "windows/viewer/TextFileDialog.h"
#include "windows/viewer/ViewerTextBox.h"
#include "model/LineBytes.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tess {

namespace {
// Height of the strip above the text box, which layoutClient starts at this offset. Controls in
// the strip must end above it: the buttons reach 70 + 300 = 370 twips, the size list 60 + 300 =
// 360.
constexpr double kToolStripTwips = 420;

// The owner becomes the action's parent and deletes it; the menu just lists it. Without a shortcut
// argument the action has none.
QAction *MakeAction(QWidget *owner, QMenu *menu, const char *name, const QString &caption,
                    const QKeySequence &shortcut = QKeySequence())
{
    auto *a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    menu->addAction(a);
    return a;
}
} // namespace

// The order matters: the resize reads the heights of the menu bar and the status bar, and load()
// fills controls and menu captions alike.
TextViewerWindow::TextViewerWindow(Session &session, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      session_(session)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(QStringLiteral("Text File Viewer"));
    buildControls();
    buildMenus();
    const Twips &t = session_.twips;
    // 6540 by 5760 twips is the client area alone, so the two bars are added to its height. load()
    // then replaces this size with the one from the settings.
    resize(t.toPxX(6540), t.toPxY(5760) + menuBar()->sizeHint().height() + StatusBar1->sizeHint().height());
    TabInReadingOrder(this);
    load();
}

void TextViewerWindow::buildControls()
{
    const Twips &t = session_.twips;
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    // From here a resize of client_ ends in layoutClient, which uses Text1, Line1 and Line2, so
    // nothing may resize client_ before those exist.
    client_->installEventFilter(this);

    const QFont toolFont = DesignFont(kArial, 8.25, true);
    // The buttons share one row and height and differ in x and width. The pointer comes in by
    // reference, so the call fills the member itself.
    auto button = [&](QPushButton *&b, const char *name, const QString &caption, double x, double w) {
        b = new QPushButton(caption, client_);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(toolFont);
        PlaceTwips(b, t, x, 70, w, 300);
    };
    button(Command1, "Command1", QStringLiteral("&Open"), 120, 615);
    button(Command3, "Command3", QStringLiteral("&Save"), 840, 615);
    button(Command4, "Command4", QStringLiteral("&Help"), 4320, 735);
    button(Command5, "Command5", QStringLiteral("&Close"), 5160, 735);
    // Save waits for text: the textChanged handler below enables it together with its menu entry.
    Command3->setEnabled(false);

    Label1 = new QLabel(QStringLiteral("Font size"), client_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(toolFont);
    Label1->setAlignment(Qt::AlignCenter);
    PlaceTwips(Label1, t, 1800, 120, 765, 210);
    // Fits the label to its caption; the position given in twips stays, its width and height do
    // not.
    Label1->adjustSize();

    Combo2 = new QComboBox(client_);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(false);
    Combo2->setFont(DesignFont(kMsGothic, 9));
    PlaceTwips(Combo2, t, 2640, 60, 735, 300);

    Check1 = new QCheckBox(QStringLiteral("&Top"), client_);
    Check1->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(Check1, t, 3480, 90, 735, 255);

    Text1 = new ViewerTextBox(client_);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Without wrapping, each line of the text is one row on screen, so lines of different length
    // can be compared by eye.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(CellAligned(DesignFont(kMsGothic, 9.75)));
    // Lets eventFilter see key presses before the box handles them.
    Text1->installEventFilter(this);

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    lblRuler = new QLabel(StatusBar1);
    lblRuler->setObjectName(QStringLiteral("lblRuler"));
    lblMode = new QLabel(StatusBar1);
    lblMode->setObjectName(QStringLiteral("lblMode"));
    for (QLabel *l : {lblRuler, lblMode})
        l->setFont(DesignFont(kMsGothic, 9));
    // The stretch of 1 gives the ruler the spare width, which pushes the mode label to the right
    // end.
    StatusBar1->addWidget(lblRuler, 1);
    StatusBar1->addPermanentWidget(lblMode);
    // Both signals are needed: moving the caret changes no text, and deleting the character after
    // the caret changes the line's bytes without moving it.
    connect(Text1, &QPlainTextEdit::cursorPositionChanged, this, &TextViewerWindow::updateRuler);
    connect(Text1->document(), &QTextDocument::contentsChanged, this, &TextViewerWindow::updateRuler);
    connect(Text1, &ViewerTextBox::overwritingChanged, this, &TextViewerWindow::updateMode);

    Line1 = MakeLine(client_, "Line1", QColor(128, 128, 128));
    Line2 = MakeLine(client_, "Line2", Qt::white);

    connect(Command1, &QPushButton::clicked, this, [this] { OpenForReading(session_); });
    connect(Command3, &QPushButton::clicked, this, [this] { OpenForSaving(session_); });
    connect(Command4, &QPushButton::clicked, this, [this] { RequestHelp(session_, this, help::Viewer); });
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { TopCheck(this, on); });
    // activated is sent for a choice by the user, not for setCurrentIndex, so load() has to call
    // chooseFontSize itself.
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, &TextViewerWindow::chooseFontSize);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        // Once enabled, Save stays enabled while the window is open.
        if (!Text1->document()->isEmpty()) {
            Command3->setEnabled(true);
            // menuSave is made later, in buildMenus, so the box must not be given text before that
            // has run.
            menuSave->setEnabled(true);
        }
    });
    InstallHelpKey(session_, this, help::Viewer, {{Command4, help::ViewerHelpButton}});
}

// Makes the menus with their English captions; setJapaneseCaptions later changes the texts and
// leaves the shortcuts as set here.
void TextViewerWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    menuFile = bar->addMenu(QStringLiteral("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuOpen = MakeAction(this, menuFile, "menuOpen", QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    menuSave = MakeAction(this, menuFile, "menuSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    menuSave->setEnabled(false);
    menuFile->addSeparator();
    menuClose = MakeAction(this, menuFile, "menuClose", QStringLiteral("Close this &Window"));

    menuEdit = bar->addMenu(QStringLiteral("&Edit"));
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuUndo = MakeAction(this, menuEdit, "menuUndo", QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    menuEdit->addSeparator();
    menuCut = MakeAction(this, menuEdit, "menuCut", QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    menuCopy = MakeAction(this, menuEdit, "menuCopy", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    menuPaste = MakeAction(this, menuEdit, "menuPaste", QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    menuEdit->addSeparator();
    menuAll = MakeAction(this, menuEdit, "menuAll", QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    menuEdit->addSeparator();
    menuReplace =
        MakeAction(this, menuEdit, "menuReplace", QStringLiteral("Replace"), QKeySequence(Qt::CTRL | Qt::Key_R));

    menuFont = bar->addMenu(QStringLiteral("Fon&t"));
    menuFont->setObjectName(QStringLiteral("menuFont"));
    menuMS = MakeAction(this, menuFont, "menuMS", QStringLiteral("&") + kMsGothic);
    menuTerminal = MakeAction(this, menuFont, "menuTerminal", QStringLiteral("&Terninal"));
    menuSystem = MakeAction(this, menuFont, "menuSystem", QStringLiteral("&System"));
    // An action group is exclusive by default, so choosing one font clears the mark of the other.
    // The first mark matches the font that buildControls gave the box.
    auto *fonts = new QActionGroup(this);
    for (QAction *a : {menuMS, menuTerminal, menuSystem}) {
        a->setCheckable(true);
        fonts->addAction(a);
    }
    menuMS->setChecked(true);

    connect(menuOpen, &QAction::triggered, this, [this] { OpenForReading(session_); });
    connect(menuSave, &QAction::triggered, this, [this] { OpenForSaving(session_); });
    connect(menuClose, &QAction::triggered, this, &QWidget::close);
    connect(menuUndo, &QAction::triggered, this, &TextViewerWindow::undo);
    connect(menuCut, &QAction::triggered, this, &TextViewerWindow::cut);
    connect(menuCopy, &QAction::triggered, this, &TextViewerWindow::copy);
    connect(menuPaste, &QAction::triggered, this, &TextViewerWindow::paste);
    connect(menuAll, &QAction::triggered, this, &TextViewerWindow::selectAll);
    connect(menuReplace, &QAction::triggered, this, &TextViewerWindow::openReplace);
    connect(menuMS, &QAction::triggered, this, [this] { chooseFont(kMsGothic); });
    connect(menuTerminal, &QAction::triggered, this, [this] { chooseFont(kTerminal); });
    connect(menuSystem, &QAction::triggered, this, [this] { chooseFont(kSystem); });
}

// Every step runs even when an earlier one read nothing useful.
void TextViewerWindow::load()
{
    // One snapshot serves the rectangle and both font settings.
    const ProfileSnapshot ini(session_.paths.SettingsPath);
    applyStoredRectangle(ini);

    {
        const QSignalBlocker quiet(Combo2);
        for (const FontSizeChoice &c : FontSizeChoices)
            Combo2->addItem(QString::fromLatin1(c.entry));
        // A combo box selects the first entry added to it. Index -1 empties it again, so no size
        // is shown unless a stored position picks one.
        Combo2->setCurrentIndex(-1);
    }

    // Applies the stored point size first, as it may be one that is not in the list. Zero or less
    // is skipped, since a font needs a positive size.
    const double size = ReadNumberSetting(ini, settings::TextFontSize);
    if (size > 0) {
        QFont f = Text1->font();
        f.setPointSizeF(size);
        Text1->setFont(CellAligned(f));
    }

    // A valid position overrides the size just set: with size 10 and position 3 stored, the box
    // ends at 9 points, the list's fourth entry. writeSettings stores -1 when no entry is chosen;
    // that is skipped here, and the stored size stands.
    const int pos = RoundHalfEven(ReadNumberSetting(ini, settings::TextFontSizePos));
    if (pos >= 0 && pos < int(FontSizeChoices.size())) {
        const QSignalBlocker quiet(Combo2);
        Combo2->setCurrentIndex(pos);
        chooseFontSize(pos);
    }

    if (session_.modes.japanese())
        setJapaneseCaptions();
    else
        setWindowTitle(QStringLiteral("Text File Viewer"));
    // "&Top" and the Font menu share T in both languages; the menu keeps it.
    YieldAccessKeysToMenus(menuBar(), {Check1});
    nameForScreenReader();
    // The status line is otherwise filled by signals, so its first texts are set here, after the
    // box has its font.
    updateRuler();
    updateMode(false);
}

void TextViewerWindow::nameForScreenReader()
{
    const bool ja = session_.modes.japanese();
    Text1->setAccessibleName(ja ? QStringLiteral("テキスト") : QStringLiteral("Text"));
    // A combo box is named by its value where it has one, and labelled by its buddy; the
    // name is for the empty box and the caption stays English.
    Label1->setBuddy(Combo2);
    Combo2->setAccessibleName(ja ? QStringLiteral("フォントサイズ") : QStringLiteral("Font size"));
    lblRuler->setAccessibleDescription(ja ? QStringLiteral("カーソルの行と桁、その行のバイト数")
                                          : QStringLiteral("The cursor's line and column, and the bytes of its line"));
    // The strip of marks is a child looked up by its object name; if none is found, naming it is
    // skipped.
    if (QWidget *marks = Text1->findChild<QWidget *>(QStringLiteral("picMarks")))
        marks->setAccessibleName(ja ? QStringLiteral("長さが1行目と違う行の印")
                                    : QStringLiteral("Marks of lines not as long as the first"));
}

void TextViewerWindow::updateRuler()
{
    const QTextCursor c = Text1->textCursor();
    const QTextBlock block = c.block();
    const int line = block.blockNumber() + 1;
    const int column = BytesBefore(block.text(), c.positionInBlock()) + 1;
    const int bytes = Text1->lineBytes(block);
    lblRuler->setText(session_.modes.japanese()
                          ? QStringLiteral("行 %1\u3000桁 %2\u3000%3 バイト").arg(line).arg(column).arg(bytes)
                          : QStringLiteral("Line %1  Col %2  %3 bytes").arg(line).arg(column).arg(bytes));
}

// Called by the box whenever its typing mode changes, and once by load() with false for the
// starting state.
void TextViewerWindow::updateMode(bool overwriting)
{
    if (session_.modes.japanese())
        lblMode->setText(overwriting ? QStringLiteral("上書き") : QStringLiteral("挿入"));
    else
        lblMode->setText(overwriting ? QStringLiteral("Overwrite") : QStringLiteral("Insert"));
}

// Turns the stored twips into pixels and applies them while the window is still hidden. The size
// is also kept in wantedOuter_, because fitFrameOnce needs it again later.
void TextViewerWindow::applyStoredRectangle(const ProfileSnapshot &ini)
{
    const Twips &t = session_.twips;
    const double top = ReadNumberSetting(ini, settings::WindowTop);
    const double left = ReadNumberSetting(ini, settings::WindowLeft);
    const double width = ReadNumberSetting(ini, settings::WindowWidth);
    const double height = ReadNumberSetting(ini, settings::WindowHeight);
    // No check against the screen: the window goes where it was.
    move(t.toPxX(left), t.toPxY(top));
    wantedOuter_ = QSize(t.toPxX(width), t.toPxY(height));
    fitOuterSize();
}

// The stored size is the outer size; the frame is known only once the window manager has
// framed the window, so the size is fitted again then.
void TextViewerWindow::fitOuterSize()
{
    // Resizing sets the size inside the frame, so the frame's share is taken off first: an outer
    // 400 by 300 with 8 by 30 of frame gives 392 by 270. Before the frame is known nothing is
    // taken off.
    const QSize inner = wantedOuter_ - FrameExtra(this);
    // Keeps at least one pixel each way when the stored size is zero or smaller than the frame.
    resize(inner.expandedTo(QSize(1, 1)));
}

// Tried on showing and on each move or resize, until the window is visible and its frame has a
// size. After that the stored size is not applied again, so the user's own resizing stands.
void TextViewerWindow::fitFrameOnce()
{
    if (!frameFitted_ && isVisible() && !FrameExtra(this).isNull()) {
        // Set before the resize, which sends a resize event that comes back here through event().
        frameFitted_ = true;
        fitOuterSize();
    }
}

void TextViewerWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame may still be unknown at this point; then a later move or resize event does the
    // fitting.
    fitFrameOnce();
    layoutClient();
}

bool TextViewerWindow::event(QEvent *event)
{
    // The base class goes first, so the central widget has its new geometry before the steps below
    // read it.
    const bool done = QMainWindow::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        fitFrameOnce();
    // The rules follow the window's width even when the status line leaves the client
    // area no height (it then gets no resize of its own).
    if (event->type() == QEvent::Resize)
        layoutClient();
    return done;
}

// Overwrites the English captions from buildControls and buildMenus. Label1, Check1 and the three
// font entries keep theirs. The menu titles carry their access letter in brackets, as in (&F).
void TextViewerWindow::setJapaneseCaptions()
{
    setWindowTitle(QStringLiteral("ﾃｷｽﾄﾌｧｲﾙﾋﾞｭｰﾜｰ"));
    const QFont f = DesignFont(kMsGothic, 9);
    Command1->setText(QStringLiteral("開 く"));
    Command3->setText(QStringLiteral("保 存"));
    Command4->setText(QStringLiteral("ヘルプ"));
    Command5->setText(QStringLiteral("閉じる"));
    for (QPushButton *b : {Command1, Command3, Command4, Command5})
        b->setFont(f);
    menuFile->setTitle(QStringLiteral("ﾌｧｲﾙ(&F)"));
    menuOpen->setText(QStringLiteral("ﾃｷｽﾄﾌｧｲﾙを開く"));
    menuSave->setText(QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ保存"));
    menuClose->setText(QStringLiteral("このｳｨﾝﾄﾞｳを閉じる(&W)"));
    menuEdit->setTitle(QStringLiteral("編集(&E)"));
    menuUndo->setText(QStringLiteral("元に戻す"));
    menuCut->setText(QStringLiteral("切り取り"));
    menuCopy->setText(QStringLiteral("コピー"));
    menuPaste->setText(QStringLiteral("貼り付け"));
    menuAll->setText(QStringLiteral("全てを選択"));
    menuReplace->setText(QStringLiteral("置換"));
    menuFont->setTitle(QStringLiteral("ﾌｫﾝﾄ(&T)"));
}

// Runs from showEvent, event() and eventFilter, so it may run several times for one resize; it
// works from the current sizes alone and repeating it does no harm. At 96 dpi, with 15 twips to a
// pixel, the 420 twips of the strip are 28 pixels.
void TextViewerWindow::layoutClient()
{
    const Twips &t = session_.twips;
    const int top = t.toPxY(kToolStripTwips);
    // A client area lower than the tool strip leaves the box at zero height, never less.
    Text1->setGeometry(0, top, client_->width(), qMax(0, client_->height() - top));
    const int outerWidth = frameGeometry().width();
    Line1->setGeometry(0, 0, outerWidth, 1);
    Line2->setGeometry(0, t.toPxY(10), outerWidth, 1);
}

// Watches two objects: client_ for resizes, which still go on to it, and the text box for the keys
// of the edit commands, which are taken from it.
bool TextViewerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client_ && event->type() == QEvent::Resize) {
        layoutClient();
    } else if (watched == Text1 && event->type() == QEvent::KeyPress) {
        // The box's own keys for the edit commands would bypass their clipboard rules.
        auto *key = static_cast<QKeyEvent *>(event);
        // With the focus in the box, a Qt text edit claims these keys ahead of the menu shortcuts,
        // so the menu actions alone would not catch them.
        const std::pair<QKeySequence::StandardKey, void (TextViewerWindow::*)()> commands[] = {
            {QKeySequence::Undo, &TextViewerWindow::undo},   {QKeySequence::Cut, &TextViewerWindow::cut},
            {QKeySequence::Copy, &TextViewerWindow::copy},   {QKeySequence::Paste, &TextViewerWindow::paste},
            {QKeySequence::SelectAll, &TextViewerWindow::selectAll}};
        for (const auto &[keys, command] : commands) {
            // Matching by standard key also covers a platform's second bindings, such as
            // Ctrl+Insert for Copy on Windows.
            if (key->matches(keys)) {
                (this->*command)();
                // True stops the event, so the box does not carry out the command a second time.
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QString TextViewerWindow::text() const { return TextOf(Text1); }

void TextViewerWindow::setText(const QString &text)
{
    SetTextOf(Text1, text);
    // -1 means no fixed length, and clears one left by an earlier setDesignText.
    Text1->setExpectedBytes(-1);
}

void TextViewerWindow::setDesignText(const QString &text, int xSize)
{
    replaceUndoably(text);
    // Set even when replaceUndoably finds the text unchanged, since the same text may come with a
    // new xSize.
    Text1->setExpectedBytes(xSize);
}

void TextViewerWindow::replaceUndoably(const QString &text)
{
    // Brought to the box's own line ends first; otherwise the comparison below could see a
    // difference in line ends alone.
    const QString boxText = ToBoxText(text);
    // The same text again (Show Realtime after a stroke that changed nothing) is no edit.
    if (Text1->document()->toPlainText() == boxText)
        return;
    // Goes through a cursor because setPlainText would clear the undo history. The edit block
    // joins removing the old text and inserting the new one, so a single Undo reverts both.
    QTextCursor c(Text1->document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertText(boxText);
    c.endEditBlock();
    // As a text set anew: the caret at the start.
    Text1->setTextCursor(QTextCursor(Text1->document()));
}

void TextViewerWindow::undo() { Text1->undo(); }

// The selection is copied before it is removed. With nothing selected the text stays as it is, but
// the clipboard's former content is still replaced, as in copy().
void TextViewerWindow::cut()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    QTextCursor c = Text1->textCursor();
    clipboard->clear();
    clipboard->setText(SelectedBoxText(c));
    c.removeSelectedText();
    // textCursor() gave a copy, so the box gets it back with the caret where the cut text was.
    Text1->setTextCursor(c);
}

void TextViewerWindow::copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // An empty selection leaves an empty text on the clipboard.
    clipboard->setText(SelectedBoxText(Text1->textCursor()));
}

// Takes the clipboard as plain text with the box's line ends.
void TextViewerWindow::paste()
{
    const QString pasted = ToBoxText(QGuiApplication::clipboard()->text());
    if (!pasted.isEmpty()) {
        Text1->typeText(pasted); // in overwrite mode character by character
        return;
    }
    // With no text to paste, the selection is replaced by nothing, that is, deleted; without a
    // selection nothing changes.
    QTextCursor c = Text1->textCursor();
    c.removeSelectedText();
    Text1->setTextCursor(c);
}

void TextViewerWindow::selectAll()
{
    Text1->selectAll();
    // Clicking elsewhere may have taken the focus; with it back, typing replaces the selection.
    Text1->setFocus();
}

// Changes the size and keeps the family and weight. An index outside the list, such as -1, is
// ignored. Index 1, listed as "5", applies 5.25 points.
void TextViewerWindow::chooseFontSize(int index)
{
    if (index < 0 || index >= int(FontSizeChoices.size()))
        return;
    QFont f = Text1->font();
    f.setPointSizeF(FontSizeChoices[size_t(index)].points);
    Text1->setFont(CellAligned(f));
    Text1->setFocus();
}

void TextViewerWindow::chooseFont(const QString &family)
{
    // System is a bold face, as the font of that name has always been.
    Text1->setFont(CellAligned(DesignFont(family, Text1->font().pointSizeF(), family == kSystem)));
    // A choice from the menu has already moved the mark through the action group; a direct call of
    // this method has not.
    menuMS->setChecked(family == kMsGothic);
    menuTerminal->setChecked(family == kTerminal);
    menuSystem->setChecked(family == kSystem);
}

void TextViewerWindow::openReplace()
{
    // When there is already something to search for, the focus goes straight to the replacement
    // field.
    ReplaceDialog *dialog = ShowReplace(session_);
    if (!dialog->searchText().isEmpty())
        dialog->focusReplacement();
}

// The counterpart of load(): the outer rectangle in twips, the point size and the list position.
// The font family is not stored, so a new window starts in kMsGothic.
void TextViewerWindow::writeSettings()
{
    const QString &ini = session_.paths.SettingsPath;
    const Twips &t = session_.twips;
    // Measured with the frame, because applyStoredRectangle reads the size as an outer one and
    // move() places the frame's corner.
    const QRect outer = frameGeometry();
    WriteSetting(ini, settings::WindowTop, NumberText(t.fromPxY(outer.top())));
    WriteSetting(ini, settings::WindowLeft, NumberText(t.fromPxX(outer.left())));
    WriteSetting(ini, settings::WindowWidth, NumberText(t.fromPxX(outer.width())));
    WriteSetting(ini, settings::WindowHeight, NumberText(t.fromPxY(outer.height())));
    WriteSetting(ini, settings::TextFontSize, NumberText(Text1->font().pointSizeF()));
    WriteSetting(ini, settings::TextFontSizePos, QString::number(Combo2->currentIndex()));
}

// Only a real close of this window stores its settings: when the program ends from the
// start window, the window is deleted without a close event and nothing is written.
void TextViewerWindow::closeEvent(QCloseEvent *event)
{
    writeSettings();
    event->accept();
}

// Uses the same name as ShowViewer, so both refer to the same registered window.
TextViewerWindow *FindViewer(Session &session)
{
    return session.registry.find<TextViewerWindow>(QString::fromLatin1(TextViewerWindow::kName));
}

TextViewerWindow *ShowViewer(Session &session)
{
    auto *w = session.registry.obtain<TextViewerWindow>(QString::fromLatin1(TextViewerWindow::kName),
                                                        [&session] { return new TextViewerWindow(session); });
    // The constructor leaves the window hidden; this step shows it.
    BringForward(w);
    return w;
}

// A visible viewer needs no loading and gets no busy pointer. In the other case the pointer lasts
// until the block ends, before the text is put in.
void SetViewerText(Session &session, const QString &text)
{
    TextViewerWindow *w = FindViewer(session);
    if (w && w->isVisible()) {
        w = ShowViewer(session);
    } else {
        const BusyCursor busy; // loading reads the settings and builds the window
        w = ShowViewer(session);
    }
    // Enters as one undoable edit, with the design's XSize as the expected bytes of each line.
    w->setDesignText(text, session.ws.design.XSize);
}

} // namespace tess
