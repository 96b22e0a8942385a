// Opening a project file for the commands that draw or write it.
#include "cli/OpenedProject.h"

#include "cli/Cli.h"
#include "engine/DefaultArrowGlyphs.h"

namespace vrln::cli {

TOpenedProject::TOpenedProject(const std::string& Path) {
    ME.AreaB = &Canvas;
    ME.ApplyNewProjectDefaults();
    if (!ME.OpenFromFile(Path, 1.0)) throw ECliError("cannot open project '" + Path + "': " + ME.LastFileError);
    // The window installs the built-in item arrows after opening a project; so do the commands.
    const auto glyphs = DefaultArrowGlyphs();
    ME.SetDefaultSubmenuArrows(glyphs[0], glyphs[1], glyphs[2], ME.SubmenuItemTextCol, ME.SubmenuItemTextHotCol,
                               ME.Vertical && ME.MenuAlign() == bmaRight);
}

} // namespace vrln::cli
