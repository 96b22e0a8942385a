// What the publishing wizards and `voralune-cli insert` decide without a window: proposed and
// normalised support folder names, the menu's code prepared for a page (the page itself is read
// and written back by WebPage.h), and the replacement of the user's page that keeps the previous
// one as a backup.
#pragma once

#include "web/WebPage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vrln {

class TMenuEditor;

// Save as HTML: every character that is not an ASCII letter or digit becomes "_".
std::string NormaliseSaveSubfolder(std::string_view Name);
// Insert: every character that is not "/", an ASCII letter or digit becomes "_"; one trailing "/"
// goes. "." becomes "_" too, so a normalised name never climbs out of the chosen folder.
std::string NormaliseInsertSubfolder(std::string_view Name);

// The support folder proposed for a page file: its file name up to the first "." + "_files",
// normalised ("C:/site/index.html" -> "index_files").
std::string ProposedSubfolderForPage(const std::string& PageFileName);
// The support folder proposed for a project name: the name + "_files", normalised.
std::string ProposedSubfolderForProject(const std::string& ProjectName);

// Why a subfolder typed into the Save as HTML wizard cannot be used.
enum TSubfolderProblem {
    spNone,
    spEmpty,          // nothing typed
    spInvalidSymbols, // one of \ / : * ? " < > |
    spOutsideFolder   // absolute or with "..": the files would land outside the page's folder
};
TSubfolderProblem CheckSaveSubfolder(std::string_view Name);
// The same question for a subfolder of the Insert wizard or `insert --subfolder` after
// normalisation: only spNone or spOutsideFolder.
TSubfolderProblem CheckInsertSubfolder(std::string_view Name);

// The prepared page beside the user's page ("<page>.prev.htm") and its backup ("<page>.bak").
std::filesystem::path PreparedPageName(const std::filesystem::path& PageFile);
std::filesystem::path BackupPageName(const std::filesystem::path& PageFile);

// What preparing an insertion wrote.
struct TPreparedInsert {
    std::filesystem::path PreparedFile; // the page with the menu, not yet in place
    std::vector<std::string> TempFiles; // the support files written for it
    std::string Code;                   // the code inserted
};

// Exports the menu for Page with ShortName into Subfolder (empty: beside the page; else as
// CheckInsertSubfolder accepts) and writes the page with the code at Offset to PreparedPageName.
// On failure everything written is removed and the exception propagates; the user's page is
// never touched.
TPreparedInsert PrepareInsert(TMenuEditor& ME, const TWebPage& Page, size_t Offset,
                              const std::string& ShortName, const std::string& Subfolder,
                              const std::filesystem::path& SupportFolder);

// The generate-only path: exports the menu with ShortName into Folder + Subfolder (as
// NormaliseInsertSubfolder made it; a leading "/" makes the code's URLs root-relative) through
// the scratch page "mbn_preview_html~.htm", which is deleted again, and returns the code to paste
// and the support files written. On failure what was written is removed and the exception
// propagates.
TPreparedInsert GenerateMenuCode(TMenuEditor& ME, const std::filesystem::path& Folder,
                                 const std::string& Subfolder, const std::string& ShortName, bool IsUTF8,
                                 const std::filesystem::path& SupportFolder);

// Puts the prepared page in place of the user's page: the page as it is on disk is first kept as
// BackupPageName (replacing an older backup), then the prepared page is renamed over it in one
// step (keeping its permission bits). Throws EFileError with the reason, leaving the page exactly
// as it was, when the page changed since it was read, the backup cannot be written or the rename
// fails.
void ReplacePageKeepingBackup(const TWebPage& Page, const std::filesystem::path& PreparedFile);

// Deletes the files named, ignoring those already gone or not deletable.
void DeleteFiles(const std::vector<std::string>& Files);

} // namespace vrln
