// Button design sets (.cbn): the parser, decoding of the faces and filling the design browser's
// preview engine; and the listings of the design folders.
#include "engine/DesignFiles.h"

#include "base/FileIO.h"
#include "images/BmpFile.h"
#include "render/AlphaUtils.h"

#include <algorithm>
#include <system_error>

namespace vrln {

namespace {

// Reads little-endian fields, failing when the data ends before a field does.
class TByteReader {
  public:
    // The reader holds a view and never copies, so the byte buffer it was built from must outlive
    // it and every view that Take hands out.
    explicit TByteReader(std::string_view Bytes) : FBytes(Bytes) {}
    // This cannot underflow, because Take checks the request against Left before it moves FPos, so
    // FPos never passes the end.
    size_t Left() const { return FBytes.size() - FPos; }
    // Returns a view into the input and advances past it. When fewer than n bytes remain, it
    // throws an EDesignFileError that names What (for example "file cut short in an edge") and
    // leaves the position unchanged.
    std::string_view Take(size_t n, const char* What) {
        if (n > Left()) throw EDesignFileError(std::string("file cut short in ") + What);
        const std::string_view r = FBytes.substr(FPos, n);
        FPos += n;
        return r;
    }
    int32_t I32(const char* What) {
        const std::string_view b = Take(4, What);
        // Little-endian: bytes 01 00 00 00 give 1, and FF FF FF FF give 0xFFFFFFFF, which the cast
        // turns into -1.
        return static_cast<int32_t>(uint32_t(uint8_t(b[0])) | uint32_t(uint8_t(b[1])) << 8 |
                                    uint32_t(uint8_t(b[2])) << 16 | uint32_t(uint8_t(b[3])) << 24);
    }
    uint8_t Byte(const char* What) { return uint8_t(Take(1, What)[0]); }
    // Unlike Take, this neither advances nor throws near the end. It returns fewer than n bytes,
    // so the caller must check the size.
    std::string_view Peek(size_t n) const { return FBytes.substr(FPos, std::min(n, Left())); }

