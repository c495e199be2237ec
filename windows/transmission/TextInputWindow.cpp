/*
 * A small tool window in which the user types a text, sees how many blocks it takes, picks
 * horizontal or vertical, and hands it to the shared TextTransmission. Each edit passes through
 * textChanged, which refreshes the count and rejects half-width characters while vertical is
 * chosen. The Transmission button then runs the remaining checks in order (text present, design
 * window open, Design present, characters allowed) and starts the transmission only when all pass.
 * Counting, checking and sending all use the canonical text from text(), so they agree on what a
 * character is. The window holds the transmission by reference, so the transmission must outlive
 * it.
 */
#include "windows/transmission/TextInputWindow.h"

#include "model/Block.h"
#include "model/Cp932.h"
#include "model/Transmission.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/common/TextLines.h"
#include "windows/common/Window.h"
#include "windows/design/DesignWindow.h"
#include "windows/transmission/TextTransmission.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace tess {

namespace {
// Twips are 1/1440 inch, so at 96 dpi (15 twips to a pixel) the client area would be 518 by 73
// pixels.
constexpr double kWidthTw = 7770;
constexpr double kHeightTw = 1095;
const QString kEditTextTitle = QStringLiteral("Edit Text");
const QString kVerticalMessage = QStringLiteral("縦書きは，全角文字のみ可能です");
const QString kControlCharacterMessage = QStringLiteral("改行やタブなどの制御文字は転送できません．取り除いてください");

// The first character of text that takes one CP932 byte (or none), if any.
bool HasHalfWidth(const QString &text)
{
    // Advances by whole characters, because one outside the basic plane takes two QChars and half
    // a surrogate pair must not be tested alone. An empty text skips the loop and gives false.
    for (int i = 0; i < text.size();) {
        const int n = cp932::CharQCharLength(text, i);
        if (!GlyphWidth(text.mid(i, n)))
            return true;
        i += n;
    }
    return false;
}
} // namespace

