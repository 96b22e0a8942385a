// Font lookup, line measurement and the two single-line renderers, checked by inspecting pixels and
// against fontconfig's own tools and the font files read by Python.
#include "render/FontEngine.h"
#include "render/TextRender.h"

#include "base/PythonOracle.h"

#include "InkBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace vrln {
namespace {

// Builds a font from the given family, size and style flags; the remaining fields keep their
// defaults.
TFont MakeFont(const std::string& name, int32_t size, bool bold = false, bool italic = false) {
    TFont f;
    f.Name = name;
    f.Size = size;
    f.Bold = bold;
    f.Italic = italic;
    return f;
}

using test::AlphaInk;
using test::Canvas;
using test::InkBox;

std::string RunCommand(const std::string& command) {
    // Collects the command's standard output in chunks of up to 4096 bytes until end of file.
    FILE* pipe = popen(command.c_str(), "r");
    // If popen fails the result is empty, which callers read as the tool being unavailable.
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    // The exit status returned by pclose is ignored; only the captured output matters.
    pclose(pipe);
    return out;
}

std::string BaseName(const std::string& path) {
    // If there is no '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // returned.
    return path.substr(path.find_last_of('/') + 1);
}

// ---- Font lookup ----

TEST(TextFontLookup, WindowsFamiliesResolveToMetricCompatibleFaces) {
    struct Case {
        const char* family;
        bool bold, italic;
        const char* file;
    };
    // Family names are matched without regard to case, as "arial" shows; each requested style maps
    // to a face file that really has that style.
    const Case cases[] = {
        {"Arial", false, false, "LiberationSans-Regular.ttf"},
        {"Arial", true, false, "LiberationSans-Bold.ttf"},
        {"arial", false, true, "LiberationSans-Italic.ttf"},
        {"Times New Roman", false, false, "LiberationSerif-Regular.ttf"},
        {"Courier New", true, true, "LiberationMono-BoldItalic.ttf"},
        {"Calibri", false, false, "Carlito-Regular.ttf"},
        {"Cambria", true, false, "Caladea-Bold.ttf"},
    };
    for (const Case& c : cases) {
        const TFontMatch m = MatchFont(c.family, c.bold, c.italic);
        EXPECT_EQ(BaseName(m.File), c.file) << c.family;
        // Each of these styles exists as a real face, so no style is synthesized.
        EXPECT_FALSE(m.SyntheticBold) << c.family;
        EXPECT_FALSE(m.SyntheticItalic) << c.family;
    }
    // Family reports the resolved family name, not the name that was asked for.
    EXPECT_EQ(MatchFont("Arial", false, false).Family, "Liberation Sans");
}

TEST(TextFontLookup, InstalledFamiliesAreFcListsFamilies) {
    // fc-list prints one line per face, with several names separated by commas; error output is
    // discarded.
    const std::string listing = RunCommand("fc-list : family 2>/dev/null");
    if (listing.empty()) GTEST_SKIP() << "fc-list is not available";
    std::set<std::string> expected;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream names(line);
        for (std::string name; std::getline(names, name, ',');)
            if (!name.empty()) expected.insert(name);
    }
    const std::vector<std::string> families = GetInstalledFontFamilies();
    // Comparing sets alone would hide duplicates, so the size check below catches a family that is
    // returned twice.
    EXPECT_EQ(std::set<std::string>(families.begin(), families.end()), expected);
    EXPECT_EQ(families.size(), expected.size()) << "a family is listed twice";
    // Adjacent names must be in strictly increasing order ignoring case, so the list is sorted
    // case-insensitively and holds no names that differ only in case.
    for (size_t i = 1; i < families.size(); ++i) {
        std::string a = families[i - 1], b = families[i];
        for (auto* s : {&a, &b})
            std::transform(s->begin(), s->end(), s->begin(), ::tolower);
        EXPECT_LT(a, b);
    }

