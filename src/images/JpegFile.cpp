// JPEG reading and writing through libjpeg-turbo.
//
// libjpeg reports errors through its error manager, which here records the message and longjmps back
// to the latest setjmp. Only the small "libjpeg stage" functions below call setjmp; no object with a
// destructor is alive in them and the memory they fill belongs to their callers, so a jump skips
// nothing that needs cleaning up. Callbacks never let a C++ exception run through libjpeg.
#include "images/JpegFile.h"

#include "base/FileIO.h"
#include "render/PixelBlend.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace vrln {

namespace {

// A progressive file may hold any number of scans, each making the decoder pass over the whole
// image; real encoders write about ten.
constexpr int MaxJpegScans = 500;
// What libjpeg may allocate besides the bitmap (coefficient buffers of a progressive 64 M pixel
// image take about 400 MB).
constexpr long MaxJpegWorkMemory = 768l * 1024 * 1024;
// The densest Huffman coding spends 2 bits on a blank 8 x 8 block and arithmetic coding less; a file
// with fewer than 1/8 bit for every block it claims holds no real image, only a header.
constexpr uint64_t MaxPixelsPerByte = 4096;

struct TJpegErrorManager {
    jpeg_error_mgr Mgr; // first, so that libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf Jump;
    char Text[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpWithMessage(j_common_ptr cinfo, const char* message) {
    auto* error = reinterpret_cast<TJpegErrorManager*>(cinfo->err);
    std::snprintf(error->Text, sizeof error->Text, "%s", message);
    std::longjmp(error->Jump, 1);
}

void OnJpegError(j_common_ptr cinfo) {
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    JumpWithMessage(cinfo, message);
}

// Warnings (corrupt or cut-short data is decoded as far as it goes, as browsers do) stay silent.
void OnJpegOutput(j_common_ptr) {}

void OnJpegProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > MaxJpegScans) JumpWithMessage(cinfo, "too many scans in a progressive JPEG");
}

void InitErrorManager(TJpegErrorManager& error) {
    jpeg_std_error(&error.Mgr);
    error.Mgr.error_exit = OnJpegError;
    error.Mgr.output_message = OnJpegOutput;
    error.Text[0] = '\0';
}

// ---- reading ----

struct TJpegDecoder {
    TJpegErrorManager Error;
    jpeg_progress_mgr Progress{};
    jpeg_decompress_struct Info{};
    bool Created = false;

    TJpegDecoder() {
        InitErrorManager(Error);
        Info.err = &Error.Mgr;
        Progress.progress_monitor = OnJpegProgress;
    }
    TJpegDecoder(const TJpegDecoder&) = delete;
    TJpegDecoder& operator=(const TJpegDecoder&) = delete;
    ~TJpegDecoder() {
        if (Created) jpeg_destroy_decompress(&Info);
    }
};

// libjpeg stage: creates the decoder and reads the header. False with Error.Text set on failure.
bool ReadJpegHeader(TJpegDecoder* d, const unsigned char* data, unsigned long size) {
    if (setjmp(d->Error.Jump)) return false;
    jpeg_create_decompress(&d->Info);
    d->Created = true;
    d->Info.progress = &d->Progress;
    d->Info.mem->max_memory_to_use = MaxJpegWorkMemory;
    jpeg_mem_src(&d->Info, data, size);
    jpeg_read_header(&d->Info, TRUE);
    return true;
}

TColor32 CmykToColor32(const JSAMPLE* p, bool inverted) {
    uint32_t c = p[0], m = p[1], y = p[2], k = p[3];
    // Adobe's files store the inks inverted (255 = no ink); others store them plainly.
    if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    return Color32(uint8_t(Div255(c * k)), uint8_t(Div255(m * k)), uint8_t(Div255(y * k)));
}

// libjpeg stage: decodes every row into pixels (width x height words). row holds one row of
// samples of width x 4 bytes.
bool DecodeJpegRows(TJpegDecoder* d, TColor32* pixels, JSAMPLE* row, bool cmyk) {
    if (setjmp(d->Error.Jump)) return false;
    j_decompress_ptr info = &d->Info;
    info->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(info);
    if (info->output_width != info->image_width || info->output_height != info->image_height ||
        info->output_components != (cmyk ? 4 : 3))
        JumpWithMessage(reinterpret_cast<j_common_ptr>(info), "unexpected JPEG output layout");
    const JDIMENSION width = info->output_width;
    const bool inverted = info->saw_Adobe_marker;
    while (info->output_scanline < info->output_height) {
        TColor32* out = pixels + size_t(info->output_scanline) * width;
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(info, rows, 1) != 1)
            JumpWithMessage(reinterpret_cast<j_common_ptr>(info), "JPEG decoder stalled");
        for (JDIMENSION x = 0; x < width; ++x) {
            const JSAMPLE* p = row + size_t(x) * (cmyk ? 4 : 3);
            out[x] = cmyk ? CmykToColor32(p, inverted) : Color32(p[0], p[1], p[2]);
        }
    }
    jpeg_finish_decompress(info);
    return true;
}

