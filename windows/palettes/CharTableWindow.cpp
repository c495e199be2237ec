/*
 * Shows the character table as pairs of a colour swatch and a character box, and turns clicks into
 * the current character and colour. A click goes through select to Palettes; a double-click does
 * the same, then opens the registration window and notes in Label3 which slot is being registered.
 * The text of the Label2 boxes is this class's store of the characters, which table and setTable
 * exchange with the rest of the program. Slot numbers identify the pairs throughout and differ
 * from their order on the screen.
 */
#include "windows/palettes/CharTableWindow.h"

#include "windows/common/Colours.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/palettes/ClickLabel.h"
#include "windows/palettes/Palettes.h"
#include "windows/palettes/RegistCharWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tess {

// Each light tint stands next to its colour family, so the on-screen order is not the
// slot order.
const std::array<SlotLayout, kSlotCount> kSlotRows = {{
    {0, 60, 0x00FFFFFF},   {1, 480, 0x00FF0000},  {2, 780, 0x00800000},  {18, 1080, 0x00FFC0C0},
    {3, 1380, 0x00FFFF00}, {4, 1680, 0x00808000}, {5, 1980, 0x0000FFFF}, {6, 2280, 0x00008080},
    {7, 2580, 0x0000FF00}, {8, 2880, 0x00008000}, {15, 3180, 0x00C0FFC0}, {9, 3480, 0x000000FF},
    {10, 3780, 0x00000080}, {13, 4080, 0x00C0C0FF}, {11, 4380, 0x00FF00FF}, {12, 4680, 0x00800080},
    {16, 4980, 0x00FFC0FF}, {17, 5280, 0x00C0C0C0}, {14, 5580, 0x00E0E0E0},
}};

// Searches by slot number because kSlotRows is in screen order: slot 3 is the entry at index 4,
// after slot 18. An unknown slot gives white.
Colour SlotColour(int slot)
{
    for (const SlotLayout &r : kSlotRows)
        if (r.slot == slot)
            return r.colour;
    return kWhite;
}

