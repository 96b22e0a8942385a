// Building the gallery page and its thumbnail scripts. Every name and path goes through the
// escaping of the spot it lands in: titles as element text, ids as attribute values, pictures as
// percent-encoded file addresses inside url() inside an attribute or a script string.
#include "templates/TemplateGalleryPage.h"

#include "base/Rounding.h"
#include "web/MarkupText.h"
#include "web/StyleSheetValues.h"

#include <cmath>
#include <system_error>

namespace vrln {

namespace fs = std::filesystem;

namespace {

constexpr char CRLF[] = "\r\n";

// A rule: the selector line indented two spaces, one declaration per line indented four.
void AddRule(std::string& Page, const std::string& Selector,
             std::initializer_list<std::string> Declarations) {
    // For example, selector "h1" with the declaration "color: #C0C0C0;" gives the three lines "
    // h1 {", "    color: #C0C0C0;" and "  }", each ended by CR LF.
    Page += "  " + Selector + " {" + CRLF;
    for (const std::string& d : Declarations)
        Page += "    " + d + CRLF;
    Page += std::string("  }") + CRLF;
}

// Writes one h1 per category, then one anchor per template file that exists on disk. The click
// message carries the indices g and t into Templates, so a missing file leaves a gap in the
// numbering instead of shifting later tiles. The third file of the second category logs
// "click:1:2" even when the first file is gone, and ParseTemplateClick gives back that same pair.
std::string BodyText(const TLabeledTemplateLists& Templates, const TCategoryTitle& Title) {
    std::string body;
    for (size_t g = 0; g < Templates.size(); ++g) {
        const TLabeledTemplateList& category = Templates[g];
        // Title, when given, maps the folder name to the shown title, and its result is escaped
        // like any other text.
        body += "<h1>" + AttributeValue(Title ? Title(category.Title) : category.Title) + "</h1>" + CRLF;
        for (size_t t = 0; t < category.List.size(); ++t) {
            const std::string& path = category.List[t];
            std::error_code ec;
            if (!fs::is_regular_file(path, ec)) continue; // its number is skipped
            body += "<a class=\"template\" href=\"#\" onclick=\"javascript:console.log('click:" +
                    std::to_string(g) + ":" + std::to_string(t) + "'); return false;\"";
            // A picture lying next to the template as "<path>.png" is shown from the start.
            // Otherwise the tile keeps the hourglass background of the .template rule until a
            // script publishes a thumbnail.
            const std::string picture = path + ".png";
            if (fs::is_regular_file(picture, ec))
                body += " style=\"" + AttributeValue("background-image: " + CssUrl(FileUrl(picture))) + "\"";
            // The id comes from TemplateId, the same function PublishThumbnailScript uses to find
            // the tile with getElementById.
            body += " id=\"" + AttributeValue(TemplateId(path)) + "\"></a>" + CRLF;
        }
    }
    return body;
}

} // namespace

std::string BuildGalleryPage(const TLabeledTemplateLists& Templates, const fs::path& SupportFolder,
                             double ScreenScale, const TCategoryTitle& Title) {
    // Support pictures become file addresses wrapped in url(), ready to go into a background
    // declaration.
    const std::string hourglass = CssUrl(FileUrl((SupportFolder / "data" / "hourglass.png").string()));
    const std::string badge = CssUrl(FileUrl((SupportFolder / "data" / "css.png").string()));
    // The badge stays 32 screen pixels whatever the scale. At ScreenScale 1.25 it is 32 / 1.25 =
    // 25.6, rounded half-even to 26 page pixels.
    const std::string badgeSide = std::to_string(RoundHalfEven(32 / ScreenScale));

    std::string page;
    for (const char* line : {"<!DOCTYPE HTML>", "<html>", "<head>", "  <meta charset=\"utf-8\">",
                             "  <title>Templates</title>", "  <style>"})
        page += std::string(line) + CRLF;
    AddRule(page, "body, html",
            {"margin: 0 0;", "padding: 0 0;", "font-family: \"Segoe UI\", Arial, sans-serif;"});
    AddRule(page, "h1", {"font-size: 23pt;", "font-weight: bold;", "color: #C0C0C0;", "margin: 0 0 23px 0;"});
    AddRule(page, ".template",
            {"border: 1px solid #D7E4F2;", "box-sizing: border-box;", "width: 300px;", "height: 200px;",
             "display: inline-block;", "background: #F7FAFD " + hourglass + " no-repeat center center;",
             "margin-right: 25px;", "margin-bottom: 25px;", "position: relative;", "overflow: hidden;",
             "cursor: pointer;"});
    // A tile whose thumbnail has been published moves its background from the centre to 10px from
    // the top-left.
    AddRule(page, ".template.loaded", {"background-position: 10px 10px;"});
    AddRule(page, ".template > div.css",
            {"position: absolute;", "right: 10px;", "bottom: 10px;", "width: " + badgeSide + "px;",
             "height: " + badgeSide + "px;", "background: " + badge + " no-repeat center center;",
             "background-size: contain;"});
    AddRule(page, ".template:hover", {"border-color: #3399FF;"});
    for (const char* line : {"  </style>", "</head>", "<body>"})
        page += std::string(line) + CRLF;
    page += BodyText(Templates, Title);
    for (const char* line : {"</body>", "</html>"})
        page += std::string(line) + CRLF;
    return page;
}

std::string PublishThumbnailScript(const TLabeledTemplateLists& Templates, size_t Category, size_t Template,
                                   const fs::path& ThumbnailFile, double ScreenScale) {
    // at() throws std::out_of_range for a category or template index outside the lists, before any
    // script is built.
    const TLabeledTemplateList& category = Templates.at(Category);
    const std::string element =
        "document.getElementById(\"" + ScriptString(TemplateId(category.List.at(Template))) + "\")";
    // Scales within 1e-9 of 1 count as 96 dpi, and then no background size is set.
    const bool at96 = std::abs(ScreenScale - 1.0) < 1e-9;
    std::string script = "try { ";
    // Appending " loaded" to className switches the tile to the .template.loaded placement. Tiles
    // of category 0 keep the centred placement.
    if (Category > 0) script += element + ".className = " + element + ".className + \" loaded\"; ";
    script += element + ".style.backgroundImage = \"" +
              ScriptString(CssUrl(FileUrl(ThumbnailFile.string()))) + "\"; ";
    // The thumbnail's pixel size is divided by the scale. A 450 by 300 picture at ScreenScale 1.5
    // is shown as "300px 200px".
    if (Category > 0 && !at96) {
        const TPoint size = ReadPngSize(ThumbnailFile);
        script += element + ".style.backgroundSize = \"" +
                  std::to_string(RoundHalfEven(size.X / ScreenScale)) + "px " +
                  std::to_string(RoundHalfEven(size.Y / ScreenScale)) + "px\"; ";
    }
    // The first try block ends here, so a failure while setting the picture still lets the badge
    // be added.
    script += "} catch(e) { }";
    // Styled-box templates get an empty div of class css, which the .template > div.css rule draws
    // as the badge in the tile's bottom-right corner.
    if (category.IsCSS.at(Template))
        script += "try { " + element + ".innerHTML = " + element +
                  ".innerHTML + '<div class=\"css\"></div>'; } catch(e) {}";
    return script;
}

} // namespace vrln
