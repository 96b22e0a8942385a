// voralune-cli export: a project written as a web page (or the code for an existing page) with its
// script, style sheet, images and file list.
#include "base/SupportFolder.h"
#include "cli/Cli.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/OpenedProject.h"

#include "web/ExportHTML.h"
#include "web/WebFontLinks.h"

#include <filesystem>
#include <ostream>

namespace vrln::cli {

void ExportCommand(const std::vector<std::string>& args, std::ostream& out) {
    // --fragment and --ansi are switches and take no value. The other three flags each consume the
    // next argument.
    const TCliArgs a(args, {"--out", "--subfolder", "--short-name"}, {"--fragment", "--ansi"});
    if (a.Positionals().size() != 1) throw ECliError("export needs exactly one project file");
    const std::string& projectPath = a.Positionals().front();
    const std::string& outPath = a.Get("--out");

    TExportOptions options;
    // Resolved against the current directory, so the exporter gets an absolute page path and the
    // final report prints it.
    options.FileName = std::filesystem::absolute(outPath).string();
    options.Subfolder = a.GetOr("--subfolder", "");
    options.ProjShortName = a.GetOr("--short-name", "");
    options.FullHTML = !a.Has("--fragment");
    options.IsUTF8 = !a.Has("--ansi");
    // Looked up before the project is opened, so a missing support folder fails before any project
    // work starts.
    options.SupportFolder = FindSupportFolder();

    // Opening sits outside the try below, so its own ECliError message is not prefixed with
    // "cannot export".
    TOpenedProject Project(projectPath);
    // Lays out the buttons with their submenus closed, without drawing, before the exporter reads
    // their positions.
    Project.ME.RearrangeButtons({.CloseItems = true, .CanDraw = false});
    std::string ulCode;
    try {
        // The font list is read inside the try, so a failure to read it is also reported as
        // "cannot export".
        Project.ME.GoogleFonts = ReadGoogleFonts(options.SupportFolder);
        ExportHTML(Project.ME, ulCode, options);
    } catch (const std::exception& e) {
        throw ECliError("cannot export '" + projectPath + "': " + e.what());
    }
    // The count is taken from the files the export recorded as generated.
    out << Project.ME.GeneratedFiles.size() << " files written; page " << options.FileName << "\n";
}

} // namespace vrln::cli