CharTableWindow::CharTableWindow(Palettes &palettes, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      p_(palettes)
{
    setObjectName(QString::fromLatin1(names::CharTable));
    const Twips &t = p_.session.twips;
    const bool ja = p_.session.modes.japanese();
    setWindowTitle(ja ? QStringLiteral("文字表") : QStringLiteral("Character"));

    // The loop runs down the screen, but object names, label arrays and click handlers all use the
    // slot number: the fourth pair from the top is slot 18.
    for (const SlotLayout &r : kSlotRows) {
        const int i = r.slot;
        auto *swatch = new ClickLabel(this);
        swatch->setObjectName(QStringLiteral("Label1_%1").arg(i));
        swatch->setAutoFillBackground(true);
        QPalette pal = swatch->palette();
        pal.setColor(QPalette::Window, QColorOf(r.colour));
        swatch->setPalette(pal);
        swatch->setFrameShape(QFrame::Box);
        PlaceTwips(swatch, t, 120, r.top, 300, 255);

        auto *box = new ClickLabel(this);
        box->setObjectName(QStringLiteral("Label2_%1").arg(i));
        box->setAutoFillBackground(true);
        QPalette bp = box->palette();
        bp.setColor(QPalette::Window, Qt::white);
        bp.setColor(QPalette::WindowText, Qt::black);
        box->setPalette(bp);
        box->setFrameShape(QFrame::Box);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(DesignFont(kMsGothic, 9.75));
        // The Erase entry's box lies outside the window's width.
        PlaceTwips(box, t, i == 0 ? 1200 : 600, r.top, 375, 255);

        Label1[size_t(i)] = swatch;
        Label2[size_t(i)] = box;
        connect(swatch, &ClickLabel::clicked, this, [this, i] { select(i); });
        connect(box, &ClickLabel::clicked, this, [this, i] { select(i); });
        // A double-click on the swatch moves the focus to the registration window's text box, one
        // on the character box does not; otherwise both do the same.
        connect(swatch, &ClickLabel::doubleClicked, this, [this, i] { beginRegistration(i, true); });
        connect(box, &ClickLabel::doubleClicked, this, [this, i] { beginRegistration(i, false); });
    }
    // Erase is a slot like the others that holds a space, so select(0) passes on that space with
    // slot 0's colour.
    Label2[0]->setText(QStringLiteral(" "));
    // Slots that are still empty need accessible names too, and setSlotChar has not run for them.
    for (int i = 0; i < kSlotCount; ++i)
        nameSlot(i);

    // Stands in for slot 0's box, which cannot be seen or clicked, and so chooses slot 0 itself.
    lblErase = new ClickLabel(this);
    lblErase->setObjectName(QStringLiteral("lblErase"));
    lblErase->setAttribute(Qt::WA_TranslucentBackground);
    if (ja) {
        lblErase->setText(QStringLiteral("消 去"));
        lblErase->setFont(DesignFont(kMsGothic, 9));
    } else {
        lblErase->setText(QStringLiteral("Erase"));
        lblErase->setFont(DesignFont(kArial, 8.25, true));
    }
    PlaceTwips(lblErase, t, 480, 60, 600, 255);
    connect(lblErase, &ClickLabel::clicked, this, [this] { select(0); });

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    PlaceTwips(Line1, t, 120, 390, 840, 15);

    // This hidden label stores the number of the slot being registered, for registrationTarget to
    // read; it is 0 until the first double-click.
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setText(QStringLiteral("0"));
    Label3->hide();

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    if (ja) {
        Command1->setText(QStringLiteral("保 存"));
        Command1->setFont(DesignFont(kMsGothic, 8));
    } else {
        Command1->setText(QStringLiteral("Save"));
        Command1->setFont(DesignFont(kArial, 8.25, true));
    }
    PlaceTwips(Command1, t, 120, 5950, 575, 300);
    // Nothing is written here: the dialog opens in save mode, and CharTableDialog::save fetches
    // the slots through table().
    connect(Command1, &QPushButton::clicked, this, [this] { p_.openDialog(DialogOpener::SaveMode); });

    Command2 = new QPushButton(QStringLiteral("?"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(DesignFont(kArial, 9, true));
    Command2->setAccessibleName(ja ? QStringLiteral("ヘルプ") : QStringLiteral("Help"));
    PlaceTwips(Command2, t, 720, 5955, 255, 300);
    connect(Command2, &QPushButton::clicked, this, &CharTableWindow::help);

    InstallHelpKey(p_.session, this, help::CharacterTable);

    setFixedSize(t.toPxX(1200), t.toPxY(6300));
    TabInReadingOrder(this);
}

// A slot out of range gives an empty string, the same as a slot with no character.
QString CharTableWindow::slotChar(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? Label2[size_t(slot)]->text() : QString();
}

// Changes go through here so that the accessible name follows the text. A slot out of range is
// ignored.
void CharTableWindow::setSlotChar(int slot, const QString &text)
{
    if (slot >= 0 && slot < kSlotCount) {
        Label2[size_t(slot)]->setText(text);
        nameSlot(slot);
    }
}

// Both labels of a slot get the same name and description, so either one tells the whole. The slot
// must be in range, as it is not checked here.
void CharTableWindow::nameSlot(int slot)
{
    const bool ja = p_.session.modes.japanese();
    // Trimmed, so a slot that holds only a space is named as empty.
    const QString glyph = Label2[size_t(slot)]->text().trimmed();
    // The glyph is put in last, so a percent sign in it is not taken for a place marker.
    const QString name = slot == 0 ? (ja ? QStringLiteral("消去") : QStringLiteral("Erase"))
                                   : (ja ? QStringLiteral("文字表 %1: %2") : QStringLiteral("Character Table %1: %2"))
                                         .arg(slot)
                                         .arg(glyph.isEmpty() ? (ja ? QStringLiteral("空き") : QStringLiteral("empty")) : glyph);
    const QString description = ja ? QStringLiteral("クリックで選び、ダブルクリックで登録します")
                                   : QStringLiteral("Click to choose, double-click to register a character");
    for (QWidget *w : {static_cast<QWidget *>(Label1[size_t(slot)]), static_cast<QWidget *>(Label2[size_t(slot)])}) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(description);
    }
}

// Erase is not part of a table, so the slots move down by one: slot 1 goes to index 0 and slot 18
// to index 17.
CharTable CharTableWindow::table() const
{
    CharTable out;
    for (int i = 1; i < kSlotCount; ++i)
        out[size_t(i - 1)] = slotChar(i);
    return out;
}

// Undoes the shift of table(). Empty entries overwrite their slots too, while Erase keeps its
// space.
void CharTableWindow::setTable(const CharTable &table)
{
    for (int i = 1; i < kSlotCount; ++i)
        setSlotChar(i, table[size_t(i - 1)]);
}

int CharTableWindow::registrationTarget() const { return Label3->text().toInt(); }

void CharTableWindow::select(int slot) { p_.choose(slotChar(slot), SlotColour(slot)); }

// select comes first, because setSwatch is given the session's current colour and that must
// already be this slot's. Label3 then records the slot that the registration is for.
void CharTableWindow::beginRegistration(int slot, bool focusInput)
{
    select(slot);
    bool loaded = false;
    RegistCharWindow *input = p_.showRegistChar(&loaded);
    input->setSwatch(p_.session.ws.CurrentColour);
    Label3->setText(QString::number(slot));
    if (focusInput) {
        input->activateWindow();
        input->Text1->setFocus(Qt::OtherFocusReason);
    }
}

void CharTableWindow::help()
{
    RequestHelp(p_.session, this, help::CharacterTable);
}

// The registration window works on a slot of this one, so it is closed along with it; this close
// goes ahead whatever closeNow returns.
void CharTableWindow::closeEvent(QCloseEvent *event)
{
    p_.session.registry.closeNow(QString::fromLatin1(names::RegistChar));
    event->accept();
}

} // namespace tess