    // Installed families are matched case-insensitively but otherwise exactly. Aliases, names
    // without their spaces and the empty name are all rejected.
    EXPECT_TRUE(IsFontInstalled("Liberation Sans"));
    EXPECT_TRUE(IsFontInstalled("liberation SANS"));
    EXPECT_TRUE(IsFontInstalled("Carlito"));
    EXPECT_FALSE(IsFontInstalled("Arial")) << "an alias is not an installed family";
    EXPECT_FALSE(IsFontInstalled("LiberationSans"));
    EXPECT_FALSE(IsFontInstalled("No Such Family 7f3"));
    EXPECT_FALSE(IsFontInstalled(""));
}

TEST(TextFontLookup, UnknownFamilyStillMeasuresAndDraws) {
    const TFont font = MakeFont("No Such Family 7f3", 12);
    // An unknown family still resolves to some font file, so it measures and draws.
    EXPECT_FALSE(MatchFont(font.Name, false, false).File.empty());
    EXPECT_GT(TextWidth(font, "Menu"), 10);
    EXPECT_GT(TextHeight(font, "A"), 10);
    TBitmap32 b = Canvas(80, 30, font);
    DrawTextCoverage(b, 2, 2, "Menu", clBlack32, 0);
    EXPECT_FALSE(InkBox(b, AlphaInk).IsEmpty());
}

// "DejaVu Math TeX Gyre" exists only as a regular face, so both styles must be synthesized.
TEST(TextFontLookup, MissingStylesAreSynthesized) {
    const std::string family = "DejaVu Math TeX Gyre";
    if (!IsFontInstalled(family)) GTEST_SKIP() << family << " is not installed";
    // A bold or italic request on this regular-only family is met by synthesis and flagged as
    // such; the plain request is not.
    EXPECT_TRUE(MatchFont(family, true, false).SyntheticBold);
    EXPECT_TRUE(MatchFont(family, false, true).SyntheticItalic);
    EXPECT_FALSE(MatchFont(family, false, false).SyntheticBold);

    const TFont regular = MakeFont(family, 40), bold = MakeFont(family, 40, true),
                italic = MakeFont(family, 40, false, true);
    // Synthetic bold also widens the measured text, not only the drawn ink.
    EXPECT_GT(TextWidth(bold, "Menu items"), TextWidth(regular, "Menu items"));

    // The stem of "l": thicker when emboldened, leaning right when slanted. Rows are taken at a
    // quarter and three quarters of the ink height, away from the serifs.
    auto stem = [&](const TFont& font, int32_t quarter) {
        // Alpha of at least 128 counts as solid, so faint antialiased edges do not widen the stem.
        auto solid = [](TColor32 c) { return AlphaComponent(c) >= 128; };
        TBitmap32 b = Canvas(100, 200, font);
        DrawTextCoverage(b, 20, 0, "l", clBlack32, 0);
        const TRect all = InkBox(b, solid);
        // quarter = 1, 2 or 3 picks the row at that fraction of the ink height: ink 40 rows high
        // starting at row 30 gives row 50 for quarter = 2.
        const int32_t y = all.Top + all.Height() * quarter / 4;
        return InkBox(b, solid, y, y + 1);
    };
    const TRect plainMid = stem(regular, 2), boldMid = stem(bold, 2);
    ASSERT_FALSE(plainMid.IsEmpty());
    EXPECT_GT(boldMid.Width(), plainMid.Width());
    // The left edge of the upper row minus that of the lower row is positive when the stem leans
    // right.
    const int32_t plainLean = stem(regular, 1).Left - stem(regular, 3).Left;
    const int32_t italicLean = stem(italic, 1).Left - stem(italic, 3).Left;
    EXPECT_LE(std::abs(plainLean), 1);
    // At size 40 the slanted stem must move at least 4 pixels between the two quarter rows.
    EXPECT_GE(italicLean, 4);
}

// ---- Measurement ----

