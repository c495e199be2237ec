#include "storage/ProfileFile.h"

#include "model/Cp932.h"
#include "storage/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace tess {
namespace {

// Settings files are plain ASCII, which CP932 maps to the same code points; only text
// with other bytes needs the codec.
QString decode(const char *p, qsizetype n)
{
    if (std::all_of(p, p + n, [](char c) { return quint8(c) < 0x80; }))
        return QString::fromLatin1(p, n);
    return cp932::Decode(QByteArray(p, n));
}

struct Line {
    QByteArray text; // without its line end
    QByteArray end;  // "\r\n", "\n" or empty for a last line without one
    QString decoded;
};

std::vector<Line> splitLines(const QByteArray &bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', start);
        if (nl < 0) {
            lines.push_back({bytes.mid(start), {}, {}});
            break;
        }
        qsizetype stop = nl;
        QByteArray end = "\n";
        if (stop > start && bytes[stop - 1] == '\r') {
            --stop;
            end = "\r\n";
        }
        lines.push_back({bytes.mid(start, stop - start), end, {}});
        start = nl + 1;
    }
    for (Line &l : lines)
        l.decoded = decode(l.text.constData(), l.text.size());
    return lines;
}

bool blank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && blank(s[a]))
        ++a;
    while (b > a && (blank(s[b - 1]) || s[b - 1] == u'\r'))
        --b;
    return s.mid(a, b - a);
}

// True for a section header, whose name it gives.
bool sectionLine(QStringView line, QStringView *name)
{
    const QStringView t = trimBlanks(line);
    if (!t.startsWith(u'['))
        return false;
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return false;
    *name = trimBlanks(t.mid(1, close - 1));
    return true;
}

bool keyLine(QStringView line, QStringView *name, QStringView *value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *name = trimBlanks(line.left(eq));
    *value = trimBlanks(line.mid(eq + 1));
    return true;
}

// Nothing outside the BMP is in CP932, and a lone surrogate is no character at all; the
// codec must not get the chance to write either as '?'.
bool hasSurrogate(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); });
}

// A line break in a name or value would store other lines than the one asked for.
bool notOneLine(const QString &s) { return s.contains(u'\r') || s.contains(u'\n'); }

bool storable(const QString &s, QByteArray &bytes)
{
    return !hasSurrogate(s) && !notOneLine(s) && cp932::Encode(s, bytes);
}

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

ProfileSnapshot::ProfileSnapshot(const QString &file)
{
    const FileBytes read = ReadRegularFile(file, kLargestProfileFile);
    status_ = read.status;
    // One conversion for the whole file: a line end is never part of a two-byte character,
    // so the lines are the same as when each is decoded alone.
    if (read.ok())
        text_ = decode(read.bytes.constData(), read.bytes.size());
}

QString ProfileRead(const QString &file, const QString &section, const QString &key, const QString &def,
                    int capacity)
{
    return ProfileSnapshot(file).read(section, key, def, capacity);
}

QString ProfileSnapshot::read(const QString &section, const QString &key, const QString &def, int capacity) const
{
    QString result = def;
    if (status_ == ReadStatus::Ok) {
        const QStringView all(text_);
        bool inSection = false;
        for (qsizetype start = 0; start < all.size();) {
            qsizetype nl = all.indexOf(u'\n', start);
            if (nl < 0)
                nl = all.size();
            const QStringView line = all.mid(start, nl - start);
            start = nl + 1;
            QStringView name, value;
            if (sectionLine(line, &name)) {
                if (inSection)
                    break;
                inSection = sameName(name, section);
                continue;
            }
            if (inSection && keyLine(line, &name, &value) && sameName(name, key)) {
                result = value.toString();
                break;
            }
        }
    }
    return cp932::TruncateBytes(result, qMax(0, capacity - 1));
}

namespace {

// One write applied to the lines held in memory; the rules of ProfileWrite.
void applyWrite(std::vector<Line> &lines, const QString &section, const QByteArray &sectionBytes,
                const QString &key, const QByteArray &newLine, const QString &newText)
{
    // Find the section, the key inside it, and the last non-blank line of the section.
    qsizetype sectionAt = -1, keyAt = -1, lastContent = -1;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        const QStringView text = lines[size_t(i)].decoded;
        QStringView sec, value;
        if (sectionLine(text, &sec)) {
            if (sectionAt >= 0)
                break;
            if (sameName(sec, section)) {
                sectionAt = i;
                lastContent = i;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        if (!trimBlanks(text).isEmpty())
            lastContent = i;
        QStringView name;
        if (keyLine(text, &name, &value) && sameName(name, key)) {
            keyAt = i;
            break;
        }
    }

    const QByteArray crlf = "\r\n";
    if (keyAt >= 0) {
        lines[size_t(keyAt)].text = newLine;
        lines[size_t(keyAt)].decoded = newText;
        return;
    }
    const size_t insertAt = sectionAt >= 0 ? size_t(lastContent + 1) : lines.size();
    // A line without its line end can only be the last one; what follows it must start
    // on a line of its own.
    if (insertAt > 0 && lines[insertAt - 1].end.isEmpty())
        lines[insertAt - 1].end = crlf;
    if (sectionAt >= 0) {
        lines.insert(lines.begin() + qsizetype(insertAt), Line{newLine, crlf, newText});
    } else {
        lines.push_back(Line{'[' + sectionBytes + ']', crlf, u'[' + section + u']'});
        lines.push_back(Line{newLine, crlf, newText});
    }
}

} // namespace

bool ProfileWriteKeys(const QString &file, const QString &section, const ProfileEntries &entries,
                      ProfileWriteTrace *trace)
{
    ProfileWriteTrace ignored;
    ProfileWriteTrace &t = trace ? *trace : ignored;
    t = {};
    QByteArray sectionBytes;
    if (!storable(section, sectionBytes))
        return false;
    std::vector<QByteArray> newLines;
    newLines.reserve(entries.size());
    for (const auto &[key, value] : entries) {
        QByteArray keyBytes, valueBytes;
        if (!storable(key, keyBytes) || !storable(value, valueBytes))
            return false;
        newLines.push_back(keyBytes + '=' + valueBytes);
    }

    // The name is held from the read to the rename: a second copy writing another key at the
    // same moment waits, instead of writing a file without this one's key.
    TemporaryFile tmp(file);
    if (!tmp.create())
        return false;
    // Other lines are kept only from a regular file read whole: a file that is there but
    // cannot be read must not be replaced by the new keys alone, and a link's target is
    // never copied into a file of ours.
    FileBytes read = ReadRegularFile(file, kLargestProfileFile, Links::Refuse);
    if (read.status != ReadStatus::Ok && read.status != ReadStatus::Missing)
        return false;
    t.existed = read.ok();
    const QByteArray &bytes = read.bytes;
    std::vector<Line> lines = splitLines(bytes);
    for (size_t i = 0; i < entries.size(); ++i)
        applyWrite(lines, section, sectionBytes, entries[i].first, newLines[i],
                   entries[i].first + u'=' + entries[i].second);

    QByteArray out;
    out.reserve(bytes.size() + 64);
    for (const Line &l : lines)
        out += l.text + l.end;
    const bool ok = tmp.append(out) && tmp.flush() && tmp.commit();
    t.replaced = tmp.replaced();
    if (t.existed)
        t.before = std::move(read.bytes);
    if (ok)
        RemoveStaleTemporaries(file);
    return ok;
}

bool ProfileWrite(const QString &file, const QString &section, const QString &key, const QString &value)
{
    return ProfileWriteKeys(file, section, {{key, value}});
}

} // namespace tess
