// The font engine: fontconfig lookups, FreeType faces, HarfBuzz shaping and the glyph image cache,
// all owned by one module-level object and serialised by its mutex.
#include "render/FontEngine.h"

#include "base/AsciiText.h"
#include "base/Rounding.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace vrln {

// Widening to 64 bits keeps the magnitude of INT32_MIN representable. A negative size counts as
// its magnitude, and the result is clamped to MinFontPoints..MaxFontPoints, so -12 gives 12.
int32_t EffectiveFontPoints(int32_t size) {
    const int64_t magnitude = std::abs(static_cast<int64_t>(size));
    return static_cast<int32_t>(std::clamp<int64_t>(magnitude, MinFontPoints, MaxFontPoints));
}

namespace {

// A font file opened once, shared by every size and style that resolves to it.
struct TFaceEntry {
    // Id tells faces apart in glyph cache keys. FNextFaceId is never reset, ClearLocked included,
    // so an Id is not reused by a later face.
    int32_t Id = 0;
    FT_Face Face = nullptr;
    hb_face_t* HbFace = nullptr;
    // SetSize skips FreeType when this equals the wanted size; -1 forces the next call to set it
    // again.
    FT_F26Dot6 CurrentCharSize = -1; // last size set on Face (points in 1/64 at 96 dpi)

    TFaceEntry() = default;
    TFaceEntry(const TFaceEntry&) = delete;
    TFaceEntry& operator=(const TFaceEntry&) = delete;
    // The HarfBuzz face is released first, because it may hold a reference to the FreeType face.
    ~TFaceEntry() {
        if (HbFace) hb_face_destroy(HbFace);
        if (Face) FT_Done_Face(Face);
    }
};

// A resolved font at one point size: the face, what to synthesize, metrics and a HarfBuzz font.
struct TSizedFont {
    TFaceEntry* Face = nullptr;
    int32_t Points = 0;
    bool Embolden = false;
    bool Oblique = false;
    // The same strength is added to each non-zero advance in Shape and thickens the outline in
    // RenderGlyph, so spacing and ink agree.
    int32_t EmboldenStrength = 0; // 1/64 pixel at scale 1
    TFontMetrics Metrics;
    hb_font_t* HbFont = nullptr;

