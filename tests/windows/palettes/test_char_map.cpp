#include "PalettesFixture.h"

#include "model/Cp932.h"
#include "windows/palettes/CharMapData.h"
#include "windows/palettes/CharMapWindow.h"
#include "tests/support/FocusChain.h"
#include "tests/support/PaintCounter.h"

#include <QClipboard>
#include <QPointer>
#include <QTableWidget>

#include <set>

namespace tess::testing {

namespace {
const std::vector<CharMapRow> &Map()
{
    static const std::vector<CharMapRow> rows = BuildCharMap();
    return rows;
}
} // namespace

// The map converts all codes in one go; it must hold exactly what converting each code on
// its own gives: the character when it is shown and encodes back to that very code.
TEST(CharMap, SameEntriesAsConvertingEachCodeAlone)
{
    std::vector<std::pair<quint16, QString>> expected;
    const auto consider = [&](quint16 code, const QByteArray &bytes) {
        const QString s = cp932::Decode(bytes);
        if (s.size() != 1 || s.at(0) == QChar(0xFFFD))
            return;
        const ushort u = s.at(0).unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || (u >= 0xE000 && u <= 0xF8FF))
            return;
        QByteArray back;
        if (cp932::Encode(s, back) && back == bytes)
            expected.emplace_back(code, s);
    };
    for (int b = 0x20; b <= 0xDF; ++b)
        consider(quint16(b), QByteArray(1, char(b)));
    // Every pair of bytes: one that is no lead byte and its neighbour decode to two
    // characters, or none, and are left out by that.
    for (int lead = 0x81; lead <= 0xFC; ++lead)
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char two[2] = {char(lead), char(trail)};
            consider(quint16(lead << 8 | trail), QByteArray(two, 2));
        }
    std::vector<std::pair<quint16, QString>> got;
    for (const CharMapRow &row : Map())
        for (const CharMapEntry &e : row.entries)
            got.emplace_back(e.code, e.glyph);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], expected[i]) << CodeText(got[i].first).toStdString() << " / "
                                       << CodeText(expected[i].first).toStdString();
    EXPECT_EQ(&CharMap(), &CharMap()); // built once
}

TEST(CharMap, HoldsEachStorableCharacterOnceUnderItsOwnCodeAndRow)
{
    std::set<QString> glyphs;
    size_t count = 0;
    for (const CharMapRow &row : Map()) {
        EXPECT_FALSE(row.entries.empty()) << row.name.toStdString();
        for (const CharMapEntry &e : row.entries) {
            ++count;
            EXPECT_TRUE(glyphs.insert(e.glyph).second) << CodeText(e.code).toStdString();
            QByteArray bytes;
            ASSERT_TRUE(cp932::Encode(e.glyph, bytes));
            const quint16 code = bytes.size() == 1 ? quint8(bytes[0]) : quint16(quint8(bytes[0]) << 8 | quint8(bytes[1]));
            EXPECT_EQ(code, e.code);
        }
    }
    // JIS X 0208 (6879) + NEC row 13 (83) + IBM extensions (388) + one-byte (95 + 63),
    // less the NEC row 13 characters that are JIS X 0208 ones as well (10).
    EXPECT_GT(count, 7400u);
    EXPECT_LT(count, 7600u);

    struct Case {
        quint16 code;
        const char16_t *glyph;
        const char16_t *row;
    };
    const Case cases[] = {
        {0x41, u"A", u"半角文字"},         {0xB1, u"ｱ", u"半角文字"},
        {0x8160, u"～", u"1区 記号"},      {0x82A0, u"あ", u"4区 ひらがな"},
        {0x84A9, u"┼", u"8区 罫線素片"},   {0x8740, u"①", u"13区 NEC特殊文字"},
        {0x889F, u"亜", u"16区 第一水準漢字"}, {0x989F, u"弌", u"48区 第二水準漢字"},
        {0xFA40, u"ⅰ", u"115区 IBM拡張文字"},
    };
    for (const Case &c : cases) {
        const auto place = FindCode(Map(), c.code);
        ASSERT_TRUE(place) << CodeText(c.code).toStdString();
        EXPECT_EQ(Map()[size_t(place->row)].entries[size_t(place->entry)].glyph, QString::fromUtf16(c.glyph));
        EXPECT_EQ(Map()[size_t(place->row)].name, QString::fromUtf16(c.row));
    }
    // Second codes of one character, the user-defined area and unassigned codes are absent.
    for (quint16 code : {quint16(0xEEEF), quint16(0x8790), quint16(0xF040), quint16(0x85A0), quint16(0x80)})
        EXPECT_FALSE(FindCode(Map(), code)) << CodeText(code).toStdString();
}

