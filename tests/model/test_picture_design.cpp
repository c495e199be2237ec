/*
 * Turns pictures into grids of coloured character blocks and checks the outcome, from the colour
 * arithmetic up to the finished Design. ScaleDownPicture makes a linear-light picture from raw
 * pixels; PictureConverter takes that picture and a PictureRequest with a grid size and ticked
 * candidates, and returns a Design with its mean colour difference. A full-width character fills
 * two columns, so a row cannot be chosen block by block, and SolveRow is compared with an
 * exhaustive search. Expected values come from a CSV of colour pairs, the lcms2 sRGB profile,
 * worked shares and hand-written grids. The pictures and the CSV are read from a data directory.
 */
#include "ModelFixtures.h"

#include "model/CheckBlocks.h"
#include "model/ColourScience.h"
#include "model/Cp932.h"
#include "model/DesignText.h"
#include "model/PictureDesign.h"

#include <QFile>
#include <QImage>

#include <lcms2.h>

#include <cmath>
#include <functional>
#include <random>
#include <set>

using namespace mt;
using colour::Lab;
using colour::Linear;

namespace {

// The Character Table's slot colours, 0x00BBGGRR, slots 1 to 18.
const Colour kSlot[19] = {0,          0x00FF0000, 0x00800000, 0x00FFFF00, 0x00808000, 0x0000FFFF, 0x00008080,
                          0x0000FF00, 0x00008000, 0x000000FF, 0x00000080, 0x00FF00FF, 0x00800080, 0x00C0C0FF,
                          0x00E0E0E0, 0x00C0FFC0, 0x00FFC0FF, 0x00C0C0C0, 0x00FFC0C0};

QString DataPath(const char *name)
{
    // Without TESS_TEST_DATA the path is relative to the working directory, so the tests must then
    // start from the directory that holds tests/data.
    const char *root = std::getenv("TESS_TEST_DATA");
    return QString::fromLocal8Bit(root ? root : "tests/data") + u'/' + QString::fromLatin1(name);
}

// A picture fixture as the dialog reads it: decoded by Qt, not premultiplied.
LinearPicture Fixture(const char *name)
{
    // An EXPECT rather than an ASSERT, as gtest's ASSERT macros return without a value and do not
    // compile in a function that returns a picture.
    QImage image(DataPath((std::string("picture/") + name).c_str()));
    EXPECT_FALSE(image.isNull()) << name;
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The view points into image's own pixels, so image has to live until ScaleDownPicture has
    // returned. The order named here must match the format converted to above.
    PixelView view{image.constBits(), image.width(), image.height(), image.bytesPerLine(), PixelView::Order::Argb32};
    return ScaleDownPicture(view, image.rect());
}

// A table whose slots hold A to R (half-width), with the full-width characters given.
ImportColours Table(const std::map<int, QString> &full = {})
{
    // Slots are pushed in order from 1, so slot s sits at index s - 1, and its letter is 'A' + s -
    // 1: slot 7 holds G and slot 18 holds R. The expected grids below and the indexing by slot
    // depend on this.
    ImportColours t;
    for (int slot = 1; slot <= 18; ++slot) {
        const auto it = full.find(slot);
        t.table.push_back({it != full.end() ? it->second : QString(QChar(u'A' + slot - 1)), kSlot[slot]});
    }
    return t;
}

PictureRequest Request(int columns, int rows, std::vector<PictureCandidate> candidates)
{
    // Dithering is left at the request's default here; tests that compare both ways set it
    // afterwards.
    PictureRequest r;
    r.columns = columns;
    r.rows = rows;
    r.candidates = std::move(candidates);
    return r;
}

// What every result must be: every line of View's text XSize bytes, the check passing,
// and only ticked candidates drawn with (the fallback column aside, when allowed).
void ExpectWholeDesign(const PictureResult &result, const PictureRequest &request, bool lastColumnFree = false)
{
    // The ASSERTs below return from this helper alone: after a wrong size the caller goes on, but
    // the loops that index blocks by the requested size are not reached.
    const Design &d = result.design;
    ASSERT_EQ(d.XSize, request.columns);
    ASSERT_EQ(d.YSize, request.rows);
    EXPECT_FALSE(CheckBlocks(d).found) << Picture(d);
    QByteArray text;
    // A pair fills two columns and takes two bytes in CP932, a half-width character one of each,
    // so bytes per line equal columns. One pair and three half-width characters make 2 + 3 = 5
    // bytes for 5 columns. A broken pair would upset this count.
    ASSERT_TRUE(cp932::Encode(DesignText(d), text));
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), d.YSize + 1); // the last CR LF leaves an empty piece
    for (int r = 0; r < d.YSize; ++r)
        EXPECT_EQ(lines[r].size(), d.XSize + 1) << "line " << r; // its CR
    for (int r = 0; r < d.YSize; ++r) {
        for (int c = 0; c < d.XSize; ++c) {
            // Pairs cannot fill an odd width, so the converter may put a block that was not ticked
            // in the last column. The other columns stay under the rule.
            if (lastColumnFree && c == d.XSize - 1)
                continue;
            const Block &b = d.at(c, r);
            const bool ticked = std::any_of(request.candidates.begin(), request.candidates.end(),
                                            [&](const PictureCandidate &k) { return k.ticked && k.block() == b; });
            EXPECT_TRUE(ticked) << "block " << c << "," << r << " " << b.glyph.toStdString();
        }
    }
}

