// What a markup pass hands on to the style sheet pass and to the export: the menu fragment and
// page body, the initialisation block, and the tables the style sheet rules are written from.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vrln {

// A submenu arrow written as a two-frame sprite of this size.
struct TCSSSpriteImage {
    int32_t Width = 0;
    int32_t Height = 0;
    std::string SizeString; // "7x14"
};
using TCSSSpriteImages = std::vector<TCSSSpriteImage>;

// The icons of one list (the button row or one submenu level): the widest, and the distinct
// widths in the order first met.
struct TImageListContainerWidths {
    int32_t MaxWidth = 0;
    std::vector<int32_t> Widths;
};
using TImageListContainersWidths = std::vector<TImageListContainerWidths>;

struct TMarkupResults {
    // Styled-box mode: the wrapper's gradient image and its simplified two-colour form; either may be empty.
    std::string WrapperBackgroundUrl;
    std::string WrapperSimpleBackgroundUrl;
    // Styled-box mode: "normal colour-hot colour" of buttons with a submenu, to a small index in order met.
    std::map<std::string, int32_t> ArrowColorPairs;
    TCSSSpriteImages Sprites;
    TImageListContainersWidths IconWidths;
    std::string UlCode;         // the menu fragment
    std::string Body;           // UlCode, CR LF, then the "{@SCRIPT}" marker
    std::string InitBlock;      // the script's initialisation block
    std::string AlignmentBlock; // the preview alignment block; empty unless right-aligned
    // The size of the button row the wrapper style was computed from.
    int32_t RowWidth = 0;
    int32_t RowHeight = 0;
};

} // namespace vrln
