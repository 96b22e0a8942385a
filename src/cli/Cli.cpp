// voralune-cli: command table, usage text and the error convention (exit 1, one line on stderr).
#include "cli/Cli.h"

#include "cli/Commands.h"

#include <exception>
#include <functional>
#include <map>
#include <ostream>

namespace vrln::cli {

namespace {

using TCommand = std::function<void(const std::vector<std::string>& args, std::ostream& out)>;

// Commands by name; each capability of the engine adds its own here.
const std::map<std::string, TCommand>& Commands() {
    // Built once, on the first call, and shared by every later call. Lookup is by exact,
    // case-sensitive name, so a new command needs an entry here and a declaration in Commands.h.
    static const std::map<std::string, TCommand> commands = {
        {"render-box", RenderBoxCommand},
        {"render", RenderCommand},
        {"new", NewCommand},
        {"check", CheckCommand},
        {"button-image", ButtonImageCommand},
        {"export", ExportCommand},
        {"insert", InsertCommand},
    };
    return commands;
}

} // namespace

// Kept in step with the command table by hand: a command listed here but absent from the table is
// still reported as unknown.
std::string UsageText() {
    return "usage: voralune-cli COMMAND [ARGUMENTS]\n"
           "\n"
           "Renders, converts, checks and exports Voralune menus without a window.\n"
           "\n"
           "Commands:\n"
           "  render-box --css TEXT|@FILE --size WxH [--text T] [--font-family LIST]\n"
           "             [--font-size PT] [--margin M] --out FILE.png\n"
           "                       render CSS declarations as a styled box of W x H on white,\n"
           "                       the box at (M, M) (M defaults to 20), and print its CSS\n"
           "  render PROJECT --out FILE.png\n"
           "                       draw the project as the editor's canvas shows it\n"
           "  new --template FILE.cbc --out PROJECT.vrlp\n"
           "                       make a sample project from a CSS template\n"
           "  check FILE           read a project, CSS template, button design set (.cbn),\n"
           "                       submenu design (.cbs), data file or image (GIF, PNG, JPEG,\n"
           "                       BMP) and report what it holds\n"
           "  button-image PROJECT --button I --state normal|over|down --out FILE\n"
           "                       save one state of button I (from 0) as PNG, GIF, JPEG or\n"
           "                       BMP by the extension of FILE\n"
           "  export PROJECT --out PAGE.html [--subfolder NAME] [--fragment] [--ansi]\n"
           "         [--short-name P]\n"
           "                       write the menu as a web page (or, with --fragment, the code\n"
           "                       for an existing page) with its script, style sheet, images\n"
           "                       and file list; support files go to NAME beside the page\n"
           "  insert PAGE PROJECT [--at-body | --at OFFSET] [--subfolder NAME]\n"
           "                       insert the menu into an existing page, after its <body> tag\n"
           "                       (the default) or OFFSET characters into its text; support\n"
           "                       files go beside the page or to NAME below it; the page keeps\n"
           "                       its encoding and the previous page is kept as PAGE.bak\n"
           "  help                 show this text\n"
           "\n"
           "Each command exits 0 on success and 1 with one line \"voralune-cli: <reason>\" on bad input.\n";
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help is handled before the table lookup, which is why "help" has no entry there. Only the
    // first argument is tested, so "render --help" goes to the render command, which rejects
    // --help as an unknown option.
    if (args.empty() || args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
        out << UsageText();
        return 0;
    }
    try {
        const auto& commands = Commands();
        // The command name must match a key exactly; "Render" or "render-" fall through to the
        // unknown-command error below.
        auto it = commands.find(args[0]);
        if (it == commands.end())
            throw ECliError("unknown command '" + args[0] + "' (try 'voralune-cli help')");
        // The command gets only the arguments after its name: {"render", "p.vrlp", "--out",
        // "x.png"} passes {"p.vrlp", "--out", "x.png"}.
        it->second(std::vector<std::string>(args.begin() + 1, args.end()), out);
        // Reached only when the command returns normally; anything it wrote to out before throwing
        // stays written.
        return 0;
    } catch (const std::exception& e) {
        // ECliError and any other standard exception land here, so a failure from a library call
        // also becomes the single-line, exit-1 report.
        err << "voralune-cli: " << e.what() << "\n";
        return 1;
    } catch (...) {
        // Covers anything thrown that is not a std::exception, so no throw escapes to main with
        // another exit code.
        err << "voralune-cli: unexpected failure\n";
        return 1;
    }
}

} // namespace vrln::cli