  private:
    std::string_view FBytes;
    size_t FPos = 0;
};

// A face with a length prefix (the newer formats).
std::string ReadSizedFace(TByteReader& R) {
    const int32_t L = R.I32("a face length");
    // The value is rejected while it is still signed; cast first, -1 would become a huge size_t.
    if (L < 0) throw EDesignFileError("negative face length " + std::to_string(L));
    // Checked here as well as in Take so that the message gives both the stored length and the
    // bytes that remain.
    if (size_t(L) > R.Left())
        throw EDesignFileError("face length " + std::to_string(L) + " exceeds the " +
                               std::to_string(R.Left()) + " bytes left");
    return std::string(R.Take(size_t(L), "a face"));
}

// A face without a prefix (the oldest format): the BMP header's own file size says where it ends.
std::string ReadBmpFace(TByteReader& R) {
    // Looks at the "BM" signature and the 4-byte little-endian size without consuming them. The
    // Take below then consumes the whole face, header included.
    const std::string_view head = R.Peek(6);
    if (head.size() < 6) throw EDesignFileError("file cut short in a face header");
    if (head[0] != 'B' || head[1] != 'M') throw EDesignFileError("face without a BMP signature");
    const uint32_t size = uint32_t(uint8_t(head[2])) | uint32_t(uint8_t(head[3])) << 8 |
                          uint32_t(uint8_t(head[4])) << 16 | uint32_t(uint8_t(head[5])) << 24;
    // 14 is the size of the BMP file header alone, so a smaller stored size cannot even cover its
    // own header.
    if (size < 14) throw EDesignFileError("face with an impossible size " + std::to_string(size));
    if (size > R.Left())
        throw EDesignFileError("face size " + std::to_string(size) + " exceeds the " +
                               std::to_string(R.Left()) + " bytes left");
    return std::string(R.Take(size, "a face"));
}

int32_t ReadDesignCount(TByteReader& R) {
    const int32_t N = R.I32("the design count");
    if (N < 0) throw EDesignFileError("negative design count " + std::to_string(N));
    return N;
}

// Designs are appended as they are read (never reserved from the stored count), so a count larger
// than the file ends with a clean error after the designs that are really present.
void ReadCommonLayout(TByteReader& R, bool WithOffsets, std::vector<TButtonDesign>& Designs) {
    const int32_t N = ReadDesignCount(R);
    for (int32_t d = 0; d < N; ++d) {
        TButtonDesign design;
        // Each state is read in turn: a length-prefixed face, then ex1, ex2, ey1 and ey2, then in
        // the newer two formats TextOfsX and TextOfsY. That makes 16 or 24 bytes after each face.
        for (TButtonDesignState& s : design.States) {
            s.Face = ReadSizedFace(R);
            s.ex1 = R.I32("an edge");
            s.ex2 = R.I32("an edge");
            s.ey1 = R.I32("an edge");
            s.ey2 = R.I32("an edge");
            if (WithOffsets) {
                s.TextOfsX = R.I32("a text offset");
                s.TextOfsY = R.I32("a text offset");
            }
        }
        Designs.push_back(std::move(design));
    }
}

void ReadOldestLayout(TByteReader& R, std::vector<TButtonDesign>& Designs) {
    const int32_t N = ReadDesignCount(R);
    for (int32_t d = 0; d < N; ++d) {
        TButtonDesign design;
        // Oldest layout per design: one flag byte, then per state a colour, one x edge and one y
        // edge, with the prefix-less BMP face last.
        design.UsesTransparentColors = R.Byte("a design flag") != 0;
        for (TButtonDesignState& s : design.States) {
            // Masking keeps the low 24 bits, so a stored 0xFF123456 becomes 0x00123456.
            s.TransparentColor = TColor32(R.I32("a transparent colour")) & 0x00FFFFFF;
            // This format stores one edge per axis, so each value fills both sides.
            s.ex1 = s.ex2 = R.I32("an edge");
            s.ey1 = s.ey2 = R.I32("an edge");
            s.Face = ReadBmpFace(R);
        }
        // Only the first state's edges count; they hold for every state.
        for (TButtonDesignState& s : design.States) {
            // The edges read for the later states only move the reader forward; here they are
            // overwritten with the normal state's values.
            s.ex1 = s.ex2 = design.States[bsNormal].ex1;
            s.ey1 = s.ey2 = design.States[bsNormal].ey1;
        }
        Designs.push_back(std::move(design));
    }
}

// DecodeDesignFace returns this for a face that fails to decode or decodes empty, so callers
// always receive a bitmap.
std::unique_ptr<TBitmap32> TransparentPixel() {
    auto B = std::make_unique<TBitmap32>(1, 1);
    B->Clear(clTransparent32);
    return B;
}

// Only Name's characters are folded to lowercase, so Ext must be given in lowercase. A name no
// longer than Ext, such as ".cbn" alone, is rejected, so no empty name can reach the listing.
bool HasExtensionNoCase(const std::string& Name, std::string_view Ext) {
    if (Name.size() <= Ext.size()) return false;
    for (size_t i = 0; i < Ext.size(); ++i) {
        char c = Name[Name.size() - Ext.size() + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != Ext[i]) return false;
    }
    return true;
}

} // namespace

// An input shorter than 9 bytes throws in the first Take, which gives zero designs and an Error.
// Bytes after the last design are ignored.
TButtonDesignSet ReadButtonDesignSet(std::string_view Bytes) {
    TButtonDesignSet set;
    TByteReader R(Bytes);
    try {
        const std::string_view sig = R.Take(9, "the signature");
        if (sig == "Coo4Stuff") {
            set.Format = bdfCoo4Stuff;
            // Only Coo4Stuff carries this extra byte. It is skipped without being checked.
            R.Take(1, "the reserved byte");
            ReadCommonLayout(R, true, set.Designs);
        } else if (sig == "Coo3Stuff") {
            set.Format = bdfCoo3Stuff;
            ReadCommonLayout(R, true, set.Designs);
        } else if (sig == "Coo2Stuff") {
            set.Format = bdfCoo2Stuff;
            ReadCommonLayout(R, false, set.Designs);
        } else if (sig == "CoolStuff") {
            set.Format = bdfCoolStuff;
            ReadOldestLayout(R, set.Designs);
        }
    } catch (const EDesignFileError& e) {
        // For example: "button design set: file cut short in an edge after 3 designs". Exceptions
        // other than EDesignFileError are not caught here.
        set.Error = std::string("button design set: ") + e.what() + " after " +
                    std::to_string(set.Designs.size()) + " designs";
    }
    return set;
}

std::unique_ptr<TBitmap32> DecodeDesignFace(const TButtonDesign& Design, TButtonState State) {
    const TButtonDesignState& s = Design.States[State];
    std::unique_ptr<TBitmap32> B;
    try {
        // A decoding failure and an empty result both lead to the transparent 1 x 1 face.
        B = std::make_unique<TBitmap32>(LoadBmpFromMemory(s.Face));
    } catch (const EBmpError&) {
        return TransparentPixel();
    }
    if (B->Empty()) return TransparentPixel();
    // The key is the state's stored colour combined with clBlack32, and it is applied only when
    // the design's flag asks for it.
    if (Design.UsesTransparentColors) ColorKeyToAlpha(*B, clBlack32 | s.TransparentColor);
    // Faces are laid over the button's background when drawn (stretching uses the draft resampler).
    B->DrawMode = dmBlend;
    return B;
}

void LoadButtonDesignSet(TMenuEditor& Preview, const std::filesystem::path& FileName) {
    // Clearing happens before the file is read, so a file that cannot be read leaves an empty
    // white preview.
    Preview.Clear();
    Preview.BackgroundColor = clWhite32;
    const std::string bytes = ReadFileBytes(FileName, MaxButtonDesignSetSize);
    const TButtonDesignSet set = ReadButtonDesignSet(bytes);
    // The lambda gives 0 for the formats that store no text offsets.
    const bool withOffsets = set.Format == bdfCoo3Stuff || set.Format == bdfCoo4Stuff;
    for (const TButtonDesign& design : set.Designs) {
        const TButtonDesignState& n = design.States[bsNormal];
        auto ofs = [&](TButtonState st, bool y) {
            if (!withOffsets) return 0;
            return y ? design.States[st].TextOfsY : design.States[st].TextOfsX;
        };
        // All three states share the normal state's edges. The " " caption and the other text
        // fields are emptied right after the button is added.
        const int32_t i =
            Preview.AddNewButton(DecodeDesignFace(design, bsNormal), DecodeDesignFace(design, bsOver),
                                 DecodeDesignFace(design, bsDown), n.ex1, n.ey1, n.ex2, n.ey2, " ",
                                 ofs(bsNormal, false), ofs(bsNormal, true), ofs(bsOver, false),
                                 ofs(bsOver, true), ofs(bsDown, false), ofs(bsDown, true));
        TMenuEditorButton& B = Preview.Buttons[size_t(i)];
        B.Caption.clear();
        B.Link.clear();
        B.Hint.clear();
        B.LinkTarget.clear();
        B.Img.reset();
        B.FixedSize = true;
        B.FixedWidth = DesignPreviewButtonWidth;
        B.FixedHeight = DesignPreviewButtonHeight;
        B.TextAlign = btaDefault;
        B.NormalAnimationEffect = B.OverAnimationEffect = B.DownAnimationEffect = baeNone;
        B.MouseOverDisabled = B.MouseDownDisabled = false;
    }
    // An existing selection is kept. Otherwise the first design is selected, so the browser always
    // has a current choice when it is not empty.
    if (Preview.SelectedBtns.empty() && Preview.ButtonCount() > 0) {
        Preview.SelectedBtns.push_back(0);
        Preview.SelectionChanged = true;
    }
    // Regeneration lays the buttons out and draws them.
    Preview.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    // This is thrown only after the preview is filled and drawn, so the designs read before the
    // damage stay visible.
    if (!set.Error.empty()) throw EDesignFileError(FileName.string() + ": " + set.Error);
}

std::vector<std::string> ListButtonDesignSets(const std::filesystem::path& Folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec, so the loop never runs. An error in the middle of the listing
    // stops it and keeps the names found so far.
    for (std::filesystem::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        // When the entry's status cannot be read (fe set), the entry counts as not a regular file.
        if (!it->is_regular_file(fe)) continue;
        const std::string name = it->path().filename().string();
        // Removes the 4 characters of ".cbn", so "Blue.CBN" lists as "Blue".
        if (HasExtensionNoCase(name, ".cbn")) names.push_back(name.substr(0, name.size() - 4));
    }
    // The sort compares bytes, so "Zed" comes before "apple".
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ListSubmenuDesignCategories(const std::filesystem::path& Folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        const std::string name = it->path().filename().string();
        // Names with a leading dot count as hidden, and entries whose type cannot be read are
        // skipped.
        if (name.empty() || name.front() == '.' || !it->is_directory(fe)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace vrln
