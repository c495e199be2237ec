/*
 * Takes a character from the user and writes it into a slot of the open Character Table. The text
 * arrives by typing or through insertText; OK or Enter leads to registerText, which checks it and
 * asks the table which slot is the target. This window therefore keeps no slot number, and the
 * table has to be open for a registration to have an effect. A double-click on the small picture
 * opens the character map.
 */
#include "windows/palettes/RegistCharWindow.h"

#include "model/Cp932.h"
#include "windows/common/ColourNames.h"
#include "windows/common/Colours.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/palettes/CharTableWindow.h"
#include "windows/palettes/ClickLabel.h"
#include "windows/palettes/Palettes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace tess {

RegistCharWindow::RegistCharWindow(Palettes &palettes, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      p_(palettes)
{
    setObjectName(QString::fromLatin1(names::RegistChar));
    const Twips &t = p_.session.twips;
    const bool ja = p_.session.modes.japanese();
    setWindowTitle(ja ? QStringLiteral("文字の登録") : QStringLiteral("Regist Character"));
    const QFont captionFont = ja ? DesignFont(kMsGothic, 9) : DesignFont(kArial, 8.25, true);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Box);
    Label2->setAutoFillBackground(true);
    PlaceTwips(Label2, t, 120, 180, 300, 255);

    Label1 = new QLabel(ja ? QStringLiteral("文字") : QStringLiteral("Character"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(captionFont);
    PlaceTwips(Label1, t, 480, 180, 800, 255);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(DesignFont(kMsGothic, 12));
    PlaceTwips(Text1, t, 1320, 120, 395, 375);
    Text1->setAccessibleName(ja ? QStringLiteral("登録する文字") : QStringLiteral("Character to register"));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(DesignFont(kArial, 8.25, true));
    Command1->setDefault(true);
    PlaceTwips(Command1, t, 1800, 120, 690, 375);
    connect(Command1, &QPushButton::clicked, this, &RegistCharWindow::registerText);

    Command4 = new QPushButton(ja ? QStringLiteral("ヘルプ") : QStringLiteral("&Help"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setFont(captionFont);
    PlaceTwips(Command4, t, 2535, 120, 795, 375);
    connect(Command4, &QPushButton::clicked, this, &RegistCharWindow::help);

    Command2 = new QPushButton(ja ? QStringLiteral("閉じる") : QStringLiteral("&Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(captionFont);
    PlaceTwips(Command2, t, 3375, 120, 795, 375);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    Image1 = new ClickLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    PlaceTwips(Image1, t, 4200, 30, 630, 555);
    // Drawn to the label's size, so the label must be placed first.
    Image1->setPixmap(DrawCharMapPicture(Image1->size()));
    Image1->setToolTip(ja ? QStringLiteral("ダブルクリックで文字一覧を開きます") : QStringLiteral("Double-click for the character map"));
    Image1->setAccessibleName(ja ? QStringLiteral("文字一覧") : QStringLiteral("Character map"));
    Image1->setAccessibleDescription(Image1->toolTip());
    connect(Image1, &ClickLabel::doubleClicked, this, [this] { p_.showCharMap(); });

    // Outside a dialog Qt has no default or cancel button: Enter and Esc are ours.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *s = new QShortcut(QKeySequence(key), this);
        connect(s, &QShortcut::activated, this, &RegistCharWindow::pressDefault);
    }
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, Command2, &QPushButton::click);
    InstallHelpKey(p_.session, this, help::CharacterTable);

    setFixedSize(t.toPxX(4935), t.toPxY(600));
    TabInReadingOrder(this);
}

void RegistCharWindow::setSwatch(Colour colour)
{
    QPalette pal = Label2->palette();
    pal.setColor(QPalette::Window, QColorOf(colour));
    Label2->setPalette(pal);
    const bool ja = p_.session.modes.japanese();
    // The colour is also given as a name, since a screen reader cannot tell it from the palette.
    Label2->setAccessibleName((ja ? QStringLiteral("色: ") : QStringLiteral("Colour: ")) + ColourName(colour, ja));
}

void RegistCharWindow::registerText()
{
    // Stored as the character its CP932 code reads back as, so that imports find it.
    const QString text = cp932::Canonical(Text1->text());
    // Checked before the table is touched: a refused text changes no slot and stays in the box,
    // with the focus back on it for correction.
    if (const auto bad = cp932::FindUnencodable(text)) {
        // Without a message service the text is still refused, only silently.
        if (p_.session.messages)
            p_.session.messages->warn(this, windowTitle(), cp932::UnencodableMessage(*bad));
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto *table = p_.session.registry.find<CharTableWindow>(QString::fromLatin1(names::CharTable));
    if (!table)
        return; // closed with the Character Table; kept for safety
    // The target is read at this moment, so the slot written is the one the table names now, not
    // when this window opened.
    table->setSlotChar(table->registrationTarget(), text);
    Text1->clear();
}

// QLineEdit::insert replaces selected text, and otherwise adds at the cursor.
void RegistCharWindow::insertText(const QString &text) { Text1->insert(text); }

// Enter with the focus on Close clicks Close; with the focus in Text1 it clicks OK. Only buttons
// that are direct children of this window count.
void RegistCharWindow::pressDefault()
{
    // A focused button takes Enter itself, as a platform dialog does.
    if (auto *b = qobject_cast<QPushButton *>(focusWidget()); b && b->parent() == this)
        b->click();
    else
        Command1->click();
}

void RegistCharWindow::help()
{
    RequestHelp(p_.session, this, help::CharacterTable);
}

QPixmap DrawCharMapPicture(const QSize &size)
{
    // The fallback matches the picture's box of 630 by 555 twips at 15 twips to a pixel.
    const QSize s = size.isEmpty() ? QSize(42, 37) : size;
    QPixmap pm(s);
    pm.fill(Qt::white);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing, false);
    // A little grid of characters, the way a character map looks.
    const int cols = 3, rows = 2;
    // The 4 leaves a margin of 2 pixels on each side. For 42 by 37 this gives cells of 38 / 3 = 12
    // by 33 / 2 = 16, and the remainder stays white at the right and bottom.
    const int cw = (s.width() - 4) / cols, ch = (s.height() - 4) / rows;
    // One glyph for each cell, row by row: row 1, column 0 takes index 3. More rows or columns
    // need more glyphs.
    const QString glyphs = QStringLiteral("あ字┼Ａ★ｱ");
    QFont f = DesignFont(kMsGothic, 8);
    // Cells 16 high give 12-pixel glyphs; the minimum keeps the size positive when the picture is
    // tiny.
    f.setPixelSize(qMax(6, ch - 4));
    g.setFont(f);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QRect cell(2 + c * cw, 2 + r * ch, cw, ch);
            g.fillRect(cell, (r + c) % 2 ? QColor(232, 240, 255) : QColor(255, 248, 224));
            g.setPen(QColor(128, 128, 160));
            // drawRect paints its right and bottom lines one pixel outside the rectangle, hence
            // the -1.
            g.drawRect(cell.adjusted(0, 0, -1, -1));
            g.setPen(Qt::black);
            g.drawText(cell, Qt::AlignCenter, glyphs.mid(r * cols + c, 1));
        }
    }
    g.end();
    return pm;
}

} // namespace tess
