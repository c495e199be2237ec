// A text saved from the viewer comes back as the Design it was made from: the text file
// format ends the text with one more CR LF, which the import must not take for a row.
#include "StorageTestSupport.h"

#include "model/DesignText.h"
#include "model/TextImport.h"
#include "storage/TextFile.h"

using namespace tess;

namespace {

// A picture of w x h blocks that uses every kind of block: half-width, full-width pairs,
// spaces at both ends, full-width spaces and a half-width column where a pair will not fit.
QString Picture(int w, int h)
{
    const QString cells[] = {QStringLiteral("┃"), QStringLiteral("あ"), QStringLiteral("　"), QStringLiteral("ｱ"),
                             QStringLiteral(" "), QStringLiteral("～"), QStringLiteral("A")};
    QStringList lines;
    for (int r = 0; r < h; ++r) {
        QString line;
        int used = 0;
        for (int k = r; used < w; ++k) {
            const QString &c = cells[k % 7];
            const int width = c.at(0).unicode() < 0x80 || c.at(0).unicode() >= 0xFF61 ? 1 : 2;
            if (used + width > w)
                continue;
            line += c;
            used += width;
        }
        lines << line;
    }
    return lines.join(u'\n');
}

} // namespace

TEST(TextRoundTripTest, ViewerSavedTextImportsToTheDesignItCameFrom)
{
    ImportColours colours;
    colours.table = {{QStringLiteral("あ"), 0x00FF0000}, {QStringLiteral("～"), 0x0000FF00}};
    colours.lines = {{QStringLiteral("┃"), 0x00404040}};
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {5, 5}, {2, 99}, {99, 1}, {98, 3}, {99, 99}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
        const TextImport first = ImportText(Picture(size.w, size.h), colours);
        ASSERT_TRUE(first.accepted()) << first.message().toStdString();
        ASSERT_EQ(first.design.XSize, size.w);
        ASSERT_EQ(first.design.YSize, size.h);

        QByteArray saved;
        ASSERT_TRUE(textfile::Encode(DesignText(first.design), saved));
        ASSERT_TRUE(saved.endsWith("\r\n\r\n")); // what the viewer's file holds
        const TextImport again = ImportTextBytes(saved, colours);
        ASSERT_TRUE(again.accepted()) << again.message().toStdString();
        EXPECT_EQ(again.design.XSize, size.w);
        EXPECT_EQ(again.design.YSize, size.h);
        EXPECT_EQ(again.design.DesignBlocks, first.design.DesignBlocks);
    }
}