    TSizedFont() = default;
    TSizedFont(const TSizedFont&) = delete;
    TSizedFont& operator=(const TSizedFont&) = delete;
    ~TSizedFont() {
        if (HbFont) hb_font_destroy(HbFont);
    }
};

// Family is compared exactly, so spellings that differ in case are resolved and cached separately.
struct TMatchKey {
    std::string Family;
    bool Bold = false;
    bool Italic = false;
    friend bool operator==(const TMatchKey&, const TMatchKey&) = default;
};
struct TMatchKeyHash {
    size_t operator()(const TMatchKey& k) const {
        size_t h = std::hash<std::string>()(k.Family);
        // Bold goes in bit 0 and Italic in bit 1, so the four style combinations hash differently.
        HashCombine(h, size_t(k.Bold) | (size_t(k.Italic) << 1));
        return h;
    }
};

struct TSizedKey {
    TMatchKey Match;
    int32_t Points = 0;
    friend bool operator==(const TSizedKey&, const TSizedKey&) = default;
};
struct TSizedKeyHash {
    size_t operator()(const TSizedKey& k) const {
        size_t h = TMatchKeyHash()(k.Match);
        HashCombine(h, size_t(k.Points));
        return h;
    }
};

struct TGlyphKey {
    int32_t FaceId = 0;
    int32_t Points = 0;
    // Embolden is bit 0, oblique bit 1, level from bit 2 and subpixel phase from bit 4, as built
    // in Glyph.
    uint32_t Flags = 0; // embolden, oblique, level
    uint32_t GlyphId = 0;
    friend bool operator==(const TGlyphKey&, const TGlyphKey&) = default;
};
struct TGlyphKeyHash {
    size_t operator()(const TGlyphKey& k) const {
        size_t h = size_t(k.GlyphId);
        HashCombine(h, size_t(k.FaceId));
        HashCombine(h, size_t(k.Points));
        HashCombine(h, size_t(k.Flags));
        return h;
    }
};

// Face is borrowed from FFaces, which keeps it until ClearLocked.
struct TResolvedMatch {
    TFontMatch Match;
    TFaceEntry* Face = nullptr;
};

// The oblique shear synthesized italics get: x += 0.2126 y (about 12 degrees).
constexpr FT_Fixed ObliqueShear = 0x0366A;
// Bounds of the caches: sized fonts are few in practice; glyph images by count and bytes.
constexpr size_t MaxSizedFonts = 256;
// Both limits are enforced by TBoundedCache, by entry count and by the byte costs passed to Put.
constexpr size_t MaxCachedGlyphs = 8192;
constexpr size_t MaxGlyphCacheBytes = size_t(16) << 20;

class TFontEngine {
  public:
    // FBuffer is the one HarfBuzz buffer reused by every Shape call; this is safe only because
    // callers hold Lock. If fontconfig fails to load, FConfig stays null and later calls use
    // fontconfig's current configuration.
    TFontEngine() {
        if (FT_Init_FreeType(&FLibrary) != 0) throw std::runtime_error("the FreeType library cannot start");
        FBuffer = hb_buffer_create();
        FConfig = FcInitLoadConfigAndFonts();
    }
    TFontEngine(const TFontEngine&) = delete;
    TFontEngine& operator=(const TFontEngine&) = delete;
    ~TFontEngine() {
        // The caches go first, so sized fonts and faces release their HarfBuzz objects before
        // FreeType itself shuts down.
        ClearLocked();
        if (FConfig) FcConfigDestroy(FConfig);
        hb_buffer_destroy(FBuffer);
        FT_Done_FreeType(FLibrary);
    }

    std::mutex Lock;

    // A reference stays valid until FMatches is next cleared. When the map is full it is emptied
    // as a whole rather than trimmed. Faces live in FFaces, so clearing matches closes nothing.
    TResolvedMatch& Resolve(const TMatchKey& key) {
        auto it = FMatches.find(key);
        if (it != FMatches.end()) return it->second;
        if (FMatches.size() >= MaxSizedFonts) FMatches.clear();
        TResolvedMatch resolved = MatchWithFontconfig(key);
        return FMatches.emplace(key, std::move(resolved)).first->second;
    }

    TSizedFont& Sized(const TFont& font) {
        TSizedKey key{TMatchKey{font.Name, font.Bold, font.Italic}, EffectiveFontPoints(font.Size)};
        auto it = FSized.find(key);
        if (it != FSized.end()) return *it->second;
        // Clearing here invalidates every TSizedFont reference handed out earlier. Callers use a
        // reference only while Lock is held and before the next Sized call.
        if (FSized.size() >= MaxSizedFonts) FSized.clear();
        TResolvedMatch& match = Resolve(key.Match);
        auto sized = CreateSized(match, key.Points);
        return *FSized.emplace(std::move(key), std::move(sized)).first->second;
    }

