/*
 * Builds a fixed palette of ruled lines, symbols and arrows from one static table, which the
 * colour hook for imports reads too. The constructor turns each entry into a clickable label whose
 * object name is made of the entry's array and index. A click goes to Palettes::choose with the
 * entry's glyph and colour, so the window keeps no selection of its own. The lookup by array and
 * index relies on the same object names.
 */
#include "windows/palettes/LineTableWindow.h"

#include "windows/common/Colours.h"
#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/palettes/ClickLabel.h"
#include "windows/palettes/Palettes.h"


namespace tess {

namespace {
constexpr Colour kBlack = 0x00000000;
constexpr Colour kArrow = 0x00400000;
constexpr Colour kStraight = 0x00404040;
// Left edges of the three columns in twips. They are 300 apart and a box is 270 wide, so 30 twips
// stay free between neighbours.
constexpr int L = 60, M = 360, R = 660;
} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference and the glyph pointers.
const std::vector<LineEntry> &LineEntries()
{
    // Array and index together must stay unique, since they form the label's object name. Rows of
    // a group are 300 twips apart and a new group starts 360 below the last row, as from 960 to
    // 1320.
    static const std::vector<LineEntry> entries = {
        {2, 0, u"━", "\x84\xAA", kStraight, L, 60},  {2, 6, u" ", "\x20", kWhite, M, 60},
        {2, 1, u"┃", "\x84\xAB", kStraight, R, 60},
        {1, 0, u"┏", "\x84\xAC", kBlack, L, 360},    {1, 1, u"┳", "\x84\xB1", kBlack, M, 360},
        {1, 2, u"┓", "\x84\xAD", kBlack, R, 360},
        {1, 3, u"┣", "\x84\xB0", kBlack, L, 660},    {1, 4, u"╋", "\x84\xB4", kBlack, M, 660},
        {1, 5, u"┫", "\x84\xB2", kBlack, R, 660},
        {1, 6, u"┗", "\x84\xAF", kBlack, L, 960},    {1, 7, u"┻", "\x84\xB3", kBlack, M, 960},
        {1, 8, u"┛", "\x84\xAE", kBlack, R, 960},
        {2, 2, u"─", "\x84\x9F", kStraight, L, 1320}, {2, 3, u"│", "\x84\xA0", kStraight, R, 1320},
        {1, 22, u"┌", "\x84\xA1", kBlack, L, 1620},  {1, 23, u"┬", "\x84\xA6", kBlack, M, 1620},
        {1, 24, u"┐", "\x84\xA2", kBlack, R, 1620},
        {1, 25, u"├", "\x84\xA5", kBlack, L, 1920},  {1, 26, u"┼", "\x84\xA9", kBlack, M, 1920},
        {1, 27, u"┤", "\x84\xA7", kBlack, R, 1920},
        {1, 28, u"└", "\x84\xA4", kBlack, L, 2220},  {1, 29, u"┴", "\x84\xA8", kBlack, M, 2220},
        {1, 30, u"┘", "\x84\xA3", kBlack, R, 2220},
        {1, 17, u"┯", "\x84\xB6", kBlack, M, 2580},
        {1, 18, u"┠", "\x84\xB5", kBlack, L, 2880},  {1, 10, u"┿", "\x84\xB9", kBlack, M, 2880},
        {1, 20, u"┨", "\x84\xB7", kBlack, R, 2880},
        {1, 19, u"┷", "\x84\xB8", kBlack, M, 3180},
        {1, 15, u"┰", "\x84\xBB", kBlack, M, 3540},
        {1, 16, u"┝", "\x84\xBA", kBlack, L, 3840},  {1, 9, u"╂", "\x84\xBE", kBlack, M, 3840},
        {1, 31, u"┥", "\x84\xBC", kBlack, R, 3840},
        {1, 32, u"┸", "\x84\xBD", kBlack, M, 4140},
        {1, 11, u"￣", "\x81\x50", kBlack, L, 4500},  {2, 4, u"―", "\x81\x5C", kStraight, M, 4500},
        {1, 12, u"＿", "\x81\x51", kBlack, R, 4500},
        {1, 13, u"／", "\x81\x5E", kBlack, L, 4800},  {2, 5, u"｜", "\x81\x62", kStraight, M, 4800},
        {1, 14, u"＼", "\x81\x5F", kBlack, R, 4800},
        {1, 37, u"↑", "\x81\xAA", kArrow, M, 5160},
        {1, 36, u"←", "\x81\xA9", kArrow, L, 5460},  {1, 34, u"→", "\x81\xA8", kArrow, R, 5460},
        {1, 35, u"↓", "\x81\xAB", kArrow, M, 5760},
    };
    return entries;
}

LineTableWindow::LineTableWindow(Palettes &palettes, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      p_(palettes)
{
    setObjectName(QString::fromLatin1(names::LineTable));
    const Twips &t = p_.session.twips;
    setWindowTitle(p_.session.modes.japanese() ? QStringLiteral("罫線表") : QStringLiteral("Line Table"));

    const QFont font = DesignFont(kMsGothic, 12);
    const bool ja = p_.session.modes.japanese();
    for (const LineEntry &e : LineEntries()) {
        auto *label = new ClickLabel(this);
        label->setObjectName(QStringLiteral("Label%1_%2").arg(e.array).arg(e.index));
        const QString glyph = QString::fromUtf16(e.glyph);
        label->setText(glyph);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        // Without this the label would not paint the white Window colour set below.
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, QColorOf(e.colour));
        label->setPalette(pal);
        PlaceTwips(label, t, e.left, e.top, 270, 270);
        // The blank entry erases, as the Character Table's top slot does.
        label->setAccessibleName(glyph.trimmed().isEmpty() ? (ja ? QStringLiteral("消去") : QStringLiteral("Erase"))
                                                           : (ja ? QStringLiteral("罫線表: ") : QStringLiteral("Line Table: ")) + glyph);
        label->setAccessibleDescription(ja ? QStringLiteral("クリックで選びます") : QStringLiteral("Click to choose"));
        const Colour colour = e.colour;
        // Glyph and colour are captured by value, because the click comes long after this loop has
        // ended.
        connect(label, &ClickLabel::clicked, this, [this, glyph, colour] { p_.choose(glyph, colour); });
        labels_.push_back(label);
    }

    InstallHelpKey(p_.session, this, help::LineTable);

    // The last row ends at 5760 + 270 = 6030 twips, which leaves 60 below it, the same as above
    // the first row.
    setFixedSize(t.toPxX(1100), t.toPxY(6090));
    // Comes after the loop, when every label exists and has its place.
    TabInReadingOrder(this);
}

ClickLabel *LineTableWindow::entry(int array, int index) const
{
    // Entry 2, 6 is looked up as Label2_6, the blank one. Changing the name pattern in the
    // constructor alone would make this return null.
    return findChild<ClickLabel *>(QStringLiteral("Label%1_%2").arg(array).arg(index), Qt::FindDirectChildrenOnly);
}

void LineTableWindow::help()
{
    RequestHelp(p_.session, this, help::LineTable);
}

} // namespace tess
