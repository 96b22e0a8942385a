// The XML collection serializer: records declare which of their properties take part, and a
// collection of records is written as a small XML dialect of its own (no attributes, every value
// element text, elements found by exact text search for their tags) and read back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vrln {

// Content that cannot be read.
class EXMLException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
// A value that cannot be converted (a bad number, a bad escape, an empty character). Reading an
// element wraps it into "(" + message + ")Error Processing XML - " + element name.
class EXMLConvertError : public EXMLException {
  public:
    using EXMLException::EXMLException;
};
// A missing stream.
class EXMLIOException : public EXMLException {
  public:
    using EXMLException::EXMLException;
};

// Deepest nesting of object properties (collections and items inside items) a document may have.
// Every submenu level costs two (the Submenu collection and its item).
constexpr int32_t MaxXMLNestingDepth = 200;

class TXMLCollection;
class TXMLCollectionItem;

// How a property's value is written and read.
enum TXMLPropertyKind {
    xpkInteger,       // 32-bit whole number (signed or unsigned, colours): signed decimal of its bits
    xpkRGBColor,      // interface colour 0x00BBGGRR: "$RRGGBB"
    xpkInt64,         // 64-bit signed decimal
    xpkSet,           // bit pattern as a decimal number
    xpkEnumeration,   // the value's name (Boolean: "False"/"True"), byte-text escaped
    xpkChar,          // one character, byte-text escaped
    xpkByteString,    // ASCII text, byte-text escaped, trimmed on reading
    xpkByteNoTrim,    // ASCII text, byte-text escaped, not trimmed
    xpkXMLString,     // raw text that may hold markup: neither escaped nor unescaped
    xpkXMLMIMEString, // not supported: fails with "Not implemented"
    xpkText,          // UTF-8 text, escaped per UTF-16 code unit, trimmed on reading
    xpkTextNoTrim,    // the same, not trimmed
    xpkCollection,    // a nested TXMLCollection, written as its element text
    xpkItem,          // a nested TXMLCollectionItem, written as its element text
    xpkStringList,    // a list of strings as comma text, text escaped
};

// One declared property: its name (ASCII letters, digits, "_"), kind and accessors. Getters give
// the value text before escaping; setters take the unescaped content. Object properties instead
// point at the nested object. A property without a setter is written but not read.
struct TXMLProperty {
    std::string Name;
    TXMLPropertyKind Kind = xpkInteger;
    std::function<std::string()> Get;          // value kinds
    std::function<void(std::string_view)> Set; // value kinds; empty = read-only
    TXMLCollection* Collection = nullptr;      // xpkCollection
    TXMLCollectionItem* Item = nullptr;        // xpkItem
};

// The property table a record or collection declares. The helpers bind a property to a field by
// reference; the field must outlive the table (tables are built afresh for every read and write).
class TXMLProperties {
  public:
    void Integer(std::string_view Name, int32_t& Value);
    void Cardinal(std::string_view Name, uint32_t& Value); // TColor32 and other 32-bit patterns
    void RGBColor(std::string_view Name, uint32_t& Value); // interface colour 0x00BBGGRR
    void Int64(std::string_view Name, int64_t& Value);
    void Set(std::string_view Name, uint32_t& Bits);
    void Boolean(std::string_view Name, bool& Value);
    // An enumeration by ordinal; Names[i] is the name of ordinal i (the names must outlive the
    // table). A name that matches none leaves the value unchanged; an ordinal without a name is
    // written as its number.
    void Enumeration(std::string_view Name, int32_t& Ordinal, std::span<const char* const> Names);
    template <typename E>
    void Enumeration(std::string_view Name, E& Value, std::span<const char* const> Names) {
        AddEnumeration(
            Name, [&Value] { return static_cast<int32_t>(Value); },
            [&Value](int32_t v) { Value = static_cast<E>(v); }, Names);
    }
    void Char(std::string_view Name, char& Value);
    void ByteString(std::string_view Name, std::string& Value, bool NoTrim = false);
    void XMLString(std::string_view Name, std::string& Value);
    void Text(std::string_view Name, std::string& Value, bool NoTrim = false);
    void StringList(std::string_view Name, std::vector<std::string>& Value);
    void Collection(std::string_view Name, TXMLCollection& Value);
    void Item(std::string_view Name, TXMLCollectionItem& Value);
    // Any property given by hand (read-only ones, computed values).
    void Add(TXMLProperty Property);

    void AddEnumeration(std::string_view Name, std::function<int32_t()> Get, std::function<void(int32_t)> Set,
                        std::span<const char* const> Names);

    // The properties in writing order: names compared byte by byte after ANDing each byte with
    // 0xDF, a prefix before the longer name.
    std::vector<const TXMLProperty*> Ordered() const;
    // The property of that name without regard to ASCII case, or null.
    const TXMLProperty* Find(std::string_view Name) const;
    const std::vector<TXMLProperty>& All() const { return FList; }

  private:
    std::vector<TXMLProperty> FList;
};

// The base of every record class that can live in a TXMLCollection. It holds no data of its own.
class TXMLCollectionItem {
  public:
    TXMLCollectionItem() = default;
    TXMLCollectionItem(const TXMLCollectionItem&) = delete;
    TXMLCollectionItem& operator=(const TXMLCollectionItem&) = delete;
    virtual ~TXMLCollectionItem() = default;

    // The item's tag, e.g. "XMLProject" for the project record.
    virtual std::string GetTagName() const = 0;
    // Declares the properties that take part.
    virtual void DeclareProperties(TXMLProperties& Properties) = 0;

