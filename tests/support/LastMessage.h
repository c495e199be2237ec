#pragma once
// Reading the last message box in a test: when no box was shown, the test fails at the caller's
// line and goes on with an empty box instead of crashing on a null pointer.
#include "tests/support/RecordingHelp.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace tess {

inline const ScriptedMessages::Shown &LastMessage(const ScriptedMessages &messages,
                                                  const char *file = __builtin_FILE(),
                                                  int line = __builtin_LINE())
{
    if (const auto *m = messages.last())
        return *m;
    ADD_FAILURE_AT(file, line) << "no message box was shown";
    static const ScriptedMessages::Shown none{MessageIcon::Information, QString(), QString()};
    return none;
}

} // namespace tess
