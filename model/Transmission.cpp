/*
 * Writes a text into the Design's blocks along one row or down one pair of columns, and returns
 * the Paints of what was written. The count, the check and both writers walk the text through
 * ForEachCharacter, and Put clips what is written to the grid. The writers do not call
 * CheckTransmitText, so a text that must be free of control characters has to be checked before.
 */
#include "model/Transmission.h"

#include "model/Cp932.h"

#include <algorithm>

namespace tess {
namespace {

// The characters of a text, one code point each (a surrogate pair stays together).
template <typename F>
void ForEachCharacter(const QString &text, F f)
{
    for (int i = 0; i < text.size();) {
        const int len = cp932::CharQCharLength(text, i);
        if (!f(text.mid(i, len), cp932::CharByteLength(text, i) == 2))
            return;
        i += len;
    }
}

// Writes the blocks of one character that lie inside the Design and records their paint.
void Put(Design &d, long long c1, long long c2, long long r, const Block &b, Paints &paints)
{
    if (r < 0 || r >= d.YSize)
        return;
    // A full-width character at c1 = -1 keeps only its right half, in column 0, and the paint
    // covers just that block.
    c1 = std::max<long long>(c1, 0);
    c2 = std::min<long long>(c2, d.XSize - 1);
    if (c1 > c2)
        return;
    for (long long c = c1; c <= c2; ++c)
        d.at(int(c), int(r)) = b;
    paints.push_back(Paint{int(c1), int(r), int(c2), int(r), b.colour});
}

} // namespace

int TextBlockCount(const QString &text)
{
    int count = 0;
    ForEachCharacter(text, [&](const QString &, bool full) {
        count += full ? 2 : 1;
        return true;
    });
    return count;
}

TransmitRefusal CheckTransmitText(const QString &text, bool vertical)
{
    TransmitRefusal refusal = TransmitRefusal::None;
    ForEachCharacter(text, [&](const QString &ch, bool full) {
        // Ends the walk and overrides an earlier HalfWidthVertical, so a control character is the
        // refusal reported whenever the text holds one.
        if (ch.size() == 1 && ch.front().category() == QChar::Other_Control) {
            refusal = TransmitRefusal::ControlCharacter;
            return false;
        }
        if (vertical && !full && refusal == TransmitRefusal::None)
            refusal = TransmitRefusal::HalfWidthVertical;
        return true;
    });
    return refusal;
}

Paints WriteTextHorizontal(Design &design, const QString &text, int col, int row)
{
    Paints paints;
    if (!HasGrid(design))
        return paints;
    long long d = col;
    ForEachCharacter(text, [&](const QString &ch, bool full) {
        if (d >= design.XSize)
            return false; // the column only grows: nothing more can land
        if (full) {
            // d stays put when the character is skipped, so a half-width one after it can still
            // take the last column.
            if (d < design.XSize - 1) {
                Put(design, d, d + 1, row, Block{BLOCK_FULL, ch, kTransmitColour}, paints);
                d += 2;
            }
        } else {
            Put(design, d, d, row, Block{BLOCK_HALF, ch, kTransmitColour}, paints);
            d += 1;
        }
        return true;
    });
    return paints;
}

Paints WriteTextVertical(Design &design, const QString &text, int col, int row)
{
    Paints paints;
    if (!HasGrid(design) || col >= design.XSize - 1)
        return paints;
    long long r = row;
    ForEachCharacter(text, [&](const QString &ch, bool) {
        // A negative row is no reason to stop: Put drops the characters above the grid while r
        // goes on counting.
        if (r >= design.YSize)
            return false;
        Put(design, col, (long long)col + 1, r, Block{BLOCK_FULL, ch, kTransmitColour}, paints);
        ++r;
        return true;
    });
    return paints;
}

} // namespace tess
