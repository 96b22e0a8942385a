// Opening a project file for the commands that draw or write it.
#include "cli/OpenedProject.h"

#include "cli/Cli.h"

namespace vrln::cli {

TOpenedProject::TOpenedProject(const std::string& Path) {
    ME.AreaB = &Canvas;
    ME.ApplyNewProjectDefaults();
    if (!ME.OpenFromFile(Path, 1.0)) throw ECliError("cannot open project '" + Path + "': " + ME.LastFileError);
}

} // namespace vrln::cli
