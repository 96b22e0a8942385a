// libFuzzer target: project documents of any bytes opened on an engine that already holds a
// project, plain (from LastXML) or through a file ("ZL" and a zlib stream, or plain text). A failed
// open must leave the project exactly as it was; a successful one must write a document that opens.
#include "engine/MenuEditor.h"
#include "persist/ZlibText.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

void BuildBase(vrln::TMenuEditor& E) {
    auto face = std::make_unique<vrln::TBitmap32>(3, 2);
    face->Clear(0xFF336699);
    const int32_t b = E.AddNewButton(std::move(face), nullptr, nullptr, 1, 1, 1, 1, "Base", 0, 0, 0, 0, 0, 0);
    E.AddSubmenuSubmenuItem(E.AddButtonSubmenuItem(b, "Item"), "Nested");
    E.ProjectName = "Base";
    E.ProjectID = "base";
}

// The base project as saved: the same for every run, so it is saved once.
const std::string& BaseXML() {
    static const std::string xml = [] {
        vrln::TMenuEditor E;
        BuildBase(E);
        if (!E.SaveToFile("")) __builtin_trap();
        return E.LastXML;
    }();
    return xml;
}

} // namespace

// First byte: bit 0 reads the rest through a file, bit 1 compresses it first, bit 2 attaches a
// drawing surface, bits 3-4 choose the scale.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vrln;
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const double scale = 1.0 + ((flags >> 3) & 3) * 0.5;
    std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

    // One canvas for every run: allocating it anew cost a fifth of each run. Drawing clears it,
    // and it starts each run at the same size, so a run does not depend on the one before.
    static TBitmap32 canvas;
    TMenuEditor E;
    if (flags & 4) {
        if (canvas.Width() != 320 || canvas.Height() != 200) canvas.SetSize(320, 200);
        E.AreaB = &canvas;
    }
    BuildBase(E);
    const std::string& before = BaseXML();

    bool opened;
    if (flags & 1) {
        static const std::string path = "/tmp/fuzz_project_" + std::to_string(::getpid()) + ".vrlp";
        if (flags & 2) input = std::string(CompressedMarker) + DeflateZlib(input);
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return 0;
        std::fwrite(input.data(), 1, input.size(), f);
        std::fclose(f);
        opened = E.OpenFromFile(path, scale);
    } else {
        E.LastXML = input;
        opened = E.OpenFromFile("", scale);
    }

    const bool errorGiven = !E.LastFileError.empty();
    if (!E.SaveToFile("")) __builtin_trap();
    if (!opened) {
        if (!errorGiven || E.LastXML != before) __builtin_trap();
        return 0;
    }
    TMenuEditor again;
    again.LastXML = E.LastXML;
    if (!again.OpenFromFile("", 1.0)) __builtin_trap();
    return 0;
}