TextInputWindow::TextInputWindow(Session &session, TextTransmission &transmission, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(session), t_(transmission)
{
    const Twips &t = s_.twips;
    setFixedSize(t.toPxX(kWidthTw), t.toPxY(kHeightTw));
    setFont(DesignFont(kMsGothic, 9.75));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(DesignFont(kMsGothic, 12));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab could not be sent anyway: Tab and Shift+Tab move on, as in every other box.
    Text1->setTabChangesFocus(true);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceTwips(Text1, t, 60, 60, 7635, 615);

    Command2 = MakeNamed<QPushButton>(this, "Command2", QStringLiteral("&Transmission"));
    PlaceTwips(Command2, t, 120, 750, 1575, 300);
    Label2 = MakeNamed<QLabel>(this, "Label2", QStringLiteral("0"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameShape(QFrame::Box);
    Label2->setFont(DesignFont(kArial, 9, true));
    PlaceTwips(Label2, t, 1800, 780, 375, 255);
    Label1 = MakeNamed<QLabel>(this, "Label1", QStringLiteral("blocks"));
    Label1->setFont(DesignFont(kArial, 9, true));
    MoveTwips(Label1, t, 2280, 780);
    Option1 = MakeNamed<QRadioButton>(this, "Option1", QStringLiteral("Hor."));
    PlaceTwips(Option1, t, 3120, 795, 700, 210);
    Option2 = MakeNamed<QRadioButton>(this, "Option2", QStringLiteral("Ver."));
    PlaceTwips(Option2, t, 3840, 795, 700, 210);
    Check1 = MakeNamed<QCheckBox>(this, "Check1", QStringLiteral("Top"));
    Check1->setFont(DesignFont(kArial, 9, true));
    PlaceTwips(Check1, t, 4680, 765, 700, 255);
    Command3 = MakeNamed<QPushButton>(this, "Command3", QStringLiteral("&Clear"));
    PlaceTwips(Command3, t, 5400, 750, 855, 300);
    Command4 = MakeNamed<QPushButton>(this, "Command4", QStringLiteral("?"));
    PlaceTwips(Command4, t, 6360, 750, 375, 300);
    Command1 = MakeNamed<QPushButton>(this, "Command1", QStringLiteral("Close"));
    PlaceTwips(Command1, t, 6840, 750, 855, 300);
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    Command4->setAutoDefault(false);

    // The language is read once, here: a window already built keeps its captions when the language
    // changes.
    const bool ja = s_.modes.japanese();
    setWindowTitle(ja ? QStringLiteral("入力用テキストの編集") : QStringLiteral("Edit Text for Input"));
    Text1->setAccessibleName(ja ? QStringLiteral("転送するテキスト") : QStringLiteral("Text to transmit"));
    Command4->setAccessibleName(ja ? QStringLiteral("ヘルプ") : QStringLiteral("Help"));
    if (ja) {
        Command2->setText(QStringLiteral("ﾃｷｽﾄ転 送(&T)"));
        Command3->setText(QStringLiteral("クリア"));
        Command1->setText(QStringLiteral("閉じる"));
        Label1->setText(QStringLiteral("ﾌﾞﾛｯｸ"));
        Option1->setText(QStringLiteral("横"));
        Option2->setText(QStringLiteral("縦"));
        for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                           static_cast<QWidget *>(Command3), static_cast<QWidget *>(Label1)})
            w->setFont(DesignFont(kMsGothic, 9));
        Option1->setFont(DesignFont(kMsGothic, 10));
        Option2->setFont(DesignFont(kMsGothic, 10));
        Command4->setFont(DesignFont(kMsGothic, 12));
    } else {
        for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                           static_cast<QWidget *>(Command3), static_cast<QWidget *>(Option1),
                           static_cast<QWidget *>(Option2)})
            w->setFont(DesignFont(kArial, 8.25, true));
        Command4->setFont(DesignFont(kMsGothic, 12, true));
    }
    // The label was only moved, not sized, so it takes its size here, after the language branch
    // has settled its text and font.
    Label1->adjustSize();

    // Set before the connections below, so neither chooseHorizontal nor the Top handler runs
    // during construction. That is why TopCheck has to be called directly.
    Option1->setChecked(true);
    Check1->setChecked(true);
    TopCheck(this, true);

    connect(Text1, &QPlainTextEdit::textChanged, this, &TextInputWindow::textChanged);
    // Switching between the two buttons emits toggled for both, once with false and once with
    // true. Acting on true alone runs one handler per switch.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseHorizontal();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseVertical();
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { TopCheck(this, on); });
    connect(Command2, &QPushButton::clicked, this, &TextInputWindow::startTransmission);
    connect(Command3, &QPushButton::clicked, this, [this] {
        Text1->clear();
        Text1->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, [this] { RequestHelp(s_, this, help::Transmission); });
    // Escape clears the text and returns the focus to the box, as the Clear button does; it does
    // not close the window.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, Command3, &QPushButton::click);
    InstallHelpKey(s_, this, help::Transmission, {{Command4, help::TransmissionHelpButton}});

    TabInReadingOrder(this);
    CentreOnScreen(this, 3);
    PlaceWhenFirstShown(this, [this] { CentreOnScreen(this, 3); });
}

// One character per CP932 code: what an input method types (U+301C, a decomposed kana) is
// counted, checked and written as the character a saved file gives back.
QString TextInputWindow::text() const { return cp932::Canonical(FromBoxText(Text1->toPlainText())); }

void TextInputWindow::paintEvent(QPaintEvent *)
{
    // The sunken frame around the two option buttons.
    const Twips &t = s_.twips;
    // The frame spans 3000 to 4560 twips across and 720 to 1030 down, which encloses Option1 (3120
    // to 3820) and Option2 (3840 to 4540), both 795 to 1005 down. Moving the buttons means
    // changing these numbers too.
    const int x1 = t.toPxX(3000), x2 = t.toPxX(4560), y1 = t.toPxY(720), y2 = t.toPxY(1030);
    QPainter p(this);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(x1, y1, x1, y2);
    p.drawLine(x1, y1, x2, y1);
    p.setPen(Qt::white);
    p.drawLine(x2, y1, x2, y2);
    p.drawLine(x1, y2, x2, y2);
}

