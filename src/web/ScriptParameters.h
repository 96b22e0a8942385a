// What the program writes for the menu run-time script's VRLNMenu object: the initialisation
// block that configures it, and the JSON texts the live preview sends to update captions in place.
#pragma once

#include "engine/MenuEditorTypes.h"

#include <cstdint>
#include <string>

namespace vrln {

class TMenuEditor;

// The application title the initialisation block names as the menu's creator.
inline constexpr char ApplicationTitle[] = "Voralune";

// How a submenu grows as it opens: the script's ScaleEffect codes (support/script.js names them
// alike), each also telling the style sheet which axes start small.
enum TScaleEffect : int32_t {
    sceNone = 0,   // no growing
    sceTop = 1,    // grows downwards from its top edge (vertically)
    sceCorner = 2, // grows from its top corner (both ways)
    sceSide = 3    // grows sideways from its edge (horizontally)
};

// A show effect taken apart into the two things the web output writes for it.
struct TShowEffectParts {
    bool Fade = false;            // fades in
    TScaleEffect Scale = sceNone; // grows
    bool ScalesX() const { return Scale == sceCorner || Scale == sceSide; }
    bool ScalesY() const { return Scale == sceCorner || Scale == sceTop; }
};
TShowEffectParts ShowEffectParts(TMenuShowEffect Effect);

// The opacity of open submenus for a transparency level of 1 to 99, as the style sheet writes it:
// "0." and two digits ("0.05" for 5, "0.60" for 60). Empty for any other level (opaque).
std::string MenuOpacityFraction(int32_t TransparencyLevel);

// The same opacity as script text, the number in its shortest form ("0.05", "0.6"), and "0"
// (opaque, as the script reads it) for any other level.
std::string MenuAlphaText(int32_t TransparencyLevel);

// The "VRLNMenu.init({…});" block for the menu name (the short name, "test" in the live preview),
// CR LF line breaks, ending with the creator comment line. In EditMode it carries the selection,
// open submenus, guidelines and (styled-box mode, when SupportDir holds "data/css.png") the badge.
std::string GetInitBlock(const TMenuEditor& ME, const std::string& MenuName, bool EditMode,
                         const std::string& SupportDir);

// The captions, paddings and sizes of every button as a JSON array, for the preview's sendButtons.
std::string GetButtonTextsJson(const TMenuEditor& ME);

// The ids, captions, hints and icon flags of the selected items as a JSON array (first with the
// list ids, then with the collapsed-menu ids), for the preview's sendMenuItems.
std::string GetMenuItemTextsJson(const TMenuEditor& ME);

} // namespace vrln
