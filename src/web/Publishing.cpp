// The publishing wizards' decisions and the safe replacement of a page the user owns.
#include "web/Publishing.h"

#include "base/FileIO.h"
#include "base/FileNames.h"
#include "base/Utf16.h"
#include "engine/MenuEditor.h"
#include "web/ExportHTML.h"
#include "web/ShortNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace vrln {

namespace fs = std::filesystem;

namespace {

bool IsAsciiAlnum(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// One "_" for every character (code point) that Keep refuses.
template <typename TKeep> std::string ReplaceCharacters(std::string_view Name, TKeep Keep) {
    std::string out;
    size_t pos = 0;
    while (pos < Name.size()) {
        const char32_t c = DecodeUtf8Char(Name, pos);
        out += Keep(c) ? static_cast<char>(c) : '_';
    }
    return out;
}

} // namespace

std::string NormaliseSaveSubfolder(std::string_view Name) {
    return ReplaceCharacters(Name, IsAsciiAlnum);
}

std::string NormaliseInsertSubfolder(std::string_view Name) {
    std::string out = ReplaceCharacters(Name, [](char32_t c) { return c == '/' || IsAsciiAlnum(c); });
    if (out.ends_with('/')) out.pop_back();
    return out;
}

std::string ProposedSubfolderForPage(const std::string& PageFileName) {
    // The file name after the last separator of either kind, up to its first ".".
    const size_t slash = PageFileName.find_last_of("/\\");
    std::string leaf = slash == std::string::npos ? PageFileName : PageFileName.substr(slash + 1);
    leaf = leaf.substr(0, leaf.find('.'));
    return NormaliseSaveSubfolder(leaf + "_files");
}

std::string ProposedSubfolderForProject(const std::string& ProjectName) {
    return NormaliseSaveSubfolder(ProjectName + "_files");
}

TSubfolderProblem CheckSaveSubfolder(std::string_view Name) {
    if (Name.empty()) return spEmpty;
    if (HasInvalidFileNameChars(Name)) return spInvalidSymbols;
    // Normalisation follows and turns every "." into "_": ".." cannot survive it.
    return IsSubfolderBelowPage(NormaliseSaveSubfolder(Name)) ? spNone : spOutsideFolder;
}

TSubfolderProblem CheckInsertSubfolder(std::string_view Name) {
    return Name.empty() || IsSubfolderBelowPage(Name) ? spNone : spOutsideFolder;
}

fs::path PreparedPageName(const fs::path& PageFile) {
    return fs::path(PageFile.string() + ".prev.htm");
}

fs::path BackupPageName(const fs::path& PageFile) {
    return fs::path(PageFile.string() + ".bak");
}

void DeleteFiles(const std::vector<std::string>& Files) {
    for (const std::string& file : Files) {
        std::error_code ec;
        fs::remove(file, ec);
    }
}

namespace {

// While a second menu is exported for a page that already holds one, the support folder's file
// list names the first menu's files: the export's clean-up would delete them and break that menu.
// The list is kept aside during the export and put back afterwards, also when the export fails.
class TFileListAside {
  public:
    TFileListAside(const fs::path& List, bool Active) : FList(List) {
        std::error_code ec;
        if (!Active || !fs::is_regular_file(fs::symlink_status(List, ec))) return;
        FAside = fs::path(List.string() + ".aside");
        fs::rename(List, FAside, ec);
        if (ec) FAside.clear();
    }
    ~TFileListAside() {
        std::error_code ec;
        if (!FAside.empty()) fs::rename(FAside, FList, ec);
    }
    TFileListAside(const TFileListAside&) = delete;
    TFileListAside& operator=(const TFileListAside&) = delete;

