// What the published menu would get wrong for its visitors, told at design time: captions whose
// contrast falls below WCAG 2.2 AA, targets below 24 x 24 CSS pixels, entries nothing names; and
// what in a project could run script when the menu is published (script links, script-bearing
// caption markup).
#pragma once

#include "render/Color.h"

#include <string>
#include <vector>

namespace vrln {

class TMenuEditor;
struct TMenuEditorButton;
class TMenuEditorSubmenuItem;

// The contrast ratio of two opaque colours by WCAG's relative luminance, from 1 to 21.
double ContrastRatio(TColor32 A, TColor32 B);

// Every opaque colour that can lie behind a styled button's caption in its hot state (its paints
// over the bar's over the page), and the same for an item (its own gradient, or the project's hot
// item paint, over the submenu box over the page).
std::vector<TColor32> ButtonHotBackdrops(const TMenuEditor& ME, const TMenuEditorButton& B);
std::vector<TColor32> ItemHotBackdrops(const TMenuEditor& ME, const TMenuEditorSubmenuItem& I);

// The focus ring's colour: Preferred (the hot caption colour) when it stands out at least 3:1
// from every colour Behind it, else black or white, whichever stands out more.
TColor32 FocusRingColor(TColor32 Preferred, const std::vector<TColor32>& Behind);

struct TMenuFinding {
    std::string Where;   // "button 2 \"Products\"", "item \"Products > Menu Item\""
    std::string Problem; // one line saying what is wrong
};

// Every entry the published menu would fail WCAG 2.2 AA with, once per entry and rule:
// - caption contrast below 4.5:1 against the entry's background in its normal or hot state, the
//   background taken from the colours and gradients the menu draws (each gradient stop counting,
//   translucent layers over what lies below them, down to the page);
// - a target (a button, an item) less than 24 CSS pixels wide or high;
// - an entry with an image (a picture button, an icon, an image in the caption) but no caption
//   text or hint to name it, or with nothing at all to name it.
std::vector<TMenuFinding> CheckMenuAccessibility(const TMenuEditor& ME);

// Every link that runs script when followed and every caption whose markup holds script-bearing
// elements, event handlers or javascript: and data: URLs (which the export leaves out).
std::vector<TMenuFinding> FindScriptContent(const TMenuEditor& ME);

} // namespace vrln
