// CP932 decoding of any file the viewer may be given, 10 KB to 10 MB: clean CP932, CP932
// with 1 % of its bytes not CP932, and UTF-8 Japanese (mostly not CP932). Beside them the
// floors of the same run: the clean decode, and iconv alone over the clean bytes into a
// buffer made beforehand. Encoding and the unencodable search go beside a plain copy.
#include "model/Cp932.h"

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

#define SIZES ->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_IconvCleanFloor) SIZES;
BENCHMARK(BM_DecodeClean) SIZES;
BENCHMARK(BM_DecodeOnePercentBad) SIZES;
BENCHMARK(BM_DecodeUtf8Japanese) SIZES;
BENCHMARK(BM_CopyTextFloor) SIZES;
BENCHMARK(BM_EncodeText) SIZES;
BENCHMARK(BM_FindUnencodableAtTheEnd) SIZES;

} // namespace

BENCHMARK_MAIN();