TEST(CharMap, SearchTakesAHexCodeOrACharacter)
{
    struct Case {
        const char16_t *text;
        int code; // -1: not found
    };
    const Case cases[] = {
        {u"82A0", 0x82A0}, {u"0x82a0", 0x82A0}, {u" 889f ", 0x889F}, {u"41", 0x41},
        {u"A", 0x41},      {u"あ", 0x82A0},     {u"亜細亜", 0x889F}, {u"😀", -1},
        {u"FFFF", -1},     {u"", -1},
    };
    for (const Case &c : cases) {
        const auto place = Search(Map(), QString::fromUtf16(c.text));
        if (c.code < 0) {
            EXPECT_FALSE(place) << QString::fromUtf16(c.text).toStdString();
            continue;
        }
        ASSERT_TRUE(place) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(Map()[size_t(place->row)].entries[size_t(place->entry)].code, c.code);
    }
}

TEST_F(PalettesTest, CharacterMapClickCopiesAndTypesIntoTheRegistWindowAtItsCursor)
{
    CharTableWindow *w = openCharTable();
    doubleClick(w->Label1[1]);
    RegistCharWindow *in = registChar();
    in->Text1->setText(QStringLiteral("xy"));
    in->Text1->setCursorPosition(1);
    doubleClick(in->Image1);
    auto *map = window<CharMapWindow>(names::CharMap);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());

    map->txtSearch->setText(QStringLiteral("82A2"));
    ASSERT_TRUE(map->search());
    QTableWidgetItem *item = map->tblChars->currentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("い"));
    // Laid out by code: line 82A0, column 2.
    EXPECT_EQ(map->tblChars->verticalHeaderItem(map->tblChars->currentRow())->text(), QStringLiteral("82A0"));
    EXPECT_EQ(map->tblChars->currentColumn(), 2);
    const QRect r = map->tblChars->visualItemRect(item);
    QTest::mouseClick(map->tblChars->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(in->Text1->text(), QStringLiteral("xいy"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("い"));

    map->txtSearch->setText(QStringLiteral("😀"));
    EXPECT_FALSE(map->search());
    EXPECT_FALSE(map->lblInfo->text().isEmpty());

    // Without the Regist Character window only the clipboard gets it.
    in->close();
    QApplication::processEvents();
    map->pick(QStringLiteral("┼"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("┼"));
    session.hooks.openCharMap();
    EXPECT_EQ(window<CharMapWindow>(names::CharMap), map);
}

// The search row is above the lists; Esc closes the map (it has no other meaning there).
TEST_F(PalettesTest, CharacterMapTabsInReadingOrderF1AsksForItsTopicAndEscClosesIt)
{
    session.hooks.openCharMap();
    QPointer<CharMapWindow> map = window<CharMapWindow>(names::CharMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(FocusChain(map, QStringLiteral("txtSearch")),
              (QStringList{"txtSearch", "cmdSearch", "lstRows", "tblChars"}));
    // F1 asks for the Character Table's topic, which tells of the map too.
    key(map->tblChars, Qt::Key_F1);
    EXPECT_EQ(help.context, help::CharacterTable);
    EXPECT_EQ(help.owner, map.data());
    map->txtSearch->setText(QStringLiteral("82A2"));
    key(map->txtSearch, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(map.isNull());
}

} // namespace tess::testing

namespace tess::testing {

// Painting the map in full takes longer than anything else its opening does: every opening
// paints it once, not once for the expose and again when the window becomes active.
TEST_F(PalettesTest, CharacterMapIsPaintedOncePerOpening)
{
    for (int opening = 0; opening < 2; ++opening) {
        PaintCounter counter;
        session.hooks.openCharMap();
        auto *w = window<CharMapWindow>(names::CharMap);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ShowAsOnX(w));
        EXPECT_EQ(counter.of(w->tblChars->viewport()), 1) << "opening " << opening;
        EXPECT_EQ(counter.paintedAgain(w, QApplication::focusWidget()).toStdString(), "") << "opening " << opening;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace tess::testing