TEST(TextMeasure, WiderTextMeasuresWider) {
    const TFont font = MakeFont("Arial", 10);
    const std::pair<const char*, const char*> pairs[] = {
        {"i", "W"}, {"Home", "Home page"}, {"Contact", "Contact us"}, {"iiii", "MMMM"}};
    for (auto [narrow, wide] : pairs)
        EXPECT_LT(TextWidth(font, narrow), TextWidth(font, wide)) << wide;
    // The empty string measures 0 wide.
    EXPECT_EQ(TextWidth(font, ""), 0);
}

TEST(TextMeasure, BoldIsNeverNarrower) {
    for (const char* family : {"Arial", "Times New Roman", "Calibri", "DejaVu Sans"})
        for (const char* text : {"Home", "Products and services", "Contact us", "iii"}) {
            // Each family is checked for every text; ties are allowed here, and a strict increase
            // is required only for the Arial case below.
            const int32_t regular = TextWidth(MakeFont(family, 10), text);
            const int32_t bold = TextWidth(MakeFont(family, 10, true), text);
            EXPECT_GE(bold, regular) << family << " " << text;
        }
    EXPECT_GT(TextWidth(MakeFont("Arial", 10, true), "Products and services"),
              TextWidth(MakeFont("Arial", 10), "Products and services"));
}

TEST(TextMeasure, DoublingThePointSizeDoublesTheMeasures) {
    for (const char* family : {"Arial", "Times New Roman", "Carlito"})
        for (const char* text : {"Home", "Products and services"}) {
            const TFont small = MakeFont(family, 10), large = MakeFont(family, 20);
            // Doubling the size doubles width and height within 2 pixels, which allows for
            // rounding at each size.
            EXPECT_NEAR(TextWidth(large, text), 2 * TextWidth(small, text), 2) << family << " " << text;
            EXPECT_NEAR(TextHeight(large, "A"), 2 * TextHeight(small, "A"), 2) << family;
        }
}

// The measured width is where the ink ends (within the last glyph's small side bearing).
TEST(TextMeasure, WidthAgreesWithDrawnInk) {
    const TFont font = MakeFont("Arial", 10);
    for (const char* text : {"Home", "Products and services", "Contact us"}) {
        TBitmap32 b = Canvas(300, 30, font);
        DrawTextCoverage(b, 0, 0, text, clBlack32, 0);
        const TRect ink = InkBox(b, AlphaInk);
        const int32_t w = TextWidth(font, text);
        // The ink may end up to 3 pixels before the measured width or 1 pixel past it, and it
        // starts within 2 pixels of the origin.
        EXPECT_LE(ink.Right, w + 1) << text;
        EXPECT_GE(ink.Right, w - 3) << text;
        EXPECT_LE(ink.Left, 2) << text;
    }
}

