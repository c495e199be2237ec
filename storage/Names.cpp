#include "storage/Names.h"

#include <algorithm>

namespace tess {

namespace {

// A name ends up as a value of a profile file line (a design's CharFile, the group index),
// which a line break would cut in two and whose ends lose their blanks.
bool hasControl(const QString &name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

} // namespace

NameCheck CheckName(const QString &name)
{
    NameCheck r;
    // A leading '.' also covers "." and "..", and keeps every name clear of our hidden
    // temporary files.
    if (name.contains(u'/') || hasControl(name) || name.startsWith(u'.')) {
        r.problem = NameProblem::LeavesFolder;
        return r;
    }
    if (auto bad = cp932::FindUnencodable(name)) {
        r.problem = NameProblem::Unencodable;
        r.bad = *bad;
    }
    return r;
}

} // namespace tess