    TShapedLine Shape(TSizedFont& sf, std::string_view text) {
        TShapedLine line;
        if (text.empty()) return line;
        // The limit protects the int length HarfBuzz takes.
        if (text.size() > MaxTextLineBytes) throw std::length_error("text line too long to shape");
        hb_buffer_clear_contents(FBuffer);
        const int len = static_cast<int>(text.size());
        hb_buffer_add_utf8(FBuffer, text.data(), len, 0, len);
        hb_buffer_guess_segment_properties(FBuffer);
        hb_shape(sf.HbFont, FBuffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(FBuffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(FBuffer, &count);
        line.Glyphs.reserve(count);
        int64_t pen = 0;
        for (unsigned i = 0; i < count; ++i) {
            // The scale is set to pixels times 64, so offsets and advances are in 1/64 pixel. The
            // y offset is negated so that positive means down, as in bitmap coordinates.
            line.Glyphs.push_back(TShapedGlyph{info[i].codepoint, pen + pos[i].x_offset, -pos[i].y_offset});
            pen += pos[i].x_advance;
            // Zero-advance glyphs such as combining marks get no extra space, so they stay over
            // their base.
            if (sf.Embolden && pos[i].x_advance != 0) pen += sf.EmboldenStrength;
        }
        line.Advance = pen;
        return line;
    }

    TGlyphImageRef Glyph(TSizedFont& sf, uint32_t glyphId, int32_t level, int32_t phase) {
        const uint32_t flags = uint32_t(sf.Embolden) | (uint32_t(sf.Oblique) << 1) | (uint32_t(level) << 2) |
                               (uint32_t(phase) << 4);
        const TGlyphKey key{sf.Face->Id, sf.Points, flags, glyphId};
        // A cached image is shared, not copied. Failed renders come back as empty images and are
        // cached too, so they are not retried. The byte cost counts the coverage, the struct and
        // 64 bytes of overhead.
        if (const TGlyphImageRef* hit = FGlyphs.Find(key)) return *hit;
        TGlyphImageRef image = RenderGlyph(sf, glyphId, level, phase);
        FGlyphs.Put(key, image, image->Coverage.size() + sizeof(TGlyphImage) + 64);
        return image;
    }

    const std::vector<std::string>& Families() {
        // The list is built once and kept until ClearLocked resets it.
        if (!FFamilies) FFamilies = ListFamilies();
        return *FFamilies;
    }

    // The order matters: glyph images, then sized fonts (whose HarfBuzz fonts use the faces), then
    // matches, which point at faces, and only then the faces themselves.
    void ClearLocked() {
        FGlyphs.Clear();
        FSized.clear();
        FMatches.clear();
        FFaces.clear();
        FFamilies.reset();
    }

    // Reads the font configuration again, so that fonts installed meanwhile are found.
    void ReloadConfig() {
        // Called after ClearLocked, so no cached match from the old configuration survives.
        if (FConfig) FcConfigDestroy(FConfig);
        FConfig = FcInitLoadConfigAndFonts();
    }

  private:
    FT_Library FLibrary = nullptr;
    hb_buffer_t* FBuffer = nullptr;
    // The engine's own fontconfig configuration (nullptr: fontconfig's current one); owning it
    // lets the engine release it again.
    FcConfig* FConfig = nullptr;
    int32_t FNextFaceId = 1;
    // Entries are keyed by file and face index and removed only by ClearLocked. That keeps the
    // TFaceEntry pointers held by matches and sized fonts valid across cache trimming.
    std::map<std::pair<std::string, int32_t>, std::unique_ptr<TFaceEntry>> FFaces;
    std::unordered_map<TMatchKey, TResolvedMatch, TMatchKeyHash> FMatches;
    std::unordered_map<TSizedKey, std::unique_ptr<TSizedFont>, TSizedKeyHash> FSized;
    TBoundedCache<TGlyphKey, TGlyphImageRef, TGlyphKeyHash> FGlyphs{MaxCachedGlyphs, MaxGlyphCacheBytes};
    std::optional<std::vector<std::string>> FFamilies;

    // The face for a file and index, opened on first use; nullptr when FreeType cannot read it.
    TFaceEntry* OpenFace(const std::string& file, int32_t index) {
        auto key = std::make_pair(file, index);
        auto it = FFaces.find(key);
        if (it != FFaces.end()) return it->second.get();
        FT_Face face = nullptr;
        // A failed open stores nothing, so the same file is tried again on a later request.
        if (FT_New_Face(FLibrary, file.c_str(), index, &face) != 0) return nullptr;
        auto entry = std::make_unique<TFaceEntry>();
        entry->Id = FNextFaceId++;
        entry->Face = face;
        // HarfBuzz reads the file itself when it can. Otherwise its face refers to the FreeType
        // face, which must then outlive it.
        if (hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str())) {
            entry->HbFace = hb_face_create(blob, static_cast<unsigned>(index));
            hb_blob_destroy(blob);
        } else {
            entry->HbFace = hb_ft_face_create_referenced(face);
        }
        return FFaces.emplace(std::move(key), std::move(entry)).first->second.get();
    }

    // Reads a prepared fontconfig pattern into a match and opens its face; false when unusable.
    bool TakeCandidate(FcPattern* font, const TMatchKey& key, TResolvedMatch& out) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
        int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcBool embolden = FcFalse;
        FcMatrix* matrix = nullptr;
        FcChar8* family = nullptr;
        // A property missing from the pattern leaves its default in place: index 0, regular
        // weight, roman slant, no embolden and no matrix.
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden);
        FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix);
        FcPatternGetString(font, FC_FAMILY, 0, &family);
        TFaceEntry* face = OpenFace(reinterpret_cast<const char*>(file), index);
        if (!face) return false;
        out.Face = face;
        out.Match.File = reinterpret_cast<const char*>(file);
        out.Match.Index = index;
        out.Match.Family = family ? reinterpret_cast<const char*>(family) : "";
        // A bold request answered by a lighter face, or one fontconfig marked for emboldening, is
        // drawn with emboldened outlines.
        out.Match.SyntheticBold = key.Bold && (embolden || weight < FC_WEIGHT_DEMIBOLD);
        // fontconfig marks its own synthesis with embolden and a shearing matrix (and then reports
        // the requested weight and slant), so both the flags and the face's style count.
        out.Match.SyntheticItalic = key.Italic && (slant == FC_SLANT_ROMAN || (matrix && matrix->xy != 0));
        return true;
    }

    TResolvedMatch MatchWithFontconfig(const TMatchKey& key) {
        FcPattern* pattern = FcPatternCreate();
        if (!pattern) throw std::bad_alloc();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(key.Family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, key.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, key.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // The configuration's substitutions and the library defaults must be applied to the
        // request before matching, and FcFontSort below relies on the same prepared pattern.
        FcConfigSubstitute(FConfig, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);

        TResolvedMatch resolved;
        bool found = false;
        FcResult result = FcResultNoMatch;
        if (FcPattern* best = FcFontMatch(FConfig, pattern, &result)) {
            found = TakeCandidate(best, key, resolved);
            FcPatternDestroy(best);
        }
        if (!found) {
            // The best face could not be opened: walk fontconfig's ordered list of alternatives.
            if (FcFontSet* set = FcFontSort(FConfig, pattern, FcTrue, nullptr, &result)) {
                for (int i = 0; i < set->nfont && !found; ++i) {
                    FcPattern* prepared = FcFontRenderPrepare(FConfig, pattern, set->fonts[i]);
                    if (!prepared) continue;
                    found = TakeCandidate(prepared, key, resolved);
                    FcPatternDestroy(prepared);
                }
                FcFontSetDestroy(set);
            }
        }
        FcPatternDestroy(pattern);
        // Nothing is cached for this key, so the next request searches again. The callers' lock
        // guards release the lock as the exception unwinds.
        if (!found) throw std::runtime_error("no usable font is installed");
        return resolved;
    }

    std::unique_ptr<TSizedFont> CreateSized(const TResolvedMatch& match, int32_t points) {
        auto sf = std::make_unique<TSizedFont>();
        sf->Face = match.Face;
        sf->Points = points;
        sf->Embolden = match.Match.SyntheticBold;
        sf->Oblique = match.Match.SyntheticItalic;
        // For 12 points: px = 16, px64 = 1024, and EmboldenStrength = 42 in 1/64 pixel, about 0.66
        // pixel. The HarfBuzz scale of 1024 per em makes shaped positions come out in 1/64 pixel.
        const double px = points * 96.0 / 72.0;
        const int32_t px64 = RoundHalfEven(px * 64.0);
        sf->EmboldenStrength = px64 / 24;
        sf->HbFont = hb_font_create(match.Face->HbFace);
        hb_font_set_scale(sf->HbFont, px64, px64);
        sf->Metrics = ComputeMetrics(*match.Face, points, px);
        return sf;
    }

    // Sets the face to the point size at scale 2^level; false when the face has no such size.
    bool SetSize(TFaceEntry& entry, int32_t points, int32_t level) {
        // The char size is 26.6 points scaled by 2^level. Twelve points at level 2 gives 12 * 64 *
        // 4 = 3072, that is 48 points at 96 dpi.
        const FT_F26Dot6 charSize = FT_F26Dot6(points) * 64 << level;
        if (entry.CurrentCharSize == charSize) return true;
        FT_Face face = entry.Face;
        FT_Error error = 0;
        if (FT_IS_SCALABLE(face) || face->num_fixed_sizes == 0) {
            error = FT_Set_Char_Size(face, 0, charSize, 96, 96);
        } else {
            // A bitmap-only face: the strike nearest the wanted pixel size.
            const FT_Pos wanted = charSize * 96 / 72;
            int best = 0;
            for (int i = 1; i < face->num_fixed_sizes; ++i)
                if (std::abs(face->available_sizes[i].y_ppem - wanted) <
                    std::abs(face->available_sizes[best].y_ppem - wanted))
                    best = i;
            error = FT_Select_Size(face, best);
        }
        // On failure the cached size is forgotten, so the next call sets the size again.
        entry.CurrentCharSize = error ? -1 : charSize;
        return error == 0;
    }

    TFontMetrics ComputeMetrics(TFaceEntry& entry, int32_t points, double px) {
        FT_Face face = entry.Face;
        TFontMetrics m;
        double ascent = 0, descent = 0, lineGap = 0, ulPos = 0, ulThick = 0;
        if (FT_IS_SCALABLE(face) && face->units_per_EM > 0) {
            const double scale = px / face->units_per_EM;
            const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
            // The vertical metrics browsers lay lines out with: the typographic ones when the font
            // asks for them, otherwise the horizontal header's, otherwise the Windows ones.
            const bool useTypo = os2 && os2->version != 0xFFFF && (os2->fsSelection & (1u << 7)) != 0 &&
                                 os2->sTypoAscender - os2->sTypoDescender > 0;
            // Bit 7 of fsSelection is the OpenType flag asking for the typographic metrics.
            if (useTypo) {
                ascent = os2->sTypoAscender * scale;
                descent = -os2->sTypoDescender * scale;
                lineGap = os2->sTypoLineGap * scale;
            } else if (face->ascender - face->descender > 0) {
                ascent = face->ascender * scale;
                descent = -face->descender * scale;
                // The line gap is whatever the header's line height adds beyond the
                // ascender-to-descender span.
                lineGap = (face->height - (face->ascender - face->descender)) * scale;
            } else if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
                ascent = os2->usWinAscent * scale;
                descent = os2->usWinDescent * scale;
            }
            // FreeType gives the underline position negative below the baseline, so negating it
            // gives a distance downward in pixels.
            ulPos = -face->underline_position * scale;
            ulThick = face->underline_thickness * scale;
        } else if (SetSize(entry, points, 0)) {
            ascent = face->size->metrics.ascender / 64.0;
            descent = -face->size->metrics.descender / 64.0;
        }
        m.Ascent = RoundHalfEven(ascent);
        m.Descent = RoundHalfEven(descent);
        // With degenerate metrics the whole em goes above the baseline, at least 1 pixel, so
        // Height is never zero.
        if (m.Ascent + m.Descent <= 0) {
            m.Ascent = std::max(1, RoundHalfEven(px));
            m.Descent = 0;
        }
        m.Height = m.Ascent + m.Descent;
        m.LineGap = std::max(0, RoundHalfEven(lineGap));
        // At 16 px the defaults give a thickness of 1.14, rounded to 1, and a position of 1.78.
        // UnderlineTop is then round(1.78 - 0.5) = 1, which centres the line on the position.
        if (ulThick <= 0) ulThick = px / 14.0;
        if (ulPos <= 0) ulPos = px / 9.0;
        m.UnderlineThickness = std::max(1, RoundHalfEven(ulThick));
        m.UnderlineTop = RoundHalfEven(ulPos - m.UnderlineThickness / 2.0);
        return m;
    }

    TGlyphImageRef RenderGlyph(TSizedFont& sf, uint32_t glyphId, int32_t level, int32_t phase) {
        auto image = std::make_shared<TGlyphImage>();
        FT_Face face = sf.Face->Face;
        // The empty image returned on any failure below is still cached by Glyph.
        if (!SetSize(*sf.Face, sf.Points, level)) return image;
        // Grey images are hinted lightly (vertically only), as browsers on Linux draw text, so that
        // glyphs keep their shapes at any horizontal position.
        FT_Int32 loadFlags = FT_IS_SCALABLE(face) ? FT_LOAD_NO_BITMAP : FT_LOAD_DEFAULT;
        // Levels above 0 draw at 2^level times the size with default hinting and mono rendering,
        // so they give on/off samples to be averaged later.
        if (level == 0 && FT_IS_SCALABLE(face)) loadFlags |= FT_LOAD_TARGET_LIGHT;
        if (FT_Load_Glyph(face, glyphId, loadFlags) != 0) return image;
        FT_GlyphSlot slot = face->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (sf.Embolden) {
                // Thicken every stem, keeping the left edge where it was: the advance grew by the
                // same strength when the line was shaped.
                const FT_Pos strength = FT_Pos(sf.EmboldenStrength) << level;
                FT_Outline_Embolden(&slot->outline, strength);
                // Emboldening grows the outline by the full strength in x. Shifting by half of it
                // moves the added width to the right.
                FT_Outline_Translate(&slot->outline, strength / 2, 0);
            }
            if (sf.Oblique) {
                FT_Matrix shear{0x10000, ObliqueShear, 0, 0x10000};
                FT_Outline_Transform(&slot->outline, &shear);
            }
            // The glyph's position within its pixel, in quarters.
            FT_Outline_Translate(&slot->outline, FT_Pos(phase) * (64 / SubpixelPhases), 0);
        }
        // Bitmap glyphs are already rendered and are read as they are.
        if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
            FT_Render_Glyph(slot, level > 0 ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
            return image;
        const FT_Bitmap& bm = slot->bitmap;
        const int32_t w = static_cast<int32_t>(bm.width), h = static_cast<int32_t>(bm.rows);
        if (w <= 0 || h <= 0 || !bm.buffer) return image;
        image->Left = slot->bitmap_left;
        image->Top = -slot->bitmap_top;
        image->Width = w;
        image->Height = h;
        image->Coverage.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        for (int32_t y = 0; y < h; ++y) {
            // With a negative pitch the buffer holds the bottom row first, so image row y is read
            // from h - 1 - y.
            const unsigned char* row = bm.pitch >= 0
                                           ? bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch
                                           : bm.buffer + static_cast<ptrdiff_t>(h - 1 - y) * -bm.pitch;
            uint8_t* out = image->Coverage.data() + static_cast<size_t>(y) * w;
            for (int32_t x = 0; x < w; ++x) {
                uint8_t v = 0;
                switch (bm.pixel_mode) {
                case FT_PIXEL_MODE_MONO:
                    // A mono row packs eight pixels per byte, with the most significant bit first.
                    v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                    break;
                case FT_PIXEL_MODE_GRAY:
                    v = row[x];
                    break;
                case FT_PIXEL_MODE_BGRA:
                    // Colour bitmaps contribute only their alpha byte as coverage.
                    v = row[x * 4 + 3];
                    break;
                default:
                    v = 0;
                    break;
                }
                // Supersampled images are on/off samples.
                if (level > 0) v = v >= 128 ? 255 : 0;
                out[x] = v;
            }
        }
        return image;
    }

    std::vector<std::string> ListFamilies() {
        std::vector<std::string> names;
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        // An empty pattern lists every font. A font may carry several family names, and each one
        // is added.
        FcFontSet* set = (pattern && objects) ? FcFontList(FConfig, pattern, objects) : nullptr;
        if (set) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* family = nullptr;
                for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
                     ++n)
                    if (family && *family) names.emplace_back(reinterpret_cast<const char*>(family));
            }
            FcFontSetDestroy(set);
        }
        if (objects) FcObjectSetDestroy(objects);
        if (pattern) FcPatternDestroy(pattern);
        // The names are sorted and merged ignoring ASCII case. std::sort is not stable, so which
        // spelling of a duplicate survives is unspecified.
        std::sort(names.begin(), names.end(), LessTextAscii);
        names.erase(
            std::unique(names.begin(), names.end(),
                        [](const std::string& a, const std::string& b) { return SameTextAscii(a, b); }),
            names.end());
        return names;
    }
};

