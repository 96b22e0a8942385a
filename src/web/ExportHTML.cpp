// The web export: folders, the clean-up of the previous export, the script and style sheet files,
// the page skeleton and the file list.
#include "web/ExportHTML.h"

#include "base/AsciiText.h"
#include "base/FileIO.h"
#include "base/TextCodec.h"
#include "engine/MenuEditor.h"
#include "render/CSSBlockStyle.h"
#include "web/ButtonSignature.h"
#include "web/MarkupText.h"
#include "web/MenuMarkup.h"
#include "web/PageLanguage.h"
#include "web/ShortNames.h"
#include "web/StyleSheet.h"
#include "web/WebFontLinks.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace vrln {

namespace fs = std::filesystem;

namespace {

constexpr const char* CRLF = "\r\n";
// Support files and old file lists are small; anything larger is not ours.
constexpr uint64_t MaxSupportFileSize = 16ull * 1024 * 1024;
constexpr uint64_t MaxFileListSize = 4ull * 1024 * 1024;

// A support file's text; a UTF-8 byte order mark would otherwise end up inside the joined text.
std::string ReadSupportFile(const fs::path& Folder, const char* Name) {
    std::string text = ReadFileBytes(Folder / Name, MaxSupportFileSize);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void CreateFolders(const fs::path& Folder) {
    std::error_code ec;
    fs::create_directories(Folder, ec);
    if (ec || !fs::is_directory(Folder)) throw EFileError("cannot create folder '" + Folder.string() + "'");
}

// Whether Path lies strictly inside Folder (both already made absolute and normal).
bool IsInside(const fs::path& Path, const fs::path& Folder) {
    const fs::path rel = Path.lexically_relative(Folder);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

fs::path Normal(const fs::path& p) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(fs::absolute(p), ec);
    return ec ? fs::absolute(p).lexically_normal() : canonical;
}

// The names an export writes: its script ("mbjs…"), style sheet ("mbcs…") and images ("mb…",
// "vlbt…", the menu bar's "wrapper_…"), file lists, and the page it is writing now. A user's own
// file never matches.
bool IsExportedName(const fs::path& Path, const fs::path& PageFile) {
    if (Path == PageFile) return true;
    static constexpr std::array<const char*, 7> Kinds = {".js",  ".css",  ".png", ".gif",
                                                         ".jpg", ".jpeg", ".bmp"};
    const std::string name = Path.filename().string();
    const std::string ext = LowerAscii(Path.extension().string());
    if (ext == ".txt") return name.starts_with("filelist_");
    if (!name.starts_with("mb") && !name.starts_with("vlbt") && !name.starts_with("wrapper_")) return false;
    return std::find(Kinds.begin(), Kinds.end(), ext) != Kinds.end();
}

// The characters of a folder name that stay as they are in a URL; every other byte is written
// as "%" and two hexadecimal digits.
std::string EscapeUrlPath(const std::string& Path) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : Path) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::string_view("-._~/").find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

// The support folder below the page folder that Subfolder names; a leading "/" only makes the
// URLs root-relative. Absolute paths and ".." are refused, so nothing is written or deleted
// outside the page's folder.
fs::path SupportFolderBelow(const fs::path& PageDir, const std::string& Subfolder) {
    if (!IsSubfolderBelowPage(Subfolder))
        throw EFileError("the support folder '" + Subfolder + "' must be a folder below the page's folder");
    return (PageDir / fs::path(Subfolder.starts_with('/') ? Subfolder.substr(1) : Subfolder))
        .lexically_normal();
}

std::string ScriptMarkup(const std::string& UrlPrefix, const std::string& P) {
    return std::string("<!-- Menus will work without this javascript file. It is used only for extra") +
           CRLF + "     effects, improved usability, compatibility with very old web browsers" + CRLF +
           "     and support for touch screen devices. -->" + CRLF +
           "<script type=\"text/javascript\" src=\"" + UrlPrefix + "mbjs" + P + ".js\"></script>";
}

} // namespace

