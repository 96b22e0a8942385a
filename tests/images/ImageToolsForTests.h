// Test helpers for image files: running Debian's image tools (ImageMagick, gifsicle, gifbuild,
// pngcheck) and reading the frames ImageMagick decodes.
#pragma once

#include "render/Bitmap32.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace vrln::test {

// Runs a shell command and returns its standard output; throws when it fails.
inline std::string RunTool(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
    return out;
}

inline std::string GifTempPath(const std::string& name) {
    return "/tmp/vrln_gif_" + std::to_string(getpid()) + "_" + name;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The frames of a GIF as ImageMagick shows them (coalesced, screen size), as ARGB bitmaps.
inline std::vector<TBitmap32> MagickFrames(const std::string& path) {
    std::istringstream size(RunTool("/usr/bin/convert '" + path + "[0]' -format '%W %H' info:"));
    int w = 0, h = 0;
    size >> w >> h;
    const std::string rgba = RunTool("/usr/bin/convert '" + path + "' -coalesce -depth 8 rgba:-");
    const size_t frameBytes = static_cast<size_t>(w) * h * 4;
    std::vector<TBitmap32> frames;
    for (size_t at = 0; frameBytes && at + frameBytes <= rgba.size(); at += frameBytes) {
        TBitmap32 B(w, h);
        for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
            const auto* p = reinterpret_cast<const uint8_t*>(rgba.data() + at + 4 * i);
            B.Bits()[i] = Color32(p[0], p[1], p[2], p[3]);
        }
        frames.push_back(std::move(B));
    }
    return frames;
}

// Where both are visible they have the same colour, and each is transparent where the other is.
inline std::string CompareVisible(const TBitmap32& Want, const TBitmap32& Got) {
    if (Want.Width() != Got.Width() || Want.Height() != Got.Height())
        return "size " + std::to_string(Got.Width()) + "x" + std::to_string(Got.Height()) + " instead of " +
               std::to_string(Want.Width()) + "x" + std::to_string(Want.Height());
    for (int32_t y = 0; y < Want.Height(); ++y)
        for (int32_t x = 0; x < Want.Width(); ++x) {
            const TColor32 a = Want.Pixel(x, y), b = Got.Pixel(x, y);
            const bool va = AlphaComponent(a) > 0, vb = AlphaComponent(b) > 0;
            if (va != vb || (va && (a & 0xFFFFFF) != (b & 0xFFFFFF))) {
                char msg[96];
                std::snprintf(msg, sizeof msg, "pixel (%d, %d): %08X instead of %08X", x, y, b, a);
                return msg;
            }
        }
    return "";
}

} // namespace vrln::test
