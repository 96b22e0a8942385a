// The markup pass: turns the engine's project into the menu's HTML fragment (a wrapper div around
// one list of buttons with nested submenu lists), writes the image files the fragment refers to,
// and collects what the style sheet pass and the export need (see TMarkupResults).
#pragma once

#include "base/Geometry.h"
#include "engine/MenuEditorTypes.h"
#include "web/MarkupResults.h"

#include <string>

namespace vrln {

class TMenuEditor;

struct TMarkupInputs {
    std::string ShortName;      // prefix of every id and class (see ShortNames.h); must be valid
    std::string OutputFolder;   // absolute folder the image files are written into
    std::string UrlPrefix;      // empty or a relative folder ending in "/", put before image names
    bool EditMode = false;      // code for the live preview
    TButtonSignature Signature; // styled-box mode: the most common button text style
    std::string SupportDir;     // the program's support folder (for the preview badge); may be empty
};

// Runs the pass. Counters LastIDs restart at 0; every image file written is appended to
// ME.GeneratedFiles with its full path. Throws EInvalidShortName for an unusable short name and
// the image writers' errors when a file cannot be written (files already written stay listed).
TMarkupResults GenerateMenuMarkup(TMenuEditor& ME, const TMarkupInputs& In);

// The size of the row of buttons from their generated normal images: in a vertical menu the widest
// image by the sum of the heights with the spacing between them, in a horizontal one the sum of the
// widths with the spacing by the tallest image.
TPoint GetButtonRowSize(const TMenuEditor& ME);

} // namespace vrln
