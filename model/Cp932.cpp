#include "model/Cp932.h"

#include "model/IconvText.h"

#include <QList>

#include <cerrno>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <iterator>
#include <vector>
#include <iconv.h>

namespace tess::cp932 {
namespace {

// One converter per direction and thread, opened on first use and kept: a converter holds
// state, and recovery copies are encoded and written on a thread beside the windows' one.
class Converter {
public:
    Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

Converter &encoder()
{
    static thread_local Converter c("CP932", iconvtext::NativeUtf16());
    return c;
}

Converter &decoder()
{
    static thread_local Converter c(iconvtext::NativeUtf16(), "CP932");
    return c;
}

// Where encoding stopped: the QChar index of the first character CP932 has no code for,
// or -1 when all of text was encoded. Each byte of out is written once; out holds the
// bytes of everything before the stop.
qsizetype EncodeInto(const QString &text, QByteArray &out)
{
    out.clear();
    if (text.isEmpty())
        return -1;
    Converter &enc = encoder();
    if (!enc.valid())
        return 0;
    // Nothing outside the BMP is in CP932, yet iconv drops some of it (the tag characters)
    // without an error: the converter sees only the text before the first surrogate, and
    // that surrogate is where encoding stops.
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype firstSurrogate =
        std::find_if(units, units + text.size(), [](char16_t u) { return QChar::isSurrogate(u); }) - units;
    // Every character CP932 has is one UTF-16 unit and at most two bytes.
    out.resize(firstSurrogate * 2);
    enc.reset();
    char *src = const_cast<char *>(reinterpret_cast<const char *>(text.constData()));
    size_t left = size_t(firstSurrogate) * 2;
    char *dst = out.data();
    size_t room = size_t(out.size());
    qsizetype stop = -1;
    while (left > 0) {
        if (iconv(enc.get(), &src, &left, &dst, &room) != size_t(-1))
            break;
        if (errno == E2BIG) { // cannot happen by the rule above; grow rather than trust it
            const qsizetype used = dst - out.data();
            out.resize(out.size() * 2 + 16);
            dst = out.data() + used;
            room = size_t(out.size() - used);
            continue;
        }
        // A character without a CP932 code: the input pointer stands on it.
        stop = (src - reinterpret_cast<const char *>(text.constData())) / 2;
        break;
    }
    out.truncate(dst - out.data());
    if (stop < 0 && firstSurrogate < text.size())
        stop = firstSurrogate;
    return stop;
}

// The character at the unit where encoding stopped. Encoding stops at the first surrogate
// at the latest, so no pair stands before it: its unit index is its character index.
Unencodable UnencodableAt(const QString &text, qsizetype at)
{
    return Unencodable{text.mid(at, CharQCharLength(text, int(at))), int(at)};
}

// Decoding through iconv: a bad byte becomes U+FFFD and decoding goes on with the next byte.
QString DecodeWithIconv(const QByteArray &bytes, qsizetype *firstBad = nullptr)
{
    Converter &dec = decoder();
    if (!dec.valid()) {
        if (firstBad)
            *firstBad = bytes.isEmpty() ? -1 : 0;
        return QString(bytes.size(), QChar(0xFFFD));
    }
    return iconvtext::DecodeByteWise(dec.get(), bytes, firstBad);
}


// CP932 is stateless: one byte, or a lead byte and a trail byte, make one character. For
// long inputs the converter's own answers are gathered once per program into two tables,
// so that bytes that are not CP932 (any UTF-8 text has many) cost no more than good ones;
// a call into iconv per bad byte is what made such input slow.
class DecodeTable {
public:
    static const DecodeTable &get()
    {
        static const DecodeTable table;
        return table;
    }

