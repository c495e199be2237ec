/*
 * Turns the program's arguments into either an exit status or a list of files to import. A lone
 * help or version option is answered on the output stream first. Anything else goes through one
 * loop, which gathers file names in a list of its own and notes misplaced known options. The
 * caller's list is touched only after every argument has passed, so a refusal leaves it as it was.
 */
#include "app/CommandLine.h"

#include <cstring>


namespace tess {
namespace {

const char kUsage[] = "Usage: tesseram [--help | --version | [--] FILE...]\n"
                      "Draw pictures made of text characters (Shift_JIS).\n"
                      "\n"
                      "With no argument Tesseram opens its start window. Each FILE is imported as\n"
                      "a Design into the design window, asking first when it would replace unsaved\n"
                      "work: a text picture as Import Text as Design reads it, a picture (PNG, JPEG,\n"
                      "GIF, BMP, WebP, TIFF or another format Qt reads) through the dialog of Import\n"
                      "Picture as Design. What a file holds decides, not its name; a file that is\n"
                      "neither is refused with a message that names it. While Tesseram runs with\n"
                      "the same settings file, a second start hands its files to the running copy,\n"
                      "brings its window forward and ends.\n"
                      "  --help     show this text and exit\n"
                      "  --version  show the version and exit\n"
                      "  --         every argument after it is a FILE\n"
                      "\n"
                      "A copy that lives in a folder of its own keeps its settings (TESSERAM.INI)\n"
                      "and data folders beside the program. An installed copy keeps them in\n"
                      "$XDG_CONFIG_HOME/tesseram and $XDG_DATA_HOME/tesseram\n"
                      "(by default ~/.config/tesseram and ~/.local/share/tesseram).\n";

} // namespace

int HandleCommandLine(int argc, char **argv, std::FILE *out, std::FILE *err, std::vector<std::string> &files)
{
    // Covers an argc of 0 too, so argv[1] below is read only when it exists.
    if (argc <= 1)
        return -1;
    const auto is = [](const char *arg, const char *option) { return std::strcmp(arg, option) == 0; };
    const char *arg = argv[1];
    if (argc == 2 && (is(arg, "--help") || is(arg, "-h"))) {
        std::fputs(kUsage, out);
        return 0;
    }
    if (argc == 2 && is(arg, "--version")) {
        std::fputs("tesseram " TESSERAM_VERSION "\n", out);
        return 0;
    }
    const auto refuse = [err](const char *a) {
        std::fprintf(err, "tesseram: unexpected argument '%s'\nTry 'tesseram --help'.\n", a);
        return 2;
    };
    bool options = true;
    // Holds the first two seen, for the message. With "a.txt --help" only known[0] is set and
    // --help is named; with "--help --version" the second, --version, is named.
    const char *known[2] = {nullptr, nullptr}; // --help and --version stand alone
    std::vector<std::string> named;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        // Tested only while options are still read, so a second "--" counts as a file name.
        if (options && is(a, "--")) {
            options = false;
        } else if (options && (is(a, "--help") || is(a, "-h") || is(a, "--version"))) {
            if (!known[0])
                known[0] = a;
            else if (!known[1])
                known[1] = a;
        } else if (options && a[0] == '-' && a[1] != '\0') {
            // An unknown option is refused on the spot, ahead of any known one noted earlier:
            // "--help --foo" names --foo.
            return refuse(a); // "-" alone is a file name as any other
        } else {
            named.emplace_back(a);
        }
    }
    // The second of two that we know, or the one that came with files.
    if (known[0])
        return refuse(known[1] ? known[1] : known[0]);
    files.insert(files.end(), named.begin(), named.end());
    return -1;
}

} // namespace tess
