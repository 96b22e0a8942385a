// voralune-cli new and render: a sample project from a CSS template, and a project drawn as the
// editor's canvas shows it.
#include "cli/Cli.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/OpenedProject.h"
#include "cli/ProjectSummary.h"

#include "engine/MenuEditor.h"
#include "render/PngFile.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace vrln::cli {

namespace {

// Names only the first stray argument, even when there are several.
void RequireNoPositionals(const TCliArgs& a, const std::string& command) {
    if (!a.Positionals().empty())
        throw ECliError(command + " takes no argument '" + a.Positionals().front() + "'");
}

// Both zero and more than one positional raise the same error.
const std::string& SinglePositional(const TCliArgs& a, const std::string& command, const std::string& what) {
    if (a.Positionals().size() != 1) throw ECliError(command + " needs exactly one " + what);
    return a.Positionals().front();
}

} // namespace

void NewCommand(const std::vector<std::string>& args, std::ostream& out) {
    const TCliArgs a(args, {"--template", "--out"});
    RequireNoPositionals(a, "new");
    const std::string& templatePath = a.Get("--template");
    const std::string& outPath = a.Get("--out");

    // A bare editor with no canvas attached, unlike TOpenedProject, because this command only
    // builds and saves a project.
    TMenuEditor ME;
    ME.ApplyNewProjectDefaults();
    try {
        // Any exception from reading the template is rewrapped so the message names the template
        // file.
        ME.MakeSampleProjectFromCSSTempate(templatePath, 1.0);
    } catch (const std::exception& e) {
        throw ECliError("cannot read template '" + templatePath + "': " + e.what());
    }
    ME.FixCSSBackgrounds();
    ME.MenuShadowEffect = bceNone;
    // The project is named after its file, as the window names a project saved for the first time.
    ME.ProjectName = std::filesystem::path(outPath).stem().string();
    // Cleared after all the changes above, so the saved project is not marked as modified.
    ME.Modified = false;
    ME.RearrangeButtons({.CloseItems = true, .CanDraw = false});
    // SaveToFile reports failure by its result, not by throwing, so the reason is read from
    // LastFileError.
    if (!ME.SaveToFile(outPath)) throw ECliError("cannot write '" + outPath + "': " + ME.LastFileError);
    out << DescribeProject(ME) << "\n";
}

void RenderCommand(const std::vector<std::string>& args, std::ostream& out) {
    const TCliArgs a(args, {"--out"});
    const std::string& projectPath = SinglePositional(a, "render", "project file");
    const std::string& outPath = a.Get("--out");

    TOpenedProject Project(projectPath);
    TMenuEditor& ME = Project.ME;
    TBitmap32& Canvas = Project.Canvas;
    // Sizes the canvas to the menu extent plus the margin and draws on it. It must run before
    // SavePng, or the image would be the 1x1 starting canvas.
    Project.DrawWholeMenu();
    try {
        SavePng(Canvas, outPath);
    } catch (const std::exception& e) {
        throw ECliError("cannot write '" + outPath + "': " + e.what());
    }
    // The size printed is the canvas size, which includes the margin, not the menu extent.
    out << DescribeProject(ME) << ": " << Canvas.Width() << "x" << Canvas.Height() << " canvas\n";
}

} // namespace vrln::cli
