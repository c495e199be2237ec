/*
 * Builds a Design from a text picture, or says why and where it cannot. ImportText splits the text
 * with ImportLines, has ReadLine turn each line into a row of blocks using one ColourLookup, and
 * creates the Design only once the rows are read and the widest is known. ImportDecoded stands in
 * front for bytes: it passes readable text on and refuses the rest. The first refusal ends the
 * import, and its place travels in the TextImport until message() words it.
 */
#include "model/TextImport.h"

#include "model/Cp932.h"

#include <QHash>

#include <algorithm>

namespace tess {

namespace {

// The colour of each character a palette offers; the first offer of a character wins.
class ColourLookup {
public:
    explicit ColourLookup(const ImportColours &colours)
    {
        for (const auto *list : {&colours.table, &colours.lines}) {
            for (const PaletteChar &p : *list) {
                if (p.glyph.isEmpty())
                    continue;
                // The text is made canonical before its characters are looked up, so the palette's
                // glyphs must be too, or a character with two forms would miss its colour.
                const QString glyph = cp932::Canonical(p.glyph);
                const QString first = glyph.left(cp932::CharQCharLength(glyph, 0));
                if (!map_.contains(first))
                    map_.insert(first, p.colour);
            }
        }
    }
    Colour of(const QString &ch) const
    {
        const auto found = map_.constFind(ch);
        if (found != map_.constEnd())
            return *found;
        // Reached only when no palette offers the character, so an offered full-width space keeps
        // its palette's colour.
        return ch == QStringLiteral("\u3000") ? kWhite : kImportDefaultColour;
    }

private:
    QHash<QString, Colour> map_;
};

TextImport Refuse(ImportRefusal why, int line, int column, const QString &character = QString())
{
    TextImport r;
    r.refusal = why;
    r.line = line;
    r.column = column;
    r.character = character;
    return r;
}

// The blocks of one line, or a refusal. Widths come from the line's CP932 bytes when the
// whole line encodes (one conversion per line, not one per character).
TextImport ReadLine(const QString &line, int lineNo, const ColourLookup &colours, std::vector<Block> &row)
{
    QByteArray bytes;
    const bool encodes = cp932::Encode(line, bytes);
    int byte = 0;
    int column = 0; // blocks so far
    // Text pictures repeat characters in runs: a character like the one before takes that
    // one's block, with no new string, width or colour look-up.
    char16_t lastUnit = 0;
    Block last;
    int lastWidth = 0;
    for (int i = 0; i < line.size();) {
        const int len = cp932::CharQCharLength(line, i);
        // lastWidth is 0 until a single-unit character has been read, so a NUL at the start cannot
        // match the initial lastUnit and still meets the control check.
        if (len == 1 && lastWidth > 0 && line[i].unicode() == lastUnit) {
            if (column + lastWidth > kMaxSize)
                return Refuse(ImportRefusal::TooWide, lineNo, column + 1, QString(line[i]));
            row.push_back(last);
            if (lastWidth == 2)
                row.push_back(last);
            // Kept in step with i, or the next lead-byte test would read a byte of another
            // character.
            byte += lastWidth;
            column += lastWidth;
            ++i;
            continue;
        }
        const QString ch = line.mid(i, len);
        // Tested before the width, so a control character past the last column is still named as
        // one and not as TooWide.
        if (len == 1 && ch[0].category() == QChar::Other_Control)
            return Refuse(ImportRefusal::ControlCharacter, lineNo, column + 1, ch);
        int width = 0;
        if (encodes) {
            width = cp932::IsLeadByte(quint8(bytes[byte])) ? 2 : 1;
            byte += width;
        } else {
            width = cp932::CharByteLength(line, i);
            if (width == 0)
                return Refuse(ImportRefusal::Unencodable, lineNo, column + 1, ch);
        }
        // With the 99 blocks that message() names, a full-width character after 98 blocks would
        // make 100 and is refused at column 99.
        if (column + width > kMaxSize)
            return Refuse(ImportRefusal::TooWide, lineNo, column + 1, ch);
        const Block b = ch == QStringLiteral(" ")
                            ? EmptyBlock()
                            : Block{width == 2 ? qint16(BLOCK_FULL) : qint16(BLOCK_HALF), ch, colours.of(ch)};
        row.push_back(b);
        // Both halves hold the same block, which keeps row.size() equal to column.
        if (width == 2)
            row.push_back(b);
        if (len == 1) {
            lastUnit = line[i].unicode();
            last = b;
            lastWidth = width;
        } else {
            lastWidth = 0;
        }
        column += width;
        i += len;
    }
    return TextImport{};
}

} // namespace

std::vector<QString> ImportLines(const QString &original)
{
    QString text = cp932::Canonical(original);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Taken off before the split; a 1A anywhere else stays in its line and ReadLine refuses it.
    if (text.endsWith(QChar(0x1A)))
        text.chop(1);
    std::vector<QString> lines;
    qsizetype start = 0;
    // A, CR LF, LF, B, CR LF gives three lines: A, an empty one and B. The CR LF pair is stepped
    // over as one end, or its LF would add an empty line.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.push_back(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.push_back(text.mid(start));
    // A Design's row is never an empty line: the empty lines at the end are what the text
    // file format and editors add after the last row.
    while (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

TextImport ImportText(const QString &text, const ImportColours &colours)
{
    const std::vector<QString> lines = ImportLines(text);
    const ColourLookup lookup(colours);

    std::vector<std::vector<Block>> rows;
    rows.reserve(lines.size());
    size_t widest = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const int lineNo = int(n) + 1;
        // Checked after the earlier lines were read, so a fault in one of them is reported first.
        if (lineNo > kMaxSize)
            return Refuse(ImportRefusal::TooManyLines, lineNo, 1);
        rows.emplace_back();
        rows.back().reserve(size_t(lines[n].size()) * 2);
        TextImport r = ReadLine(lines[n], lineNo, lookup, rows.back());
        if (!r.accepted())
            return r;
        widest = std::max(widest, rows.back().size());
    }
    // True only when no lines are left: a lone space is one block wide and passes.
    if (widest == 0)
        return Refuse(ImportRefusal::Empty, 1, 1);

    TextImport result;
    Design &d = result.design;
    CreateEmptyDesign(d, int(widest), int(rows.size()));
    // Row r starts at r * widest, and a shorter row leaves its tail as CreateEmptyDesign made it.
    // With rows of 5 and 3 blocks, the second fills indices 5 to 7 and leaves 8 and 9.
    for (size_t r = 0; r < rows.size(); ++r)
        std::move(rows[r].begin(), rows[r].end(), d.DesignBlocks.begin() + qsizetype(r * widest));
    return result;
}

TextImport ImportDecoded(const QByteArray &bytes, const DecodedText &decoded, const ImportColours &colours)
{
    if (decoded.readable())
        return ImportText(decoded.text, colours);
    // firstBad is an index into bytes, so decoded must come from these same bytes.
    const BytePosition at = PositionOfByte(bytes, decoded, decoded.firstBad);
    TextImport r = Refuse(ImportRefusal::BadBytes, at.line, at.byte);
    r.byte = quint8(bytes[decoded.firstBad]);
    r.encoding = decoded.encodingName();
    r.noneFits = decoded.noneFits;
    return r;
}

QString TextImport::message() const
{
    const QString where = QStringLiteral("%1 行目 %2 桁: ").arg(line).arg(column);
    switch (refusal) {
    case ImportRefusal::None:
        return QString();
    case ImportRefusal::Empty:
        return QStringLiteral("テキストが空です．デザインを作成できませんでした");
    case ImportRefusal::TooWide:
        return where + QStringLiteral("1 行は 99 ブロックまでです．デザインを作成できませんでした");
    case ImportRefusal::TooManyLines:
        return QStringLiteral("%1 行目: 行数は 99 行までです．デザインを作成できませんでした").arg(line);
    case ImportRefusal::ControlCharacter: {
        const uint code = character.isEmpty() ? 0 : character[0].unicode();
        const QString hex = QString::number(code, 16).toUpper().rightJustified(4, u'0');
        return where + QStringLiteral("制御文字 (U+%1) は使用できません．デザインを作成できませんでした").arg(hex);
    }
    case ImportRefusal::Unencodable:
        // column counts from 1; what is passed on is the number of blocks before the character.
        return where + cp932::UnencodableMessage(cp932::Unencodable{character, column - 1});
    case ImportRefusal::BadBytes: {
        const QString hex = QString::number(byte, 16).toUpper().rightJustified(2, u'0');
        QString m = QStringLiteral("%1 行目 %2 バイト目: バイト %3 は %4 として読めません．").arg(line).arg(column).arg(hex, encoding);
        if (noneFits)
            m += QStringLiteral("UTF-8, Shift_JIS, EUC-JP のどれでもないテキストです．");
        return m + QStringLiteral("デザインを作成できませんでした");
    }
    }
    return QString();
}

} // namespace tess
