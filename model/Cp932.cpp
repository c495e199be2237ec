#include "model/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <vector>

namespace tess::cp932 {
namespace {

// One converter per direction, opened on first use and kept: the program has one thread.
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

    // Converts all of in; stops at the first invalid input. Returns the number of input
    // bytes consumed; the output produced so far is appended to out.
    size_t convert(const char *in, size_t inLen, QByteArray &out, int *err)
    {
        *err = 0;
        if (!valid()) {
            *err = EINVAL;
            return 0;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char *src = const_cast<char *>(in);
        size_t left = inLen;
        std::vector<char> buf(inLen * 4 + 16);
        while (left > 0) {
            char *dst = buf.data();
            size_t room = buf.size();
            const size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf.data(), int(dst - buf.data()));
            if (r == size_t(-1)) {
                if (errno == E2BIG)
                    continue;
                *err = errno;
                break;
            }
        }
        return inLen - left;
    }

private:
    iconv_t cd_;
};

Converter &encoder()
{
    static Converter c("CP932", "UTF-8");
    return c;
}

Converter &decoder()
{
    static Converter c("UTF-8", "CP932");
    return c;
}

// Encodes one code point; empty when it has no CP932 code.
QByteArray encodeOne(const QString &ch)
{
    const QByteArray u8 = ch.toUtf8();
    QByteArray out;
    int err = 0;
    encoder().convert(u8.constData(), size_t(u8.size()), out, &err);
    if (err != 0)
        return {};
    return out;
}

} // namespace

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
    return int(encodeOne(QString(c)).size());
}

std::optional<Unencodable> FindUnencodable(const QString &text)
{
    int index = 0;
    for (int i = 0; i < text.size(); ++index) {
        const int len = CharQCharLength(text, i);
        if (CharByteLength(text, i) == 0)
            return Unencodable{text.mid(i, len), index};
        i += len;
    }
    return std::nullopt;
}

bool Encode(const QString &text, QByteArray &out, Unencodable *bad)
{
    out.clear();
    // Nothing outside the BMP is in CP932, and UTF-8 conversion would turn a lone
    // surrogate into '?' that iconv then encodes happily.
    const bool surrogates = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
    int err = 0;
    if (!surrogates) {
        const QByteArray u8 = text.toUtf8();
        encoder().convert(u8.constData(), size_t(u8.size()), out, &err);
        if (err == 0)
            return true;
    }
    out.clear();
    if (bad) {
        const auto found = FindUnencodable(text);
        *bad = found ? *found : Unencodable{};
    }
    return false;
}

QByteArray EncodeLossy(const QString &text)
{
    QByteArray out;
    if (Encode(text, out))
        return out;
    out.clear();
    for (int i = 0; i < text.size();) {
        const int len = CharQCharLength(text, i);
        if (CharByteLength(text, i) > 0)
            out += encodeOne(text.mid(i, len));
        i += len;
    }
    return out;
}

QString Decode(const QByteArray &bytes)
{
    QString result;
    const char *p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        QByteArray u8;
        int err = 0;
        const size_t used = decoder().convert(p, left, u8, &err);
        result += QString::fromUtf8(u8);
        p += used;
        left -= used;
        if (err != 0 && left > 0) {
            result += QChar(0xFFFD);
            ++p;
            --left;
        }
    }
    return result;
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
        const auto b = quint8(bytes[i]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const int len = lead ? 2 : 1;
        if (i + len > n)
            break;
        i += len;
    }
    return bytes.left(i);
}

QString UnencodableMessage(const Unencodable &bad)
{
    return QStringLiteral("「%1」は保存できない文字です (Shift_JIS にない文字)").arg(bad.character);
}

} // namespace tess::cp932
