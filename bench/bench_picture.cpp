// A 12-megapixel photo to a 99 x 99 Design, in its three stages (decode, scale-down,
// solve), and the dialog's preview update after a changed setting, each beside a single
// pass over the same pixels.
#include "WidgetBench.h"

#include "model/PictureDesign.h"
#include "windows/design/PictureFiles.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>

using namespace tess;

namespace {

constexpr int kPhotoW = 4000, kPhotoH = 3000;

// A picture with what photos have: smooth light, edges, fine texture and sensor noise.
QImage MakePhoto()
{
    QImage image(kPhotoW, kPhotoH, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < kPhotoH; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kPhotoW; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const double u = double(x) / kPhotoW, v = double(y) / kPhotoH;
            double r = 90 + 120 * v, g = 140 + 80 * v, b = 230 - 40 * v; // sky
            const double dx = u - 0.62, dy = v - 0.55;
            if (dx * dx + dy * dy * 1.8 < 0.05) { // a sunlit ball
                r = 220 - 160 * (dx + dy);
                g = 120 - 60 * (dx + dy);
                b = 40;
            }
            if (v > 0.7 + 0.05 * std::sin(u * 18)) { // a field with grass
                const double t = 0.5 + 0.5 * std::sin(x * 0.9 + y * 0.35);
                r = 50 + 40 * t;
                g = 110 + 70 * t;
                b = 30 + 20 * t;
            }
            const int n = int(noise >> 28) - 8;
            line[x] = qRgb(qBound(0, int(r) + n, 255), qBound(0, int(g) + n, 255), qBound(0, int(b) + n, 255));
        }
    }
    return image;
}

struct Photo {
    QByteArray jpeg;
    QImage decoded;
    LinearPicture scaled;
    std::vector<PictureCandidate> candidates;
    Photo()
    {
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        MakePhoto().save(&out, "JPG", 90);
        decoded = ReadPictureBytes(jpeg, QStringLiteral("photo")).image;
        scaled = WorkPicture(decoded, decoded.rect());
        // The starter table's kind of palette: 18 slot colours, some full-width, and the
        // Line Table (37 entries in four colours).
        ImportColours palettes;
        const Colour slotColours[18] = {0x00FF0000, 0x00800000, 0x00FFFF00, 0x00808000, 0x0000FFFF, 0x00008080,
                                  0x0000FF00, 0x00008000, 0x000000FF, 0x00000080, 0x00FF00FF, 0x00800080,
                                  0x00C0C0FF, 0x00E0E0E0, 0x00C0FFC0, 0x00FFC0FF, 0x00C0C0C0, 0x00FFC0C0};
        for (int i = 0; i < 18; ++i)
            palettes.table.push_back({i % 3 == 0 ? QString(QChar(0x3042 + i)) : QString(QChar(u'A' + i)), slotColours[i]});
        for (int i = 0; i < 37; ++i)
            palettes.lines.push_back({QString(QChar(0x2500 + i)), i < 30 ? 0x00000000u : i < 34 ? 0x00400000u : 0x00404040u});
        candidates = OfferedCandidates(palettes, true);
    }
};

Photo &SharedPhoto() { return SharedFixture<Photo>(); }

PictureRequest Full(const Photo &p, bool dither = false)
{
    PictureRequest r;
    r.columns = 99;
    r.rows = 99;
    r.dither = dither;
    r.candidates = p.candidates;
    return r;
}

void BM_PictureDecode(benchmark::State &state)
{
    Photo &p = SharedPhoto();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadPictureBytes(p.jpeg, QStringLiteral("photo")).image.bits());
    state.counters["megapixels"] = kPhotoW * kPhotoH / 1e6;
}

