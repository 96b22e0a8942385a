// libFuzzer target: a document read into a small self-similar record tree (values of several
// kinds and a nested collection of the same records), plain or, after "ZL", inflated first.
// Whatever reads without error must write text that reads back to the same text.
#include "persist/XMLWorks.h"
#include "persist/ZlibText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace vrln;

const char* const ShapeNames[] = {"shNone", "shRound", "shSquare"};

class TXMLNodeCollectionItem : public TXMLCollectionItem {
  public:
    int32_t Size = 0;
    uint32_t Color = 0;
    bool Visible = false;
    int32_t Shape = 0;
    std::string Caption, Label, Code;
    std::vector<std::string> Fonts;
    TXMLCollection Children{"XMLNode", [] { return std::make_unique<TXMLNodeCollectionItem>(); }};

    std::string GetTagName() const override { return "XMLNode"; }
    void DeclareProperties(TXMLProperties& P) override {
        P.Integer("Size", Size);
        P.Cardinal("Color", Color);
        P.Boolean("Visible", Visible);
        P.Enumeration("Shape", Shape, ShapeNames);
        P.Text("Caption", Caption);
        P.Text("Label", Label, true);
        P.ByteString("Code", Code);
        P.StringList("Fonts", Fonts);
        P.Collection("Children", Children);
    }
};

TXMLCollection MakeRoot() {
    return TXMLCollection("XMLNode", [] { return std::make_unique<TXMLNodeCollectionItem>(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view Text(reinterpret_cast<const char*>(data), size);
    std::string Inflated;
    if (HasCompressedMarker(Text)) {
        try {
            Inflated = InflateZlib(Text.substr(2), 1 << 20);
        } catch (const EXMLException&) {
            return 0;
        }
        Text = Inflated;
    }
    TXMLCollection Root = MakeRoot();
    try {
        Root.SetXML(Text);
    } catch (const EXMLException&) {
        return 0;
    }
    const std::string Written = Root.GetXML();
    TXMLCollection Again = MakeRoot();
    Again.SetXML(Written);
    if (Again.GetXML() != Written) {
        std::fprintf(stderr, "written text does not read back:\n%s\n---\n%s\n", Written.c_str(),
                     Again.GetXML().c_str());
        std::abort();
    }
    return 0;
}