bool IsSubfolderBelowPage(std::string_view Subfolder) {
    if (Subfolder.starts_with('/')) Subfolder.remove_prefix(1);
    const fs::path rel{std::string(Subfolder)};
    if (Subfolder.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return false;
    for (const fs::path& part : rel)
        if (part == "..") return false;
    return true;
}

std::string GetFileListFileName(const TMenuEditor& ME, const std::string& SubPath) {
    const std::string& source = ME.ProjectName.empty() ? ME.ProjectID : ME.ProjectName;
    return SubPath + "filelist_" + SafeFileNamePart(source, 20) + ".txt";
}

std::vector<std::string> FileListEntries(const TMenuEditor& ME, const fs::path& SupportDir) {
    const fs::path base = Normal(SupportDir);
    std::vector<std::string> entries;
    for (const std::string& file : ME.GeneratedFiles)
        entries.push_back(Normal(file).lexically_relative(base).string());
    return entries;
}

int32_t DeletePreviousExport(const fs::path& ListPath, const fs::path& PageDir, const fs::path& SupportDir,
                             const fs::path& PageFile) {
    std::string list;
    try {
        list = ReadFileBytes(ListPath, MaxFileListSize);
    } catch (const EFileError&) {
        return 0; // no list, or not one of ours
    }
    const fs::path page = Normal(PageDir), support = Normal(SupportDir), pageFile = Normal(PageFile);
    int32_t deleted = 0;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        const std::string line = Trim(std::string_view(list).substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        const fs::path named = fs::path(line).is_absolute() ? fs::path(line) : SupportDir / line;
        // The folder is resolved through links; the file itself must be a plain file, not a link.
        const fs::path target = Normal(named.parent_path()) / named.filename();
        if (!IsInside(target, page) && !IsInside(target, support)) continue;
        if (!IsExportedName(target, pageFile)) continue;
        std::error_code ec;
        if (!fs::is_regular_file(fs::symlink_status(target, ec))) continue;
        if (fs::remove(target, ec)) ++deleted;
    }
    return deleted;
}

constexpr char PreviewContentPolicy[] =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src 'self'; "
    "style-src 'self' 'unsafe-inline'; img-src 'self' data:; font-src 'self'; base-uri 'none'; "
    "form-action 'none'\" />";

std::string ExportHTML(TMenuEditor& ME, std::string& UlCode, const TExportOptions& O) {
    ME.GeneratedFiles.clear();
    const std::string P = ResolveProjectShortName(ME, O.ProjShortName);
    const fs::path pageFile = fs::absolute(O.FileName);
    const fs::path pageDir = pageFile.parent_path();
    CreateFolders(pageDir);

    // Published pages get the minified run-time (made from script.js by
    // scripts/minify-runtime.mjs); the preview runs the readable one with its editing additions.
    std::error_code ec;
    const bool minified = !O.EditMode && fs::is_regular_file(O.SupportFolder / "script.min.js", ec);
    std::string scriptText = ReadSupportFile(O.SupportFolder, minified ? "script.min.js" : "script.js");
    std::string styleTemplate = ReadSupportFile(O.SupportFolder, "styles.css");
    if (O.EditMode) {
        scriptText += ReadSupportFile(O.SupportFolder, "editscript.js");
        styleTemplate += ReadSupportFile(O.SupportFolder, "editstyles.css");
    }

    // The support folder and the URL prefix of everything in it.
    fs::path supportDir = pageDir;
    std::string urlPrefix;
    if (!O.Subfolder.empty()) {
        supportDir = SupportFolderBelow(pageDir, O.Subfolder);
        CreateFolders(supportDir);
        urlPrefix = EscapeUrlPath(O.Subfolder) + "/";
    }
    const std::string outputFolder = supportDir.string() + "/";
    const fs::path listPath = fs::path(GetFileListFileName(ME, outputFolder));

    DeletePreviousExport(listPath, pageDir, supportDir, pageFile);

    const TButtonSignature signature = ME.UseCSS ? GetButtonSignature(ME) : TButtonSignature{};
    TMarkupInputs markupIn;
    markupIn.ShortName = P;
    markupIn.OutputFolder = outputFolder;
    markupIn.UrlPrefix = urlPrefix;
    markupIn.EditMode = O.EditMode;
    markupIn.Signature = signature;
    markupIn.SupportDir = O.SupportFolder.string();
    TMarkupResults markup = GenerateMenuMarkup(ME, markupIn);
    UlCode = markup.UlCode;
    std::string body = CRLF + markup.Body;

    TStyleSheetInputs styleIn;
    styleIn.ShortName = P;
    styleIn.OutputFolder = outputFolder;
    styleIn.EditMode = O.EditMode;
    styleIn.SupportFolder = O.SupportFolder.string();
    styleIn.Signature = signature;
    const std::string styleSheet = GenerateStyleSheet(ME, styleTemplate, markup, styleIn);

    const fs::path scriptFile = supportDir / ("mbjs" + P + ".js");
    WriteFileReplacing(scriptFile, scriptText + markup.InitBlock);
    ME.GeneratedFiles.push_back(scriptFile.string());

    std::string scriptMarkup = ScriptMarkup(urlPrefix, P);
    scriptMarkup = O.EditMode ? markup.AlignmentBlock + scriptMarkup : scriptMarkup + markup.AlignmentBlock;
    ReplaceAll(body, "{@SCRIPT}", scriptMarkup);

    const fs::path styleFile = supportDir / ("mbcs" + P + ".css");
    WriteFileReplacing(styleFile, styleSheet);
    ME.GeneratedFiles.push_back(styleFile.string());

    const std::string headLinks = "<link rel=\"stylesheet\" href=\"" + urlPrefix + "mbcs" + P +
                                  ".css\" type=\"text/css\" />" + CRLF + GetWebFontLinks(ME);
    std::string result;
    if (O.FullHTML) {
        result = std::string("<!DOCTYPE HTML>") + CRLF + "<html lang=\"" + AttributeValue(PageLanguage(ME)) +
                 "\">" + CRLF + "<head>" + CRLF + "<title>Untitled</title>" + CRLF;
        if (O.IsUTF8)
            result +=
                std::string("<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\" />") +
                CRLF;
        // The preview page runs only the program's own script and reaches only local files: markup
        // in captions and hints can neither run script nor load anything from the network.
        if (O.EditMode) result += std::string(PreviewContentPolicy) + CRLF;
        // Pinch-zoom stays possible: no maximum scale, no user-scalable=no.
        result += std::string("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">") +
                  CRLF + "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">" + CRLF + headLinks +
                  "</head>" + CRLF + "<body";
        if (ME.BackgroundColor != 0xFFFFFFFF)
            result += " style=\"background-color: " + TCSSBlockStyle::ColToCol(ME.BackgroundColor) + "\"";
        result += std::string(">") + CRLF + body + CRLF + "</body>" + CRLF + "</html>" + CRLF;
    } else {
        result = headLinks + body;
    }
    WriteFileReplacing(pageFile, O.IsUTF8 ? result : EncodeWindows1252Html(result));

    if (!O.ExcludeHtmlFromFileList) ME.GeneratedFiles.push_back(pageFile.string());
    ME.GeneratedFiles.push_back(listPath.string());
    std::string list;
    for (const std::string& entry : FileListEntries(ME, supportDir))
        list += entry + CRLF;
    WriteFileReplacing(listPath, list);
    return result;
}

} // namespace vrln