TFontEngine& Engine() {
    // The engine is built on first use. If its constructor throws, the next call tries to
    // construct it again.
    static TFontEngine engine;
    return engine;
}

// Levels outside the range are clamped, so they reuse the nearest level's images and cache keys.
int32_t ClampLevel(int32_t level) {
    return std::clamp<int32_t>(level, 0, MaxSupersampleLevel);
}

} // namespace

TFontMatch MatchFont(std::string_view family, bool bold, bool italic) {
    TFontEngine& e = Engine();
    std::lock_guard<std::mutex> guard(e.Lock);
    // The match is returned by value while locked, so it stays valid after the caches are trimmed
    // or cleared.
    return e.Resolve(TMatchKey{std::string(family), bold, italic}).Match;
}

bool IsFontInstalled(std::string_view family) {
    TFontEngine& e = Engine();
    std::lock_guard<std::mutex> guard(e.Lock);
    // A family counts as installed when it matches a listed name in any ASCII case.
    const auto& names = e.Families();
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return SameTextAscii(name, family); });
}

std::vector<std::string> GetInstalledFontFamilies() {
    TFontEngine& e = Engine();
    std::lock_guard<std::mutex> guard(e.Lock);
    // A copy is returned, so the caller's list survives ClearFontCaches.
    return e.Families();
}

