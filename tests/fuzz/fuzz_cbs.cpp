// Fuzzes submenu design reading: INI text of any bytes applied to an engine.
#include "base/TextCodec.h"
#include "engine/DesignFiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static vrln::TMenuEditor E;
    vrln::TMemDataFile ini("", vrln::dlTrimmed);
    ini.SetStrings(vrln::TMemDataFile::SplitLines(
        vrln::DecodeWindows1252(std::string_view(reinterpret_cast<const char*>(data), size))));
    vrln::ApplySubmenuDesignSettings(E, ini, vrln::TSubmenuDesignDefaults{});
    return 0;
}
