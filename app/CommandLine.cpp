#include "app/CommandLine.h"

#include <cstring>


namespace tess {
namespace {

const char kUsage[] = "Usage: tesseram [--help | --version]\n"
                      "Draw pictures made of text characters (Shift_JIS).\n"
                      "\n"
                      "With no argument Tesseram opens its start window.\n"
                      "  --help     show this text and exit\n"
                      "  --version  show the version and exit\n"
                      "\n"
                      "A copy that lives in a folder of its own keeps its settings (TESSERAM.INI)\n"
                      "and data folders beside the program. An installed copy keeps them in\n"
                      "$XDG_CONFIG_HOME/tesseram and $XDG_DATA_HOME/tesseram\n"
                      "(by default ~/.config/tesseram and ~/.local/share/tesseram).\n";

} // namespace

int HandleCommandLine(int argc, char **argv, std::FILE *out, std::FILE *err)
{
    if (argc <= 1)
        return -1;
    const char *arg = argv[1];
    if (argc == 2 && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
        std::fputs(kUsage, out);
        return 0;
    }
    if (argc == 2 && std::strcmp(arg, "--version") == 0) {
        std::fputs("tesseram " TESSERAM_VERSION "\n", out);
        return 0;
    }
    // The first argument we do not know, or the second of two that we do.
    const char *unexpected = argv[argc == 2 ? 1 : 2];
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") != 0 && std::strcmp(argv[i], "-h") != 0 &&
            std::strcmp(argv[i], "--version") != 0) {
            unexpected = argv[i];
            break;
        }
    }
    std::fprintf(err, "tesseram: unexpected argument '%s'\nTry 'tesseram --help'.\n", unexpected);
    return 2;
}

} // namespace tess
