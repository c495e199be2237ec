#pragma once
// The main() of the benchmarks that make windows: offscreen, with the designed fonts.
#include "tests/support/RecordingHelp.h"
#include "tests/support/ScriptedMessages.h"
#include "windows/common/Fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace tess {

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
    return 0;
}

} // namespace tess
