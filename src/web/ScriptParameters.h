// What the program writes for the menu run-time script's VRLNMenu object: the initialisation
// block that configures it, and the JSON texts the live preview sends to update captions in place.
#pragma once

#include <string>

namespace vrln {

class TMenuEditor;

// The application title the initialisation block names as the menu's creator.
inline constexpr char ApplicationTitle[] = "Voralune";

// The opacity of open submenus as script text: the level as a fraction ("0.05" for 5, "0.6" for
// 60) for levels 1 to 99, "0" (opaque) for any other level.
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