[[noreturn]] void ThrowJpeg(const std::string& what, const char* libjpegText) {
    throw EJpegError(what + (libjpegText[0] ? std::string(": ") + libjpegText : std::string()));
}

// ---- writing ----

// Collects the compressed bytes in a string owned by the caller; a failure to grow it becomes a
// libjpeg error instead of an exception thrown through libjpeg.
struct TJpegSink {
    jpeg_destination_mgr Mgr; // first, so that libjpeg's pointer to it is a pointer to the whole
    std::string* Out;
    JOCTET Chunk[64 * 1024];
};

bool AppendChunk(TJpegSink* sink, size_t count) {
    try {
        sink->Out->append(reinterpret_cast<const char*>(sink->Chunk), count);
        return true;
    } catch (...) {
        return false;
    }
}

void InitSink(j_compress_ptr cinfo) {
    auto* sink = reinterpret_cast<TJpegSink*>(cinfo->dest);
    sink->Mgr.next_output_byte = sink->Chunk;
    sink->Mgr.free_in_buffer = sizeof sink->Chunk;
}

boolean EmptySink(j_compress_ptr cinfo) {
    auto* sink = reinterpret_cast<TJpegSink*>(cinfo->dest);
    if (!AppendChunk(sink, sizeof sink->Chunk))
        JumpWithMessage(reinterpret_cast<j_common_ptr>(cinfo), "out of memory for the JPEG data");
    InitSink(cinfo);
    return TRUE;
}

void TermSink(j_compress_ptr cinfo) {
    auto* sink = reinterpret_cast<TJpegSink*>(cinfo->dest);
    if (!AppendChunk(sink, sizeof sink->Chunk - sink->Mgr.free_in_buffer))
        JumpWithMessage(reinterpret_cast<j_common_ptr>(cinfo), "out of memory for the JPEG data");
}

struct TJpegEncoder {
    TJpegErrorManager Error;
    jpeg_compress_struct Info{};
    bool Created = false;

    TJpegEncoder() {
        InitErrorManager(Error);
        Info.err = &Error.Mgr;
    }
    TJpegEncoder(const TJpegEncoder&) = delete;
    TJpegEncoder& operator=(const TJpegEncoder&) = delete;
    ~TJpegEncoder() {
        if (Created) jpeg_destroy_compress(&Info);
    }
};

