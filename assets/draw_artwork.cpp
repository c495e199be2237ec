// Draws the program's artwork into PNG files beside this source. The PNGs are committed;
// run this again only to change the pictures:
//   g++ -std=c++17 -fPIC draw_artwork.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_artwork
//   QT_QPA_PLATFORM=offscreen /tmp/draw_artwork assets/
// The motif is the program's own: a mosaic of coloured blocks, each carrying its character.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

struct Cell {
    QChar glyph;
    QColor colour;
};

// The block colours the character table uses look like this: soft, distinct, readable.
const QColor kPalette[] = {
    QColor(0xE8, 0x5D, 0x4A), QColor(0xF2, 0xA1, 0x3B), QColor(0xF4, 0xD3, 0x5E), QColor(0x7C, 0xC0, 0x5A),
    QColor(0x3F, 0xA7, 0x9B), QColor(0x4C, 0x8B, 0xD6), QColor(0x7B, 0x6A, 0xC8), QColor(0xD9, 0x6C, 0xB0),
};
const QString kGlyphs = QStringLiteral("■□◆◇○●△▲※＃＠＊＋＝田回");

QFont gothic(int px, bool bold = false)
{
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QFont serif(int px)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(px);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

// One block: colour, a lighter top edge, a darker bottom edge, the character on it.
void block(QPainter &p, const QRectF &r, const QColor &c, QChar glyph, bool withGlyph = true)
{
    p.fillRect(r, c);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), c.lighter(130));
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), c.darker(125));
    if (withGlyph && r.height() >= 9) {
        p.setPen(QColor(255, 255, 255, 215));
        p.setFont(gothic(int(r.height() * 0.72)));
        p.drawText(r, Qt::AlignCenter, QString(glyph));
    }
}

// A deterministic pseudo-random sequence, so the pictures come out the same every time.
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

quint32 next(quint32 &s)
{
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

void save(const QImage &img, const QString &dir, const char *name)
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    if (!img.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The title word with a soft shadow.
void title(QPainter &p, const QRectF &r, int px, Qt::Alignment align)
{
    p.setFont(serif(px));
    p.setPen(QColor(0, 0, 0, 50));
    p.drawText(r.translated(2, 2), align, QStringLiteral("Tesseram"));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x2B, 0x3A, 0x67));
    g.setColorAt(1, QColor(0x49, 0x6A, 0xB8));
    p.setPen(QPen(QBrush(g), 1));
    p.drawText(r, align, QStringLiteral("Tesseram"));
}

// Start window background, 398 x 258 (its client area at 96 DPI).
QImage startBackground()
{
    QImage img(398, 258, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A band of blocks across the top that thins out to the right, like a picture being drawn.
    quint32 seed = 7;
    const int bw = 10, bh = 20;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 40; ++col) {
            const quint32 r = next(seed);
            const int keep = 100 - col * 2 - row * 18;
            if (int(r % 100) >= keep)
                continue;
            const QColor c = kPalette[(col / 3 + row * 2 + (r >> 4) % 2) % 8];
            block(p, QRectF(col * bw, row * bh, bw, bh), c, kGlyphs[int((r >> 8) % kGlyphs.size())], false);
        }
    }
    // The grey grid the canvas draws, faintly over the whole band.
    p.setPen(QColor(0, 0, 0, 25));
    for (int x = 0; x <= 398; x += bw)
        p.drawLine(x, 0, x, 60);
    for (int y = 0; y <= 60; y += bh)
        p.drawLine(0, y, 398, y);

    title(p, QRectF(18, 62, 370, 56), 46, Qt::AlignLeft | Qt::AlignVCenter);
    p.setFont(gothic(12));
    p.setPen(QColor(0x55, 0x5B, 0x6E));
    p.drawText(QRectF(22, 116, 360, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("文字で描くモザイク　text-character mosaics"));

    // A hint beside the start picture, and a thin rule that frames the lower part.
    p.setPen(QColor(0x88, 0x8E, 0xA0));
    p.setFont(gothic(11));
    p.drawText(QRectF(184, 160, 130, 16), Qt::AlignLeft, QStringLiteral("◀ クリックして開始"));
    p.drawText(QRectF(184, 176, 130, 16), Qt::AlignLeft, QStringLiteral("  click to draw"));
    p.setPen(QColor(0xD8, 0xDC, 0xE6));
    p.drawLine(18, 138, 380, 138);
    return img;
}

// The start picture on the start window, 128 x 104: a little house drawn in blocks.
QImage startPicture()
{
    const char *rows[] = {
        "............",
        ".....rr.....",
        "....rrrr....",
        "...rrrrrr...",
        "..rrrrrrrr..",
        "...wwwwww...",
        "...wbbwdw...",
        "...wbbwdw...",
        "ggggggggggg.",
    };
    QImage img(128, 104, QImage::Format_RGB32);
    img.fill(QColor(0xEE, 0xF4, 0xFB));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int bw = 10, bh = 11, ox = 4, oy = 2;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 12; ++c) {
            const char k = rows[r][c];
            QColor col;
            QChar g;
            switch (k) {
            case 'r': col = kPalette[0]; g = u'▲'; break;
            case 'w': col = kPalette[2]; g = u'田'; break;
            case 'b': col = kPalette[5]; g = u'□'; break;
            case 'd': col = kPalette[1]; g = u'■'; break;
            case 'g': col = kPalette[3]; g = u'＊'; break;
            default: continue;
            }
            block(p, QRectF(ox + c * bw, oy + r * bh, bw, bh), col, g);
        }
    }
    // The sun, and the grid over everything.
    block(p, QRectF(ox + 10 * bw, oy + bh, bw, bh), kPalette[1], u'●');
    p.setPen(QColor(0x9A, 0xA4, 0xB5));
    for (int x = 0; x <= 12; ++x)
        p.drawLine(ox + x * bw, oy, ox + x * bw, oy + 9 * bh);
    for (int y = 0; y <= 9; ++y)
        p.drawLine(ox, oy + y * bh, ox + 12 * bw, oy + y * bh);
    p.setPen(QColor(0x4C, 0x5A, 0x78));
    p.drawRect(0, 0, 127, 103);
    return img;
}