    // One line "<name>value</name>" + CR LF per property in order; empty without properties.
    virtual std::string GetElementText();
    // Reads the properties found in Text; properties missing from it keep their values.
    virtual void SetElementText(std::string_view Text);
    // "<tag>" + element text + "</tag>".
    std::string GetXML();
    // Finds the element named like the item's tag (skipping a declaration and a DOCTYPE) and
    // reads its content.
    void SetXML(std::string_view Text);
    std::string getDTDElements();
    std::string getDTDSequence();

    // Reading with the nesting depth of the caller; throws EXMLException beyond MaxXMLNestingDepth.
    void ReadElementText(std::string_view Text, int32_t Depth);
};

// An ordered, owning list of items of one class.
class TXMLCollection {
  public:
    using TItemFactory = std::function<std::unique_ptr<TXMLCollectionItem>()>;

    // ItemTag is the item class's tag ("XMLProject"); the collection's own tag is ItemTag + "-list".
    TXMLCollection(std::string ItemTag, TItemFactory ItemFactory);
    TXMLCollection(const TXMLCollection&) = delete;
    TXMLCollection& operator=(const TXMLCollection&) = delete;
    virtual ~TXMLCollection() = default;

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TXMLCollectionItem& operator[](int32_t i) { return *FItems.at(static_cast<size_t>(i)); }
    const TXMLCollectionItem& operator[](int32_t i) const { return *FItems.at(static_cast<size_t>(i)); }
    // The item at i as its own class (the caller knows the item class).
    template <typename T> T& ItemAs(int32_t i) { return static_cast<T&>((*this)[i]); }
    TXMLCollectionItem& Add();
    void Clear() { FItems.clear(); }
    // Moves the item at From to index To (both valid).
    void Move(int32_t From, int32_t To);

    virtual std::string GetTagName() const { return FItemTag + "-list"; }
    virtual std::string GetItemTagName() const { return FItemTag; }
    // The collection's own properties; the collections of this program declare none.
    virtual void DeclareProperties(TXMLProperties&) {}

    // The collection's property lines, then one line "<item tag>" + item element text +
    // "</item tag>" + CR LF per item.
    virtual std::string GetElementText();
    // Empties the collection and reads properties and items from Text.
    virtual void SetElementText(std::string_view Text);
    std::string GetPropertiesXML();
    // "<tag>" + element text + "</tag>", no line break after it.
    std::string GetXML();
    // Finds the element named like the collection's tag and reads its content; with no such
    // element the collection ends up empty.
    void SetXML(std::string_view Text);

    // The document: the declaration <?xml version = "1.0"?> followed by GetXML(). With
    // AllowCompression the file holds "ZL" and a zlib stream of it. The file is replaced only
    // when completely written; failures throw (EFileError, EXMLException).
    void SaveToFile(const std::filesystem::path& FileName, bool AllowCompression);
    // Reads a document written by SaveToFile; with AllowCompression a file starting with "ZL" is
    // inflated, any other is read as plain text. Without it a missing file reads as empty text.
    void LoadFromFile(const std::filesystem::path& FileName, bool AllowCompression);

    using TCompareValue = std::function<int(const TXMLCollectionItem&)>;
    using TCompareItems = std::function<int(const TXMLCollectionItem&, const TXMLCollectionItem&)>;
    // Binary search in a collection sorted by the same key: Compare gives > 0 when the value lies
    // after the item, 0 on a match, < 0 before it. Null when nothing matches.
    TXMLCollectionItem* Find(const TCompareValue& Compare);
    void Sort(const TCompareItems& Compare);
    // Property lines, then the whole elements of the Ct items from Start, one per line.
    std::string getSubsetElementText(int32_t Start, int32_t Ct);
    std::string getDTDElements();
    std::string getDTDSequence();

    void ReadElementText(std::string_view Text, int32_t Depth);

  private:
    std::string FItemTag;
    TItemFactory FItemFactory;
    std::vector<std::unique_ptr<TXMLCollectionItem>> FItems;
};

// --- Value text and escaping (also used by the CSS template files) ------------------------------

// Byte-text escaping: space ! , - . / 0-9 : ; = A-Z [ \ ] _ a-z stay, every other byte becomes
// "&#xHH;".
std::string EscapeByteText(std::string_view Text);
// Text escaping per UTF-16 code unit: letters, digits, punctuation and white space stay (except
// "&"); every other unit becomes "&#xHH;" (up to 0xFF) or "&#xHHHH;".
std::string EscapeText(std::string_view Utf8);
// Undoes either escaping (CDATA taken verbatim); Trim removes characters up to 0x20 at both ends
// (not for CDATA). Every "&#x" hex ";" reference gives the character of that value (a reference
// pair of surrogate halves gives one character); in byte text (not Wide) values up to FF are
// bytes. Throws EXMLConvertError on a "&#x" that does not start a reference to a character.
std::string UnescapeText(std::string_view Content, bool Wide, bool Trim);
// A list of strings as comma text: entries joined by ","; an entry holding a character up to
// the space, a comma or a double quote is put in double quotes (inner quotes doubled); a list of
// one empty entry is "\"\"".
std::string GetCommaText(const std::vector<std::string>& List);
// The list that comma text stands for: unquoted entries end at a comma or at white space, quoted
// ones at their closing quote; white space (characters up to the space) around entries is skipped.
std::vector<std::string> ParseCommaText(std::string_view Text);
// A whole number: optional sign and decimal digits, or "$" / "0x" and hexadecimal digits.
// Throws EXMLConvertError when the text is not one or does not fit in 64 bits.
int64_t ParseXMLInteger(std::string_view Text);

} // namespace vrln
