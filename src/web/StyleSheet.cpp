// The style sheet pass: the template filled, then the appended rules.
#include "web/StyleSheet.h"

#include "web/ShortNames.h"
#include "web/StyleSheetPass.h"
#include "web/StyleSheetTemplate.h"

namespace vrln {

std::string GenerateStyleSheet(TMenuEditor& ME, const std::string& Template, const TMarkupResults& Markup,
                               const TStyleSheetInputs& In) {
    if (!IsValidShortName(In.ShortName))
        throw EInvalidShortName("the short name \"" + In.ShortName + "\" cannot prefix ids and file names");
    std::string text = NormalizeLineBreaks(Template);
    FillStyleSheetPlaceholders(ME, text, Markup, In);
    text += GetAppendedStyleRules(ME, Markup, In);
    return text;
}

} // namespace vrln