  private:
    fs::path FList, FAside;
};

// The file list an export with Options writes into its support folder.
fs::path FileListOf(const TMenuEditor& ME, const TExportOptions& Options) {
    fs::path folder = fs::path(Options.FileName).parent_path();
    if (!Options.Subfolder.empty())
        folder /= Options.Subfolder.starts_with('/') ? Options.Subfolder.substr(1) : Options.Subfolder;
    return fs::path(GetFileListFileName(ME, folder.lexically_normal().string() + "/"));
}

} // namespace

TPreparedInsert PrepareInsert(TMenuEditor& ME, const TWebPage& Page, size_t Offset,
                              const std::string& ShortName, const std::string& Subfolder,
                              const fs::path& SupportFolder) {
    TPreparedInsert prepared;
    prepared.PreparedFile = PreparedPageName(fs::absolute(Page.FileName));
    TExportOptions options;
    options.FileName = prepared.PreparedFile.string();
    options.Subfolder = Subfolder;
    options.ProjShortName = ShortName;
    options.FullHTML = false;
    options.IsUTF8 = Page.IsUtf8();
    options.ExcludeHtmlFromFileList = true;
    options.EditMode = false;
    options.SupportFolder = SupportFolder;
    try {
        std::string ulCode;
        {
            // Another menu in the page (its short name is taken) keeps its files.
            const bool pageHoldsMenu = ShortName != InsertShortName("", ME.ProjectName, ME.ProjectID);
            const TFileListAside aside(FileListOf(ME, options), pageHoldsMenu);
            prepared.Code = ExportHTML(ME, ulCode, options);
        }
        prepared.TempFiles = ME.GeneratedFiles;
        WriteFileReplacing(prepared.PreparedFile, EncodePageWithCode(Page, Offset, prepared.Code));
    } catch (...) {
        // The files written before the failure are named in GeneratedFiles.
        DeleteFiles(ME.GeneratedFiles);
        std::error_code ec;
        fs::remove(prepared.PreparedFile, ec);
        throw;
    }
    return prepared;
}

TPreparedInsert GenerateMenuCode(TMenuEditor& ME, const fs::path& Folder, const std::string& Subfolder,
                                 const std::string& ShortName, bool IsUTF8, const fs::path& SupportFolder) {
    TPreparedInsert generated;
    const fs::path scratchPage = fs::absolute(Folder) / "mbn_preview_html~.htm";
    TExportOptions options;
    options.FileName = scratchPage.string();
    options.Subfolder = Subfolder;
    options.ProjShortName = ShortName;
    options.FullHTML = false;
    options.IsUTF8 = IsUTF8;
    options.ExcludeHtmlFromFileList = true;
    options.EditMode = false;
    options.SupportFolder = SupportFolder;
    try {
        std::string ulCode;
        generated.Code = ExportHTML(ME, ulCode, options);
        generated.TempFiles = ME.GeneratedFiles;
    } catch (...) {
        DeleteFiles(ME.GeneratedFiles);
        std::error_code ec;
        fs::remove(scratchPage, ec);
        throw;
    }
    std::error_code ec;
    fs::remove(scratchPage, ec);
    return generated;
}

void ReplacePageKeepingBackup(const TWebPage& Page, const fs::path& PreparedFile) {
    const fs::path page = Page.FileName;
    // Another program may have saved the page since it was read: that work is not overwritten.
    const std::string now = ReadFileBytes(page, MaxTextFileSize);
    if (now != Page.Bytes)
        throw EFileError("the page " + page.string() +
                         " changed since it was read; read it again to insert the menu");
    // The backup first: whenever the page has been replaced, its previous content is beside it.
    WriteFileReplacing(BackupPageName(page), now);
    struct stat info {};
    if (::stat(page.c_str(), &info) == 0) ::chmod(PreparedFile.c_str(), info.st_mode & 07777); // best effort
    if (::rename(PreparedFile.c_str(), page.c_str()) != 0)
        throw EFileError("cannot replace " + page.string() + ": " + std::strerror(errno) +
                         "; the page is unchanged");
}

} // namespace vrln