TFontMetrics GetFontMetrics(const TFont& font) {
    TFontEngine& e = Engine();
    std::lock_guard<std::mutex> guard(e.Lock);
    return e.Sized(font).Metrics;
}

TShapedLine ShapeLine(const TFont& font, std::string_view utf8) {
    TFontEngine& e = Engine();
    std::lock_guard<std::mutex> guard(e.Lock);
    // Sized and Shape run under the same lock, so the sized font cannot be trimmed before shaping
    // ends.
    return e.Shape(e.Sized(font), utf8);
}

std::vector<TGlyphImageRef> GetGlyphImages(const TFont& font, std::span<const TShapedGlyph> glyphs,
                                           int32_t level) {
    // The level is clamped before the lock is taken, and the clamped value shapes every glyph key
    // below.
    level = ClampLevel(level);
    TFontEngine& e = Engine();
    std::lock_guard<std::mutex> guard(e.Lock);
    TSizedFont& sf = e.Sized(font);
    std::vector<TGlyphImageRef> images;
    images.reserve(glyphs.size());
    for (const TShapedGlyph& g : glyphs)
        images.push_back(e.Glyph(sf, g.GlyphId, level, level == 0 ? SubpixelPhase(g.X) : 0));
    return images;
}

void ClearFontCaches() {
    TFontEngine& e = Engine();
    std::lock_guard<std::mutex> guard(e.Lock);
    // The caches are dropped before the configuration is reloaded, so every later lookup resolves
    // fonts against the new configuration.
    e.ClearLocked();
    e.ReloadConfig();
}

} // namespace vrln
