#include "ModelFixtures.h"

#include "model/DesignHtml.h"
#include "model/DesignText.h"
#include "model/TextImport.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace mt;

namespace {

struct Parsed {
    QString title, style;
    QStringList lines;              // the text of the pre element, split at its line ends
    std::vector<std::vector<Colour>> colours; // per line, the background of each character
    std::vector<std::vector<int>> runs;      // per line, the colour of each span in order
    bool ok = false;
};

Colour FromCss(const QString &style)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^background-color: #([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$")).match(style);
    EXPECT_TRUE(m.hasMatch()) << style.toStdString();
    return Colour(m.captured(1).toUInt(nullptr, 16) | m.captured(2).toUInt(nullptr, 16) << 8 |
                  m.captured(3).toUInt(nullptr, 16) << 16);
}

// Reads the page back as a browser would see its text: every character with the colour of
// the span around it.
Parsed Parse(const QByteArray &page)
{
    Parsed p;
    QXmlStreamReader xml(page);
    bool inPre = false;
    Colour current = 0;
    bool inSpan = false;
    p.lines << QString();
    p.colours.emplace_back();
    p.runs.emplace_back();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"title")
            p.title = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"style")
            p.style = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"pre")
            inPre = true;
        else if (xml.isEndElement() && xml.name() == u"pre")
            inPre = false;
        else if (inPre && xml.isStartElement() && xml.name() == u"span") {
            current = FromCss(xml.attributes().value(QLatin1String("style")).toString());
            p.runs.back().push_back(int(current));
            inSpan = true;
        } else if (inPre && xml.isEndElement() && xml.name() == u"span") {
            inSpan = false;
        } else if (inPre && xml.isCharacters()) {
            for (const QChar c : xml.text()) {
                if (c == u'\n' && !inSpan) {
                    p.lines << QString();
                    p.colours.emplace_back();
                    p.runs.emplace_back();
                    continue;
                }
                EXPECT_TRUE(inSpan) << "text outside a span";
                p.lines.back() += c;
                p.colours.back().push_back(current);
            }
        }
    }
    p.ok = !xml.hasError();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return p;
}

} // namespace

TEST(DesignHtmlTest, ThePageHoldsViewsLinesWithEachBlocksColour)
{
    ImportColours colours;
    colours.table = {{QStringLiteral("■"), 0x000000FF}, {QStringLiteral("<"), 0x00FF0000},
                     {QStringLiteral("&"), 0x00FF0000}, {QStringLiteral("あ"), 0x0000FF00}};
    const TextImport r = ImportText(QStringLiteral("■■  <&あ\n 　 \"ｱ\n\n■あ■"), colours);
    ASSERT_TRUE(r.accepted());
    Design d = r.design;
    d.at(2, 0).colour = d.at(3, 0).colour = 0x00123456; // a run of one character among its likes

    const Parsed p = Parse(DesignHtml(d, QStringLiteral("cat & <dog>")));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.title, QStringLiteral("cat & <dog>"));
    EXPECT_TRUE(p.style.contains(QStringLiteral("\"IPAGothic\""))) << p.style.toStdString();
    EXPECT_TRUE(p.style.contains(QStringLiteral("monospace")));

    QStringList view = DesignText(d).split(QStringLiteral("\r\n"));
    view.removeLast();
    ASSERT_EQ(p.lines, view);
    for (int row = 0; row < d.YSize; ++row) {
        SCOPED_TRACE(row);
        // Each character's colour is its block's; a full-width character stands for two blocks.
        std::vector<Colour> blocks;
        for (int c = 0; c < d.XSize; ++c) {
            blocks.push_back(d.at(c, row).colour);
            if (d.at(c, row).kind == BLOCK_FULL)
                ++c;
        }
        EXPECT_EQ(p.colours[size_t(row)], blocks);
        // One span per run: neighbours differ.
        const std::vector<int> &runs = p.runs[size_t(row)];
        for (size_t k = 1; k < runs.size(); ++k)
            EXPECT_NE(runs[k], runs[k - 1]);
    }
    EXPECT_EQ(p.runs[0].size(), 5u); // ■, ■ in a colour of its own, the spaces, <&, あ
}
