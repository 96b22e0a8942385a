// voralune-cli button-image: one state of one button of a project saved as PNG, GIF, JPEG or BMP by
// the output file's extension, as the web export writes button images.
#include "cli/Cli.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/OpenedProject.h"

#include "engine/ButtonStates.h"
#include "engine/MenuEditor.h"
#include "images/ImageFiles.h"
#include "web/SaveButtonImage.h"

#include <climits>
#include <filesystem>
#include <ostream>

namespace vrln::cli {

namespace {

// The names are case-sensitive: "Over" is rejected.
TButtonState ParseState(const std::string& Text) {
    if (Text == "normal") return bsNormal;
    if (Text == "over") return bsOver;
    if (Text == "down") return bsDown;
    throw ECliError("bad --state '" + Text + "' (normal, over or down)");
}

const char* FormatOfExtension(const std::string& Ext) {
    const TImageFormat Format = ImageFormatFromExtension(Ext);
    // An unrecognised extension is reported as BMP.
    return Format == ifUnknown ? "BMP" : ImageFormatName(Format);
}

} // namespace

void ButtonImageCommand(const std::vector<std::string>& args, std::ostream& out) {
    // Only these three options take values; the project path is the single positional.
    const TCliArgs a(args, {"--button", "--state", "--out"});
    if (a.Positionals().size() != 1) throw ECliError("button-image needs exactly one project file");
    const std::string& projectPath = a.Positionals().front();
    a.Get("--button"); // required
    // The range check here only rules out negatives. The upper bound is checked against the
    // project's button count once it is open.
    const int32_t Index = a.GetInt("--button", 0, 0, INT32_MAX);
    const std::string& StateName = a.Get("--state");
    const TButtonState State = ParseState(StateName);
    const std::string& outPath = a.Get("--out");

    TOpenedProject Project(projectPath);
    TMenuEditor& ME = Project.ME;
    if (Index >= ME.ButtonCount())
        throw ECliError("no button " + std::to_string(Index) + " in '" + projectPath + "' (it has " +
                        std::to_string(ME.ButtonCount()) + " button" + (ME.ButtonCount() == 1 ? "" : "s") +
                        ")");
    // Button images are generated here, before GeneratedImageOf reads one.
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});

    // The dimensions in the final report come from this generated image, not from the written
    // file.
    const TBitmap32* B = GeneratedImageOf(ME.Buttons[Index], State).get();
    if (B == nullptr || B->Empty())
        throw ECliError("button " + std::to_string(Index) + " has no " + StateName + " image");

    const std::string Ext = LowerCaseExtension(outPath);
    try {
        // As the web export writes it: an animated state saved as GIF keeps its animation.
        if (!SaveButtonImage(ME, Index, State, outPath, false))
            throw ECliError("button " + std::to_string(Index) + " has no " + StateName + " image");
    } catch (const ECliError&) {
        throw;
    } catch (const std::exception& e) {
        throw ECliError("cannot write '" + outPath + "': " + e.what());
    }
    out << "button " << Index << " " << StateName << ": " << B->Width() << "x" << B->Height() << " "
        << FormatOfExtension(Ext) << " image written to " << outPath << "\n";
}

} // namespace vrln::cli
