// Opening a project file for the commands that draw or write it.
#include "cli/OpenedProject.h"

#include "cli/Cli.h"
#include "engine/DefaultArrowGlyphs.h"

namespace vrln::cli {

namespace {

// Margin around the menu on a rendered canvas, as the editor leaves it.
constexpr int32_t RenderMargin = 7;

} // namespace

TOpenedProject::TOpenedProject(const std::string& Path) {
    ME.AreaB = &Canvas;
    ME.ApplyNewProjectDefaults();
    if (!ME.OpenFromFile(Path, 1.0))
        throw ECliError("cannot open project '" + Path + "': " + ME.LastFileError);
    // The window installs the built-in item arrows after opening a project; so do the commands.
    const auto glyphs = DefaultArrowGlyphs();
    ME.SetDefaultSubmenuArrows(glyphs[0], glyphs[1], glyphs[2], ME.SubmenuItemTextCol,
                               ME.SubmenuItemTextHotCol, ME.Vertical && ME.MenuAlign() == bmaRight);
}

void TOpenedProject::DrawWholeMenu() {
    ME.RearrangeButtons({.CloseItems = true, .CanDraw = false});
    const TPoint Extent = ME.GetMenuExtent();
    Canvas.SetSizeClamped(std::max(1, Extent.X + RenderMargin), std::max(1, Extent.Y + RenderMargin));
    ME.DrawButtons(true);
}

} // namespace vrln::cli
