#include "windows/palettes/CharMapData.h"

#include "model/Cp932.h"

#include <QRegularExpression>

namespace tess {

namespace {

QString RowName(int ku)
{
    struct Named {
        int from, to;
        const char16_t *name;
    };
    static const Named names[] = {
        {0, 0, u"半角文字"},           {1, 2, u"記号"},           {3, 3, u"英数字"},
        {4, 4, u"ひらがな"},           {5, 5, u"カタカナ"},       {6, 6, u"ギリシャ文字"},
        {7, 7, u"キリル文字"},         {8, 8, u"罫線素片"},       {13, 13, u"NEC特殊文字"},
        {16, 47, u"第一水準漢字"},     {48, 84, u"第二水準漢字"}, {89, 92, u"NEC選定IBM拡張文字"},
        {115, 119, u"IBM拡張文字"},
    };
    QString name;
    for (const Named &n : names)
        if (ku >= n.from && ku <= n.to)
            name = QString::fromUtf16(n.name);
    if (ku == 0)
        return name;
    return name.isEmpty() ? QStringLiteral("%1区").arg(ku) : QStringLiteral("%1区 %2").arg(ku).arg(name);
}

// Shown characters only: no control codes, nothing of the user-defined area.
bool Shown(QChar c)
{
    const ushort u = c.unicode();
    return !(u < 0x20 || (u >= 0x7F && u < 0xA0) || (u >= 0xE000 && u <= 0xF8FF) || u == 0xFFFD);
}

// Every candidate code in the order of the map: one-byte codes, then lead by lead.
std::vector<quint16> CandidateCodes()
{
    std::vector<quint16> codes;
    for (int b = 0x20; b <= 0xDF; ++b)
        codes.push_back(quint16(b));
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!cp932::IsLeadByte(quint8(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            if (trail != 0x7F)
                codes.push_back(quint16(lead << 8 | trail));
    }
    return codes;
}

void AppendCode(QByteArray &bytes, quint16 code)
{
    if (code > 0xFF)
        bytes += char(code >> 8);
    bytes += char(code & 0xFF);
}

// The character CP932 stores at exactly each code, or an empty string. All codes go through
// the converter in one call each way, each followed by a NUL: NUL is never part of a
// two-byte code, so a code that is not CP932 cannot run into the next one.
std::vector<QString> ExactCharacters(const std::vector<quint16> &codes)
{
    QByteArray all;
    all.reserve(qsizetype(codes.size()) * 3);
    for (quint16 code : codes) {
        AppendCode(all, code);
        all += '\0';
    }
    const QString decoded = cp932::Decode(all);
    std::vector<QString> glyphs(codes.size());
    QString candidates; // each one-character result, NUL after each, for the way back
    std::vector<size_t> which;
    qsizetype from = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const qsizetype nul = decoded.indexOf(QChar(0), from);
        if (nul < 0)
            break;
        if (nul - from == 1 && Shown(decoded.at(from))) {
            candidates += decoded.at(from);
            candidates += QChar(0);
            which.push_back(i);
        }
        from = nul + 1;
    }
    // A character must encode back to its own code: the second codes of the duplicated
    // extension characters encode to the first and are left out.
    const QByteArray back = cp932::EncodeLossy(candidates);
    qsizetype at = 0;
    for (size_t k = 0; k < which.size(); ++k) {
        const qsizetype nul = back.indexOf('\0', at);
        if (nul < 0)
            break;
        QByteArray own;
        AppendCode(own, codes[which[k]]);
        if (back.mid(at, nul - at) == own)
            glyphs[which[k]] = candidates.at(qsizetype(2 * k));
        at = nul + 1;
    }
    return glyphs;
}

} // namespace

QString CodeText(quint16 code)
{
    return QStringLiteral("%1").arg(code, code > 0xFF ? 4 : 2, 16, QLatin1Char('0')).toUpper();
}

std::vector<CharMapRow> BuildCharMap()
{
    const std::vector<quint16> codes = CandidateCodes();
    const std::vector<QString> glyphs = ExactCharacters(codes);
    std::vector<CharMapRow> rows;
    // Row 0 holds the one-byte codes; each lead byte makes two JIS rows, by trail byte.
    const auto rowOf = [](quint16 code) {
        if (code <= 0xFF)
            return 0;
        const int lead = code >> 8, trail = code & 0xFF;
        return (lead - (lead < 0xA0 ? 0x81 : 0xC1)) * 2 + 1 + (trail >= 0x9F ? 1 : 0);
    };
    for (size_t i = 0; i < codes.size(); ++i) {
        if (glyphs[i].isEmpty())
            continue;
        const int ku = rowOf(codes[i]);
        if (rows.empty() || rows.back().ku != ku)
            rows.push_back(CharMapRow{ku, RowName(ku), {}});
        rows.back().entries.push_back({codes[i], glyphs[i]});
    }
    return rows;
}

const std::vector<CharMapRow> &CharMap()
{
    static const std::vector<CharMapRow> rows = BuildCharMap();
    return rows;
}

std::optional<CharMapPlace> FindCode(const std::vector<CharMapRow> &rows, quint16 code)
{
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t e = 0; e < rows[r].entries.size(); ++e)
            if (rows[r].entries[e].code == code)
                return CharMapPlace{int(r), int(e)};
    return std::nullopt;
}

std::optional<CharMapPlace> FindGlyph(const std::vector<CharMapRow> &rows, const QString &glyph)
{
    QByteArray bytes;
    if (glyph.isEmpty() || !cp932::Encode(glyph.left(cp932::CharQCharLength(glyph, 0)), bytes))
        return std::nullopt;
    const quint16 code = bytes.size() == 1 ? quint8(bytes[0]) : quint16(quint8(bytes[0]) << 8 | quint8(bytes[1]));
    return FindCode(rows, code);
}

std::optional<CharMapPlace> Search(const std::vector<CharMapRow> &rows, const QString &text)
{
    const QString t = text.trimmed();
    static const QRegularExpression hex(QStringLiteral("^(?:0[xX])?([0-9A-Fa-f]{2,4})$"));
    if (t.size() > 1) {
        const QRegularExpressionMatch m = hex.match(t);
        if (m.hasMatch())
            return FindCode(rows, quint16(m.captured(1).toUInt(nullptr, 16)));
    }
    return FindGlyph(rows, t.isEmpty() ? text : t);
}

} // namespace tess
