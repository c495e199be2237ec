// CP932 decoding of any file the viewer may be given, 10 KB to 10 MB: clean CP932, CP932
// with 1 % of its bytes not CP932, and UTF-8 Japanese (mostly not CP932). Beside them the
// floors of the same run: the clean decode, and iconv alone over the clean bytes into a
// buffer made beforehand. Encoding, the unencodable search and the canonical characters go
// beside a plain copy; reading bytes of unknown encoding beside Qt's UTF-8 decode and the
// CP932 decode of the same bytes.
#include "model/Cp932.h"
#include "model/TextDecoding.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <iconv.h>

#include <cstring>
#include <vector>

using namespace tess;

namespace {

const QString &SampleLine()
{
    static const QString line = QStringLiteral("あいうえお、漢字とカタカナ、ｶﾀｶﾅ。ASCII text 123 ┃■□①～\r\n");
    return line;
}

QByteArray Repeat(const QByteArray &unit, qsizetype size)
{
    QByteArray out;
    out.reserve(size);
    while (out.size() + unit.size() <= size)
        out += unit;
    out += unit.left(size - out.size());
    return out;
}

QByteArray CleanBytes(qsizetype size)
{
    QByteArray line;
    cp932::Encode(SampleLine(), line);
    return Repeat(line, size);
}

// Every hundredth byte replaced by 0xFF, which is never CP932.
QByteArray BadBytes(qsizetype size)
{
    QByteArray b = CleanBytes(size);
    for (qsizetype i = 50; i < b.size(); i += 100)
        b[i] = char(0xFF);
    return b;
}

QByteArray Utf8Japanese(qsizetype size) { return Repeat(SampleLine().toUtf8(), size); }

// The same, cut at the end of a line, so that no character is cut off: valid UTF-8.
QByteArray Utf8Lines(qsizetype size)
{
    const QByteArray b = Utf8Japanese(size);
    return b.left(b.lastIndexOf('\n') + 1);
}

void Decode(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        const QString s = cp932::Decode(bytes);
        benchmark::DoNotOptimize(s.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeClean(benchmark::State &state) { Decode(state, CleanBytes(state.range(0))); }
void BM_DecodeOnePercentBad(benchmark::State &state) { Decode(state, BadBytes(state.range(0))); }
void BM_DecodeUtf8Japanese(benchmark::State &state) { Decode(state, Utf8Japanese(state.range(0))); }

// The floor of the floor: one iconv call over the clean bytes, the output buffer made
// before the clock starts.
void BM_IconvCleanFloor(benchmark::State &state)
{
    const QByteArray bytes = CleanBytes(state.range(0));
    std::vector<char> out(size_t(bytes.size()) * 2 + 16);
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    for (auto _ : state) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char *src = const_cast<char *>(bytes.constData());
        size_t left = size_t(bytes.size());
        char *dst = out.data();
        size_t room = out.size();
        iconv(cd, &src, &left, &dst, &room);
        benchmark::DoNotOptimize(dst);
    }
    iconv_close(cd);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_EncodeText(benchmark::State &state)
{
    const QString text = cp932::Decode(CleanBytes(state.range(0)));
    for (auto _ : state) {
        QByteArray out;
        benchmark::DoNotOptimize(cp932::Encode(text, out));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The search runs over text that holds one unencodable character, at its very end.
void BM_FindUnencodableAtTheEnd(benchmark::State &state)
{
    const QString text = cp932::Decode(CleanBytes(state.range(0))) + QStringLiteral("😀");
    for (auto _ : state)
        benchmark::DoNotOptimize(cp932::FindUnencodable(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Copying the text's UTF-16 units once, for scale.
void BM_CopyTextFloor(benchmark::State &state)
{
    const QString text = cp932::Decode(CleanBytes(state.range(0)));
    std::vector<char16_t> out(size_t(text.size()));
    for (auto _ : state) {
        std::memcpy(out.data(), text.constData(), out.size() * 2);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Text whose characters are all canonical already, as most is: one look-up per unit, no copy.
void BM_CanonicalUnchanged(benchmark::State &state)
{
    const QString text = cp932::Decode(CleanBytes(state.range(0)));
    for (auto _ : state) {
        const QString c = cp932::Canonical(text);
        benchmark::DoNotOptimize(c.constData());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Every line with a WAVE DASH as input methods type it and a decomposed kana: a new string.
void BM_CanonicalLookAlikes(benchmark::State &state)
{
    QString text = cp932::Decode(CleanBytes(state.range(0)));
    text.replace(QStringLiteral("\uFF5E"), QStringLiteral("\u301C")).replace(QStringLiteral("\r\n"), QStringLiteral("\u304B\u3099\r\n"));
    for (auto _ : state) {
        const QString c = cp932::Canonical(text);
        benchmark::DoNotOptimize(c.constData());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// UTF-8 Japanese read as the import reads bytes: the strict scan, then Qt's decode.
void BM_DecodeTextUtf8(benchmark::State &state)
{
    const QByteArray bytes = Utf8Lines(state.range(0));
    for (auto _ : state) {
        const DecodedText d = DecodeText(bytes);
        benchmark::DoNotOptimize(d.text.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_FromUtf8Floor(benchmark::State &state)
{
    const QByteArray bytes = Utf8Lines(state.range(0));
    for (auto _ : state) {
        const QString s = QString::fromUtf8(bytes);
        benchmark::DoNotOptimize(s.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// CP932 read as the import reads bytes: not UTF-8, then CP932 and EUC-JP both tried (and
// the detector asked when both read). Beside it, BM_DecodeClean of the same bytes.
void BM_DecodeTextShiftJis(benchmark::State &state)
{
    QByteArray bytes = CleanBytes(state.range(0));
    bytes.truncate(bytes.lastIndexOf('\n') + 1); // no lead byte cut off at the end
    for (auto _ : state) {
        const DecodedText d = DecodeText(bytes);
        benchmark::DoNotOptimize(d.text.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

#define SIZES ->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_IconvCleanFloor) SIZES;
BENCHMARK(BM_DecodeClean) SIZES;
BENCHMARK(BM_DecodeOnePercentBad) SIZES;
BENCHMARK(BM_DecodeUtf8Japanese) SIZES;
BENCHMARK(BM_CopyTextFloor) SIZES;
BENCHMARK(BM_EncodeText) SIZES;
BENCHMARK(BM_FindUnencodableAtTheEnd) SIZES;
BENCHMARK(BM_CanonicalUnchanged) SIZES;
BENCHMARK(BM_CanonicalLookAlikes) SIZES;
BENCHMARK(BM_FromUtf8Floor) SIZES;
BENCHMARK(BM_DecodeTextUtf8) SIZES;
BENCHMARK(BM_DecodeTextShiftJis) SIZES;

} // namespace

BENCHMARK_MAIN();
