// The compressed form of documents: one zlib stream (RFC 1950) of UTF-8 text, written after the
// two marker bytes "ZL" by the callers that use the marker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vrln {

// The two bytes that mark a compressed document or template file.
inline constexpr std::string_view CompressedMarker = "ZL";

// Largest text an inflated stream may give: far beyond any real project, small enough that a
// compression bomb cannot exhaust memory.
constexpr uint64_t MaxInflatedSize = 64ull * 1024 * 1024;

// One zlib stream of Bytes at zlib's default compression level.
std::string DeflateZlib(std::string_view Bytes);
// The bytes of the zlib stream at the start of Stream, inflated in steps of 32 KiB. Throws
// EXMLException (persist/XMLWorks.h) for a damaged or truncated stream and for one that would
// inflate beyond MaxSize. Bytes after the end of the stream are ignored.
std::string InflateZlib(std::string_view Stream, uint64_t MaxSize = MaxInflatedSize);

// True when Bytes start with CompressedMarker.
inline bool HasCompressedMarker(std::string_view Bytes) {
    return Bytes.substr(0, 2) == CompressedMarker;
}

} // namespace vrln
