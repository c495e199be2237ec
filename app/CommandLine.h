#pragma once
// The few arguments the program takes, answered before any window system or file is touched.
#include <cstdio>
#include <string>
#include <vector>

namespace tess {

// Returns the exit status when the arguments end the program (0 for --help and --version,
// 2 for an option it does not know), or -1 to start. Every argument that is not an option
// (and every one after "--") is a file to import, added to files in order.
int HandleCommandLine(int argc, char **argv, std::FILE *out, std::FILE *err, std::vector<std::string> &files);

} // namespace tess