    QString decode(const QByteArray &bytes, qsizetype *firstBad) const
    {
        if (firstBad)
            *firstBad = -1;
        QString result(bytes.size(), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(result.data());
        char16_t *const begin = out;
        const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
        const uchar *const end = p + bytes.size();
        // Row 0 of the pair table belongs to no lead byte and holds nothing. (Picking the
        // case without branches was tried: it chains every step to the table loads of the
        // step before and ran at a quarter of the speed.)
        while (p < end) {
            const char16_t one = single_[*p];
            if (one != kNone) {
                *out++ = one;
                ++p;
                continue;
            }
            const char16_t two = p + 1 < end ? double_[size_t(leadRow_[*p]) * 256 + p[1]] : kNone;
            if (two != kNone) {
                *out++ = two;
                p += 2;
                continue;
            }
            if (firstBad && *firstBad < 0)
                *firstBad = p - reinterpret_cast<const uchar *>(bytes.constData());
            *out++ = 0xFFFD; // this byte alone; the next one starts afresh
            ++p;
        }
        result.truncate(out - begin);
        return result;
    }

private:
    static constexpr char16_t kNone = 0xFFFF; // a noncharacter: nothing decodes to it

    DecodeTable()
    {
        std::fill(std::begin(single_), std::end(single_), kNone);
        std::fill(std::begin(leadRow_), std::end(leadRow_), quint8(0));
        // Each byte alone, then NUL: a byte that is one character gives one unit.
        QByteArray probe;
        for (int b = 1; b < 256; ++b) {
            probe += char(b);
            probe += '\0';
        }
        const QString ones = DecodeWithIconv(probe);
        single_[0] = 0; // NUL is itself
        std::vector<int> leads;
        qsizetype at = 0;
        for (int b = 1; b < 256; ++b) {
            const qsizetype nul = ones.indexOf(QChar(0), at);
            if (nul < 0)
                break;
            if (nul - at == 1 && ones.at(at) != QChar(0xFFFD))
                single_[b] = ones.at(at).unicode();
            else
                leads.push_back(b);
            at = nul + 1;
        }
        // Every byte that is not a character alone, with every second byte but NUL (never a
        // trail byte): a pair that is one character gives exactly one unit before the NUL.
        double_.assign((leads.size() + 1) * 256, kNone);
        QByteArray pairs;
        for (int lead : leads)
            for (int t = 1; t < 256; ++t) {
                pairs += char(lead);
                pairs += char(t);
                pairs += '\0';
            }
        const QString twos = DecodeWithIconv(pairs);
        at = 0;
        for (size_t i = 0; i < leads.size(); ++i) {
            leadRow_[leads[i]] = quint8(i + 1);
            for (int t = 1; t < 256; ++t) {
                const qsizetype nul = twos.indexOf(QChar(0), at);
                if (nul < 0)
                    return;
                if (nul - at == 1 && twos.at(at) != QChar(0xFFFD))
                    double_[(i + 1) * 256 + size_t(t)] = twos.at(at).unicode();
                at = nul + 1;
            }
        }
    }

    char16_t single_[256];
    quint8 leadRow_[256]; // 0: not a lead byte
    std::vector<char16_t> double_;
};

// The bytes of each UTF-16 unit, asked of iconv the first time the unit is met and kept
// for the program (the answer never changes): a text costs one table look-up per unit and
// one iconv call per distinct character. 0: not asked yet; bit 24: asked, with the length
// in bits 16 to 23 (0: no CP932 code) and the bytes below.
std::atomic<quint32> gEncodeTable[0x10000];

quint32 AskIconv(char16_t unit)
{
    QByteArray out;
    const QString one(1, QChar(unit));
    const bool ok = !QChar::isSurrogate(unit) && EncodeInto(one, out) < 0 && out.size() >= 1 && out.size() <= 2;
    quint32 v = 1u << 24;
    if (ok) {
        v |= quint32(out.size()) << 16 | quint8(out[0]);
        if (out.size() == 2)
            v |= quint32(quint8(out[1])) << 8;
    }
    return v;
}

// The table's entry for a unit, asked of iconv if it is not there yet.
quint32 EncodeEntry(char16_t unit)
{
    std::atomic<quint32> &slot = gEncodeTable[unit];
    quint32 v = slot.load(std::memory_order_relaxed);
    if (Q_UNLIKELY(v == 0)) {
        v = AskIconv(unit);
        slot.store(v, std::memory_order_relaxed);
    }
    return v;
}

// Encodes through the table into out (resized to fit); the QChar index of the first unit
// without a code, or -1.
qsizetype EncodeByTable(const QString &text, QByteArray &out)
{
    out.resize(text.size() * 2);
    char *dst = out.data();
    const char16_t *src = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const quint32 v = EncodeEntry(src[i]);
        const int len = int((v >> 16) & 0xFF);
        if (Q_UNLIKELY(len == 0)) {
            out.truncate(dst - out.data());
            return i;
        }
        dst[0] = char(v & 0xFF);
        dst[1] = char((v >> 8) & 0xFF);
        dst += len;
    }
    out.truncate(dst - out.data());
    return -1;
}

// Below this length a text goes through iconv in one call: cheaper than making the decode
// tables in a program that never decodes more, and the same answers.
constexpr qsizetype kTableFrom = 4096;

} // namespace

QString Decode(const QByteArray &bytes, qsizetype *firstBad)
{
    if (bytes.size() < kTableFrom || !decoder().valid())
        return DecodeWithIconv(bytes, firstBad);
    return DecodeTable::get().decode(bytes, firstBad);
}


int CharQCharLength(const QString &text, int pos)
{
    if (pos + 1 < text.size() && text[pos].isHighSurrogate() && text[pos + 1].isLowSurrogate())
        return 2;
    return 1;
}

int CharByteLength(const QString &text, int pos)
{
    if (pos < 0 || pos >= text.size())
        return 0;
    const QChar c = text[pos];
    if (c.unicode() < 0x80)
        return 1;
    if (c.isSurrogate())
        return 0; // nothing outside the BMP is in CP932
    QByteArray out;
    return EncodeInto(QString(c), out) < 0 ? int(out.size()) : 0;
}

int UnitByteLength(char16_t unit)
{
    if (unit < 0x80)
        return 1;
    return int((EncodeEntry(unit) >> 16) & 0xFF);
}

std::optional<Unencodable> FindUnencodable(const QString &text)
{
    QByteArray scratch;
    const qsizetype at = text.size() < kTableFrom ? EncodeInto(text, scratch) : EncodeByTable(text, scratch);
    if (at < 0)
        return std::nullopt;
    return UnencodableAt(text, at);
}

bool Encode(const QString &text, QByteArray &out, Unencodable *bad)
{
    const qsizetype at = text.size() < kTableFrom ? EncodeInto(text, out) : EncodeByTable(text, out);
    if (at < 0)
        return true;
    out.clear();
    if (bad)
        *bad = UnencodableAt(text, at);
    return false;
}

bool EncodeLines(QStringView text, QByteArray &out)
{
    const qsizetype n = text.size();
    out.resize(n * 2); // a unit takes at most two bytes, a line end's CR LF as well
    char *dst = out.data();
    const char16_t *src = text.utf16();
    const auto lineEnd = [](char16_t u) { return u == u'\n' || (u | 1) == 0x2029; };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = src[i];
        const quint32 v = gEncodeTable[u].load(std::memory_order_relaxed); // 0 until asked
        dst[0] = char(v & 0xFF);
        dst[1] = char((v >> 8) & 0xFF);
        // The length the unit should take: one byte for printable ASCII and half-width
        // katakana, two for the rest. The next store's place is taken from this, not from
        // the table, which would chain every unit to the load before it; and everything
        // else (a table entry not yet asked for, a control character, a line end, a unit
        // without a code) differs from it, so a single test sends those the long way.
        // No length is -1: control characters and line ends never pass, not even while
        // their entry is still 0.
        const int guess = u < 0x80 ? (u >= 0x20 ? 1 : -1) : (char16_t(u - 0xFF61) < 0x3F ? 1 : lineEnd(u) ? -1 : 2);
        if (Q_LIKELY(int((v >> 16) & 0xFF) == guess)) {
            dst += guess;
            continue;
        }
        if (lineEnd(u) || (u == u'\r' && i + 1 < n && lineEnd(src[i + 1]))) {
            i += u == u'\r';
            dst[0] = '\r';
            dst[1] = '\n';
            dst += 2;
            continue;
        }
        const quint32 known = EncodeEntry(u); // the long way: v may not be known yet
        const int len = int((known >> 16) & 0xFF);
        if (len == 0)
            return false;
        dst[0] = char(known & 0xFF);
        dst[1] = char((known >> 8) & 0xFF);
        dst += len;
    }
    out.truncate(dst - out.data());
    return true;
}

QByteArray EncodeLossy(const QString &text)
{
    QByteArray out;
    qsizetype at = EncodeInto(text, out);
    if (at < 0)
        return out;
    // Each character without a code is dropped and the rest encoded after it, so the
    // cost stays one pass whatever the text holds.
    QByteArray piece;
    while (at >= 0) {
        const qsizetype next = at + CharQCharLength(text, int(at));
        const QString rest = QString::fromRawData(text.constData() + next, text.size() - next);
        at = EncodeInto(rest, piece);
        out += piece;
        if (at >= 0)
            at += next;
    }
    return out;
}

QString TruncateBytes(const QString &text, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < text.size()) {
        const int len = CharQCharLength(text, i);
        int b = CharByteLength(text, i);
        if (b == 0)
            b = 1; // cannot be stored anyway; count it as one byte so the cut still ends
        if (bytes + b > maxBytes)
            break;
        bytes += b;
        i += len;
    }
    return text.left(i);
}

