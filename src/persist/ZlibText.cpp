// Deflating and inflating documents through zlib, with the inflated size capped.
#include "persist/ZlibText.h"

#include "persist/XMLWorks.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace vrln {

// Feeds Bytes in pieces no larger than a uInt can count, and asks for Z_FINISH only with the last
// piece. Each piece's output is drained in 32 KiB chunks until a call leaves room in Chunk. Empty
// input gets Feed 0, and since Pos + Feed equals the size, it gets Z_FINISH at once: the result is
// a complete stream holding only header and trailer.
std::string DeflateZlib(std::string_view Bytes) {
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) throw EXMLException("zlib: cannot start compressing");
    std::string Out;
    char Chunk[32768];
    size_t Pos = 0;
    int Rc = Z_OK;
    do {
        // Feed at most what one call's 32-bit count can hold.
        const size_t Feed = std::min<size_t>(Bytes.size() - Pos, std::numeric_limits<uInt>::max());
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes.data() + Pos));
        z.avail_in = static_cast<uInt>(Feed);
        const int Flush = Pos + Feed == Bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(Chunk);
            z.avail_out = sizeof Chunk;
            Rc = deflate(&z, Flush);
            if (Rc == Z_STREAM_ERROR) {
                deflateEnd(&z);
                throw EXMLException("zlib: compressing failed");
            }
            // Only the filled part of Chunk is kept; a call that filled it completely repeats the
            // inner loop.
            Out.append(Chunk, sizeof Chunk - z.avail_out);
        } while (z.avail_out == 0);
        // The outer loop ends only when deflate reports Z_STREAM_END, which can come only after
        // the Z_FINISH piece.
        Pos += Feed;
    } while (Rc != Z_STREAM_END);
    deflateEnd(&z);
    return Out;
}

// Refills the input only when zlib has used all of it, inflates into a 32 KiB chunk, and checks
// the size cap before appending the chunk. The loop stops at Z_STREAM_END, so bytes after the
// stream stay unread.
std::string InflateZlib(std::string_view Stream, uint64_t MaxSize) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw EXMLException("zlib: cannot start inflating");
    std::string Out;
    char Chunk[32768];
    size_t Pos = 0;
    int Rc = Z_OK;
    while (Rc != Z_STREAM_END) {
        if (z.avail_in == 0) {
            const size_t Feed = std::min<size_t>(Stream.size() - Pos, std::numeric_limits<uInt>::max());
            // The input is used up while the stream has not ended, so the stream is truncated;
            // this is also where a Z_BUF_ERROR with no input left ends up.
            if (Feed == 0) {
                inflateEnd(&z);
                throw EXMLException("zlib: the compressed data ends early");
            }
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Stream.data() + Pos));
            z.avail_in = static_cast<uInt>(Feed);
            Pos += Feed;
        }
        z.next_out = reinterpret_cast<Bytef*>(Chunk);
        z.avail_out = sizeof Chunk;
        Rc = inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR with empty input only means zlib wants more bytes, so the loop goes back to
        // refill instead of failing.
        if (Rc == Z_BUF_ERROR && z.avail_in == 0) continue; // needs more input than is left
        if (Rc != Z_OK && Rc != Z_STREAM_END) {
            const std::string Why = z.msg ? z.msg : "damaged data";
            inflateEnd(&z);
            throw EXMLException("zlib: " + Why);
        }
        const size_t Got = sizeof Chunk - z.avail_out;
        // Out never grows past MaxSize. With Out at MaxSize - 10 and Got 32768, this throws before
        // anything is appended.
        if (Out.size() + Got > MaxSize) {
            inflateEnd(&z);
            // The size in the message is rounded down to whole MiB, e.g. 64 * 2^20 >> 20 gives
            // "64".
            throw EXMLException("zlib: the compressed data inflates beyond " + std::to_string(MaxSize >> 20) +
                                " MiB");
        }
        Out.append(Chunk, Got);
    }
    inflateEnd(&z);
    return Out;
}

} // namespace vrln
