/*
 * Turns a colour value into words by searching a fixed table for an exact match, in Japanese or
 * English. A colour outside the table is converted to a QColor and spelt as hex digits, so the
 * result is never empty.
 */
#include "windows/common/ColourNames.h"

#include "windows/common/Colours.h"

namespace tess {

namespace {
struct Named {
    Colour colour;
    const char16_t *ja;
    const char *en;
};
// The Character Table's and the Line Table's colours, as 0x00BBGGRR.
constexpr Named kNames[] = {
    {0x00FFFFFF, u"白", "white"},         {0x00000000, u"黒", "black"},
    {0x00FF0000, u"青", "blue"},          {0x00800000, u"紺", "navy"},
    {0x00FFC0C0, u"薄い青", "light blue"}, {0x00400000, u"濃い紺", "dark navy"},
    {0x00FFFF00, u"水色", "cyan"},        {0x00808000, u"青緑", "teal"},
    {0x0000FFFF, u"黄", "yellow"},        {0x00008080, u"オリーブ", "olive"},
    {0x0000FF00, u"緑", "green"},         {0x00008000, u"深緑", "dark green"},
    {0x00C0FFC0, u"薄い緑", "light green"}, {0x000000FF, u"赤", "red"},
    {0x00000080, u"暗い赤", "dark red"},   {0x00C0C0FF, u"薄い赤", "light red"},
    {0x00FF00FF, u"赤紫", "magenta"},     {0x00800080, u"紫", "purple"},
    {0x00FFC0FF, u"薄い赤紫", "light magenta"}, {0x00C0C0C0, u"灰色", "grey"},
    {0x00E0E0E0, u"薄い灰色", "light grey"}, {0x00404040, u"濃い灰色", "dark grey"},
};
} // namespace

QString ColourName(Colour colour, bool japanese)
{
    // The red byte is lowest, so 0x00FF0000 is blue. Near misses get no name: 0x00FF0001 falls
    // through to the hex form.
    for (const Named &n : kNames)
        if (n.colour == colour)
            return japanese ? QString::fromUtf16(n.ja) : QString::fromLatin1(n.en);
    // QColorOf reorders the bytes: 0x000A0BCC has red CC, green 0B and blue 0A, giving "#CC0B0A".
    return QColorOf(colour).name().toUpper();
}

} // namespace tess