QByteArray TruncateRawBytes(const QByteArray &bytes, int maxBytes)
{
    if (maxBytes <= 0)
        return {};
    int i = 0;
    const int n = int(qMin<qsizetype>(bytes.size(), maxBytes));
    while (i < n) {
        const int len = IsLeadByte(quint8(bytes[i])) ? 2 : 1;
        if (i + len > n)
            break;
        i += len;
    }
    return bytes.left(i);
}

namespace {

// What canonical text needs to know of each unit, asked the first time the unit is met:
// the character its CP932 bytes decode to (kNoCode when CP932 has no code for it) in the
// low 16 bits, kJoins when NFC may join it to the character before it, kKnown once asked.
constexpr char16_t kNoCode = 0xFFFF;
constexpr quint32 kJoins = 1u << 16;
constexpr quint32 kKnown = 1u << 31;
std::atomic<quint32> gUnitInfo[0x10000];

// The characters without a combining class that NFC still composes with the character
// before them: the second halves of the two-character canonical decompositions (vowel signs
// of Indic scripts, Hangul vowels) and the Hangul trailing consonants, which compose by rule.
bool ComposesWithPrevious(char32_t cp)
{
    static const std::vector<char32_t> seconds = [] {
        std::vector<char32_t> v;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (QChar::decompositionTag(c) != QChar::Canonical)
                continue;
            const QList<uint> d = QChar::decomposition(c).toUcs4();
            if (d.size() == 2 && QChar::combiningClass(d[1]) == 0)
                v.push_back(d[1]);
        }
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }();
    return (cp >= 0x11A8 && cp <= 0x11C2) || std::binary_search(seconds.begin(), seconds.end(), cp);
}