// The cell height is ascent + descent of the face fontconfig picks, as browsers read them (the
// OS/2 typographic values when the face asks for them, otherwise the hhea ones), scaled to the
// pixel size, whatever the text; the ink of "A" is much shorter than that.
TEST(TextMeasure, LineHeightIsTheCellHeightOfTheFace) {
    struct Case {
        const char* family;
        int32_t size;
    };
    const Case cases[] = {{"Arial", 10},   {"Arial", 9},        {"Times New Roman", 14},
                          {"Carlito", 11}, {"DejaVu Sans", 12}, {"Courier New", 36}};
    std::ostringstream script;
    // The script asks fc-match for the face file and reads the table directory: the table count at
    // byte 4, then 16-byte records from byte 12 that give each tag's offset.
    script << "import struct, subprocess\n"
              "def cell(family, size):\n"
              "    path = subprocess.run(['fc-match', '-f', '%{file}', family], capture_output=True,\n"
              "                          text=True, check=True).stdout\n"
              "    data = open(path, 'rb').read()\n"
              "    tables = {}\n"
              "    for i in range(struct.unpack('>H', data[4:6])[0]):\n"
              "        tag, _, off, _ = struct.unpack('>4sIII', data[12 + 16 * i: 28 + 16 * i])\n"
              "        tables[tag] = off\n"
              "    upem = struct.unpack('>H', data[tables[b'head'] + 18: tables[b'head'] + 20])[0]\n"
              "    os2, hhea = tables[b'OS/2'], tables[b'hhea']\n"
              "    # browsers' rule: typographic metrics when fsSelection bit 7 asks, else hhea\n"
              "    if struct.unpack('>H', data[os2 + 62: os2 + 64])[0] & 0x80:\n"
              "        asc, desc = struct.unpack('>hh', data[os2 + 68: os2 + 72])\n"
              "    else:\n"
              "        asc, desc = struct.unpack('>hh', data[hhea + 4: hhea + 8])\n"
              "    desc = -desc\n"
              "    px = size * 96 / 72\n"
              "    return round(asc * px / upem) + round(desc * px / upem)\n";
    for (const Case& c : cases)
        script << "print(cell('" << c.family << "', " << c.size << "))\n";
    // The script prints one integer per case, in the order of the cases.
    std::istringstream expected(test::RunPython(script.str()));
    for (const Case& c : cases) {
        int32_t want = 0;
        // This stops the test if the script printed fewer numbers than there are cases.
        ASSERT_TRUE(expected >> want);
        const TFont font = MakeFont(c.family, c.size);
        // The height is the same for "A", "g", the empty string and GetFontMetrics, so it does not
        // depend on the text.
        EXPECT_EQ(TextHeight(font, "A"), want) << c.family << " " << c.size;
        EXPECT_EQ(TextHeight(font, "g"), want) << c.family;
        EXPECT_EQ(TextHeight(font, ""), want) << c.family;
        EXPECT_EQ(GetFontMetrics(font).Height, want) << c.family;
    }

    const TFont arial = MakeFont("Arial", 10);
    const int32_t h = TextHeight(arial, "A");
    TBitmap32 b = Canvas(60, 40, arial);
    DrawTextCoverage(b, 5, 10, "Ag", clBlack32, 0);
    const TRect ink = InkBox(b, AlphaInk);
    // Drawn at cell top 10, the ink of "Ag" starts below the cell top and ends within the cell's h
    // rows.
    EXPECT_GT(ink.Top, 10);
    EXPECT_LT(ink.Bottom, 10 + h + 1);
    TBitmap32 a = Canvas(60, 40, arial);
    DrawTextCoverage(a, 5, 10, "A", clBlack32, 0);
    // The ink of "A" alone is more than 2 pixels shorter than the cell.
    EXPECT_LT(InkBox(a, AlphaInk).Height(), h - 2);
}

// ---- Rendering ----

TEST(TextSystem, BlendsColourAndKeepsEveryAlpha) {
    TFont font = MakeFont("Arial", 12);
    font.Color = RGBColor(255, 0, 0);
    // In one pass every alpha is 0. In the other, x * 7 + y * 13, truncated to a byte, varies
    // alpha from pixel to pixel, so any alpha the renderer touched would differ.
    for (bool transparent : {true, false}) {
        TBitmap32 b = Canvas(120, 30, font);
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x)
                b.SetPixel(x, y,
                           transparent ? Color32(40, 90, 200, 0)
                                       : Color32(40, 90, 200, uint8_t(x * 7 + y * 13)));
        const TBitmap32 before = b;
        DrawTextSystem(b, 3, 4, "Hello Menu");
        int changed = 0, red = 0, partial = 0;
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x) {
                const TColor32 p = b.Pixel(x, y), q = before.Pixel(x, y);
                // System rendering must leave every pixel's alpha as it was.
                ASSERT_EQ(AlphaComponent(p), AlphaComponent(q)) << x << "," << y;
                if (p == q) continue;
                ++changed;
                // Changed pixels that are exactly the font colour count as fully covered; every
                // other changed pixel counts as an antialiased edge.
                if ((p & 0xFFFFFF) == 0xFF0000)
                    ++red;
                else
                    ++partial;
                // Blending toward red: green and blue only fall, red only rises.
                EXPECT_GE(RedComponent(p), RedComponent(q));
                EXPECT_LE(BlueComponent(p), BlueComponent(q));
            }
        EXPECT_GT(red, 20) << "fully covered pixels take the font colour";
        EXPECT_GT(partial, 20) << "edge pixels are antialiased";
        EXPECT_GT(changed, red + partial - 1);
    }
}

