// The picture browser's folders: its categories (the clipart folders that come with the program,
// then the folders pictures were taken from in this run), the pictures a category lists, the
// folder notes, and the values the browser remembers for the rest of the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vrln {

// What the browser keeps from one opening to the next while the program runs (not saved).
struct TClipartRunState {
    int32_t ChosenSize = 0;                   // the last size button pressed; 0 for none
    std::filesystem::path LastCategoryFolder; // the category last selected
    std::filesystem::path LastOpenFolder;     // the folder of the file last taken with "Open From File"
    std::vector<std::filesystem::path> CustomFolders; // without a trailing separator
};

struct TClipartCategory {
    std::string Caption;
    std::filesystem::path Folder;
    bool Custom = false;
};

// The folder of the clipart categories below the support folder.
std::filesystem::path ClipartHomeFolder(const std::filesystem::path& SupportFolder);

// Every subfolder of HomeDir whose name does not begin with "." (sorted by name, so that the list
// is the same on every file system), then every custom folder by the same rule. A missing HomeDir
// gives no entries of its own.
std::vector<TClipartCategory> ListClipartCategories(const std::filesystem::path& HomeDir,
                                                    const std::vector<std::filesystem::path>& CustomFolders);
// The entry whose folder is LastFolder, else the first; -1 for an empty list.
int32_t InitialCategory(const std::vector<TClipartCategory>& Categories,
                        const std::filesystem::path& LastFolder);

// The files of Folder whose lower-cased extension is ".png" or ".ico", sorted by name; none when
// the folder cannot be read.
std::vector<std::filesystem::path> ListPictureFiles(const std::filesystem::path& Folder);

// A folder's "_copyright.txt" (section General): Author, URL, URL2 (the address the website text
// links to, URL when missing) and License. "Unknown" and empty texts when missing.
struct TFolderNotes {
    std::string Author = "Unknown";
    std::string Website;
    std::string WebsiteLink;
    std::string License;
};
TFolderNotes ReadFolderNotes(const std::filesystem::path& Folder);

// A folder as the custom folder list keeps it: normal form, no trailing separator.
std::filesystem::path FolderWithoutSeparator(const std::filesystem::path& Folder);

// Where "Open From File" starts: LastClipboardPath when that folder exists, else HomeDir; the last
// "Open From File" folder instead when its text contains the starting folder's.
std::filesystem::path OpenFromFileStartFolder(const TClipartRunState& State,
                                              const std::filesystem::path& LastClipboardPath,
                                              const std::filesystem::path& HomeDir);
// After File was taken with "Open From File": its folder becomes the last one, and is added to the
// custom folders when it is neither a category nor a custom folder yet. Returns that folder.
std::filesystem::path RememberOpenedFile(TClipartRunState& State, const std::filesystem::path& File,
                                         const std::vector<TClipartCategory>& Categories);

} // namespace vrln
