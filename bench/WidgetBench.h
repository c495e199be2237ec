#pragma once
// The main() of the benchmarks that make windows: offscreen, with the designed fonts.
#include "tests/support/RecordingHelp.h"
#include "tests/support/ScriptedMessages.h"
#include "windows/common/Fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace tess {

// What must go before the application does (fixtures holding windows), in reverse order.
inline std::vector<std::function<void()>> &BeforeApplicationEnds()
{
    static std::vector<std::function<void()>> cleanups;
    return cleanups;
}

// A fixture shared by several benchmarks, made on first use and destroyed while the
// application still exists.
template <class T> T &SharedFixture()
{
    static T *fixture = nullptr;
    if (!fixture) {
        fixture = new T;
        BeforeApplicationEnds().push_back([] {
            delete fixture;
            fixture = nullptr;
        });
    }
    return *fixture;
}

// keepChosenPlatform leaves a QT_QPA_PLATFORM set by the caller (a real display) alone.
inline int RunWidgetBenchmarks(int argc, char **argv, bool keepChosenPlatform = false)
{
    if (!keepChosenPlatform || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto &cleanups = BeforeApplicationEnds();
    for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it)
        (*it)();
    cleanups.clear();
    return 0;
}

} // namespace tess
