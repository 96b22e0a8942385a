// The XML collection serializer: writing items and collections as element text, and reading
// them back with the two search steps of the dialect (next tag; element content balanced by
// nesting depth), working on views of the one document text.
#include "persist/XMLWorks.h"
#include "base/AsciiText.h"

#include <cstring>

namespace vrln {

namespace {

constexpr size_t None = std::string_view::npos;

// Depth of the object being read or written on this thread; nested objects count one more.
thread_local int32_t GReadDepth = 0;
thread_local int32_t GWriteDepth = 0;

class TDepthScope {
  public:
    TDepthScope(int32_t& Depth, int32_t Value) : FDepth(Depth), FSaved(Depth) {
        if (Value > MaxXMLNestingDepth)
            throw EXMLException("nesting deeper than " + std::to_string(MaxXMLNestingDepth) + " levels");
        FDepth = Value;
    }
    ~TDepthScope() { FDepth = FSaved; }
    TDepthScope(const TDepthScope&) = delete;
    TDepthScope& operator=(const TDepthScope&) = delete;

  private:
    int32_t& FDepth;
    int32_t FSaved;
};

// First occurrence of Needle in Text at or after From. glibc's memmem is linear in the worst
// case, which keeps long hostile tag names from making the search quadratic.
size_t FindText(std::string_view Text, std::string_view Needle, size_t From) {
    if (From > Text.size()) return None;
    const void* Hit = memmem(Text.data() + From, Text.size() - From, Needle.data(), Needle.size());
    return Hit ? static_cast<size_t>(static_cast<const char*>(Hit) - Text.data()) : None;
}

// Next tag: the text between the next "<" at or after Pos and the first ">" after it.
bool NextTag(std::string_view Text, size_t Pos, size_t& TagStart, std::string_view& Tag, size_t& TagEnd) {
    TagStart = Text.find('<', Pos);
    if (TagStart == None) return false;
    const size_t Close = Text.find('>', TagStart + 1);
    if (Close == None) return false;
    Tag = Text.substr(TagStart + 1, Close - TagStart - 1);
    TagEnd = Close + 1;
    return true;
}

// Element content: from the first "<Name>" at or after From to the "</Name>" that balances it,
// every "<Name>" met on the way opening one more level. After is just past that closing tag.
bool ElementContent(std::string_view Text, std::string_view Name, size_t From, std::string_view& Content,
                    size_t& After) {
    std::string Open;
    Open.reserve(Name.size() + 3);
    Open.append("<").append(Name).append(">");
    std::string Close;
    Close.reserve(Name.size() + 3);
    Close.append("</").append(Name).append(">");

    const size_t OpenAt = FindText(Text, Open, From);
    if (OpenAt == None) return false;
    const size_t Start = OpenAt + Open.size();
    size_t Levels = 1;
    // Tags hold no ">", so no two of these opening and closing tags can overlap, and taking them
    // one by one in text order balances them as well. For ordinary names that is one pass over
    // the "<" characters with a short comparison at each.
    if (Name.size() <= 64) {
        for (size_t p = Text.find('<', Start); p != None; p = Text.find('<', p)) {
            const std::string_view At = Text.substr(p);
            if (At.starts_with(Close)) {
                p += Close.size();
                if (--Levels == 0) {
                    Content = Text.substr(Start, p - Close.size() - Start);
                    After = p;
                    return true;
                }
            } else if (At.starts_with(Open)) {
                p += Open.size();
                ++Levels;
            } else {
                ++p;
            }
        }
        return false;
    }
    // Long (hostile) names: comparing at every "<" could cost the name's length each time, so
    // search for the tags themselves.
    size_t Segment = Start;
    for (;;) {
        const size_t CloseAt = FindText(Text, Close, Segment);
        if (CloseAt == None) return false;
        // Openings lying completely before this closing tag (and after the previous one).
        const std::string_view Between = Text.substr(0, CloseAt);
        for (size_t p = FindText(Between, Open, Segment); p != None;
             p = FindText(Between, Open, p + Open.size()))
            ++Levels;
        Segment = CloseAt + Close.size();
        if (--Levels == 0) {
            Content = Text.substr(Start, CloseAt - Start);
            After = Segment;
            return true;
        }
    }
}

// Visits the elements of an element text in order until the text ends or an element cannot be
// found whole; elements with an empty tag are passed over.
template <typename TVisit> void ForEachElement(std::string_view Text, TVisit&& Visit) {
    size_t Pos = 0;
    while (Pos < Text.size()) {
        size_t TagStart, TagEnd, After;
        std::string_view Tag, Content;
        if (!NextTag(Text, Pos, TagStart, Tag, TagEnd)) return;
        // The opening tag is the "<" just found: no "<" lies between Pos and it.
        if (!ElementContent(Text, Tag, TagStart, Content, After)) return;
        if (!Tag.empty()) Visit(Tag, Content);
        Pos = After;
    }
}

std::string ReadValue(const TXMLProperty& P, std::string_view Content) {
    switch (P.Kind) {
    case xpkXMLString:
        return std::string(Content);
    case xpkXMLMIMEString:
        throw EXMLConvertError("Not implemented");
    case xpkEnumeration:
    case xpkChar:
    case xpkByteString:
        return UnescapeText(Content, false, true);
    case xpkByteNoTrim:
        return UnescapeText(Content, false, false);
    case xpkTextNoTrim:
        return UnescapeText(Content, true, false);
    default:
        return UnescapeText(Content, true, true);
    }
}

// Sets one property from its element content; Depth is that of the object that owns it.
void SetProperty(const TXMLProperty& P, std::string_view Content, int32_t Depth) {
    if (Content.empty()) return;
    if (P.Kind == xpkCollection || P.Kind == xpkItem) {
        try {
            if (P.Kind == xpkCollection && P.Collection) P.Collection->ReadElementText(Content, Depth + 1);
            if (P.Kind == xpkItem && P.Item) P.Item->ReadElementText(Content, Depth + 1);
        } catch (const std::exception& e) {
            throw EXMLException("(" + std::string(e.what()) + ")Error with property - " + P.Name);
        }
        return;
    }
    if (!P.Set) return;
    P.Set(ReadValue(P, Content));
}

// Reads the property elements of Text; an element named exactly ItemTag (when given) is handed
// to ReadItem instead.
template <typename TReadItem>
void ReadProperties(const TXMLProperties& Properties, std::string_view Text, int32_t Depth,
                    const std::string* ItemTag, TReadItem&& ReadItem) {
    ForEachElement(Text, [&](std::string_view Tag, std::string_view Content) {
        if (ItemTag && Tag == *ItemTag) {
            ReadItem(Content);
            return;
        }
        const TXMLProperty* P = Properties.Find(Tag);
        if (!P) return;
        try {
            SetProperty(*P, Content, Depth);
        } catch (const EXMLConvertError& e) {
            throw EXMLException("(" + std::string(e.what()) + ")Error Processing XML - " + std::string(Tag));
        } catch (const EXMLException&) {
            throw;
        } catch (const std::exception& e) {
            throw EXMLException("(" + std::string(e.what()) + ")Error Processing XML - " + std::string(Tag));
        }
    });
}

void AppendPropertyLine(std::string& Out, const TXMLProperty& P) {
    Out.append("<").append(P.Name).append(">");
    switch (P.Kind) {
    case xpkCollection:
    case xpkItem: {
        TDepthScope Scope(GWriteDepth, GWriteDepth + 1);
        if (P.Kind == xpkCollection && P.Collection) Out += P.Collection->GetElementText();
        if (P.Kind == xpkItem && P.Item) Out += P.Item->GetElementText();
        break;
    }
    case xpkXMLMIMEString:
        throw EXMLException("Not implemented");
    default: {
        const std::string Value = P.Get ? P.Get() : std::string();
        switch (P.Kind) {
        case xpkEnumeration:
        case xpkChar:
        case xpkByteString:
        case xpkByteNoTrim:
            Out += EscapeByteText(Value);
            break;
        case xpkText:
        case xpkTextNoTrim:
        case xpkStringList:
            Out += EscapeText(Value);
            break;
        default: // numbers, and raw markup
            Out += Value;
            break;
        }
    }
    }
    Out.append("</").append(P.Name).append(">\r\n");
}

std::string PropertyLines(const TXMLProperties& Properties) {
    std::string Out;
    for (const TXMLProperty* P : Properties.Ordered())
        AppendPropertyLine(Out, *P);
    return Out;
}

// The content of the first element named Tag (without regard to ASCII case), after a DOCTYPE
// and passing over declarations and whole preceding elements.
std::string_view FindWholeElement(std::string_view Text, std::string_view Tag) {
    size_t Pos = 0;
    const size_t DocType = FindText(Text, "<!DOCTYPE ", 0);
    if (DocType != None) {
        const size_t End = FindText(Text, "]>", DocType + 10);
        if (End != None) Pos = End + 2;
    }
    while (Pos < Text.size()) {
        size_t TagStart, TagEnd, After;
        std::string_view Name, Content;
        if (!NextTag(Text, Pos, TagStart, Name, TagEnd)) break;
        if (Name.size() >= 4 && SameTextAscii(Name.substr(0, 4), "?xml")) {
            Pos = TagEnd;
            continue;
        }
        if (!ElementContent(Text, Name, TagStart, Content, After)) break;
        if (SameTextAscii(Name, Tag)) return Content;
        Pos = After;
    }
    return {};
}

} // namespace

// --- Items ---------------------------------------------------------------------------------------

std::string TXMLCollectionItem::GetElementText() {
    TXMLProperties Properties;
    DeclareProperties(Properties);
    return PropertyLines(Properties);
}

void TXMLCollectionItem::SetElementText(std::string_view Text) {
    TXMLProperties Properties;
    DeclareProperties(Properties);
    ReadProperties(Properties, Text, GReadDepth, nullptr, [](std::string_view) {});
}

void TXMLCollectionItem::ReadElementText(std::string_view Text, int32_t Depth) {
    TDepthScope Scope(GReadDepth, Depth);
    SetElementText(Text);
}

std::string TXMLCollectionItem::GetXML() {
    const std::string Tag = GetTagName();
    return "<" + Tag + ">" + GetElementText() + "</" + Tag + ">";
}

void TXMLCollectionItem::SetXML(std::string_view Text) {
    ReadElementText(FindWholeElement(Text, GetTagName()), 0);
}

// --- Collections ---------------------------------------------------------------------------------

TXMLCollection::TXMLCollection(std::string ItemTag, TItemFactory ItemFactory)
    : FItemTag(std::move(ItemTag)), FItemFactory(std::move(ItemFactory)) {}

TXMLCollectionItem& TXMLCollection::Add() {
    std::unique_ptr<TXMLCollectionItem> Item = FItemFactory ? FItemFactory() : nullptr;
    if (!Item) throw EXMLException("The collection " + GetTagName() + " cannot make an item");
    FItems.push_back(std::move(Item));
    return *FItems.back();
}

void TXMLCollection::Move(int32_t From, int32_t To) {
    if (From < 0 || To < 0 || From >= Count() || To >= Count())
        throw std::out_of_range("TXMLCollection::Move");
    auto Moved = std::move(FItems[static_cast<size_t>(From)]);
    FItems.erase(FItems.begin() + From);
    FItems.insert(FItems.begin() + To, std::move(Moved));
}

std::string TXMLCollection::GetPropertiesXML() {
    TXMLProperties Properties;
    DeclareProperties(Properties);
    return PropertyLines(Properties);
}

std::string TXMLCollection::GetElementText() {
    std::string Out = GetPropertiesXML();
    const std::string Tag = GetItemTagName();
    for (auto& Item : FItems) {
        TDepthScope Scope(GWriteDepth, GWriteDepth + 1);
        Out.append("<").append(Tag).append(">");
        Out += Item->GetElementText();
        Out.append("</").append(Tag).append(">\r\n");
    }
    return Out;
}

void TXMLCollection::SetElementText(std::string_view Text) {
    Clear();
    TXMLProperties Properties;
    DeclareProperties(Properties);
    const std::string ItemTag = GetItemTagName();
    const int32_t Depth = GReadDepth;
    ReadProperties(Properties, Text, Depth, &ItemTag,
                   [this, Depth](std::string_view Content) { Add().ReadElementText(Content, Depth + 1); });
}

void TXMLCollection::ReadElementText(std::string_view Text, int32_t Depth) {
    TDepthScope Scope(GReadDepth, Depth);
    SetElementText(Text);
}

std::string TXMLCollection::GetXML() {
    const std::string Tag = GetTagName();
    return "<" + Tag + ">" + GetElementText() + "</" + Tag + ">";
}

void TXMLCollection::SetXML(std::string_view Text) {
    ReadElementText(FindWholeElement(Text, GetTagName()), 0);
}

} // namespace vrln