TEST(TextCoverage, WritesAlphaWithPartialEdges) {
    const TFont font = MakeFont("Arial", 12);
    // Both colours have the same RGB; the second has alpha 128, which caps the alpha of every
    // inked pixel.
    for (TColor32 colour : {0xFF204080u, 0x80204080u}) {
        TBitmap32 b = Canvas(120, 30, font);
        DrawTextCoverage(b, 3, 4, "Hello Menu", colour, 0);
        int full = 0, partial = 0;
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x) {
                const TColor32 p = b.Pixel(x, y);
                if (!AlphaInk(p)) continue;
                // On the transparent canvas every inked pixel carries the colour's RGB exactly;
                // only alpha varies with coverage.
                EXPECT_EQ(p & 0xFFFFFF, 0x204080u);
                EXPECT_LE(AlphaComponent(p), AlphaComponent(colour));
                if (AlphaComponent(p) == AlphaComponent(colour))
                    ++full;
                else
                    ++partial;
            }
        EXPECT_GT(full, 20) << std::hex << colour;
        EXPECT_GT(partial, 20) << std::hex << colour;
    }
    // Over an opaque background the result stays opaque and mixes the colours.
    TBitmap32 w = Canvas(120, 30, font);
    // On opaque white, black ink must keep alpha at 255 and produce at least one grey pixel from
    // partial coverage.
    w.Clear(clWhite32);
    DrawTextCoverage(w, 3, 4, "Hello Menu", clBlack32, 0);
    bool grey = false;
    for (int32_t i = 0; i < w.Width() * w.Height(); ++i) {
        ASSERT_EQ(AlphaComponent(w.Bits()[i]), 255);
        grey |= RedComponent(w.Bits()[i]) > 0 && RedComponent(w.Bits()[i]) < 255;
    }
    EXPECT_TRUE(grey);
}

TEST(TextCoverage, SupersampledDiffersButCoversTheSamePlace) {
    const TFont font = MakeFont("Arial", 10);
    TBitmap32 plain = Canvas(160, 24, font), fine = Canvas(160, 24, font);
    DrawTextCoverage(plain, 2, 3, "Products and services", clBlack32, 0);
    DrawTextCoverage(fine, 2, 3, "Products and services", clBlack32, 2);
    const TRect a = InkBox(plain, AlphaInk), b = InkBox(fine, AlphaInk);
    ASSERT_FALSE(a.IsEmpty());
    // The two ink boxes must agree within 1 pixel on every side.
    EXPECT_NEAR(a.Left, b.Left, 1);
    EXPECT_NEAR(a.Right, b.Right, 1);
    EXPECT_NEAR(a.Top, b.Top, 1);
    EXPECT_NEAR(a.Bottom, b.Bottom, 1);
    int differing = 0, solid = 0, solidCovered = 0;
    std::set<int> levels;
    for (int32_t i = 0; i < plain.Width() * plain.Height(); ++i) {
        const uint8_t p = AlphaComponent(plain.Bits()[i]), f = AlphaComponent(fine.Bits()[i]);
        differing += p != f;
        // Pixels with alpha of at least 192 at level 0 are nearly solid, and at least 97% of them
        // must get some coverage at level 2; with 200 such pixels, 194 must.
        if (p >= 192) {
            ++solid;
            solidCovered += f > 0;
        }
        levels.insert(f);
    }
    EXPECT_GT(differing, 30);
    EXPECT_GE(solidCovered, solid * 97 / 100);
    // 4 x 4 samples per pixel: every coverage is a whole number of sixteenths.
    for (int v : levels) {
        // For v = 128, k = 2175 / 255 = 8 and (8 * 255 + 8) / 16 = 128, so it passes. For v = 100,
        // k = 6 gives back 96, so it fails.
        const int k = (v * 16 + 127) / 255;
        EXPECT_EQ(v, (k * 255 + 8) / 16) << v;
    }
    // More than 8 distinct levels show that the coverage is graded rather than a few steps.
    EXPECT_GT(levels.size(), 8u);
}

