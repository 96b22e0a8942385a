// Collections as documents and the rest of their interface: saving and loading files (plain or
// "ZL" + zlib), binary search and sorting, subsets of items and document-type text.
#include "base/FileIO.h"
#include "base/Utf16.h"
#include "persist/XMLWorks.h"
#include "persist/ZlibText.h"

#include <algorithm>

namespace vrln {

namespace {

// Largest document file read: far beyond any real project, small enough to refuse absurd files
// before reading them.
constexpr uint64_t MaxDocumentFileSize = 256ull * 1024 * 1024;

// This is prepended to GetXML text on saving, with no line break between the two.
const char XMLDeclaration[] = "<?xml version = \"1.0\"?>";

// Joins the non-empty lines with CRLF and skips empty ones, so nested declarations with nothing to
// say add no blank lines. For example, {"a", "", "b"} gives "a\r\nb".
std::string JoinLines(const std::vector<std::string>& Lines) {
    std::string Out;
    for (const std::string& Line : Lines) {
        if (Line.empty()) continue;
        if (!Out.empty()) Out += "\r\n";
        Out += Line;
    }
    return Out;
}

// Property names in Ordered order, joined by ", ", for example "Color, Name"; an empty table gives
// "".
std::string DTDSequence(const TXMLProperties& Properties) {
    std::string Out;
    for (const TXMLProperty* P : Properties.Ordered()) {
        if (!Out.empty()) Out += ", ";
        Out += P->Name;
    }
    return Out;
}

// Writes one ELEMENT line per property, each followed by the declarations of any nested collection
// or item. A text property named Name gives "<!ELEMENT Name(#PCDATA)>"; sets, string lists and
// null nested pointers get an empty model "()".
std::string DTDElements(const TXMLProperties& Properties) {
    std::vector<std::string> Lines;
    for (const TXMLProperty* P : Properties.Ordered()) {
        std::string Model;
        switch (P->Kind) {
        case xpkCollection:
            if (P->Collection) Model = P->Collection->getDTDSequence();
            break;
        case xpkItem:
            if (P->Item) Model = P->Item->getDTDSequence();
            break;
        case xpkSet:
        case xpkStringList:
            break;
        default:
            Model = "#PCDATA";
            break;
        }
        Lines.push_back("<!ELEMENT " + P->Name + "(" + Model + ")>");
        if (P->Kind == xpkCollection && P->Collection) Lines.push_back(P->Collection->getDTDElements());
        if (P->Kind == xpkItem && P->Item) Lines.push_back(P->Item->getDTDElements());
    }
    return JoinLines(Lines);
}

} // namespace

// --- Files ---------------------------------------------------------------------------------------

void TXMLCollection::SaveToFile(const std::filesystem::path& FileName, bool AllowCompression) {
    // Sanitizing happens after the declaration is joined, so the written text is well-formed UTF-8
    // both plain and inside the zlib stream, which follows CompressedMarker.
    const std::string Text = SanitizeUtf8(XMLDeclaration + GetXML());
    if (AllowCompression)
        WriteFileReplacing(FileName, std::string(CompressedMarker) + DeflateZlib(Text));
    else
        WriteFileReplacing(FileName, Text);
}

// When compression is allowed, a file without the marker is read as plain text, so both kinds
// load. Without it, a missing file leaves Text empty.
void TXMLCollection::LoadFromFile(const std::filesystem::path& FileName, bool AllowCompression) {
    std::string Text;
    if (AllowCompression) {
        const std::string Bytes = ReadFileBytes(FileName, MaxDocumentFileSize);
        Text = HasCompressedMarker(Bytes)
                   ? InflateZlib(std::string_view(Bytes).substr(CompressedMarker.size()))
                   : Bytes;
    } else {
        if (FileExists(FileName)) Text = ReadFileBytes(FileName, MaxDocumentFileSize);
    }
    // Ill-formed UTF-8 is replaced before parsing; the check avoids a copy when the text is
    // already valid.
    if (!IsValidUtf8(Text)) Text = SanitizeUtf8(Text);
    // Empty or element-less text reads as no content, which clears the collection and adds
    // nothing.
    SetXML(Text);
}

// --- Searching and sorting -----------------------------------------------------------------------

TXMLCollectionItem* TXMLCollection::Find(const TCompareValue& Compare) {
    // This needs the items sorted in Compare's order. A positive result means the item lies before
    // the sought value. An empty collection gives High = -1 and returns nullptr at once. Among
    // equal items, whichever one is probed first is returned.
    int32_t Low = 0, High = Count() - 1;
    while (Low <= High) {
        const int32_t Mid = Low + (High - Low) / 2;
        TXMLCollectionItem& Item = *FItems[static_cast<size_t>(Mid)];
        const int c = Compare(Item);
        if (c == 0) return &Item;
        if (c > 0)
            Low = Mid + 1;
        else
            High = Mid - 1;
    }
    return nullptr;
}

// Compare returns a negative value when a sorts before b; equal items keep their relative order.
void TXMLCollection::Sort(const TCompareItems& Compare) {
    // A merge sort stays within bounds even when Compare is inconsistent.
    std::stable_sort(
        FItems.begin(), FItems.end(),
        [&Compare](const std::unique_ptr<TXMLCollectionItem>& a,
                   const std::unique_ptr<TXMLCollectionItem>& b) { return Compare(*a, *b) < 0; });
}

// Start must name an existing item, so an empty collection always throws. Ct may run up to the
// end: with Count 5 and Start 3, Ct may be 0 to 2. The output matches GetElementText with only
// that range of items.
std::string TXMLCollection::getSubsetElementText(int32_t Start, int32_t Ct) {
    if (Start < 0 || Start >= Count()) throw EXMLException("Invalid Start (" + std::to_string(Start) + ")");
    if (Ct < 0 || Ct > Count() - Start) throw EXMLException("Invalid Ct (" + std::to_string(Ct) + ")");
    std::string Out = GetPropertiesXML();
    const std::string Tag = GetItemTagName();
    for (int32_t i = Start; i < Start + Ct; ++i)
        Out += "<" + Tag + ">" + FItems[static_cast<size_t>(i)]->GetElementText() + "</" + Tag + ">\r\n";
    return Out;
}

// --- Document-type text --------------------------------------------------------------------------

std::string TXMLCollectionItem::getDTDElements() {
    // A fresh property table is declared for each call, so the text always reflects the current
    // DeclareProperties.
    TXMLProperties Properties;
    DeclareProperties(Properties);
    return DTDElements(Properties);
}

std::string TXMLCollectionItem::getDTDSequence() {
    TXMLProperties Properties;
    DeclareProperties(Properties);
    return DTDSequence(Properties);
}

std::string TXMLCollection::getDTDElements() {
    TXMLProperties Properties;
    DeclareProperties(Properties);
    return DTDElements(Properties);
}

std::string TXMLCollection::getDTDSequence() {
    TXMLProperties Properties;
    DeclareProperties(Properties);
    const std::string Names = DTDSequence(Properties);
    // The item element comes first with "*", for example item tag "Item" and one property Name
    // give "Item*, Name".
    return GetItemTagName() + "*" + (Names.empty() ? "" : ", " + Names);
}

} // namespace vrln
