// The user's own pictures as the design of the selected buttons ("Use My Own Button Images...").
#pragma once

#include <array>
#include <filesystem>

namespace vrln {

class TMenuEditor;

// Picture files for the normal, mouse-over and pushed states; an empty name keeps that state.
using TCustomButtonFiles = std::array<std::filesystem::path, 3>;

// Gives every selected button, in selection order, the pictures of the named files that exist as
// its state designs: the edges and the changed states' caption offsets become 0 and a normal
// picture sets the button's fixed size to its own; the tints are reset even when no file is named.
// Then every button is regenerated and laid out. Each file is read once, before any button
// changes: an unreadable file throws the reader's error and leaves the project as it was.
void ApplyCustomButtonImages(TMenuEditor& ME, const TCustomButtonFiles& Files);

} // namespace vrln
