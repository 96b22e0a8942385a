// Reading the template library, template ids, the thumbnail cache and the page's click messages.
#include "templates/TemplateLibrary.h"

#include "base/AsciiText.h"
#include "base/FileIO.h"
#include "render/PngFile.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <system_error>

namespace vrln {

namespace fs = std::filesystem;

namespace {

// Largest thumbnail file read back from the cache.
constexpr uint64_t MaxCachedThumbnailSize = 8ull * 1024 * 1024;

// The extension includes its dot and is compared with SameTextAscii.
bool HasExtension(const fs::path& Path, std::string_view Extension) {
    return SameTextAscii(Path.extension().string(), Extension);
}

// Gives the subfolders of TemplatesFolder, skipping names that start with '.', sorted by
// LessTextAscii on their full paths. A folder that can't be opened gives an empty list. An error
// partway through ends the listing and keeps what was found.
std::vector<fs::path> CategoryFolders(const fs::path& TemplatesFolder) {
    std::vector<fs::path> folders;
    std::error_code ec;
    for (fs::directory_iterator it(TemplatesFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        // An entry whose type can't be read counts as not a folder.
        if (it->is_directory(typeError)) folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end(),
              [](const fs::path& a, const fs::path& b) { return LessTextAscii(a.string(), b.string()); });
    return folders;
}

// Collects regular files: .cbc files always, and .vrlp files only when CSSOnly is false.
std::vector<std::string> TemplateFiles(const fs::path& Folder, bool CSSOnly) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (IsStyledBoxTemplate(it->path()) || (!CSSOnly && IsProjectTemplate(it->path())))
            files.push_back(it->path().string());
    }
    // The folder is the same for every file, so the order is that of the file names.
    std::sort(files.begin(), files.end(),
              [](const std::string& a, const std::string& b) { return LessTextAscii(a, b); });
    return files;
}

// Size and modification time of a file, the part of the cache key that changes with it.
std::optional<std::string> FileVersion(const std::string& Path) {
    // The key changes when either the size or the write time changes; a 1200-byte file with 5000
    // ticks gives "1200-5000". Either failure gives nullopt, and FileFor then gives an empty path.
    std::error_code ec;
    const uintmax_t size = fs::file_size(Path, ec);
    if (ec) return std::nullopt;
    const auto time = fs::last_write_time(Path, ec);
    if (ec) return std::nullopt;
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    return std::to_string(size) + "-" + std::to_string(ticks);
}

} // namespace

bool IsProjectTemplate(const fs::path& Path) {
    return HasExtension(Path, ".vrlp");
}

bool IsStyledBoxTemplate(const fs::path& Path) {
    return HasExtension(Path, ".cbc");
}

// Preview, PreviewHot, PreviewPos, IsCSS, IsLoaded and FailedAttempts are each sized to the number
// of files, so that one index t names the same template in all of them. The flags start false and
// the counts start at zero.
TLabeledTemplateLists ReadTemplateLibrary(const fs::path& TemplatesFolder, bool CSSOnly) {
    TLabeledTemplateLists lists;
    for (const fs::path& folder : CategoryFolders(TemplatesFolder)) {
        TLabeledTemplateList category;
        category.Title = folder.filename().string();
        category.List = TemplateFiles(folder, CSSOnly);
        const size_t n = category.List.size();
        category.Preview.resize(n);
        category.PreviewHot.resize(n);
        category.PreviewPos.resize(n);
        category.IsCSS.assign(n, false);
        category.IsLoaded.assign(n, false);
        category.FailedAttempts.assign(n, 0);
        lists.push_back(std::move(category));
    }
    const auto empty = std::find_if(lists.begin(), lists.end(), [](const TLabeledTemplateList& c) {
        return c.Title == EmptyCategoryTitle;
    });
    // std::rotate moves the first category titled EmptyCategoryTitle to the front and keeps the
    // others in their order: [A, B, Empty, C] becomes [Empty, A, B, C].
    if (empty != lists.end()) std::rotate(lists.begin(), empty, empty + 1);
    return lists;
}

