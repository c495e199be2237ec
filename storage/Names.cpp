#include "storage/Names.h"

namespace tess {

NameCheck CheckName(const QString &name)
{
    NameCheck r;
    if (name.contains(u'/') || name.contains(QChar(0)) || name == QStringLiteral(".") || name == QStringLiteral("..")) {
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