// Whether NFC may change the character together with the one before it, so that the two
// must be normalised as one piece: a combining mark, a character that composes with what
// precedes it, or one whose decomposition begins with such a character (U+0F81 has no
// combining class, yet decomposes into two marks).
bool JoinsPrevious(char32_t cp)
{
    if (cp < 0x300)
        return false;
    if (QChar::combiningClass(cp) != 0 || ComposesWithPrevious(cp))
        return true;
    if (QChar::decompositionTag(cp) != QChar::Canonical)
        return false;
    const char32_t first = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_D).toUcs4().value(0);
    return QChar::combiningClass(first) != 0 || ComposesWithPrevious(first);
}

quint32 UnitInfo(char16_t unit)
{
    std::atomic<quint32> &slot = gUnitInfo[unit];
    quint32 v = slot.load(std::memory_order_relaxed);
    if (Q_UNLIKELY(v == 0)) {
        char16_t back = kNoCode;
        const quint32 e = QChar::isSurrogate(unit) ? 0 : EncodeEntry(unit);
        const int len = int((e >> 16) & 0xFF);
        if (len > 0) {
            QByteArray bytes(1, char(e & 0xFF));
            if (len == 2)
                bytes += char((e >> 8) & 0xFF);
            const QString decoded = DecodeWithIconv(bytes);
            if (decoded.size() == 1 && decoded[0] != QChar(0xFFFD))
                back = decoded[0].unicode();
        }
        v = kKnown | back | (!QChar::isSurrogate(unit) && JoinsPrevious(unit) ? kJoins : 0);
        slot.store(v, std::memory_order_relaxed);
    }
    return v;
}

