// Build-time tool: decodes PNG files once and writes their pixels as a C++ source, so that
// the program shows those pictures without decoding anything at start-up.
//   embed_pixels OUT.cpp NAME=FILE.png ...
// Opaque pictures become RGB32, the others premultiplied ARGB32: the formats the raster
// painter draws without converting.
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <cstring>

// Gathers the whole source in memory, in two strings: the pixel arrays, and a table whose rows
// point at them. The file is opened only after each picture has decoded, so a bad argument or PNG
// leaves an existing output untouched. Exit code 2 means wrong arguments, 1 a failed read or
// write.
int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed_pixels OUT.cpp NAME=FILE.png ...\n");
        return 2;
    }
    QByteArray out = "// Written by embed_pixels at build time from the PNG files in assets/.\n"
                     "#include \"app/Artwork.h\"\n\nnamespace tess {\nnamespace {\n";
    // Kept apart until the end because the arrays must be declared before the table that refers to
    // them.
    QByteArray table = "} // namespace\n\nconst EmbeddedPixels kEmbeddedPixels[] = {\n";
    for (int i = 2; i < argc; ++i) {
        const char *eq = std::strchr(argv[i], '=');
        if (!eq) {
            std::fprintf(stderr, "embed_pixels: %s is not NAME=FILE\n", argv[i]);
            return 2;
        }
        // Splits at the first '=', so the file path may contain further ones but NAME cannot.
        const QByteArray name(argv[i], int(eq - argv[i]));
        QImageReader reader(QString::fromLocal8Bit(eq + 1), "png");
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "embed_pixels: cannot read %s: %s\n", eq + 1, qPrintable(reader.errorString()));
            return 1;
        }
        // hasAlphaChannel looks at the pixel format, not the pixels: a fully opaque PNG stored
        // with alpha still becomes ARGB32.
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        // Numbered by position, so NAME need not be a C++ identifier: argv[2] gives pixels0.
        const QByteArray id = "pixels" + QByteArray::number(i - 2);
        out += "alignas(16) const char " + id + "[] =\n";
        const uchar *bits = image.constBits();
        const qsizetype size = image.sizeInBytes();
        char esc[8];
        for (qsizetype k = 0; k < size; k += 64) {
            out += "    \"";
            for (qsizetype j = k; j < qMin(size, k + 64); ++j) {
                // Always three octal digits, so a following escape or digit cannot run into this
                // one: byte 10 becomes \012.
                std::snprintf(esc, sizeof esc, "\\%03o", unsigned(bits[j]));
                out += esc;
            }
            out += "\"\n";
        }
        out += "    ;\n";
        table += "    {\"" + name + "\", reinterpret_cast<const uchar *>(" + id + "), " +
                 QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) + ", " +
                 QByteArray::number(image.bytesPerLine()) + ", QImage::" +
                 (image.format() == QImage::Format_RGB32 ? "Format_RGB32" : "Format_ARGB32_Premultiplied") +
                 "},\n";
    }
    out += table + "};\nconst int kEmbeddedPixelsCount = " + QByteArray::number(argc - 2) + ";\n\n} // namespace tess\n";
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size()) {
        std::fprintf(stderr, "embed_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
