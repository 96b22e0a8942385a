// The style sheet pass: fills the style sheet template from the project, appends the rules that
// depend on single buttons and items, and writes the small images those rules refer to.
#pragma once

#include "engine/MenuEditor.h"
#include "web/ButtonSignature.h"
#include "web/MarkupResults.h"

#include <string>

namespace vrln {

struct TStyleSheetInputs {
    std::string ShortName;     // the prefix of every id and class of the menu
    std::string OutputFolder;  // where the support images are written
    bool EditMode = false;     // the code is for the live preview
    std::string SupportFolder; // the folder of the support files ("data/burger-black.svg", …)
    // The signature the markup pass was given (GetButtonSignature of the same engine), so that the
    // classes in the markup and the rules written here agree.
    TButtonSignature Signature;
};

// The finished style sheet for the template text (styles.css, joined with editstyles.css in the
// preview). Images written are appended to ME.GeneratedFiles with their full paths. In bitmap-design
// mode the project's submenu and item boxes are given square corners. File errors propagate as
// EFileError; a short name that is not valid (IsValidShortName) throws EInvalidShortName, because
// it is written unchanged into selectors and file names.
std::string GenerateStyleSheet(TMenuEditor& ME, const std::string& Template, const TMarkupResults& Markup,
                               const TStyleSheetInputs& In);

} // namespace vrln
