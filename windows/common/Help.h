#pragma once
// Help requests. The program names the help document, the window asking and a command;
// the help viewer window does the rest.
class QWidget;

namespace tess {

enum class HelpCommand { Context = 1, Quit = 2, Contents = 3, HelpOnHelp = 4, Keyword = 0x105 };

// Help context numbers.
namespace help {
constexpr int Designs = 3000;
constexpr int CharacterTable = 5000;
constexpr int LineTable = 6000;
constexpr int Transmission = 7000;
constexpr int Parts = 8000;
constexpr int Viewer = 10000;
constexpr int TransmissionHelpButton = 31000;
constexpr int ViewerHelpButton = 34000;
// Topics with a name, found by these numbers too (their data-context).
constexpr int Exchange = 40000;
constexpr int Picture = 41000;
constexpr int Recovery = 42000;
} // namespace help

class Help {
public:
    virtual ~Help() = default;
    virtual void request(QWidget *owner, HelpCommand command, int context = 0) = 0;
};

} // namespace tess