TEST(TextRender, CellTopLeftPlacesTheBaselineAtTheAscent) {
    const TFont font = MakeFont("Arial", 16);
    const int32_t ascent = GetFontMetrics(font).Ascent;
    // Solid means alpha of at least 128, which keeps antialiased rows out of the ink box.
    auto solid = [](TColor32 c) { return AlphaComponent(c) >= 128; };
    for (int32_t level : {0, 2}) {
        TBitmap32 b = Canvas(80, 50, font);
        DrawTextCoverage(b, 4, 10, "HIH", clBlack32, level);
        // "HIH" has no descenders, so its solid ink ends on the baseline, Ascent rows below the
        // cell top.
        EXPECT_EQ(InkBox(b, solid).Bottom, 10 + ascent) << level;
        // Moving the cell moves every pixel by the same amount.
        TBitmap32 moved = Canvas(80, 50, font);
        DrawTextCoverage(moved, 7, 17, "HIH", clBlack32, level);
        // The compared 70 by 40 region, shifted by 3 and 7, stays inside the 80 by 50 canvas.
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 70; ++x)
                ASSERT_EQ(b.Pixel(x, y), moved.Pixel(x + 3, y + 7)) << level;
    }
}

TEST(TextRender, UnderlineIsASolidRunBelowTheBaseline) {
    TFont font = MakeFont("Arial", 14);
    const TFontMetrics m = GetFontMetrics(font);
    const int32_t w = TextWidth(font, "menu");
    auto fullRows = [&](bool underline) {
        // The lambda changes the captured font before drawing, so each call renders with its own
        // underline setting.
        font.Underline = underline;
        TBitmap32 b = Canvas(100, 40, font);
        DrawTextCoverage(b, 5, 5, "menu", clBlack32, 0);
        std::vector<int32_t> rows;
        for (int32_t y = 0; y < b.Height(); ++y) {
            int32_t run = 0;
            for (int32_t x = 5; x < 5 + w; ++x)
                run += AlphaComponent(b.Pixel(x, y)) == 255;
            // A row counts only if all w pixels from x = 5 are fully opaque, which glyph ink alone
            // never achieves, as the next check confirms.
            if (run == w) rows.push_back(y);
        }
        return rows;
    };
    EXPECT_TRUE(fullRows(false).empty());
    const std::vector<int32_t> rows = fullRows(true);
    ASSERT_FALSE(rows.empty());
    for (int32_t y : rows) {
        // Underline rows lie between the baseline, at 5 + Ascent, and the bottom of the cell, at 5
        // + Height.
        EXPECT_GE(y, 5 + m.Ascent);
        EXPECT_LT(y, 5 + m.Height);
    }
}

TEST(TextRender, ClippedDrawingIsTheVisiblePartOfTheWhole) {
    TFont font = MakeFont("Times New Roman", 12);
    font.Color = RGBColor(0, 0, 128);
    // Path 0 uses system rendering, path 1 coverage at level 0, and path 2 coverage at level 2.
    for (int path = 0; path < 3; ++path) {
        TBitmap32 whole = Canvas(120, 40, font), clipped = Canvas(30, 12, font);
        whole.Clear(0x40FFFFFF);
        clipped.Clear(0x40FFFFFF);
        auto draw = [&](TBitmap32& b, int32_t x, int32_t y) {
            if (path == 0)
                DrawTextSystem(b, x, y, "Clip me");
            else
                DrawTextCoverage(b, x, y, "Clip me", 0xFF008000, path == 1 ? 0 : 2);
        };
        draw(whole, 10, 10);
        // Drawing at (-6, -4) instead of (10, 10) is an offset of 16 and 14, so clipped pixel (x,
        // y) must equal whole pixel (x + 16, y + 14).
        draw(clipped, -6, -4);
        for (int32_t y = 0; y < clipped.Height(); ++y)
            for (int32_t x = 0; x < clipped.Width(); ++x)
                ASSERT_EQ(clipped.Pixel(x, y), whole.Pixel(x + 16, y + 14)) << path;
        // Entirely outside: nothing happens.
        TBitmap32 away = Canvas(30, 12, font);
        // One draw falls past the right and bottom edges and the other past the left edge.
        draw(away, 200, 200);
        draw(away, -300, 0);
        EXPECT_TRUE(InkBox(away, AlphaInk).IsEmpty());
    }
}