// The program icon: four by four blocks, a "T" picked out in the middle. Block edges fall on
// whole pixels at every size, and nothing is painted outside the frame, so the small sizes
// stay crisp and the corners stay transparent.
QImage icon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double line = qMax(1.0, std::round(size / 32.0));
    const double radius = size < 24 ? size * 0.18 : size * 0.14;
    const QRectF frame(line / 2, line / 2, size - line, size - line);
    QPainterPath clip;
    clip.addRoundedRect(frame, radius, radius);
    p.setClipPath(clip);
    auto edge = [size](int i) { return std::round(i * size / 4.0); };
    const char *t[] = {"TTTT", ".TT.", ".TT.", ".TT."};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool on = t[r][c] == 'T';
            const QColor col = on ? kPalette[(r + c) % 3] : kPalette[4 + (r * 4 + c) % 3].lighter(150);
            const QRectF cell(QPointF(edge(c), edge(r)), QPointF(edge(c + 1), edge(r + 1)));
            if (size < 32) // too small for edges and characters: plain colour
                p.fillRect(cell, col);
            else
                block(p, cell, col, on ? u'■' : u'・', on);
        }
    p.setClipping(false);
    p.setPen(QPen(QColor(0x2B, 0x3A, 0x67), line));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, radius, radius);
    return img;
}

// The same icon as a scalable picture for the desktop. The character on a block is drawn as
// a square, so that the picture does not depend on the fonts of the machine showing it.
QByteArray iconSvg()
{
    const int size = 256;
    const double b = size / 4.0, radius = size * 0.14;
    const char *t[] = {"TTTT", ".TT.", ".TT.", ".TT."};
    auto hex = [](const QColor &c) { return c.name().toLatin1(); };
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    svg += "<defs><clipPath id=\"r\"><rect width=\"256\" height=\"256\" rx=\"" + QByteArray::number(radius) +
           "\"/></clipPath></defs>\n<g clip-path=\"url(#r)\">\n";
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool on = t[r][c] == 'T';
            const QColor col = on ? kPalette[(r + c) % 3] : kPalette[4 + (r * 4 + c) % 3].lighter(150);
            const QByteArray x = QByteArray::number(c * b), y = QByteArray::number(r * b), w = QByteArray::number(b);
            svg += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"" + w + "\" fill=\"" +
                   hex(col) + "\"/>\n";
            svg += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"2\" fill=\"" +
                   hex(col.lighter(130)) + "\"/>\n";
            svg += "<rect x=\"" + x + "\" y=\"" + QByteArray::number((r + 1) * b - 2) + "\" width=\"" + w +
                   "\" height=\"2\" fill=\"" + hex(col.darker(125)) + "\"/>\n";
            if (on) {
                const double m = b * 0.22;
                svg += "<rect x=\"" + QByteArray::number(c * b + m) + "\" y=\"" + QByteArray::number(r * b + m) +
                       "\" width=\"" + QByteArray::number(b - 2 * m) + "\" height=\"" +
                       QByteArray::number(b - 2 * m) + "\" fill=\"#ffffff\" fill-opacity=\"0.84\"/>\n";
            }
        }
    svg += "</g>\n<rect x=\"4\" y=\"4\" width=\"248\" height=\"248\" rx=\"" + QByteArray::number(radius - 4) +
           "\" fill=\"none\" stroke=\"#2b3a67\" stroke-width=\"8\"/>\n</svg>\n";
    return svg;
}

// The custom pointer over the start picture: a pen nib over a block; hot spot at (2, 2).
QImage pointer()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    block(p, QRectF(14, 14, 14, 16), kPalette[5], u'■', false);
    block(p, QRectF(18, 10, 10, 8), kPalette[1], u'■', false);
    QPainterPath pen;
    pen.moveTo(2, 2);
    pen.lineTo(9, 5);
    pen.lineTo(21, 17);
    pen.lineTo(17, 21);
    pen.lineTo(5, 9);
    pen.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(0xF4, 0xD3, 0x5E));
    p.drawPath(pen);
    p.setBrush(Qt::black);
    QPainterPath tip;
    tip.moveTo(2, 2);
    tip.lineTo(6, 3.5);
    tip.lineTo(3.5, 6);
    tip.closeSubpath();
    p.drawPath(tip);
    return img;
}

// The title strip of the version window, 288 x 38.
QImage versionTitle()
{
    QImage img(288, 38, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < 8; ++i)
        block(p, QRectF(i * 9, 4 + (i % 2) * 15, 9, 15), kPalette[i], u'■', false);
    title(p, QRectF(82, 0, 206, 38), 32, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    save(startBackground(), dir, "start-background.png");
    save(startPicture(), dir, "start-picture.png");
    for (const int size : kIconSizes)
        save(icon(size), dir, QStringLiteral("icon-%1.png").arg(size).toLatin1().constData());
    QFile svg(dir + QStringLiteral("/icon.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(iconSvg()) < 0)
        std::fprintf(stderr, "cannot write icon.svg\n");
    save(pointer(), dir, "pointer.png");
    save(versionTitle(), dir, "version-title.png");
    return 0;
}
