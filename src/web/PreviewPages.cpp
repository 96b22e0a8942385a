// The live preview's pages and the scripts that update the loaded page in place.
#include "web/PreviewPages.h"

#include "engine/MenuEditor.h"
#include "web/ExportHTML.h"
#include "web/MarkupText.h"
#include "web/MenuMarkup.h"
#include "web/ScriptParameters.h"

#include <stdexcept>
#include <stdlib.h>

namespace vrln {
namespace fs = std::filesystem;

namespace {

bool HasPage(const TMenuEditor& ME) {
    return ME.Chromium && ME.Chromium->HasMainFrame();
}

// Every script the program runs in the page is wrapped so that a page still loading, or one
// without the menu's script, stays silent.
void RunInPage(TMenuEditor& ME, const std::string& Body) {
    if (HasPage(ME)) ME.Chromium->ExecuteScript("try{" + Body + "}catch(e){};");
}

// A private folder for the pages when the window named none.
std::string MakePrivateTempDir() {
    std::string pattern = (fs::temp_directory_path() / "voralune-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder for the preview pages");
    return pattern + "/chromium/";
}

} // namespace

TPreviewPages::TPreviewPages(fs::path SupportFolder) : FSupportFolder(std::move(SupportFolder)) {}

void TPreviewPages::Report(const std::exception& Error) {
    if (!OnError) throw;
    OnError(Error.what());
}

std::string TPreviewPages::RegeneratePage(TMenuEditor& ME) {
    if (ME.TempDir.empty()) ME.TempDir = MakePrivateTempDir();
    fs::create_directories(ME.TempDir);
    const int32_t n = ME.TmpCnt;
    const std::string name = std::string(PreviewShortName) + std::to_string(n);
    const std::string page = (fs::path(ME.TempDir) / (name + ".htm")).string();
    const std::string folder = (fs::path(ME.TempDir) / name).string();
    // The number moves on even when the export fails, so a half-written page is never reused.
    ME.TmpCnt = n + 1;

    TExportOptions options;
    options.FileName = page;
    options.Subfolder = name;
    options.ProjShortName = PreviewShortName;
    options.FullHTML = true;
    options.IsUTF8 = true;
    options.ExcludeHtmlFromFileList = false;
    options.EditMode = true;
    options.SupportFolder = FSupportFolder;
    std::string ulCode;
    if (ME.OnTempFileCreated) ME.OnTempFileCreated(page, folder);
    ExportHTML(ME, ulCode, options);

    if (ME.OnTempFileReleased && !ME.LastCreatedPreviewTempFile.empty())
        ME.OnTempFileReleased(ME.LastCreatedPreviewTempFile, ME.LastCreatedPreviewTempDir);
    ME.LastChromeDir = name;
    ME.LastCreatedPreviewTempFile = page;
    ME.LastCreatedPreviewTempDir = folder;
    return ulCode;
}

void TPreviewPages::DrawToChromium(TMenuEditor& ME) {
    if (!HasPage(ME)) return;
    try {
        RegeneratePage(ME);
    } catch (const std::exception& e) {
        Report(e);
        return;
    }
    ME.Chromium->LoadURL("file://" + ME.LastCreatedPreviewTempFile);
}

void TPreviewPages::SendNewMenuCodeToChrome(TMenuEditor& ME) {
    if (!HasPage(ME)) return;
    std::string markup;
    try {
        markup = RegeneratePage(ME);
    } catch (const std::exception& e) {
        Report(e);
        return;
    }
    const std::string init = GetInitBlock(ME, PreviewShortName, true, FSupportFolder.string());
    // The style sheet path is relative to the loaded page, which lies beside every page's folder.
    RunInPage(ME, "document.onclick = null;document.getElementById(\"" + std::string(PreviewShortName) +
                      "vlul_wrapper\").outerHTML = \"" + ScriptString(markup) + "\";" +
                      "VRLNMenu.setStyleSheet(\"" + ScriptString(ME.LastChromeDir) + "/mbcs" +
                      PreviewShortName + ".css\", \"" + ScriptString(init) + "\");");
}

int32_t GetPreviewRowWidth(const TMenuEditor& ME) {
    if (ME.UseCSS && ME.WrapperFullWidth) return -1;
    return GetButtonRowSize(ME).X;
}

void SendButtonTextsToChrome(TMenuEditor& ME) {
    RunInPage(ME, "VRLNMenu.sendButtons(" + GetButtonTextsJson(ME) + ", " +
                      std::to_string(GetPreviewRowWidth(ME)) + ");");
}

void SendSelectedSubmenuItemTextsToChrome(TMenuEditor& ME) {
    RunInPage(ME, "VRLNMenu.sendMenuItems(" + GetMenuItemTextsJson(ME) + ");");
}

} // namespace vrln
