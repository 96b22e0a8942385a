// The pieces of one markup pass shared by its source files: the pass state and the builders of
// the button list, the submenu lists and the picture-button images.
#pragma once

#include "engine/MenuEditor.h"
#include "web/MenuMarkup.h"

#include <string>

namespace vrln {

inline constexpr char MarkupCRLF[] = "\r\n";

struct TMarkupPass {
    TMenuEditor& ME;
    const TMarkupInputs& In;
    TMarkupResults& R;
    const std::string& P; // the short name

    // Counter k (0: buttons, 1: items, 2: item icons) advanced; its new value.
    int32_t NextNumber(int32_t k) { return ++ME.LastIDs[size_t(k)]; }
    // Where an image file of the pass goes, and how the markup refers to it.
    std::string OutputPath(const std::string& FileName) const;
    std::string Url(const std::string& FileName) const { return In.UrlPrefix + FileName; }
};

// The text key of a button's normal and hot font colours ("0-16711680").
std::string ArrowColorPairKey(const TMenuEditorButton& B);

// The start of an entry's element up to its attributes: "<button type=\"button\"" for an entry
// that only opens its submenu (Opener), else "<a" with the link's href when it has one.
std::string EntryStart(const std::string& Link, bool Opener);

// The disclosure button placed after a linked parent's link: it opens and closes the submenu,
// named by the entry's caption (the link keeps going to its page).
std::string SubmenuToggle(const std::string& Name);

// The list items of every button (from CR LF "  <li" to "</li>" each), with the row size.
std::string ButtonListItems(TMarkupPass& Pass, int32_t& RowWidth, int32_t& RowHeight);

// A submenu list at Level (2 for a button's submenu): CR LF, indent, "<ul", … "</ul>".
std::string SubmenuList(TMarkupPass& Pass, TSubmenuItems& Items, int32_t Level);

// The image files of a picture button (bitmap-design mode) and the URLs the markup uses.
struct TPictureButtonImages {
    std::string NormalUrl, OverUrl, DownUrl;
    bool Animated = false;  // some state has an animation effect: one file per state
    int32_t HoverFrame = 2; // sprite layout when not animated
    int32_t FrameCount = 3;
    int32_t Width = 0, Height = 0; // of the generated normal image
};
TPictureButtonImages WritePictureButtonImages(TMarkupPass& Pass, int32_t i, int32_t ButtonNumber);

} // namespace vrln
