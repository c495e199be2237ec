#pragma once
// Stand-ins for the hooks a test has not wired: calling an unwired hook is a fault in a debug
// build, and most tests need only a few of them to do something.
#include "windows/common/Session.h"

#include <QStringList>

#include <type_traits>

namespace tess {

// Every hook still empty does nothing but add its name to calls (when given) and returns
// its result type's default.
inline void StubUnwiredHooks(Hooks &hooks, QStringList *calls = nullptr)
{
    hooks.forEach([calls](const char *name, auto &hook) {
        if (hook)
            return;
        using R = typename std::decay_t<decltype(hook)>::result_type;
        hook = [calls, name](auto &&...) -> R {
            if (calls)
                *calls << QString::fromLatin1(name);
            return R();
        };
    });
}

} // namespace tess
