#include "storage/ProfileFile.h"

#include "model/Cp932.h"
#include "storage/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace tess {
namespace {

struct Line {
    QByteArray text; // without its line end
    QByteArray end;  // "\r\n", "\n" or empty for a last line without one
};

std::vector<Line> splitLines(const QByteArray &bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', start);
        if (nl < 0) {
            lines.push_back({bytes.mid(start), {}});
            break;
        }
        qsizetype stop = nl;
        QByteArray end = "\n";
        if (stop > start && bytes[stop - 1] == '\r') {
            --stop;
            end = "\r\n";
        }
        lines.push_back({bytes.mid(start, stop - start), end});
        start = nl + 1;
    }
    return lines;
}

QString trimBlanks(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && (s[a] == u' ' || s[a] == u'\t'))
        ++a;
    while (b > a && (s[b - 1] == u' ' || s[b - 1] == u'\t' || s[b - 1] == u'\r'))
        --b;
    return s.mid(a, b - a);
}

// A section header gives its name; anything else gives a null string.
QString sectionName(const QString &line)
{
    const QString t = trimBlanks(line);
    if (!t.startsWith(u'['))
        return {};
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return {};
    QString name = trimBlanks(t.mid(1, close - 1));
    if (name.isNull())
        name = QStringLiteral("");
    return name;
}

bool keyLine(const QString &line, QString *name, QString *value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *name = trimBlanks(line.left(eq));
    if (value)
        *value = trimBlanks(line.mid(eq + 1));
    return true;
}

// Nothing outside the BMP is in CP932, and a lone surrogate is no character at all; the
// codec must not get the chance to write either as '?'.
bool hasSurrogate(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); });
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QByteArray readAll(const QString &file, bool *exists)
{
    QFile f(file);
    *exists = f.open(QIODevice::ReadOnly);
    return *exists ? f.readAll() : QByteArray();
}

} // namespace

QString ProfileRead(const QString &file, const QString &section, const QString &key, const QString &def,
                    int capacity)
{
    bool exists = false;
    const QByteArray bytes = readAll(file, &exists);
    QString result = def;
    if (exists) {
        bool inSection = false;
        for (const Line &l : splitLines(bytes)) {
            const QString text = cp932::Decode(l.text);
            const QString sec = sectionName(text);
            if (!sec.isNull()) {
                if (inSection)
                    break;
                inSection = sameName(sec, section);
                continue;
            }
            QString name, value;
            if (inSection && keyLine(text, &name, &value) && sameName(name, key)) {
                result = value;
                break;
            }
        }
    }
    return cp932::TruncateBytes(result, qMax(0, capacity - 1));
}

namespace {

// One write applied to the lines held in memory; the rules of ProfileWrite.
void applyWrite(std::vector<Line> &lines, const QString &section, const QByteArray &sectionBytes,
                const QString &key, const QByteArray &newLine)
{
    // Find the section, the key inside it, and the last non-blank line of the section.
    qsizetype sectionAt = -1, keyAt = -1, lastContent = -1;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        const QString text = cp932::Decode(lines[size_t(i)].text);
        const QString sec = sectionName(text);
        if (!sec.isNull()) {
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
        QString name;
        if (keyLine(text, &name, nullptr) && sameName(name, key)) {
            keyAt = i;
            break;
        }
    }

    const QByteArray crlf = "\r\n";
    if (keyAt >= 0) {
        lines[size_t(keyAt)].text = newLine;
        return;
    }
    const size_t insertAt = sectionAt >= 0 ? size_t(lastContent + 1) : lines.size();
    // A line without its line end can only be the last one; what follows it must start
    // on a line of its own.
    if (insertAt > 0 && lines[insertAt - 1].end.isEmpty())
        lines[insertAt - 1].end = crlf;
    if (sectionAt >= 0) {
        lines.insert(lines.begin() + qsizetype(insertAt), Line{newLine, crlf});
    } else {
        lines.push_back(Line{'[' + sectionBytes + ']', crlf});
        lines.push_back(Line{newLine, crlf});
    }
}

} // namespace

bool ProfileWriteKeys(const QString &file, const QString &section, const ProfileEntries &entries)
{
    QByteArray sectionBytes;
    if (hasSurrogate(section) || !cp932::Encode(section, sectionBytes))
        return false;
    std::vector<QByteArray> newLines;
    newLines.reserve(entries.size());
    for (const auto &[key, value] : entries) {
        QByteArray keyBytes, valueBytes;
        if (hasSurrogate(key) || hasSurrogate(value) || !cp932::Encode(key, keyBytes) ||
            !cp932::Encode(value, valueBytes))
            return false;
        newLines.push_back(keyBytes + '=' + valueBytes);
    }

    bool exists = false;
    const QByteArray bytes = readAll(file, &exists);
    // A file that is there but cannot be read must not be replaced by the new keys alone.
    if (!exists && QFileInfo::exists(file))
        return false;
    std::vector<Line> lines = splitLines(bytes);
    for (size_t i = 0; i < entries.size(); ++i)
        applyWrite(lines, section, sectionBytes, entries[i].first, newLines[i]);

    QByteArray out;
    out.reserve(bytes.size() + 64);
    for (const Line &l : lines)
        out += l.text + l.end;
    return WriteFileAtomically(file, out);
}

bool ProfileWrite(const QString &file, const QString &section, const QString &key, const QString &value)
{
    return ProfileWriteKeys(file, section, {{key, value}});
}

} // namespace tess
