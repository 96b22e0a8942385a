// voralune-cli insert: the menu inserted into an existing page as the Insert wizard does it, for
// build scripts: the same short name, the page written back in its own encoding, the previous page
// kept as "<page>.bak" and the page replaced in one step.
#include "base/SupportFolder.h"
#include "cli/Cli.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/OpenedProject.h"

#include "web/Publishing.h"
#include "web/WebFontLinks.h"

#include <filesystem>
#include <limits>
#include <ostream>

namespace vrln::cli {

void InsertCommand(const std::vector<std::string>& args, std::ostream& out) {
    const TCliArgs a(args, {"--at", "--subfolder"}, {"--at-body"});
    if (a.Positionals().size() != 2) throw ECliError("insert needs a page file and a project file");
    // With neither flag, the offset stays at the automatic position after the <body> tag.
    if (a.Has("--at") && a.Has("--at-body")) throw ECliError("--at and --at-body exclude each other");
    const std::filesystem::path pagePath = std::filesystem::absolute(a.Positionals()[0]);
    const std::string& projectPath = a.Positionals()[1];

    // The value is normalised before it is checked, but the error below quotes the value exactly
    // as the user typed it.
    const std::string subfolder = NormaliseInsertSubfolder(a.GetOr("--subfolder", ""));
    if (CheckInsertSubfolder(subfolder) != spNone)
        throw ECliError("the subfolder '" + a.Get("--subfolder") +
                        "' must be a folder below the page's folder");

    TWebPage page;
    try {
        // The page is read before the project is opened, so a bad page fails without loading the
        // project.
        page = ReadWebPage(pagePath);
    } catch (const std::exception& e) {
        throw ECliError(std::string("cannot read the page: ") + e.what());
    }
    // Always computed, then replaced when --at is given.
    size_t offset = AutoInsertOffset(page.Text);
    if (a.Has("--at")) {
        // The minimum of 0 rejects negative offsets. The fallback is never used because Has was
        // checked above.
        const int32_t at = a.GetInt("--at", 0, 0, std::numeric_limits<int32_t>::max());
        // --at counts characters, and this turns the count into a byte position in page.Text. npos
        // means the count runs past the end of the text.
        offset = Utf8OffsetOfCharacter(page.Text, static_cast<uint64_t>(at));
        if (offset == std::string::npos)
            throw ECliError("--at " + std::to_string(at) + " lies beyond the end of the page's text");
    }

    TOpenedProject Project(projectPath);
    Project.ME.RearrangeButtons({.CloseItems = true, .CanDraw = false});
    const std::string shortName = InsertShortName(page.Text, Project.ME.ProjectName, Project.ME.ProjectID);
    const std::filesystem::path supportFolder = FindSupportFolder();
    TPreparedInsert prepared;
    try {
        Project.ME.GoogleFonts = ReadGoogleFonts(supportFolder);
        // Everything is prepared in separate files first, so a failure here leaves the page
        // untouched, as the message says.
        prepared = PrepareInsert(Project.ME, page, offset, shortName, subfolder, supportFolder);
    } catch (const std::exception& e) {
        throw ECliError("cannot export '" + projectPath + "': " + e.what() + "; the page is unchanged");
    }
    try {
        // On failure the prepared files are removed. The error_code overload of remove keeps
        // cleanup from throwing, so the original error is the one reported.
        ReplacePageKeepingBackup(page, prepared.PreparedFile);
    } catch (const std::exception& e) {
        DeleteFiles(prepared.TempFiles);
        std::error_code ec;
        std::filesystem::remove(prepared.PreparedFile, ec);
        throw ECliError(e.what());
    }
    // The reported count is the number of files the preparation produced.
    out << "menu " << shortName << " inserted into " << pagePath.string() << "; " << prepared.TempFiles.size()
        << " files written; previous page kept as " << BackupPageName(pagePath).string() << "\n";
}

} // namespace vrln::cli