// A line far longer than the cached limit is composed in strips; its visible start must be the same
// as that of a short line with the same beginning.
TEST(TextRender, LongLineMatchesItsShortBeginning) {
    const TFont font = MakeFont("Arial", 10);
    std::string longText, shortText;
    for (int i = 0; i < 3000; ++i)
        longText += "Hx";
    for (int i = 0; i < 40; ++i)
        shortText += "Hx";
    for (int32_t level : {0, 2}) {
        TBitmap32 a = Canvas(200, 20, font), b = Canvas(200, 20, font);
        // Both start at x = -3, so the first glyph is partly clipped in both, and the 200 visible
        // columns come only from the shared beginning.
        DrawTextCoverage(a, -3, 1, longText, clBlack32, level);
        DrawTextCoverage(b, -3, 1, shortText, clBlack32, level);
        ASSERT_FALSE(InkBox(a, AlphaInk).IsEmpty());
        for (int32_t i = 0; i < a.Width() * a.Height(); ++i)
            ASSERT_EQ(a.Bits()[i], b.Bits()[i]) << level;
    }
    // 3000 repetitions against 40 is a factor of 75; the tolerance allows about one pixel of
    // rounding per short-line length.
    EXPECT_NEAR(TextWidth(font, longText), 75 * TextWidth(font, shortText), 75);
}

TEST(TextRender, DegenerateInputsAreHarmless) {
    TFont font = MakeFont("Arial", 10);
    TBitmap32 empty;
    empty.Font = font;
    // Both renderers must return without drawing when the bitmap has no pixels.
    DrawTextSystem(empty, 0, 0, "Text");
    DrawTextCoverage(empty, 0, 0, "Text", clBlack32, 2);

    TBitmap32 b = Canvas(60, 20, font);
    DrawTextCoverage(b, 0, 0, "", clBlack32, 0);
    // A colour with alpha 0 must leave no ink.
    DrawTextCoverage(b, 0, 0, "Text", 0x00000000, 0);
    EXPECT_TRUE(InkBox(b, AlphaInk).IsEmpty());
    // Invalid UTF-8 and control characters still shape and draw.
    DrawTextCoverage(b, 0, 0, std::string("\xFF\xFE\xC3(\x01 ok", 8), clBlack32, 0);
    EXPECT_FALSE(InkBox(b, AlphaInk).IsEmpty());
    EXPECT_GT(TextWidth(font, std::string("\xC3\x28", 2)), 0);
    // Sizes outside the usable range are brought into it; levels beyond the maximum are clamped.
    for (int32_t size : {0, -10, 100000, INT32_MIN}) {
        font.Size = size;
        EXPECT_GT(TextHeight(font, "A"), 0) << size;
        b.Font = font;
        DrawTextCoverage(b, 0, 0, "W", clBlack32, 7);
        DrawTextCoverage(b, 0, 0, "W", clBlack32, -1);
    }
    font.Size = -10;
    const TFont ten = MakeFont("Arial", 10);
    // Size -10 measures the same as size 10.
    EXPECT_EQ(TextWidth(font, "Menu"), TextWidth(ten, "Menu"));
}

} // namespace
} // namespace vrln
