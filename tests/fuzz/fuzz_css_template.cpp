// libFuzzer target: CSS template input applied to an engine, from text or through a .cbc file
// (compressed "ZL" stream, byte-order marks, Windows-1252), followed by the background corrections.
// The exported template must apply to a fresh engine and export again to the same text (gradient
// lines aside: the importer reads at most four stops and orders them).
#include "engine/MenuEditor.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string WithoutGradientLines(const std::string& text) {
    std::string r;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find("\r\n", pos);
        end = end == std::string::npos ? text.size() : end + 2;
        const std::string_view line(text.data() + pos, end - pos);
        if (line.substr(0, 12) != "background: ") r.append(line);
        pos = end;
    }
    return r;
}

} // namespace

// First byte: bit 0 reads the rest through a file, bits 1-2 choose the scale.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vrln;
    if (size == 0) return 0;
    const bool fromFile = data[0] & 1;
    const double scale = 1.0 + ((data[0] >> 1) & 3) * 0.5;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

    TMenuEditor E;
    try {
        if (fromFile) {
            static const std::string path = "/tmp/fuzz_css_template_" + std::to_string(::getpid()) + ".cbc";
            FILE* f = std::fopen(path.c_str(), "wb");
            if (!f) return 0;
            std::fwrite(input.data(), 1, input.size(), f);
            std::fclose(f);
            try {
                E.ImportCSSTemplate(path, false, scale);
            } catch (...) {
                std::remove(path.c_str());
                throw;
            }
            std::remove(path.c_str());
        } else {
            E.ImportCSSTemplate(input, true, scale);
        }
    } catch (const std::runtime_error&) {
        return 0; // damaged compressed data: reported, not applied further
    }
    E.FixCSSBackgrounds();
    E.CSSResetButtonFont();

    const std::string text = E.ExportCSSTemplate("");
    TMenuEditor again;
    again.ImportCSSTemplate(text, true, 1.0);
    const std::string text2 = again.ExportCSSTemplate("");
    if (WithoutGradientLines(text) != WithoutGradientLines(text2)) __builtin_trap();
    if (again.SubmenuSeparatorColor1 != E.SubmenuSeparatorColor1 ||
        again.SubmenuSeparatorHasShadow != E.SubmenuSeparatorHasShadow ||
        again.ButtonSeparateWidth != E.ButtonSeparateWidth ||
        again.SubmenuItemSeparateHeight != E.SubmenuItemSeparateHeight)
        __builtin_trap();
    return 0;
}
