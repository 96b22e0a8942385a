// TCustomDataFile's typed reads and writes, and TMemDataFile: parsing, lookups and writing back.
#include "persist/DataFile.h"

#include "base/AsciiText.h"
#include "base/FileIO.h"
#include "base/TextCodec.h"

#include <charconv>
#include <system_error>
#include <utility>

namespace vrln {

namespace {

// Only space and tab count as blanks, so a stray CR, form feed or other whitespace stays part of
// the text that TrimBlanks and ParseDataFileInteger see.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Returns a view into s, so the string behind s must outlive the result.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

// Leading blanks are skipped but trailing ones are not: "12 " fails because the digit loop meets
// the blank.
bool ParseDataFileInteger(std::string_view Text, int32_t& Value) {
    size_t i = 0;
    while (i < Text.size() && IsBlank(Text[i]))
        ++i;
    bool negative = false;
    // The sign comes before the hex prefix, so "-$10" gives -16 and "$-10" fails.
    if (i < Text.size() && (Text[i] == '-' || Text[i] == '+')) negative = Text[i++] == '-';
    bool hex = false;
    if (i < Text.size() && Text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < Text.size() && Text[i] == '0' && (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Nothing after the sign or prefix fails, so "", "-", "$" and "0x" all return false.
    if (i >= Text.size()) return false;
    uint64_t v = 0;
    for (; i < Text.size(); ++i) {
        const int d = hex ? HexDigitValue(Text[i]) : (Text[i] >= '0' && Text[i] <= '9' ? Text[i] - '0' : -1);
        if (d < 0) return false;
        v = v * (hex ? 16 : 10) + uint64_t(d);
        // Checking after every digit keeps v below 2^36, so uint64_t cannot overflow however many
        // digits follow; leading zeros such as "0000000001" still pass.
        if (v > 0xFFFFFFFFull) return false;
    }
    if (hex) {
        // Hexadecimal text names the 32 bits themselves.
        uint32_t bits = uint32_t(v);
        // Negation wraps modulo 2^32: "-$1" gives bits 0xFFFFFFFF, so Value is -1, the same as
        // "$FFFFFFFF".
        if (negative) bits = 0u - bits;
        Value = static_cast<int32_t>(bits);
        return true;
    }
    // "-2147483648" passes because v is 0x80000000, and it is negated in int64_t so that the cast
    // yields INT32_MIN without overflow.
    if (negative ? v > 0x80000000ull : v > 0x7FFFFFFFull) return false;
    Value = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
    return true;
}

// ---- TCustomDataFile ----------------------------------------------------------------------------

int32_t TCustomDataFile::ReadInteger(std::string_view Section, std::string_view Ident,
                                     int32_t Default) const {
    std::string s = ReadString(Section, Ident, "");
    // Only a value that starts with "0x" and has no blank or sign before it is rewritten; "0x1F"
    // and "$1F" both reach the hexadecimal branch.
    if (s.size() >= 3 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.replace(0, 2, "$");
    int32_t v = 0;
    // A missing key reads as "", which fails to parse and so gives Default.
    return ParseDataFileInteger(s, v) ? v : Default;
}

bool TCustomDataFile::ReadBool(std::string_view Section, std::string_view Ident, bool Default) const {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

double TCustomDataFile::ReadFloat(std::string_view Section, std::string_view Ident, double Default) const {
    const std::string s = ReadString(Section, Ident, "");
    std::string_view t = TrimBlanks(s);
    if (t.empty()) return Default;
    // std::from_chars accepts no leading '+', so one is dropped: "+1.5" reads as 1.5 and "++1"
    // gives Default.
    if (t.front() == '+') t.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole trimmed text must be consumed, so "1.5x" gives Default rather than 1.5.
    return (ec == std::errc() && end == t.data() + t.size()) ? v : Default;
}

void TCustomDataFile::WriteInteger(std::string_view Section, std::string_view Ident, int32_t Value) {
    WriteString(Section, Ident, std::to_string(Value));
}

void TCustomDataFile::WriteBool(std::string_view Section, std::string_view Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}

void TCustomDataFile::WriteFloat(std::string_view Section, std::string_view Ident, double Value) {
    char buf[64];
    // 15 significant digits in general format: 0.1 is written as "0.1", and a double that needs 16
    // or 17 digits is stored rounded.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), Value, std::chars_format::general, 15);
    WriteString(Section, Ident, ec == std::errc() ? std::string_view(buf, size_t(end - buf)) : "0");
}

// Goes through the virtual ReadSection, so it works for any subclass; Ident is compared as given
// and is not trimmed.
bool TCustomDataFile::ValueExists(std::string_view Section, std::string_view Ident) const {
    for (const std::string& name : ReadSection(Section))
        if (name.size() == Ident.size()) {
            bool same = true;
            for (size_t i = 0; i < name.size() && same; ++i)
                same = LowerAscii(name[i]) == LowerAscii(Ident[i]);
            if (same) return true;
        }
    return false;
}

// ---- TMemDataFile -------------------------------------------------------------------------------

TMemDataFile::TMemDataFile(std::filesystem::path FileName, TDataFileLookup Lookup)
    : TCustomDataFile(std::move(FileName)), FLookup(Lookup) {
    // Loading happens in the constructor, so an unreadable or oversized file throws EFileError
    // from the constructor.
    LoadValues();
}

void TMemDataFile::LoadValues() {
    // A missing file or an empty name is not an error; the object starts empty and UpdateFile
    // creates the file.
    if (FFileName.empty() || !FileExists(FFileName)) {
        Clear();
        return;
    }
    const std::string bytes = ReadFileBytes(FFileName, MaxDataFileSize);
    std::string text;
    const std::string_view b(bytes);
    // A byte-order mark chooses the decoding; text without one is taken as Windows-1252.
    if (b.starts_with("\xEF\xBB\xBF"))
        text = DecodeTextAs(b, teUtf8Bom);
    else if (b.starts_with("\xFF\xFE"))
        text = DecodeTextAs(b, teUtf16LE);
    else if (b.starts_with("\xFE\xFF"))
        text = DecodeTextAs(b, teUtf16BE);
    else
        text = DecodeWindows1252(b);
    SetStrings(SplitLines(text));
}

// "a\r\n\r\nb" gives "a", "" and "b"; a final line break adds no empty line, and empty text gives
// no lines.
TStringList TMemDataFile::SplitLines(std::string_view Text) {
    TStringList lines;
    size_t start = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\r' && Text[i] != '\n') continue;
        lines.emplace_back(Text.substr(start, i - start));
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < Text.size()) lines.emplace_back(Text.substr(start));
    return lines;
}

// Lines before the first section header are dropped, and sections with the same name stay
// separate, although lookups only ever reach the first.
void TMemDataFile::SetStrings(const TStringList& List) {
    Clear();
    for (const std::string& raw : List) {
        const std::string_view line = FLookup == dlTrimmed ? TrimBlanks(raw) : std::string_view(raw);
        // Empty lines and ';' comments are dropped, so the empty line GetStrings writes after each
        // section does not pile up on every save and load.
        if (line.empty() || line.front() == ';') continue;
        // "[]" makes a section with an empty name; in dlExact mode a line of blanks is not empty
        // and is kept as a section line.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            std::string_view name = line.substr(1, line.size() - 2);
            if (FLookup == dlTrimmed) name = TrimBlanks(name);
            FSections.push_back(TSection{std::string(name), {}});
        } else if (!FSections.empty()) {
            FSections.back().Lines.emplace_back(line);
        }
    }
}

// Comments, dropped lines and the original blank lines are not reproduced; only sections and their
// stored lines are written.
TStringList TMemDataFile::GetStrings() const {
    TStringList list;
    for (const TSection& s : FSections) {
        list.push_back("[" + s.Name + "]");
        list.insert(list.end(), s.Lines.begin(), s.Lines.end());
        list.emplace_back();
    }
    return list;
}

// Every line, the last one included, ends in CR LF. The output is Windows-1252 whatever encoding
// the file was read in.
void TMemDataFile::UpdateFile() {
    std::string text;
    for (const std::string& line : GetStrings()) {
        text += line;
        text += "\r\n";
    }
    WriteFileReplacing(FFileName, EncodeWindows1252(text));
}

// Without Reload the content is kept, and the next UpdateFile writes it under the new name.
void TMemDataFile::Rename(std::filesystem::path FileName, bool Reload) {
    FFileName = std::move(FileName);
    if (Reload) LoadValues();
}

// The name is the text before the first '=': "a=b=c" is named "a", and a bare line is its own
// name.
std::string_view TMemDataFile::LineName(std::string_view Line) const {
    const size_t eq = Line.find('=');
    const std::string_view name = eq == std::string_view::npos ? Line : Line.substr(0, eq);
    return FLookup == dlTrimmed ? TrimBlanks(name) : name;
}

// ASCII letters compare case-insensitively; in dlTrimmed mode both sides lose surrounding blanks
// first.
bool TMemDataFile::SameName(std::string_view A, std::string_view B) const {
    if (FLookup == dlTrimmed) {
        A = TrimBlanks(A);
        B = TrimBlanks(B);
    }
    if (A.size() != B.size()) return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (LowerAscii(A[i]) != LowerAscii(B[i])) return false;
    return true;
}

// With duplicate section names the first wins.
const TMemDataFile::TSection* TMemDataFile::FindSection(std::string_view Section) const {
    for (const TSection& s : FSections)
        if (SameName(s.Name, Section)) return &s;
    return nullptr;
}

TMemDataFile::TSection* TMemDataFile::FindSection(std::string_view Section) {
    return const_cast<TSection*>(std::as_const(*this).FindSection(Section));
}

ptrdiff_t TMemDataFile::FindLine(const TSection& S, std::string_view Ident) const {
    for (size_t i = 0; i < S.Lines.size(); ++i)
        if (SameName(LineName(S.Lines[i]), Ident)) return ptrdiff_t(i);
    return -1;
}

// Default is returned only when the section or line is missing; a bare line with no '=' gives "".
// The value is everything after the first '=', so "a=b=c" gives "b=c".
std::string TMemDataFile::ReadString(std::string_view Section, std::string_view Ident,
                                     std::string_view Default) const {
    const TSection* s = FindSection(Section);
    if (!s) return std::string(Default);
    const ptrdiff_t i = FindLine(*s, Ident);
    if (i < 0) return std::string(Default);
    const std::string& line = s->Lines[size_t(i)];
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return {};
    const std::string_view value = std::string_view(line).substr(eq + 1);
    return std::string(FLookup == dlTrimmed ? TrimBlanks(value) : value);
}

// A new section is appended at the end under Section as given. An existing line keeps its position
// and is replaced; otherwise the line is appended.
void TMemDataFile::StoreLine(std::string_view Section, std::string_view Ident, std::string Line) {
    TSection* s = FindSection(Section);
    if (!s) {
        FSections.push_back(TSection{std::string(Section), {}});
        s = &FSections.back();
    }
    const ptrdiff_t i = FindLine(*s, Ident);
    if (i >= 0)
        s->Lines[size_t(i)] = std::move(Line);
    else
        s->Lines.push_back(std::move(Line));
}

void TMemDataFile::WriteString(std::string_view Section, std::string_view Ident, std::string_view Value) {
    std::string line(Ident);
    line += '=';
    line += Value;
    StoreLine(Section, Ident, std::move(line));
}

void TMemDataFile::WriteValue(std::string_view Section, std::string_view Ident) {
    StoreLine(Section, Ident, std::string(Ident));
}

// Duplicate line names appear once for each line; a missing section gives an empty list.
TStringList TMemDataFile::ReadSection(std::string_view Section) const {
    TStringList names;
    if (const TSection* s = FindSection(Section))
        for (const std::string& line : s->Lines)
            names.emplace_back(LineName(line));
    return names;
}

TStringList TMemDataFile::ReadSections() const {
    TStringList names;
    for (const TSection& s : FSections)
        names.push_back(s.Name);
    return names;
}

TStringList TMemDataFile::ReadSectionValues(std::string_view Section) const {
    const TSection* s = FindSection(Section);
    return s ? s->Lines : TStringList{};
}

// Only the first section of that name is removed; later duplicates survive.
void TMemDataFile::EraseSection(std::string_view Section) {
    for (auto it = FSections.begin(); it != FSections.end(); ++it)
        if (SameName(it->Name, Section)) {
            FSections.erase(it);
            return;
        }
}

// Only the first line of that name is removed.
void TMemDataFile::DeleteKey(std::string_view Section, std::string_view Ident) {
    TSection* s = FindSection(Section);
    if (!s) return;
    const ptrdiff_t i = FindLine(*s, Ident);
    if (i >= 0) s->Lines.erase(s->Lines.begin() + i);
}

void TMemDataFile::RenameSection(std::string_view Section, std::string_view NewName) {
    // Only the first match is renamed; if NewName is already in use, lookups find whichever of the
    // two comes first.
    if (TSection* s = FindSection(Section)) s->Name = std::string(NewName);
}

} // namespace vrln