// Reads the library with CSSOnly, so only categories holding at least one .cbc file are named.
std::vector<std::string> StyledBoxCategories(const fs::path& TemplatesFolder) {
    std::vector<std::string> titles;
    for (const TLabeledTemplateList& category : ReadTemplateLibrary(TemplatesFolder, true))
        if (!category.List.empty()) titles.push_back(category.Title);
    return titles;
}

// Replaces ':', space, '.', '\' and '/' with '_', so "C:\T\a b.cbc" becomes "C__T_a_b_cbc".
std::string TemplateId(std::string_view Path) {
    std::string id(Path);
    for (char& c : id)
        if (c == ':' || c == ' ' || c == '.' || c == '\\' || c == '/') c = '_';
    return id;
}

fs::path TThumbnailCache::FileFor(const std::string& TemplatePath) const {
    const std::optional<std::string> version = FileVersion(TemplatePath);
    if (!version || FRoot.empty()) return {};
    // Thumbnails are kept per dpi as Root/<dpi>/<id>-<size>-<ticks>.png. A change to the template
    // file or to the dpi names a different file.
    return FRoot / std::to_string(FDpi) / (TemplateId(TemplatePath) + "-" + *version + ".png");
}

std::optional<TBitmap32> TThumbnailCache::Read(const std::string& TemplatePath) const {
    const fs::path file = FileFor(TemplatePath);
    std::error_code ec;
    // A missing cache file, or any exception from reading or decoding, gives nullopt.
    if (file.empty() || !fs::is_regular_file(file, ec)) return std::nullopt;
    try {
        // MaxCachedThumbnailSize is passed to ReadFileBytes as the limit on the bytes read.
        return LoadPngFromMemory(ReadFileBytes(file, MaxCachedThumbnailSize));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool TThumbnailCache::Write(const std::string& TemplatePath, const TBitmap32& Thumbnail) const {
    const fs::path file = FileFor(TemplatePath);
    if (file.empty() || Thumbnail.Empty()) return false;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return false;
    // Thumbnails of earlier versions of this template are of no further use.
    const std::string stale = TemplateId(TemplatePath) + "-";
    // Removes every other file in the dpi folder whose name starts with this template's id and a
    // dash, which covers thumbnails keyed by an earlier size or time. Removal errors are ignored.
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(stale) && it->path() != file) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
    try {
        // A failure to encode or write gives false instead of an exception.
        WriteFileReplacing(file, EncodePng(Thumbnail));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the first 24 bytes of the file. A shorter file or a wrong signature gives {0, 0}. Width
// and height are each read big-endian, from bytes 18-19 and 22-23.
TPoint ReadPngSize(const fs::path& FileName) {
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream in(FileName, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
    if (!std::equal(std::begin(Signature), std::end(Signature), header)) return {0, 0};
    return {header[18] << 8 | header[19], header[22] << 8 | header[23]};
}

// Accepts only "click:<g>:<t>" with two non-negative decimal numbers, as the gallery page writes
// them. "click:1:2" gives {1, 2}, while "click:1", "click:1:2:3", "click::2", "click:-1:2" and
// "click:1:x" give nullopt.
std::optional<TTemplateClick> ParseTemplateClick(std::string_view Message) {
    if (!Message.starts_with("click:")) return std::nullopt;
    const std::string_view rest = Message.substr(6);
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view first = rest.substr(0, colon), second = rest.substr(colon + 1);
    if (second.find(':') != std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view text) -> std::optional<int32_t> {
        int32_t value = 0;
        if (text.empty()) return std::nullopt;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars must consume the whole text, so "12a" fails. A value too large for int32 is
        // reported as an error and also gives nullopt.
        if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
        return value;
    };
    const auto g = number(first), t = number(second);
    if (!g || !t) return std::nullopt;
    return TTemplateClick{*g, *t};
}

} // namespace vrln
