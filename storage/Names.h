#pragma once
// Names that users type for files, tables, parts and groups.
#include <QString>

#include "model/Cp932.h"

#include <optional>

namespace tess {

// LeavesFolder also stands for a control character (a line break, a tab): such a name is
// refused with the same message.
enum class NameProblem { None, LeavesFolder, Unencodable };

struct NameCheck {
    NameProblem problem = NameProblem::None;
    cp932::Unencodable bad; // the character, for NameProblem::Unencodable
    bool ok() const { return problem == NameProblem::None; }
};

// A name may never leave its folder: no '/', no NUL, not "." or "..", and it may not begin
// with '.', the mark of our temporary files (a hidden file is no file to show). It must also be
// writable in CP932 and on one line, since the name ends up in profile files and lists:
// no control characters.
// An empty name passes here; every caller has its own message for it.
NameCheck CheckName(const QString &name);

} // namespace tess