char16_t CanonicalUnit(char16_t unit) { return unit < 0x80 ? unit : char16_t(UnitInfo(unit)); }

bool Joins(uint cp) { return cp < 0x300 ? false : cp <= 0xFFFF ? (UnitInfo(char16_t(cp)) & kJoins) != 0 : JoinsPrevious(cp); }

uint CodePointAt(const QString &text, qsizetype i)
{
    if (CharQCharLength(text, int(i)) == 2)
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

// Where the piece that NFC may change as one ends: a character and all that joins it.
qsizetype ClusterEnd(const QString &text, qsizetype i)
{
    i += CharQCharLength(text, int(i));
    while (i < text.size() && Joins(CodePointAt(text, i)))
        i += CharQCharLength(text, int(i));
    return i;
}

void AppendCanonical(QString &out, QStringView piece)
{
    for (const QChar c : piece) {
        const char16_t v = c.isSurrogate() ? kNoCode : CanonicalUnit(c.unicode());
        out += v == kNoCode ? c : QChar(v);
    }
}

// The longest piece put into NFC. Qt orders a run of marks in time that grows with the
// square of its length, so a file of a few hundred kilobytes of marks would hold the
// import for minutes; no piece that long can become a character CP932 has, and it is
// refused whole all the same.
constexpr qsizetype kLongestNormalised = 32;

// One piece in NFC with every character CP932 has replaced by what its bytes decode to,
// again until nothing changes: a replaced character may compose with a mark after it
// (U+2016 becomes U+2225, which composes with U+0338). A single character CP932 has is
// never recomposed, nor is a piece longer than kLongestNormalised.
void AppendCanonicalCluster(QString &out, QStringView cluster)
{
    const auto single = [](QStringView piece) { return piece.size() == 1 && CanonicalUnit(piece[0].unicode()) != kNoCode; };
    if (cluster.size() > kLongestNormalised) {
        AppendCanonical(out, cluster);
        return;
    }
    QString current = cluster.toString();
    for (int round = 0; round < 4 && !single(current); ++round) {
        QString next;
        AppendCanonical(next, current.normalized(QString::NormalizationForm_C));
        if (next == current)
            break;
        current = std::move(next);
    }
    AppendCanonical(out, current);
}

bool Shows(uint cp)
{
    if (cp == 0xFFFD)
        return false;
    switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    case QChar::Separator_Space:
        return cp == 0x20 || cp == 0x3000;
    default:
        return true;
    }
}