// libjpeg stage: compresses the bitmap's rows into the sink. row holds width x 3 bytes.
bool EncodeJpegRows(TJpegEncoder* e, TJpegSink* sink, const TBitmap32* B, int quality, JSAMPLE* row) {
    if (setjmp(e->Error.Jump)) return false;
    jpeg_create_compress(&e->Info);
    e->Created = true;
    j_compress_ptr info = &e->Info;
    sink->Mgr.init_destination = InitSink;
    sink->Mgr.empty_output_buffer = EmptySink;
    sink->Mgr.term_destination = TermSink;
    info->dest = &sink->Mgr;
    info->image_width = JDIMENSION(B->Width());
    info->image_height = JDIMENSION(B->Height());
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    for (int c = 0; c < info->num_components; ++c) {
        info->comp_info[c].h_samp_factor = 1;
        info->comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        const TColor32* src = B->ScanLine(int32_t(info->next_scanline));
        for (int32_t x = 0; x < B->Width(); ++x) {
            row[3 * x] = RedComponent(src[x]);
            row[3 * x + 1] = GreenComponent(src[x]);
            row[3 * x + 2] = BlueComponent(src[x]);
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(info, rows, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

} // namespace

TBitmap32 LoadJpegFromMemory(std::string_view Bytes) {
    if (Bytes.size() < 3 || uint8_t(Bytes[0]) != 0xFF || uint8_t(Bytes[1]) != 0xD8 ||
        uint8_t(Bytes[2]) != 0xFF)
        throw EJpegError("not a JPEG file");
    // jpeg_mem_src takes an unsigned long size; larger data is refused rather than cut.
    if (uint64_t(Bytes.size()) > MaxJpegFileSize) throw EJpegError("JPEG data too large");
    TJpegDecoder d;
    if (!ReadJpegHeader(&d, reinterpret_cast<const unsigned char*>(Bytes.data()),
                        static_cast<unsigned long>(Bytes.size())))
        ThrowJpeg("cannot read JPEG header", d.Error.Text);
    const uint64_t width = d.Info.image_width, height = d.Info.image_height;
    if (width == 0 || height == 0) throw EJpegError("JPEG image has no pixels");
    if (width > uint64_t(MaxBitmapSide) || height > uint64_t(MaxBitmapSide) ||
        width * height > uint64_t(MaxBitmapPixels))
        throw EJpegError("image too large: " + std::to_string(width) + " x " + std::to_string(height));
    if (width * height / MaxPixelsPerByte > Bytes.size())
        throw EJpegError("JPEG data truncated: a " + std::to_string(width) + " x " + std::to_string(height) +
                         " image in " + std::to_string(Bytes.size()) + " bytes");
    const bool cmyk = d.Info.jpeg_color_space == JCS_CMYK || d.Info.jpeg_color_space == JCS_YCCK;
    TBitmap32 B{int32_t(width), int32_t(height)};
    std::vector<JSAMPLE> row(size_t(width) * 4);
    if (!DecodeJpegRows(&d, B.Bits(), row.data(), cmyk)) ThrowJpeg("cannot decode JPEG", d.Error.Text);
    return B;
}

TBitmap32 LoadJpeg(const std::filesystem::path& Name) {
    return LoadJpegFromMemory(ReadFileBytes(Name, MaxJpegFileSize));
}

std::string EncodeJpeg(const TBitmap32& B, int32_t Quality) {
    if (B.Empty()) throw EJpegError("cannot write an empty image as JPEG");
    const int quality = Quality < 1 ? 1 : Quality > 100 ? 100 : int(Quality);
    std::string out;
    auto sink = std::make_unique<TJpegSink>(); // the chunk is too large for the stack of a stage
    sink->Out = &out;
    std::vector<JSAMPLE> row(size_t(B.Width()) * 3);
    TJpegEncoder e;
    if (!EncodeJpegRows(&e, sink.get(), &B, quality, row.data()))
        ThrowJpeg("cannot write JPEG", e.Error.Text);
    return out;
}

void SaveJpeg(const TBitmap32& B, const std::filesystem::path& Name, int32_t Quality) {
    WriteFileReplacing(Name, EncodeJpeg(B, Quality));
}

} // namespace vrln
