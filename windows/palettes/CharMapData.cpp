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

// One decoded character that CP932 stores at exactly this code; empty otherwise.
QString Exact(const QByteArray &bytes)
{
    const QString s = cp932::Decode(bytes);
    if (s.size() != 1 || s.at(0) == QChar(0xFFFD))
        return {};
    const ushort u = s.at(0).unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || (u >= 0xE000 && u <= 0xF8FF))
        return {}; // control codes and the user-defined area show nothing
    QByteArray back;
    if (!cp932::Encode(s, back) || back != bytes)
        return {};
    return s;
}

} // namespace

QString CodeText(quint16 code)
{
    return QStringLiteral("%1").arg(code, code > 0xFF ? 4 : 2, 16, QLatin1Char('0')).toUpper();
}

std::vector<CharMapRow> BuildCharMap()
{
    std::vector<CharMapRow> rows;
    CharMapRow single{0, RowName(0), {}};
    for (int b = 0x20; b <= 0xDF; ++b) {
        const QString g = Exact(QByteArray(1, char(b)));
        if (!g.isEmpty())
            single.entries.push_back({quint16(b), g});
    }
    rows.push_back(std::move(single));

    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        const int firstKu = (lead - (lead < 0xA0 ? 0x81 : 0xC1)) * 2 + 1;
        CharMapRow halves[2] = {{firstKu, RowName(firstKu), {}}, {firstKu + 1, RowName(firstKu + 1), {}}};
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            char two[2] = {char(lead), char(trail)};
            const QString g = Exact(QByteArray(two, 2));
            if (!g.isEmpty())
                halves[trail >= 0x9F ? 1 : 0].entries.push_back({quint16(lead << 8 | trail), g});
        }
        for (CharMapRow &r : halves)
            if (!r.entries.empty())
                rows.push_back(std::move(r));
    }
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
