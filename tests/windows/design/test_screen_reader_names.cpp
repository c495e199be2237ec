// What a screen reader hears of the design window: the canvas with the Design's size, the
// colour and character boxes with what they show, in the language mode and after it changes.
#include "DesignWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>

namespace tess::testing {
namespace {

using ScreenReaderNames = DesignWindowTest;

TEST_F(ScreenReaderNames, CanvasAndBoxesSayWhatTheyShowInTheLanguageMode)
{
    openShown(); // Japanese, as a first start is
    auto name = [this](const char *control) { return child<QWidget>(control)->accessibleName().toStdString(); };
    EXPECT_EQ(name("Picture1"), "キャンバス") << "before a Design";
    setDesign("8", "4");
    EXPECT_EQ(name("Picture1"), "キャンバス: 8 × 4 ブロック");
    EXPECT_EQ(name("txtX"), "X: 文字数");
    EXPECT_EQ(name("imgL"), "離れた全角文字の印");

    const struct {
        const char *glyph;
        Colour colour;
        std::string ja, en;
    } boxes[] = {
        {"■", 0x00FF0000, "色: 青 / 文字: ■", "Colour: blue / Character: ■"},
        {" ", kWhite, "色: 白 / 文字: 空白", "Colour: white / Character: space"},
        // A colour of no palette, 0x00BBGGRR, as #RRGGBB.
        {"", 0x00123456, "色: #563412 / 文字: なし", "Colour: #563412 / Character: none"},
    };
    auto shown = [&] { return name("Label1") + " / " + name("Label2"); };
    for (const auto &b : boxes) {
        choose(QString::fromUtf8(b.glyph), b.colour);
        EXPECT_EQ(shown(), b.ja);
    }

    action("menuEnglish")->trigger();
    EXPECT_EQ(name("Picture1"), "Canvas: 8 × 4 blocks");
    EXPECT_EQ(name("txtX"), "X: blocks across");
    EXPECT_EQ(name("imgR"), "Marker of a broken full-width pair");
    EXPECT_EQ(shown(), boxes[2].en) << "the boxes follow the language without a new choice";
    for (const auto &b : boxes) {
        choose(QString::fromUtf8(b.glyph), b.colour);
        EXPECT_EQ(shown(), b.en);
    }

    // A Design of another size renames the canvas.
    QGuiApplication::clipboard()->setText(QStringLiteral("ab\ncd\nef"));
    action("menuPasteText")->trigger();
    ASSERT_EQ(session.ws.design.XSize, 2);
    EXPECT_EQ(name("Picture1"), "Canvas: 2 × 3 blocks");
    action("menuJapan")->trigger();
    EXPECT_EQ(name("Picture1"), "キャンバス: 2 × 3 ブロック");
}

} // namespace
} // namespace tess::testing
