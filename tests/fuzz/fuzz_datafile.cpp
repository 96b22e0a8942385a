// Fuzzes the data file parser in both lookup modes: parse, look up, write and produce the text.
#include "base/TextCodec.h"
#include "persist/DataFile.h"

#include <cstddef>
#include <cstdint>

// Each input is decoded from Windows-1252 once, then parsed, queried and edited under both lookup
// modes, so a fault that only one mode's key matching triggers still shows.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text =
        vrln::DecodeWindows1252(std::string_view(reinterpret_cast<const char*>(data), size));
    for (vrln::TDataFileLookup mode : {vrln::dlExact, vrln::dlTrimmed}) {
        // Each mode gets a fresh file, so edits made under the first mode never reach the second.
        vrln::TMemDataFile f("", mode);
        f.SetStrings(vrln::TMemDataFile::SplitLines(text));
        for (const std::string& section : f.ReadSections())
            for (const std::string& name : f.ReadSection(section)) {
                (void)f.ReadInteger(section, name, 0);
                (void)f.ReadFloat(section, name, 0);
                // Every key found is read as an integer and a float (default 0) and then written
                // back.
                f.WriteValue(section, name);
            }
        // Erasing a section that may be absent and adding a key run the editing paths on whatever
        // the parse left.
        f.EraseSection("a");
        f.WriteString("Section", "Key", "Value");
        (void)f.GetStrings();
    }
    return 0;
}