// The names of the characters that do not show and that text pictures and input methods
// bring along; Qt has no name table of its own.
const char *KnownName(uint cp)
{
    static const struct {
        uint cp;
        const char *name;
    } names[] = {
        {0x00A0, "NO-BREAK SPACE"},
        {0x00AD, "SOFT HYPHEN"},
        {0x0300, "COMBINING GRAVE ACCENT"},
        {0x0301, "COMBINING ACUTE ACCENT"},
        {0x0302, "COMBINING CIRCUMFLEX ACCENT"},
        {0x0303, "COMBINING TILDE"},
        {0x0304, "COMBINING MACRON"},
        {0x0305, "COMBINING OVERLINE"},
        {0x0306, "COMBINING BREVE"},
        {0x0307, "COMBINING DOT ABOVE"},
        {0x0308, "COMBINING DIAERESIS"},
        {0x030A, "COMBINING RING ABOVE"},
        {0x030B, "COMBINING DOUBLE ACUTE ACCENT"},
        {0x030C, "COMBINING CARON"},
        {0x0323, "COMBINING DOT BELOW"},
        {0x0327, "COMBINING CEDILLA"},
        {0x0328, "COMBINING OGONEK"},
        {0x0332, "COMBINING LOW LINE"},
        {0x0336, "COMBINING LONG STROKE OVERLAY"},
        {0x0338, "COMBINING LONG SOLIDUS OVERLAY"},
        {0x034F, "COMBINING GRAPHEME JOINER"},
        {0x061C, "ARABIC LETTER MARK"},
        {0x1680, "OGHAM SPACE MARK"},
        {0x180E, "MONGOLIAN VOWEL SEPARATOR"},
        {0x2000, "EN QUAD"},
        {0x2001, "EM QUAD"},
        {0x2002, "EN SPACE"},
        {0x2003, "EM SPACE"},
        {0x2004, "THREE-PER-EM SPACE"},
        {0x2005, "FOUR-PER-EM SPACE"},
        {0x2006, "SIX-PER-EM SPACE"},
        {0x2007, "FIGURE SPACE"},
        {0x2008, "PUNCTUATION SPACE"},
        {0x2009, "THIN SPACE"},
        {0x200A, "HAIR SPACE"},
        {0x200B, "ZERO WIDTH SPACE"},
        {0x200C, "ZERO WIDTH NON-JOINER"},
        {0x200D, "ZERO WIDTH JOINER"},
        {0x200E, "LEFT-TO-RIGHT MARK"},
        {0x200F, "RIGHT-TO-LEFT MARK"},
        {0x2028, "LINE SEPARATOR"},
        {0x2029, "PARAGRAPH SEPARATOR"},
        {0x202A, "LEFT-TO-RIGHT EMBEDDING"},
        {0x202B, "RIGHT-TO-LEFT EMBEDDING"},
        {0x202C, "POP DIRECTIONAL FORMATTING"},
        {0x202D, "LEFT-TO-RIGHT OVERRIDE"},
        {0x202E, "RIGHT-TO-LEFT OVERRIDE"},
        {0x202F, "NARROW NO-BREAK SPACE"},
        {0x205F, "MEDIUM MATHEMATICAL SPACE"},
        {0x2060, "WORD JOINER"},
        {0x2061, "FUNCTION APPLICATION"},
        {0x2062, "INVISIBLE TIMES"},
        {0x2063, "INVISIBLE SEPARATOR"},
        {0x2064, "INVISIBLE PLUS"},
        {0x2066, "LEFT-TO-RIGHT ISOLATE"},
        {0x2067, "RIGHT-TO-LEFT ISOLATE"},
        {0x2068, "FIRST STRONG ISOLATE"},
        {0x2069, "POP DIRECTIONAL ISOLATE"},
        {0x20DD, "COMBINING ENCLOSING CIRCLE"},
        {0x20DE, "COMBINING ENCLOSING SQUARE"},
        {0x20E3, "COMBINING ENCLOSING KEYCAP"},
        {0x3099, "COMBINING KATAKANA-HIRAGANA VOICED SOUND MARK"},
        {0x309A, "COMBINING KATAKANA-HIRAGANA SEMI-VOICED SOUND MARK"},
        {0xFEFF, "ZERO WIDTH NO-BREAK SPACE"},
        {0xFFF9, "INTERLINEAR ANNOTATION ANCHOR"},
        {0xFFFA, "INTERLINEAR ANNOTATION SEPARATOR"},
        {0xFFFB, "INTERLINEAR ANNOTATION TERMINATOR"},
        {0xFFFC, "OBJECT REPLACEMENT CHARACTER"},
        {0xFFFD, "REPLACEMENT CHARACTER"},
        {0xE0001, "LANGUAGE TAG"},
        {0xE0020, "TAG SPACE"},
        {0xE007F, "CANCEL TAG"},
    };
    for (const auto &n : names)
        if (n.cp == cp)
            return n.name;
    return nullptr;
}