void TextInputWindow::textChanged()
{
    const QString s = text();
    // startTransmission reads this label back as the block count, so it must hold the plain number
    // for the current text.
    Label2->setText(QString::number(TextBlockCount(s)));
    if (Option2->isChecked() && HasHalfWidth(s)) {
        s_.messages->warn(this, kEditTextTitle, kVerticalMessage);
        // Clearing emits textChanged again, so this method re-enters with an empty text. That
        // inner call updates the count and finds nothing half-width, which ends the recursion.
        Text1->clear();
    }
}

void TextInputWindow::chooseHorizontal()
{
    Text1->setFocus();
    t_.setTransmitMode(TransmitMode::Horizontal);
    // Option1 starts out checked, so this runs only after chooseVertical has stored a value to
    // restore.
    inputMode_ = SavedInputMode;
}

void TextInputWindow::chooseVertical()
{
    Text1->setFocus();
    t_.setTransmitMode(TransmitMode::Vertical);
    // Saved before the next line overwrites it. If inputMode_ is 0, then 0 is saved, 1 is set, and
    // chooseHorizontal later brings back 0.
    SavedInputMode = qint16(inputMode_);
    inputMode_ = 1;
}

void TextInputWindow::startTransmission()
{
    const QString s = text();
    if (s.isEmpty()) {
        s_.messages->warn(this, QStringLiteral("文字列の転送"), QStringLiteral("文字を入力してください"));
        return;
    }
    auto *window = FindDesignWindow(s_);
    if (!window) {
        // Before a :: the compiler looks up only namespaces and types, so text here is the
        // namespace of messages and not the member function text().
        s_.messages->warn(this, windowTitle(), text::NoDesignWindow);
        return;
    }
    if (!s_.ws.design.exists()) {
        s_.messages->warn(this, windowTitle(), text::NoDesign);
        return;
    }
    if (refuses(s, Option2->isChecked()))
        return;
    // The count comes from the label, which textChanged set from this same text at the last edit.
    t_.start(*window, s, Option2->isChecked(), Label2->text().toInt());
}

bool TextInputWindow::refuses(const QString &text, bool vertical)
{
    auto warn = [this](const QString &title, const QString &message) {
        // Without a message object the refusal is silent, but the lambda still returns true and
        // the transmission does not start.
        if (s_.messages)
            s_.messages->warn(this, title, message);
        return true;
    };
    if (const auto bad = cp932::FindUnencodable(text))
        return warn(windowTitle(), cp932::UnencodableMessage(*bad));
    switch (CheckTransmitText(text, vertical)) {
    case TransmitRefusal::None:
        return false;
    case TransmitRefusal::ControlCharacter:
        return warn(windowTitle(), kControlCharacterMessage);
    case TransmitRefusal::HalfWidthVertical:
        // textChanged tests only while vertical is chosen, and chooseVertical does not look at the
        // text. Half-width characters typed under horizontal before switching are therefore caught
        // here, and the text stays in the box.
        return warn(kEditTextTitle, kVerticalMessage);
    }
    // Reached only by a value without a case above, and it lets the text through: a new
    // TransmitRefusal needs its own case.
    return false;
}

void OpenTextInput(Session &session, TextTransmission &transmission, bool topMost)
{
    TextInputWindow *w = session.registry.obtain<TextInputWindow>(
        QString::fromLatin1(TextInputWindow::kName), [&] { return new TextInputWindow(session, transmission); });
    if (topMost) {
        // Keep the box in step with the window's order.
        w->Check1->setChecked(true);
        // setChecked emits toggled only when the state changes, so a box already ticked would not
        // trigger TopCheck; the direct call covers that case.
        TopCheck(w, true);
        ShowRaised(w);
    } else {
        BringForward(w);
    }
}

} // namespace tess
