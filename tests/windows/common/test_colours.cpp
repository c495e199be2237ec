// 0x00BBGGRR against the screen's colours: red is the low byte, blue the high one.
#include "windows/common/Colours.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(Colours, ByteOrderBothWays)
{
    const struct {
        Colour colour;
        int r, g, b;
    } cases[] = {{0x000000FF, 255, 0, 0}, {0x0000FF00, 0, 255, 0}, {0x00FF0000, 0, 0, 255}, {0x00123456, 0x56, 0x34, 0x12}};
    for (const auto &c : cases) {
        EXPECT_EQ(QColorOf(c.colour), QColor(c.r, c.g, c.b)) << std::hex << c.colour;
        EXPECT_EQ(ColourOf(QColor(c.r, c.g, c.b)), c.colour) << std::hex << c.colour;
        EXPECT_EQ(RgbOf(c.colour), qRgb(c.r, c.g, c.b)) << std::hex << c.colour;
    }
}

} // namespace
} // namespace tess