QString UnicodeName(uint cp)
{
    if (const char *n = KnownName(cp))
        return QString::fromLatin1(n);
    if (cp >= 0xFE00 && cp <= 0xFE0F)
        return QStringLiteral("VARIATION SELECTOR-%1").arg(cp - 0xFE00 + 1);
    if (cp >= 0xE0100 && cp <= 0xE01EF)
        return QStringLiteral("VARIATION SELECTOR-%1").arg(cp - 0xE0100 + 17);
    // Tag characters mirror ASCII; the letters and digits are named after theirs.
    if (cp >= 0xE0030 && cp <= 0xE0039)
        return QStringLiteral("TAG DIGIT %1").arg(QString::fromLatin1(
            std::array<const char *, 10>{"ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT",
                                         "NINE"}[cp - 0xE0030]));
    if (cp >= 0xE0041 && cp <= 0xE005A)
        return QStringLiteral("TAG LATIN CAPITAL LETTER %1").arg(QChar(char16_t(cp - 0xE0000)));
    if (cp >= 0xE0061 && cp <= 0xE007A)
        return QStringLiteral("TAG LATIN SMALL LETTER %1").arg(QChar(char16_t(cp - 0xE0000 - 0x20)));
    return QString();
}

} // namespace

QString Canonical(const QString &text)
{
    // Most text is canonical already: no copy then, and one table look-up per unit. start:
    // where the character whose cluster is the first to change begins.
    const qsizetype n = text.size();
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype i = 0;
    qsizetype start = 0;
    for (; i < n; ++i) {
        const char16_t u = units[i];
        if (u < 0x80) {
            start = i;
            continue;
        }
        if (QChar::isSurrogate(u))
            break; // judged below, from the character before it
        const quint32 info = UnitInfo(u);
        if (info & kJoins)
            break; // its cluster began at start
        start = i;
        if (char16_t(info) != u)
            break;
    }
    if (i >= n)
        return text;
    i = start;
    QString out = text.left(i);
    out.reserve(n);
    while (i < n) {
        const qsizetype end = ClusterEnd(text, i);
        AppendCanonicalCluster(out, QStringView(text).mid(i, end - i));
        i = end;
    }
    return out;
}

QString CharacterLabel(const QString &character)
{
    if (character.isEmpty())
        return character;
    const uint cp = CodePointAt(character, 0);
    if (Shows(cp))
        return character;
    QString label = QStringLiteral("U+%1").arg(QString::number(cp, 16).toUpper().rightJustified(4, u'0'));
    const QString name = UnicodeName(cp);
    if (!name.isEmpty())
        label += u' ' + name;
    return label;
}

QString UnencodableMessage(const Unencodable &bad)
{
    return QStringLiteral("「%1」は保存できない文字です (Shift_JIS にない文字)").arg(CharacterLabel(bad.character));
}

} // namespace tess::cp932
