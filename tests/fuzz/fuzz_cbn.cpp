// Fuzzes the button design set reader and the decoding of every face it yields.
#include "engine/DesignFiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vrln::TButtonDesignSet set =
        vrln::ReadButtonDesignSet(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const vrln::TButtonDesign& design : set.Designs)
        for (vrln::TButtonState s : {vrln::bsNormal, vrln::bsOver, vrln::bsDown})
            (void)vrln::DecodeDesignFace(design, s);
    return 0;
}
