// The picture browser's categories, picture lists, folder notes and run-wide folders.
#include "pictures/ClipartFolders.h"

#include "images/ImageFiles.h"
#include "persist/DataFile.h"

#include <algorithm>

namespace vrln {

namespace fs = std::filesystem;

fs::path ClipartHomeFolder(const fs::path& SupportFolder) {
    return SupportFolder / "clipart" / "icons";
}

// lexically_normal keeps a trailing separator as an empty filename: "a/b/" stays "a/b/", and
// parent_path turns it into "a/b". A bare root such as "/" is left as it is.
fs::path FolderWithoutSeparator(const fs::path& Folder) {
    fs::path p = Folder.lexically_normal();
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p;
}

namespace {

// A path whose normalized filename is empty, such as a root, is not listed, and neither is a
// hidden folder like ".cache".
bool IsListedFolder(const fs::path& Folder) {
    const std::string name = FolderWithoutSeparator(Folder).filename().string();
    return !name.empty() && name[0] != '.';
}

// Purely lexical, with no file system lookup: "a/b/" and "a/./b" match, while two spellings that
// resolve to the same folder through links do not.
bool SameFolder(const fs::path& a, const fs::path& b) {
    return FolderWithoutSeparator(a) == FolderWithoutSeparator(b);
}

} // namespace

std::vector<TClipartCategory> ListClipartCategories(const fs::path& HomeDir,
                                                    const std::vector<fs::path>& CustomFolders) {
    std::vector<TClipartCategory> list;
    std::error_code ec;
    // The error_code overloads stop the loop instead of throwing. A missing HomeDir yields
    // nothing, and an error partway through keeps the entries read so far.
    for (fs::directory_iterator it(HomeDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        // An entry whose kind cannot be found is treated as not a folder.
        if (it->is_directory(kind) && IsListedFolder(it->path()))
            list.push_back({it->path().filename().string(), FolderWithoutSeparator(it->path()), false});
    }
    // Only the home categories are sorted, by caption bytes. The custom folders follow in the
    // order given, marked Custom.
    std::sort(list.begin(), list.end(),
              [](const TClipartCategory& a, const TClipartCategory& b) { return a.Caption < b.Caption; });
    for (const fs::path& folder : CustomFolders)
        if (IsListedFolder(folder))
            list.push_back(
                {FolderWithoutSeparator(folder).filename().string(), FolderWithoutSeparator(folder), true});
    return list;
}

// The first matching entry wins. An empty LastFolder never matches, so it gives 0 for a non-empty
// list.
int32_t InitialCategory(const std::vector<TClipartCategory>& Categories, const fs::path& LastFolder) {
    for (size_t i = 0; i < Categories.size(); ++i)
        if (!LastFolder.empty() && SameFolder(Categories[i].Folder, LastFolder)) return int32_t(i);
    return Categories.empty() ? -1 : 0;
}

// Every path shares the folder, so sorting whole paths orders them by file name. Because the
// extension is lower-cased, "X.PNG" is listed too.
std::vector<fs::path> ListPictureFiles(const fs::path& Folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind)) continue;
        const std::string ext = LowerCaseExtension(it->path());
        if (ext == ".png" || ext == ".ico") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Author falls back to "Unknown" from the default notes, and WebsiteLink falls back to the URL
// just read. Any exception throws away values already read and returns all defaults.
TFolderNotes ReadFolderNotes(const fs::path& Folder) {
    TFolderNotes notes;
    try {
        const TMemDataFile data(Folder / "_copyright.txt");
        notes.Author = data.ReadString("General", "Author", notes.Author);
        notes.Website = data.ReadString("General", "URL", "");
        notes.WebsiteLink = data.ReadString("General", "URL2", notes.Website);
        notes.License = data.ReadString("General", "License", "");
    } catch (const std::exception&) {
        // An unreadable note leaves the defaults: the pictures are still worth showing.
        return TFolderNotes();
    }
    return notes;
}

fs::path OpenFromFileStartFolder(const TClipartRunState& State, const fs::path& LastClipboardPath,
                                 const fs::path& HomeDir) {
    std::error_code ec;
    fs::path start =
        !LastClipboardPath.empty() && fs::is_directory(LastClipboardPath, ec) ? LastClipboardPath : HomeDir;
    // The start is normalized before the text comparison, so that it has the same form as the
    // folders RememberOpenedFile stores.
    start = FolderWithoutSeparator(start);
    // This is a substring test on the path text at any position, not a check of folder components.
    // With start "C:\Art" and LastOpenFolder "C:\Art\Icons", the start becomes "C:\Art\Icons".
    if (!State.LastOpenFolder.empty() &&
        State.LastOpenFolder.string().find(start.string()) != std::string::npos)
        start = State.LastOpenFolder;
    return start;
}

// The folder is normalized first, so repeated opens from one folder add it to CustomFolders only
// once, whatever separators File had.
fs::path RememberOpenedFile(TClipartRunState& State, const fs::path& File,
                            const std::vector<TClipartCategory>& Categories) {
    const fs::path folder = FolderWithoutSeparator(File.parent_path());
    State.LastOpenFolder = folder;
    const bool known = std::any_of(Categories.begin(), Categories.end(),
                                   [&](const TClipartCategory& c) { return SameFolder(c.Folder, folder); }) ||
                       std::any_of(State.CustomFolders.begin(), State.CustomFolders.end(),
                                   [&](const fs::path& f) { return SameFolder(f, folder); });
    if (!known) State.CustomFolders.push_back(folder);
    return folder;
}

} // namespace vrln