Lab LabOf(Colour c)
{
    // Static, so the converter is built on the first call and serves the later ones.
    static const colour::LabConverter lab;
    return lab(colour::LinearOf(c));
}

} // namespace

TEST(ColourScienceTest, SharmaPairsThroughTheLibrary)
{
    QFile file(DataPath("ciede2000-sharma-2005.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int pairs = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Skips blank lines, comments and the heading, which starts with L. A data line holds L,
        // a, b of one colour, the same of the other, then the expected difference.
        if (line.isEmpty() || line.startsWith('#') || line.startsWith('L'))
            continue;
        const QList<QByteArray> f = line.split(',');
        ASSERT_EQ(f.size(), 7) << line.toStdString();
        const Lab x{f[0].toDouble(), f[1].toDouble(), f[2].toDouble()};
        const Lab y{f[3].toDouble(), f[4].toDouble(), f[5].toDouble()};
        EXPECT_NEAR(colour::DeltaE2000(x, y), f[6].toDouble(), 1e-4) << line.toStdString();
        // The difference must not depend on the order of its arguments, so the same expected value
        // serves both ways round.
        EXPECT_NEAR(colour::DeltaE2000(y, x), f[6].toDouble(), 1e-4) << "swapped: " << line.toStdString();
        ++pairs;
    }
    // Without the count, a file with no data lines would pass, since the loop would compare
    // nothing.
    EXPECT_EQ(pairs, 34);
}

TEST(ColourScienceTest, LinearLightToLabAgreesWithTheLibrarysSrgbProfile)
{
    // Our path (decode by the sRGB curve, then linear light to Lab) against the library's
    // own sRGB profile straight to Lab: a wrong white point, primaries or curve shows here.
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // Relative colorimetric maps the profile's white to L 100, a 0, b 0, the same scale on which
    // the converter's white is checked below.
    cmsHTRANSFORM t = cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    ASSERT_NE(t, nullptr);
    for (int slot = 1; slot <= 18; ++slot) {
        const Colour c = kSlot[slot];
        // Red is the low byte of a Colour, while TYPE_RGB_8 wants red first. Slot 1, 0x00FF0000,
        // becomes {0, 0, 255}, a pure blue.
        const quint8 rgb[3] = {quint8(c), quint8(c >> 8), quint8(c >> 16)};
        cmsCIELab want;
        cmsDoTransform(t, rgb, &want, 1);
        const Lab got = LabOf(c);
        EXPECT_NEAR(got.L, want.L, 0.05) << slot;
        EXPECT_NEAR(got.a, want.a, 0.05) << slot;
        EXPECT_NEAR(got.b, want.b, 0.05) << slot;
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    // White has exact coordinates, so its tolerance is fifty times tighter than the one for the
    // slots. An error here would tint the empty areas of a picture.
    const Lab white = LabOf(kWhite);
    EXPECT_NEAR(white.L, 100, 1e-3);
    EXPECT_NEAR(white.a, 0, 1e-3);
    EXPECT_NEAR(white.b, 0, 1e-3);
}

TEST(PictureMeansTest, AreaMeansInLinearLightOverWhite)
{
    const float half = 0.5f;
    // Black at alpha 128 covers 128/255 of the white behind it, which leaves about 0.498 of the
    // light. The mix is made in linear light, not in sRGB values.
    const float alpha128 = 1.0f - 128 / 255.0f;
    const struct {
        const char *what;
        std::vector<quint32> argb; // one row
        QRect crop;
        int maxWidth, columns;
        std::vector<float> red; // the red channel of each block mean
    } cases[] = {
        // Averaged in sRGB values, black and white would give 0.214.
        {"black and white make half the light", {0xFF000000, 0xFFFFFFFF}, {0, 0, 2, 1}, 99, 1, {half}},
        {"a pixel cut by a block edge counts by its share", {0xFF000000, 0xFFFFFFFF, 0xFF000000}, {0, 0, 3, 1}, 99, 2,
         {1 / 3.0f, 1 / 3.0f}},
        {"transparent is white whatever its colour", {0x00000000, 0x00FF0000}, {0, 0, 2, 1}, 99, 2, {1, 1}},
        {"half-transparent black over white", {0x80000000}, {0, 0, 1, 1}, 99, 1, {alpha128}},
        {"only the crop counts", {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000}, {1, 0, 2, 1}, 99, 1, {1}},
        {"a crop beyond the picture is clipped", {0xFF000000, 0xFFFFFFFF}, {1, 0, 5, 1}, 99, 1, {1}},
        {"scaling down first keeps the light", {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}, {0, 0, 4, 1}, 2, 2,
         {half, half}},
        {"more blocks than pixels repeat them", {0xFF000000, 0xFFFFFFFF}, {0, 0, 2, 1}, 99, 4, {0, 0, 1, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The words are read as bytes in memory, four to a pixel, so the stride is four times the
        // count. The view borrows the vector of the case and copies nothing.
        const PixelView view{reinterpret_cast<const uchar *>(c.argb.data()), int(c.argb.size()), 1,
                             qsizetype(c.argb.size() * 4), PixelView::Order::Argb32};
        const LinearPicture p = ScaleDownPicture(view, c.crop, c.maxWidth, 99);
        // With three pixels in two columns a block is 1.5 pixels wide: the first takes all of the
        // black one and half of the white one, (0 + 0.5) / 1.5 = 1/3, and the second mirrors it.
        // With two pixels in four columns each block lies inside one pixel, so the values repeat
        // as 0, 0, 1, 1.
        const std::vector<Linear> means = BlockMeans(p, c.columns, 1);
        ASSERT_EQ(means.size(), c.red.size());
        for (size_t i = 0; i < means.size(); ++i) {
            EXPECT_NEAR(means[i].r, c.red[i], 1e-5) << i;
            // Each case comes out grey once laid over white, even the transparent red pixel, so
            // green has to equal red.
            EXPECT_NEAR(means[i].g, means[i].r, 1e-6) << i;
        }
    }
}

TEST(PictureMeansTest, ScaledDownToFitWithTheAspectKept)
{
    std::vector<uchar> rgba(size_t(400) * 100 * 4, 0xFF);
    const PixelView view{rgba.data(), 400, 100, 1600, PixelView::Order::Rgba8888};
    // The width is the tighter limit: 400 to 100 is a factor of 4, which takes the height from 100
    // to 25. The crop further down is 30 by 20, already fits, and must not be enlarged.
    const LinearPicture wide = ScaleDownPicture(view, QRect(0, 0, 400, 100), 100, 100);
    EXPECT_EQ(wide.width, 100);
    EXPECT_EQ(wide.height, 25);
    const LinearPicture small = ScaleDownPicture(view, QRect(10, 10, 30, 20), 100, 100);
    EXPECT_EQ(small.width, 30);
    EXPECT_EQ(small.height, 20);
    // A crop wholly beside the picture gives an empty result, not pixels read from outside the
    // buffer.
    EXPECT_EQ(ScaleDownPicture(view, QRect(500, 0, 10, 10)).pixels.size(), 0u);

    const struct {
        int w, h, columns, rows;
    } aspects[] = {{400, 300, 40, 15}, {300, 400, 30, 20}, {1, 1000, 99, 99}, {1000, 1, 1, 1}, {100, 100, 99, 50}};
    // A block is twice as tall as it is wide, so rows = columns * h / w / 2: 40 * 300 / 400 / 2 =
    // 15. The result is rounded, 49.5 to 50, and held between 1 and 99, which the pictures of 1 by
    // 1000 and 1000 by 1 show at both ends.
    for (const auto &a : aspects)
        EXPECT_EQ(AspectRows(a.w, a.h, a.columns), a.rows) << a.w << "x" << a.h << " at " << a.columns;
    // The inverse: 15 * 2 * 400 / 300 = 40. The flat picture would ask for 2000 columns and gets
    // the upper limit.
    EXPECT_EQ(AspectColumns(400, 300, 15), 40);
    EXPECT_EQ(AspectColumns(1000, 1, 1), 99);
}

TEST(PictureDesignTest, CellsOfSlotColoursGiveExactlyThoseBlocks)
{
    // In the expected text "|" parts the rows, "_" is an empty block and a pair shows its
    // character once per column. In the second case the middle row starts a pair at column 1,
    // which fails if pairs are tied to even columns.
    const struct {
        const char *fixture;
        int columns, rows;
        std::map<int, QString> full;
        std::string want;
    } cases[] = {
        {"slots.png", 7, 3, {}, "ABCDEFG|HIJKLM_|NOPQR_A"},
        // Slots 9 (red) and 2 (navy) full-width: pairs at even and odd columns.
        {"pairs.png", 7, 3, {{9, QStringLiteral("あ")}, {2, QStringLiteral("い")}},
         "[あ][あ]A_[い][い]G|A[あ][あ]__[い][い]|[い][い][あ][あ]GAA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        PictureConverter converter(Fixture(c.fixture));
        const PictureRequest request = Request(c.columns, c.rows, OfferedCandidates(Table(c.full), false));
        const PictureResult result = converter.convert(request);
        EXPECT_EQ(Picture(result.design), c.want);
        EXPECT_NEAR(result.meanDeltaE, 0, 1e-4); // float means of equal pixels
        ExpectWholeDesign(result, request);
        EXPECT_FALSE(result.fallback);
    }
}

TEST(PictureDesignTest, TransparentPictureGivesEmptyBlocks)
{
    PictureConverter converter(Fixture("transparent.png"));
    for (bool dither : {false, true}) {
        PictureRequest request = Request(6, 2, OfferedCandidates(Table(), true));
        // Transparent pixels count as white, which the empty block matches exactly, so there is no
        // error to carry and dithering must change nothing.
        request.dither = dither;
        const PictureResult result = converter.convert(request);
        EXPECT_EQ(Picture(result.design), "______|______") << dither;
        // Compares the blocks themselves, 6 * 2 = 12 of them, since the text form does not show
        // colours.
        EXPECT_EQ(result.design.DesignBlocks, std::vector<Block>(12, EmptyBlock()));
        ExpectWholeDesign(result, request);
    }
}

TEST(PictureDesignTest, GradientPicksTheNearestTickedSlotByCiede2000)
{
    const LinearPicture picture = Fixture("gradient.png");
    // The grid asked for below is 48 by 4, so one pixel makes one block and its mean is the pixel
    // itself. Another width would break that match between picture.at and design.at.
    ASSERT_EQ(picture.width, 48);
    const colour::LabConverter lab;
    std::vector<PictureCandidate> offered = OfferedCandidates(Table(), false);
    // Some slots not ticked: they must neither appear nor win.
    for (int slot : {3, 9, 14})
        offered[size_t(slot) - 1].ticked = false;
    const PictureRequest request = Request(48, 4, offered);
    PictureConverter converter(picture);
    const PictureResult result = converter.convert(request);
    ExpectWholeDesign(result, request);

    int unlikeRgb = 0;
    double total = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 48; ++x) {
            const Linear px = picture.at(x, y);
            const Lab target = lab(px);
            // Two searches run side by side: one by CIEDE2000, which the converter has to agree
            // with, and one by squared distance in linear light, which only shows whether the
            // picture can tell the two apart.
            const PictureCandidate *nearest = nullptr, *nearestRgb = nullptr;
            double best = 1e9, bestRgb = 1e9;
            for (const PictureCandidate &k : offered) {
                if (!k.ticked)
                    continue;
                // All the slots are half-width here, so no block depends on its neighbour and the
                // best row is simply the nearest candidate in each column.
                const double e = colour::DeltaE2000(target, LabOf(k.colour));
                const Linear l = colour::LinearOf(k.colour);
                const double rgb = std::pow(px.r - l.r, 2) + std::pow(px.g - l.g, 2) + std::pow(px.b - l.b, 2);
                if (e < best)
                    best = e, nearest = &k;
                if (rgb < bestRgb)
                    bestRgb = rgb, nearestRgb = &k;
            }
            total += best;
            EXPECT_EQ(result.design.at(x, y), nearest->block()) << x << "," << y;
            // Counts the blocks where the two measures choose differently. If there were hardly
            // any, a converter using the wrong measure would pass as well.
            unlikeRgb += nearest != nearestRgb;
        }
    }
    // The picture tells CIEDE2000 from a plain distance of linear light.
    EXPECT_GT(unlikeRgb, 5);
    EXPECT_NEAR(result.meanDeltaE, total / (48 * 4), 1e-6);
}

TEST(PictureDesignTest, OddWidthWithFullWidthOnlyTakesTheBestHalfWidthInTheLastColumn)
{
    // Slots 9 (red) and 2 (navy) full-width and ticked; A .. R half-width but not ticked.
    std::vector<PictureCandidate> offered =
        OfferedCandidates(Table({{9, QStringLiteral("あ")}, {2, QStringLiteral("い")}}), false);
    // This unticks the empty block along with the letters, so nothing that is ticked can fill a
    // single column.
    for (PictureCandidate &k : offered)
        k.ticked = k.full;
    PictureConverter converter(Fixture("odd.png"));
    const PictureRequest request = Request(5, 1, offered);
    const PictureResult result = converter.convert(request);
    // Two pairs cover columns 0 to 3 and one column is left. G is not ticked, but it is the
    // nearest half-width candidate offered, and the fallback flag reports that it was used.
    EXPECT_EQ(Picture(result.design), "[あ][あ][い][い]G"); // the last column lime: slot 7's G
    EXPECT_TRUE(result.fallback);
    ExpectWholeDesign(result, request, true);

    // Lime first: pairs still start at column 0, and the last column is the one left over.
    const PictureResult first = PictureConverter(Fixture("odd-first.png")).convert(request);
    // The odd column must stay at the right edge even when the picture would favour a single block
    // at the left.
    EXPECT_TRUE(first.design.at(0, 0).kind == BLOCK_FULL && first.design.at(4, 0).kind == BLOCK_HALF)
        << Picture(first.design);
    ExpectWholeDesign(first, request, true);

    // Four columns fit pairs alone: no fallback, only ticked candidates.
    const PictureRequest even = Request(4, 1, offered);
    // The same converter now gets another width, so nothing worked out for five columns may be
    // used for four.
    const PictureResult four = converter.convert(even);
    EXPECT_FALSE(four.fallback);
    ExpectWholeDesign(four, even);

    // With no half-width candidate offered at all, the empty block fills the column.
    std::vector<PictureCandidate> fullOnly;
    // Removing the candidates differs from unticking them: an unticked half-width one can still
    // serve as the fallback, a missing one cannot.
    for (const PictureCandidate &k : offered) {
        if (k.full)
            fullOnly.push_back(k);
    }
    const PictureResult bare = converter.convert(Request(5, 1, fullOnly));
    EXPECT_EQ(Picture(bare.design), "[あ][あ][い][い]_");
}

TEST(PictureDesignTest, DitheringCarriesTheErrorToTheRowBelow)
{
    // A ramp of greys from dark to light, one pixel a block, with only black and the empty
    // block (white) to draw with.
    const int w = 24, h = 24;
    std::vector<quint32> argb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The greys run from 48 in column 0 to 48 + 23 * 6 = 186 in column 23. columnError
            // repeats this formula, so the two must change together.
            const quint32 v = quint32(0x30 + x * 6);
            argb.push_back(0xFF000000 | v << 16 | v << 8 | v);
        }
    const PixelView view{reinterpret_cast<const uchar *>(argb.data()), w, h, w * 4, PixelView::Order::Argb32};
    PictureConverter converter(ScaleDownPicture(view, QRect(0, 0, w, h)));
    ImportColours palette;
    palette.table.push_back({QStringLiteral("#"), 0x00000000});
    PictureRequest request = Request(w, h, OfferedCandidates(palette, false));

    const PictureResult flat = converter.convert(request);
    request.dither = true;
    const PictureResult dithered = converter.convert(request);
    ExpectWholeDesign(dithered, request);

    // How far each column's light, below the first row, is from its grey's.
    auto columnError = [&](const Design &d) {
        // For each column, takes the mean red light of rows 1 to 23 and its distance from the grey
        // of that column, then averages the distances. Row 0 is left out because it receives no
        // carried error.
        double sum = 0;
        for (int c = 0; c < w; ++c) {
            double light = 0;
            for (int r = 1; r < h; ++r)
                light += colour::LinearOf(d.at(c, r).colour).r;
            // The grey is decoded to linear light before comparing, since a mix of black and white
            // blocks averages in light and not in sRGB values.
            sum += std::abs(light / (h - 1) - colour::DecodeSrgb(quint8(0x30 + c * 6)));
        }
        return sum / w;
    };
    // Undithered, each column takes its one nearer colour; dithered, the columns mix both
    // and come nearer their grey, at the price of lone blocks and a larger mean difference
    // (measured against the picture itself).
    EXPECT_LT(columnError(dithered.design), columnError(flat.design) / 2);
    // Each column of the ramp is one grey from top to bottom, so without dithering a block has the
    // same block above or below it and none stands alone.
    EXPECT_EQ(flat.loneShare, 0);
    EXPECT_GT(dithered.loneShare, flat.loneShare);
    EXPECT_GT(dithered.meanDeltaE, flat.meanDeltaE);
    // Nothing is carried into the first row.
    EXPECT_EQ(Row(dithered.design, 0), Row(flat.design, 0));
    EXPECT_NE(Row(dithered.design, 1), Row(flat.design, 1));
}

TEST(PictureDesignTest, LoneBlockShare)
{
    // A block is lone when no neighbour above, below or beside it is the same; diagonals do not
    // count, so AB over BA gives 1.0. A pair is not lone, which leaves B as one column of three. A
    // grid of a single block has no neighbours and gives 0. In ABA over AAA only the B is lone,
    // one of six.
    const struct {
        std::vector<std::string> rows; // "[" starts a full-width pair of "あ"
        double share;
    } cases[] = {
        {{"AB", "BA"}, 1.0},
        {{"AA", "AA"}, 0.0},
        {{"[]B"}, 1 / 3.0},
        {{"A"}, 0.0},
        {{"ABA", "AAA"}, 1 / 6.0},
    };
    for (const auto &c : cases) {
        Design d = Make(int(c.rows[0].size()), int(c.rows.size()));
        for (int r = 0; r < d.YSize; ++r) {
            for (int col = 0; col < d.XSize; ++col) {
                const char ch = c.rows[size_t(r)][size_t(col)];
                // Both columns of a pair hold the same full-width block, so either bracket writes
                // the same value.
                d.at(col, r) = ch == '[' || ch == ']' ? Block{BLOCK_FULL, QStringLiteral("あ"), 0}
                                                      : Block{BLOCK_HALF, QString(QChar(ch)), 0};
            }
        }
        EXPECT_NEAR(LoneBlockShare(d), c.share, 1e-12) << Picture(d);
    }
}

TEST(PictureDesignTest, LaterSettingsGiveWhatAFreshConversionGives)
{
    // The converter keeps colours and differences between calls; none may go stale.
    const LinearPicture picture = Fixture("gradient.png");
    std::vector<PictureCandidate> some = OfferedCandidates(Table({{9, QStringLiteral("あ")}}), true);
    std::vector<PictureCandidate> fewer = some;
    for (size_t k = 0; k < fewer.size(); k += 2)
        fewer[k].ticked = false;
    // The ticks change first on the same grid, then the grid with the same ticks, and at last both
    // go back to the first request. Each step would expose a kept value that should have been
    // replaced.
    const PictureRequest steps[] = {Request(48, 4, some), Request(48, 4, fewer), Request(13, 7, fewer),
                                    Request(48, 4, some)};
    PictureConverter kept(picture);
    for (const PictureRequest &r : steps) {
        for (bool dither : {false, true}) {
            PictureRequest q = r;
            q.dither = dither;
            PictureConverter fresh(picture);
            const PictureResult a = kept.convert(q);
            const PictureResult b = fresh.convert(q);
            EXPECT_EQ(a.design.DesignBlocks, b.design.DesignBlocks) << r.columns << "x" << r.rows << " " << dither;
            // Allows only a few units in the last place, as both converters should do the same
            // arithmetic on the same numbers.
            EXPECT_DOUBLE_EQ(a.meanDeltaE, b.meanDeltaE);
            ExpectWholeDesign(a, q);
        }
    }
}

TEST(RowSolverTest, EqualsBruteForceOnRandomRows)
{
    // The rows depend on the order of the draws: adding or removing one shifts all later rows and
    // may move the counts checked at the end.
    std::mt19937 random(2027); // fixed: the same table of rows every run
    int solvedRows = 0, unsolvable = 0;
    for (int trial = 0; trial < 600; ++trial) {
        RowProblem p;
        // The search below grows exponentially: five half-width candidates over ten columns
        // already make 5^10, nearly ten million tilings. Larger limits would slow the test
        // sharply.
        p.width = 1 + int(random() % 10);
        const int n = 1 + int(random() % 5);
        for (int k = 0; k < n; ++k) {
            p.full.push_back(random() % 2 == 0);
            const unsigned u = random() % 6;
            // Four of six values allow a candidate anywhere, one in the last column alone and one
            // not at all, so some rows come out with no solution.
            p.use.push_back(u < 4 ? CandidateUse::Anywhere : u == 4 ? CandidateUse::LastColumnOnly : CandidateUse::Never);
        }
        // Costs are drawn from a continuous range, so two tilings with equal sums are very
        // unlikely. That is what makes it fair to compare the pieces and not just the cost.
        std::uniform_real_distribution<double> cost(0.0, 50.0);
        for (int i = 0; i < p.width * n; ++i)
            p.cost.push_back(cost(random));

        // Every tiling, every candidate on every piece.
        double best = std::numeric_limits<double>::infinity();
        std::vector<RowPiece> bestPieces, pieces;
        // Walks the row from the left, placing each allowed candidate at col and recursing past
        // it; a tiling counts once col reaches the width exactly. It is a std::function because
        // the lambda has to call itself.
        std::function<void(int, double)> walk = [&](int col, double sum) {
            if (col == p.width) {
                if (sum < best)
                    best = sum, bestPieces = pieces;
                return;
            }
            for (int k = 0; k < n; ++k) {
                const CandidateUse use = p.use[size_t(k)];
                if (use == CandidateUse::Never)
                    continue;
                const int span = p.full[size_t(k)] ? 2 : 1;
                if (col + span > p.width)
                    continue;
                // A pair cannot start in the last column, so a full-width candidate limited to
                // that column has no place at all.
                if (span == 2 && use != CandidateUse::Anywhere)
                    continue;
                if (span == 1 && use == CandidateUse::LastColumnOnly && col != p.width - 1)
                    continue;
                // Costs are stored column by column, n to a column. A pair pays for both columns
                // it covers: with n = 3, candidate 1 at column 2 adds cost[7] and cost[10].
                double s = sum + p.cost[size_t(col * n + k)];
                if (span == 2)
                    s += p.cost[size_t((col + 1) * n + k)];
                pieces.push_back({col, k});
                walk(col + span, s);
                // Undoes the push, so the next candidate starts from the same pieces as this one
                // did.
                pieces.pop_back();
            }
        };
        walk(0, 0);

        const RowSolution s = SolveRow(p);
        SCOPED_TRACE(::testing::Message() << "trial " << trial << " width " << p.width << " candidates " << n);
        // No tiling leaves best at infinity, as with width 3 and full-width candidates alone. The
        // solver must report that rather than return a partial row.
        ASSERT_EQ(s.solved, best != std::numeric_limits<double>::infinity());
        if (!s.solved) {
            ++unsolvable;
            continue;
        }
        ++solvedRows;
        EXPECT_NEAR(s.cost, best, 1e-9);
        EXPECT_EQ(s.pieces, bestPieces);
        // The pieces cover the row once, pairs never start in the last column, and their
        // costs add up to what the solver says.
        int next = 0;
        double sum = 0;
        for (const RowPiece &piece : s.pieces) {
            // Each piece has to start where the one before it ended, which rules out gaps and
            // overlaps; the check after the loop makes sure that the last one ends at the width.
            EXPECT_EQ(piece.column, next);
            const int span = p.full[size_t(piece.candidate)] ? 2 : 1;
            sum += p.cost[size_t(piece.column * n + piece.candidate)];
            if (span == 2)
                sum += p.cost[size_t((piece.column + 1) * n + piece.candidate)];
            next += span;
        }
        EXPECT_EQ(next, p.width);
        EXPECT_NEAR(sum, s.cost, 1e-9);
    }
    // The table holds both kinds of row.
    EXPECT_GT(solvedRows, 300);
    // Guards the generator: if changed odds made nearly every row solvable, the unsolved path
    // would go untested unnoticed.
    EXPECT_GT(unsolvable, 10);
}
