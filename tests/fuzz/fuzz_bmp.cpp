// Fuzzes the BMP reader: any bytes either decode or throw EBmpError.
#include "images/BmpFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        vrln::LoadBmpFromMemory(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const vrln::EBmpError&) {
    }
    return 0;
}
