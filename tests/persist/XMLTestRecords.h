// A small record tree for the serializer tests, shaped like a project: a demo record with values
// of every kind and a Buttons collection whose items hold a Submenu collection of items that nest
// through their own Submenu collection.
#pragma once

#include "persist/XMLWorks.h"

#include <memory>
#include <string>
#include <vector>

namespace vrln::test {

// A submenu item holds a Submenu collection whose factory makes more submenu items, so submenus
// can nest to any depth.
class TXMLSubmenuCollectionItem : public TXMLCollectionItem {
  public:
    std::string Caption;
    bool IsSeparator = false;
    int32_t Weight = 0;
    // The collection receives its item tag and a factory, and reading uses the factory to create
    // items of the right type.
    TXMLCollection Submenu{"XMLSubmenu", [] { return std::make_unique<TXMLSubmenuCollectionItem>(); }};

    std::string GetTagName() const override { return "XMLSubmenu"; }
    // The declaration order does not set the written order, because the writer sorts properties by
    // name.
    void DeclareProperties(TXMLProperties& P) override {
        P.Text("Caption", Caption);
        P.Boolean("IsSeparator", IsSeparator);
        P.Collection("Submenu", Submenu);
        P.Integer("Weight", Weight);
    }
    // Returns item i of Submenu as a submenu item.
    TXMLSubmenuCollectionItem& Sub(int32_t i) { return Submenu.ItemAs<TXMLSubmenuCollectionItem>(i); }
};

class TXMLButtonCollectionItem : public TXMLCollectionItem {
  public:
    std::string Caption;
    TXMLCollection Submenu{"XMLSubmenu", [] { return std::make_unique<TXMLSubmenuCollectionItem>(); }};

    std::string GetTagName() const override { return "XMLButton"; }
    void DeclareProperties(TXMLProperties& P) override {
        P.Collection("Submenu", Submenu);
        // The third argument true keeps the spaces around the text, so " Home " comes back
        // unchanged.
        P.Text("Caption", Caption, true);
    }
    TXMLSubmenuCollectionItem& Sub(int32_t i) { return Submenu.ItemAs<TXMLSubmenuCollectionItem>(i); }
};

// The names are indexed by enum value, so their order must match TFillStyle.
inline const char* const FillStyleNames[] = {"fsNone", "fsVertical", "fsHorizontal"};
enum TFillStyle { fsNone, fsVertical, fsHorizontal };

// Declares one property of each kind the serializer supports, and a Buttons collection for
// nesting.
class TXMLDemoCollectionItem : public TXMLCollectionItem {
  public:
    std::string ProjectName;
    std::string Title; // not trimmed
    std::string Code;  // byte text
    std::string Markup;
    uint32_t Color = 0;
    uint32_t FontColor = 0;
    int32_t Count = 0;
    int64_t Big = 0;
    uint32_t Flags = 0;
    bool Vertical = false;
    TFillStyle FillStyle = fsNone;
    char Initial = 'a';
    std::vector<std::string> Fonts;
    std::string Mime;
    // While this is true a MIME property is declared. Both reading and writing it fail with "Not
    // implemented".
    bool WithMime = false;
    TXMLCollection Buttons{"XMLButton", [] { return std::make_unique<TXMLButtonCollectionItem>(); }};

    std::string GetTagName() const override { return "XMLDemo"; }
    void DeclareProperties(TXMLProperties& P) override {
        P.Text("ProjectName", ProjectName);
        P.Text("Title", Title, true);
        P.ByteString("Code", Code);
        P.XMLString("Markup", Markup);
        P.Cardinal("Color", Color);
        P.RGBColor("FontColor", FontColor);
        P.Integer("Count", Count);
        P.Int64("Big", Big);
        P.Set("Flags", Flags);
        P.Boolean("Vertical", Vertical);
        P.Enumeration("FillStyle", FillStyle, FillStyleNames);
        P.Char("Initial", Initial);
        P.StringList("Fonts", Fonts);
        P.Collection("Buttons", Buttons);
        // Written, never read.
        P.Add({.Name = "Version", .Kind = xpkInteger, .Get = [] { return std::string("7"); }, .Set = {}});
        if (WithMime)
            P.Add({.Name = "Mime",
                   .Kind = xpkXMLMIMEString,
                   .Get = [this] { return Mime; },
                   .Set = [this](std::string_view s) { Mime = std::string(s); }});
    }
    TXMLButtonCollectionItem& Button(int32_t i) { return Buttons.ItemAs<TXMLButtonCollectionItem>(i); }
};

// The top-level collection of demo items, whose list element is written as XMLDemo-list.
class TXMLDemoCollection : public TXMLCollection {
  public:
    TXMLDemoCollection()
        : TXMLCollection("XMLDemo", [] { return std::make_unique<TXMLDemoCollectionItem>(); }) {}
    TXMLDemoCollectionItem& Demo(int32_t i) { return ItemAs<TXMLDemoCollectionItem>(i); }
};

} // namespace vrln::test
