// Writing a menu to disk: the run-time script with its initialisation block, the style sheet, the
// images, the page (or the code for an existing page) and the list of every file written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vrln {

class TMenuEditor;

struct TExportOptions {
    std::string FileName; // full path of the page or fragment file
    std::string
        Subfolder; // folder of the support files relative to the page, "/" separators; empty: beside it
    std::string ProjShortName; // prefix of the menu's ids and files; empty derives it from the project name
    bool FullHTML = true;      // a complete page; otherwise the head links and the menu code only
    bool IsUTF8 =
        true; // UTF-8; otherwise Windows-1252 without a charset line, other characters as references
    bool ExcludeHtmlFromFileList = false;
    bool EditMode = false;               // code for the live preview
    std::filesystem::path SupportFolder; // where script.js, styles.css and data/ are read from
};

// Whether Subfolder names a folder below the page's folder: not empty, and after its leading "/"
// neither absolute nor holding "..".
bool IsSubfolderBelowPage(std::string_view Subfolder);

// The name of the file list for the support folder path SubPath (ending with a separator or empty):
// "filelist_" + the safe part of the project name (or of its id when it has no name) + ".txt".
std::string GetFileListFileName(const TMenuEditor& ME, const std::string& SubPath);

// Exports the menu. UlCode receives the menu fragment; the result is the text written to the page
// file. The files of the previous export into the same support folder are deleted first, as its
// file list names them, but only regular files with the names an export writes (its script, style
// sheet, images and file lists, and the page being written) that lie inside the page or the
// support folder. The support folder lies below the page's folder: Subfolder may not be absolute
// (after its leading "/") nor hold "..". Throws EFileError (or the image writers' errors) when the
// subfolder is refused, a support file is missing or a folder or file cannot be written; files
// written before stay.
std::string ExportHTML(TMenuEditor& ME, std::string& UlCode, const TExportOptions& Options);

// The files of ME.GeneratedFiles as the file list stores them: paths relative to SupportDir.
std::vector<std::string> FileListEntries(const TMenuEditor& ME, const std::filesystem::path& SupportDir);

// Deletes the files an earlier export listed in the file list at ListPath, keeping to the rules
// above; failures are ignored. Returns how many files were deleted.
int32_t DeletePreviousExport(const std::filesystem::path& ListPath, const std::filesystem::path& PageDir,
                             const std::filesystem::path& SupportDir,
                             const std::filesystem::path& PageFile = {});

} // namespace vrln
