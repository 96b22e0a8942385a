// A project file opened the way the editor opens it, with the canvas its buttons are measured
// against; the canvas starts at the editor's smallest size and grows to the menu as it is drawn.
#pragma once

#include "engine/MenuEditor.h"
#include "render/Bitmap32.h"

#include <string>

namespace vrln::cli {

struct TOpenedProject {
    TBitmap32 Canvas{1, 1};
    TMenuEditor ME;

    // Throws ECliError naming the file and why it cannot be opened.
    explicit TOpenedProject(const std::string& Path);
    // Lays the menu out with its submenus closed and draws it on a canvas of its extent plus a
    // margin (capped at the bitmap limits), as render shows it.
    void DrawWholeMenu();
    TOpenedProject(const TOpenedProject&) = delete;
    TOpenedProject& operator=(const TOpenedProject&) = delete;
};

} // namespace vrln::cli