// The floor of the scale-down: one pass over the decoded pixels, reading every byte.
void BM_DecodedPixelsPass(benchmark::State &state)
{
    Photo &p = SharedPhoto();
    const int w = p.decoded.width(), h = p.decoded.height();
    for (auto _ : state) {
        quint64 sum = 0;
        for (int y = 0; y < h; ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(p.decoded.constScanLine(y));
            for (int x = 0; x < w; ++x)
                sum += (line[x] & 0xFF) + ((line[x] >> 8) & 0xFF) + ((line[x] >> 16) & 0xFF);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_PictureScaleDown(benchmark::State &state)
{
    Photo &p = SharedPhoto();
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkPicture(p.decoded, p.decoded.rect()).pixels.data());
    state.counters["scaled_pixels"] = double(p.scaled.width) * p.scaled.height;
}

// The floor of a preview update: one pass over the scaled pixels, adding them up.
void BM_ScaledPixelsPass(benchmark::State &state)
{
    Photo &p = SharedPhoto();
    for (auto _ : state) {
        float sum = 0;
        for (const colour::Linear &px : p.scaled.pixels)
            sum += px.r + px.g + px.b;
        benchmark::DoNotOptimize(sum);
    }
}

// The floor of the solve: the CIEDE2000 differences it needs, 99 x 99 blocks against each
// distinct candidate colour, by the library alone.
void BM_DeltaEOnly(benchmark::State &state)
{
    Photo &p = SharedPhoto();
    const colour::LabConverter lab;
    const std::vector<colour::Linear> means = BlockMeans(p.scaled, 99, 99);
    std::vector<colour::Lab> blocks(means.size());
    lab.convert(means.data(), blocks.data(), means.size());
    std::vector<colour::Lab> colours;
    std::vector<Colour> seen;
    for (const PictureCandidate &c : p.candidates) {
        if (std::find(seen.begin(), seen.end(), c.colour) == seen.end()) {
            seen.push_back(c.colour);
            colours.push_back(lab(colour::LinearOf(c.colour)));
        }
    }
    for (auto _ : state) {
        double sum = 0;
        for (const colour::Lab &c : colours)
            for (const colour::Lab &b : blocks)
                sum += colour::DeltaE2000(b, c);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["differences"] = double(colours.size() * blocks.size());
}

// The first conversion at 99 x 99: block means, CIELAB, every colour's differences, rows.
void BM_PictureSolve(benchmark::State &state)
{
    Photo &p = SharedPhoto();
    const PictureRequest request = Full(p);
    for (auto _ : state) {
        PictureConverter converter(p.scaled);
        benchmark::DoNotOptimize(converter.convert(request).meanDeltaE);
    }
}

// Preview updates on a converter the dialog keeps. Changed width: every block anew.
void BM_PreviewWidthChanged(benchmark::State &state)
{
    Photo &p = SharedPhoto();
    PictureConverter converter(p.scaled);
    PictureRequest request = Full(p);
    converter.convert(request);
    for (auto _ : state) {
        request.columns = request.columns == 99 ? 98 : 99;
        benchmark::DoNotOptimize(converter.convert(request).meanDeltaE);
    }
}

// A candidate ticked or not: the differences stand, the rows are solved again.
void BM_PreviewTickChanged(benchmark::State &state)
{
    Photo &p = SharedPhoto();
    PictureConverter converter(p.scaled);
    PictureRequest request = Full(p);
    converter.convert(request);
    for (auto _ : state) {
        request.candidates[4].ticked = !request.candidates[4].ticked;
        benchmark::DoNotOptimize(converter.convert(request).meanDeltaE);
    }
}

// Dithering on: every row after the first measured anew against its carried error.
void BM_PreviewDithered(benchmark::State &state)
{
    Photo &p = SharedPhoto();
    PictureConverter converter(p.scaled);
    PictureRequest request = Full(p, true);
    converter.convert(request);
    for (auto _ : state) {
        request.candidates[4].ticked = !request.candidates[4].ticked;
        benchmark::DoNotOptimize(converter.convert(request).meanDeltaE);
    }
}

BENCHMARK(BM_PictureDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodedPixelsPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureScaleDown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledPixelsPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeltaEOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewWidthChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewTickChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewDithered)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return tess::RunWidgetBenchmarks(argc, argv); }
