#pragma once
// The few arguments the program takes, answered before any window system or file is touched.
#include <cstdio>

namespace tess {

// Returns the exit status when the arguments end the program (0 for --help and --version,
// 2 for anything else it does not know), or -1 to start as usual (no arguments).
int HandleCommandLine(int argc, char **argv, std::FILE *out, std::FILE *err);

} // namespace tess
