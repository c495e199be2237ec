#include "model/LineBytes.h"

#include "model/Cp932.h"

namespace tess {

int CellBytes(QStringView line, qsizetype i)
{
    const QChar c = line[i];
    if (c.isLowSurrogate() && i > 0 && line[i - 1].isHighSurrogate())
        return 0;
    const int n = cp932::UnitByteLength(c.unicode());
    return n ? n : 2;
}

int LineBytes(QStringView line)
{
    int n = 0;
    for (qsizetype i = 0; i < line.size(); ++i)
        n += CellBytes(line, i);
    return n;
}

namespace {

qsizetype CharLength(QStringView s, qsizetype i)
{
    return i + 1 < s.size() && s[i].isHighSurrogate() && s[i + 1].isLowSurrogate() ? 2 : 1;
}

// Overwrites line from index `from` with run (no line end). prefix goes first; `spare`
// bytes of room were already taken before `from` that nothing has filled yet. The caret
// goes after the run, before any space left over as room.
OverwriteLineEdit OverwriteRun(QStringView line, qsizetype from, QString prefix, int spare, QStringView run,
                               int &caret)
{
    qsizetype i = from;
    QString out = std::move(prefix);
    for (qsizetype k = 0; k < run.size();) {
        const qsizetype len = CharLength(run, k);
        int need = CellBytes(run, k);
        const int fromSpare = qMin(need, spare);
        spare -= fromSpare;
        need -= fromSpare;
        while (need > 0 && i < line.size()) {
            need -= CellBytes(line, i) + (CharLength(line, i) == 2 ? CellBytes(line, i + 1) : 0);
            i += CharLength(line, i);
        }
        if (need < 0)
            spare += -need;
        out += run.mid(k, len);
        k += len;
    }
    OverwriteLineEdit e;
    e.from = int(from);
    e.to = int(i);
    caret = int(from + out.size());
    e.text = out + QString(spare, u' ');
    return e;
}

} // namespace

OverwriteEdit Overwrite(const QStringList &lines, int pos, const QString &typed)
{
    OverwriteEdit edit;
    const QStringList runs = typed.split(u'\n');
    const int column = BytesBefore(lines.front(), pos);
    for (qsizetype r = 0; r < runs.size(); ++r) {
        edit.caretLine = int(r);
        if (r >= lines.size()) {
            edit.appended += u'\n' + QString(column, u' ') + runs[r];
            edit.caretPos = column + int(runs[r].size());
            continue;
        }
        const QStringView line = lines[r];
        if (r == 0) {
            edit.lines.push_back(OverwriteRun(line, pos, QString(), 0, runs[r], edit.caretPos));
            continue;
        }
        // Find the byte column in this line.
        int bytes = 0;
        qsizetype i = 0;
        while (i < line.size() && bytes + CellBytes(line, i) <= column) {
            bytes += CellBytes(line, i);
            i += CharLength(line, i);
        }
        if (i < line.size() && bytes < column) {
            // The column splits a full-width character: its first half stays as a space,
            // its second half is room for the run.
            OverwriteLineEdit e = OverwriteRun(line, i + CharLength(line, i), QStringLiteral(" "), 1, runs[r],
                                               edit.caretPos);
            edit.caretPos -= int(e.from - i);
            e.from = int(i);
            edit.lines.push_back(std::move(e));
        } else {
            edit.lines.push_back(OverwriteRun(line, i, QString(column - bytes, u' '), 0, runs[r], edit.caretPos));
        }
    }
    return edit;
}

} // namespace tess
