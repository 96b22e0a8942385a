// Key/value data files: sections of "name=value" lines (the product data file, colour palettes,
// clipart notes) held in memory, and the same reader in INI mode for submenu designs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vrln {

using TStringList = std::vector<std::string>;

// Largest data file read; larger files are refused with EFileError (base/FileIO.h).
constexpr uint64_t MaxDataFileSize = 16ull * 1024 * 1024;

// The typed reads and writes on top of a few primitive operations.
class TCustomDataFile {
  public:
    explicit TCustomDataFile(std::filesystem::path FileName) : FFileName(std::move(FileName)) {}
    virtual ~TCustomDataFile() = default;

    const std::filesystem::path& FileName() const { return FFileName; }

    virtual std::string ReadString(std::string_view Section, std::string_view Ident,
                                   std::string_view Default) const = 0;
    virtual void WriteString(std::string_view Section, std::string_view Ident, std::string_view Value) = 0;
    // Stores the bare line Ident (no "="), replacing the first line of that name.
    virtual void WriteValue(std::string_view Section, std::string_view Ident) = 0;

    // Decimal or hexadecimal ("$1F", "0x1F") 32-bit numbers; unreadable text gives Default.
    int32_t ReadInteger(std::string_view Section, std::string_view Ident, int32_t Default) const;
    bool ReadBool(std::string_view Section, std::string_view Ident, bool Default) const;
    // C-locale decimal text; empty, missing or unreadable values give Default.
    double ReadFloat(std::string_view Section, std::string_view Ident, double Default) const;
    void WriteInteger(std::string_view Section, std::string_view Ident, int32_t Value);
    void WriteBool(std::string_view Section, std::string_view Ident, bool Value);
    void WriteFloat(std::string_view Section, std::string_view Ident, double Value);

    // Names of the section's lines (a bare line is its own name).
    virtual TStringList ReadSection(std::string_view Section) const = 0;
    virtual TStringList ReadSections() const = 0;
    // The section's whole lines.
    virtual TStringList ReadSectionValues(std::string_view Section) const = 0;
    virtual void EraseSection(std::string_view Section) = 0;
    virtual void DeleteKey(std::string_view Section, std::string_view Ident) = 0;
    virtual void UpdateFile() = 0;

    bool SectionExists(std::string_view Section) const { return !ReadSection(Section).empty(); }
    bool ValueExists(std::string_view Section, std::string_view Ident) const;

  protected:
    std::filesystem::path FFileName;
};

// How names are matched. dlExact: nothing is trimmed (data files). dlTrimmed: the INI reading of
// submenu designs, where lines, section names, names and values lose surrounding blanks.
enum TDataFileLookup { dlExact, dlTrimmed };

class TMemDataFile : public TCustomDataFile {
  public:
    // Reads the file when the name is not empty and the file exists; otherwise starts empty.
    // Throws EFileError for a file that exists but cannot be read or is too large.
    explicit TMemDataFile(std::filesystem::path FileName, TDataFileLookup Lookup = dlExact);

    std::string ReadString(std::string_view Section, std::string_view Ident,
                           std::string_view Default) const override;
    void WriteString(std::string_view Section, std::string_view Ident, std::string_view Value) override;
    void WriteValue(std::string_view Section, std::string_view Ident) override;
    TStringList ReadSection(std::string_view Section) const override;
    TStringList ReadSections() const override;
    TStringList ReadSectionValues(std::string_view Section) const override;
    void EraseSection(std::string_view Section) override;
    void DeleteKey(std::string_view Section, std::string_view Ident) override;
    // Writes every section to FileName in Windows-1252 with CR LF line ends, through a temporary
    // file renamed over the target. Throws EFileError when it cannot be written.
    void UpdateFile() override;

    void Clear() { FSections.clear(); }
    void RenameSection(std::string_view Section, std::string_view NewName);
    // Each section as "[name]", its lines and one empty line.
    TStringList GetStrings() const;
    // Replaces the content by parsing the lines.
    void SetStrings(const TStringList& List);
    // Takes a new file name; with Reload the content is read from it (empty when it does not exist).
    void Rename(std::filesystem::path FileName, bool Reload);

    // Splits text at CR LF, LF or CR.
    static TStringList SplitLines(std::string_view Text);

  private:
    struct TSection {
        std::string Name;
        TStringList Lines;
    };
    std::vector<TSection> FSections;
    TDataFileLookup FLookup;

    void LoadValues();
    std::string_view LineName(std::string_view Line) const;
    bool SameName(std::string_view A, std::string_view B) const;
    const TSection* FindSection(std::string_view Section) const;
    TSection* FindSection(std::string_view Section);
    // Index of the first line named Ident, or -1.
    ptrdiff_t FindLine(const TSection& S, std::string_view Ident) const;
    void StoreLine(std::string_view Section, std::string_view Ident, std::string Line);
};

// Parses a whole number the way data files store them: optional blanks and sign, then decimal
// digits or "$"/"0x" and hexadecimal digits (up to 32 bits, which wrap to negative). False when the
// text is not such a number or a decimal number lies outside int32_t.
bool ParseDataFileInteger(std::string_view Text, int32_t& Value);

} // namespace vrln
