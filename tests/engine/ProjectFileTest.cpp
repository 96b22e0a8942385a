// Tests of project documents: the example document byte for byte in both directions, save-open-save
// stability in both styling modes, the compressed file, the encoded images, the older-version rules,
// the opening scale, and damaged documents that must leave the project untouched.
#include "base/PythonOracle.h"
#include "base/ScratchFolder.h"
#include "engine/MenuEditor.h"
#include "persist/ZlibText.h"

#include "FakeWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace vrln {
namespace {

namespace fs = std::filesystem;

// Start of the example file, ahead of its elements. LastXML holds only what follows it, so
// ExampleXML drops exactly this many characters and the first test adds it back before comparing
// with the file.
const std::string Declaration = "<?xml version = \"1.0\"?>";

// Reads the whole file in binary mode, so the CRLF line ends of the documents come through
// unchanged.
std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Writes the bytes as given, in binary mode, replacing any earlier content. The damaged-document
// test uses it to put each damaged document on disk.
void WriteAll(const fs::path& p, std::string_view bytes) {
    std::ofstream f(p, std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string ExampleText() {
    // The example document lives in the folder named by VRLN_TEST_DATA and begins with
    // Declaration.
    return ReadAll(fs::path(VRLN_TEST_DATA) / "example-project.txt");
}

// The example as its element text (what LastXML holds), without the declaration.
std::string ExampleXML() {
    return ExampleText().substr(Declaration.size());
}

// Bitmaps of a single colour serve as faces and icons, so the tests can predict every pixel.
std::unique_ptr<TBitmap32> Filled(int32_t w, int32_t h, TColor32 c) {
    auto b = std::make_unique<TBitmap32>(w, h);
    b->Clear(c);
    return b;
}

std::string SaveText(TMenuEditor& E) {
    // With an empty path, SaveToFile leaves the document text in LastXML instead of writing a
    // file. EXPECT is used rather than ASSERT so the helper can still return a value.
    EXPECT_TRUE(E.SaveToFile("")) << E.LastFileError;
    return E.LastXML;
}

bool OpenText(TMenuEditor& E, const std::string& xml, double scale = 1) {
    // With an empty path, OpenFromFile reads the document from LastXML, so text opens without a
    // file. The default scale of 1 leaves lengths as written.
    E.LastXML = xml;
    return E.OpenFromFile("", scale);
}

// Replaces the one occurrence of From in Text.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced. A missing pattern records a failure and leaves the
    // text unchanged, so a case whose edit no longer matches fails instead of passing silently.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The example project built through the engine's own operations.
void BuildExample(TMenuEditor& E) {
    // Every value set here must agree with the example file, because the first test saves this
    // project and compares it with the file byte for byte.
    E.ApplyNewProjectDefaults();
    E.ProjectName = "Sample";
    E.ProjectID = "k3x9";
    E.ButtonSeparateWidth = E.ButtonSeparateHeight = 2;
    E.HamburgerEnabled = false;
    E.HamburgerScreenWidth = 480;
    E.ItemFont.Color = RGBColor(0, 0, 0);
    E.ItemFont.Size = 10;
    E.ItemHotFont = E.ItemFont;
    E.ItemHotFont.Color = RGBColor(255, 255, 255);
    E.ItemFontNameList = E.ItemHotFontNameList = "Arial, Helvetica, sans-serif";
    E.SubmenuBorderCol = 0xFFAAAAAA;
    E.SubmenuItemBGHotCol = 0xFF3366CC;
    E.SubmenuItemBorder = 0;
    E.SubmenuItemBorderCol = E.SubmenuItemBorderHotCol = 0;
    E.SubmenuItemPadding = 4;
    E.SubmenuItemTextHotCol = 0xFFFFFFFF;
    E.SubmenuSeparatorColor1 = 0xFFCCCCCC;
    E.SubmenuSeparatorColor2 = 0xFFFFFFFF;
    E.UseButArrow = E.UseSubArrow = false;
    // AddNewButton answers the index of the new button. The three 2 x 1 faces become NormalB,
    // MouseOverB and MouseDownB, in that order, as the Base32 test checks.
    const int32_t b = E.AddNewButton(Filled(2, 1, 0xFF3366CC), Filled(2, 1, 0xFF4477DD),
                                     Filled(2, 1, 0xFF225599), 3, 3, 3, 3, "Home", 0, 0, 0, 0, 0, 0);
    TMenuEditorButton& B = E.Buttons[b];
    B.ButtonFont.Color = RGBColor(255, 255, 255);
    B.ButtonFont.Size = 9;
    B.ButtonHotFont = B.ButtonFont;
    B.ButtonHotFont.Color = RGBColor(255, 255, 0);
    B.ButtonFontNameList = B.ButtonHotFontNameList = "Tahoma";
    B.Hint = "Start page";
    B.Link = "index.html";
    // AddButtonSubmenuItem answers the new item, so its fields can be filled in place.
    TMenuEditorSubmenuItem* item = E.AddButtonSubmenuItem(b, "Contact");
    item->Link = "contact.html";
    item->LinkTarget = "_blank";
}

TEST(ProjectFile, EngineWritesTheExampleDocumentByteForByte) {
    TMenuEditor E;
    BuildExample(E);
    // ASSERT is used here because comparing LastXML after a failed save would mean nothing.
    ASSERT_TRUE(E.SaveToFile("")) << E.LastFileError;
    EXPECT_EQ(Declaration + E.LastXML, ExampleText());
}

TEST(ProjectFile, ExampleOpensAndSavesToTheSameBytes) {
    TMenuEditor E;
    // Opens the real file, so this also covers reading a plain document that starts with its
    // declaration, which OpenText never sees.
    ASSERT_TRUE(E.OpenFromFile((fs::path(VRLN_TEST_DATA) / "example-project.txt").string(), 1))
        << E.LastFileError;
    ASSERT_EQ(E.ButtonCount(), 1);
    EXPECT_EQ(E.Buttons[0].Caption, "Home");
    ASSERT_TRUE(E.Buttons[0].NormalB);
    // Pixel (1, 0) is the second pixel of the 2 x 1 normal face, which BuildExample fills with
    // 0xFF3366CC.
    EXPECT_EQ(E.Buttons[0].NormalB->Pixel(1, 0), 0xFF3366CCu);
    EXPECT_EQ(E.Buttons[0].ButtonHotFont.Color, RGBColor(255, 255, 0));
    ASSERT_EQ(E.Buttons[0].Submenu.size(), 1u);
    EXPECT_EQ(E.Buttons[0].Submenu[0]->LinkTarget, "_blank");
    EXPECT_EQ(E.ProjectID, "k3x9");
    // The example stores MenuShowEffect as 1, which reads as mseFade.
    EXPECT_EQ(E.MenuShowEffect, mseFade);
    EXPECT_EQ(SaveText(E), ExampleXML());
}

TEST(ProjectFile, LanguageIsOptionalAndKeptWhenSet) {
    // Files written before the setting existed read as English.
    TMenuEditor E;
    // Removes the whole Lang line, including its CRLF, so the text looks like a document from
    // before the setting.
    ASSERT_TRUE(OpenText(E, Edited(ExampleXML(), "<Lang>en</Lang>\r\n", ""))) << E.LastFileError;
    EXPECT_EQ(E.Lang, "en");
    E.Lang = "de-CH";
    const std::string saved = SaveText(E);
    // A language that has been set is written out and survives a second open.
    EXPECT_NE(saved.find("<Lang>de-CH</Lang>"), std::string::npos);
    TMenuEditor F;
    ASSERT_TRUE(OpenText(F, saved)) << F.LastFileError;
    EXPECT_EQ(F.Lang, "de-CH");
}

TEST(ProjectFile, ExampleFacesDecodeToTheirColoursWithAnIndependentBase32) {
    // Python's decoder (with the padding it insists on) reads the faces the engine writes.
    TMenuEditor E;
    BuildExample(E);
    std::string script = "import base64, struct\n";
    for (const TBitmap32* face :
         {E.Buttons[0].NormalB.get(), E.Buttons[0].MouseOverB.get(), E.Buttons[0].MouseDownB.get()}) {
        // The engine's string goes into the script as a Python literal, one script block per face.
        script += "s = '" + TMenuEditor::BitmapToString(face) + "'\n";
        // Python's b32decode needs a length that is a multiple of 8, and -len(s) % 8 is the
        // shortfall: a 26-character string gets 6 '='. The first 8 bytes unpack as little-endian
        // width and height and the next 8 as the first two pixels, so each face prints "2 1" and
        // its colour twice.
        script +=
            "b = base64.b32decode(s + '=' * (-len(s) % 8))\n"
            "print(*struct.unpack('<ii', b[:8]), *['%08X' % v for v in struct.unpack('<2I', b[8:16])])\n";
    }
    EXPECT_EQ(test::RunPython(script),
              "2 1 FF3366CC FF3366CC\n2 1 FF4477DD FF4477DD\n2 1 FF225599 FF225599\n");
    // A missing bitmap encodes as the empty string.
    EXPECT_EQ(TMenuEditor::BitmapToString(nullptr), "");
    TBitmap32 transparent(1, 1);
    // A freshly made 1 x 1 bitmap encodes to this fixed string. The malformed-image test uses the
    // same string as its valid case.
    EXPECT_EQ(TMenuEditor::BitmapToString(&transparent), "AEAAAAABAAAAAAAAAAAA");
}

TEST(ProjectFile, FileIsZlibCompressedBehindTheMarker) {
    TMenuEditor E;
    BuildExample(E);
    const test::TScratchFolder scratch;
    const fs::path path = scratch.Path / "project.vrlp";
    ASSERT_TRUE(E.SaveToFile(path.string())) << E.LastFileError;
    const std::string bytes = ReadAll(path);
    // A saved file starts with the two-byte marker, and everything after it is a zlib stream.
    ASSERT_EQ(bytes.substr(0, 2), "ZL");
    // Python's zlib inflates the bytes after the marker without the engine's help. The result must
    // be the example text including its declaration, so the declaration is compressed along with
    // the elements.
    const std::string inflated =
        test::RunPython("import sys, zlib\ndata = open('" + path.string() +
                        "', 'rb').read()\nsys.stdout.buffer.write(zlib.decompress(data[2:]))\n");
    EXPECT_EQ(inflated, ExampleText());

    TMenuEditor F;
    // Opening the compressed file must give the same project as the plain example.
    ASSERT_TRUE(F.OpenFromFile(path.string(), 1)) << F.LastFileError;
    EXPECT_EQ(SaveText(F), ExampleXML());
}

TEST(ProjectFile, FailedSaveAnswersFalseAndLeavesTheTargetAlone) {
    TMenuEditor E;
    BuildExample(E);
    // The folder does not exist, so the save fails and must give its reason in LastFileError.
    EXPECT_FALSE(E.SaveToFile("/nonexistent-folder/x/project.vrlp"));
    EXPECT_FALSE(E.LastFileError.empty());
    // A folder in the file's place is not replaced.
    const test::TScratchFolder scratch;
    const fs::path dir = scratch.Path / "project.vrlp";
    // A directory with content stands where the file would go.
    fs::create_directories(dir / "inside");
    EXPECT_FALSE(E.SaveToFile(dir.string()));
    // The directory and its content must still be there after the refused save.
    EXPECT_TRUE(fs::is_directory(dir / "inside"));
}

// Projects that exercise every part of the document: faces, icons, three levels with separators,
// selections, fills with and without middle colours, fixed sizes.
void BuildBitmapProject(TMenuEditor& E) {
    E.ApplyNewProjectDefaults();
    E.ProjectName = "Round trip";
    E.Vertical = true;
    E.SetMenuAlign(bmaRight);
    TCSSBlockStyle::SetLinearFillToFillSettingsEx(E.SubmenuGradient, true, 0xFF102030, 0xFF405060, 0.5f,
                                                  0xFF708090, 0.51f, 0xFFA0B0C0);
    TCSSBlockStyle::SetLinearFillToFillSettings(E.SubmenuItemHotGradient, true, 0xFF111111, 0xFF222222);
    E.ArrowB = Filled(4, 7, 0xFF00FF00);
    E.SetGuideLineNoCheck(true, 120);
    E.LastSaveHTMLPath = "/home/u/menu.html";
    for (int k = 0; k < 2; ++k) {
        const int32_t b =
            E.AddNewButton(Filled(6, 5, 0xFF808080), Filled(6, 5, 0x80FF0000), Filled(6, 5, 0xFF0000FF), 1, 2,
                           3, 2, k ? "  Spaced  " : "Two\r\nlines", 1, -1, 2, 0, 0, 3);
        TMenuEditorButton& B = E.Buttons[b];
        B.Img = Filled(3, 3, 0xFFFFCC00);
        B.ImgAlign = imaBottom;
        B.Hue = {10, -20, 30};
        B.MustGrayscale = {false, true, false};
        B.OverAnimationEffect = baeSparkle;
        B.TextAlign = btaRight;
        // Only the second button is fixed size, so both settings of FixedSize reach the document.
        B.FixedSize = k == 1;
        B.FixedWidth = 150;
        B.FixedHeight = 40;
        // The caption holds & and <, which the document must escape and give back unchanged.
        TMenuEditorSubmenuItem* a = E.AddButtonSubmenuItem(b, "A & <b>");
        E.AddSubmenuSeparator(a);
        TMenuEditorSubmenuItem* nested = E.AddSubmenuSubmenuItem(a, "Level 2");
        nested->Img = Filled(2, 2, 0xFF123456);
        // The separator goes right after the item it is given. The third level therefore holds the
        // euro caption, a separator and "Level 3 last", as the tree test expects.
        E.AddSubmenuSeparator(E.AddSubmenuSubmenuItem(nested, "Level 3 \xE2\x82\xAC"));
        E.AddSubmenuSubmenuItem(nested, "Level 3 last")->Hint = "deep";
        if (k == 0) {
            // Only the first button's second-level item is selected; the tree test checks that
            // this selection comes back after reopening.
            E.AddItemToSelection(nested);
        }
    }
}

void BuildStyledProject(TMenuEditor& E) {
    E.ApplyNewProjectDefaults();
    E.ImportCSSTemplate(".button { background-color: #336699; color: #ffffff; padding: 4px 8px; }\r\n"
                        ".menu-item { color: #000000; }\r\n",
                        true, 1);
    E.ProjectName = "Styled";
    for (const char* caption : {"One", "Two"}) {
        // The faces start as empty 1 x 1 bitmaps and are drawn by the regeneration at the end.
        const int32_t b =
            E.AddNewButton(std::make_unique<TBitmap32>(1, 1), std::make_unique<TBitmap32>(1, 1),
                           std::make_unique<TBitmap32>(1, 1), 0, 0, 0, 0, caption, 0, 0, 0, 0, 0, 0);
        E.AddButtonSubmenuItem(b, std::string(caption) + " sub");
    }
    E.AddButtonToSelection(1);
    // The faces are regenerated, so the saved faces come from the engine's own drawing rather than
    // from the test.
    E.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
}

TEST(ProjectFile, SaveOpenSaveGivesTheSameTextInBothStylingModes) {
    // Each builder runs in a fresh editor, and SCOPED_TRACE names the project in any failure.
    const std::vector<std::pair<const char*, void (*)(TMenuEditor&)>> projects = {
        {"bitmap design", BuildBitmapProject}, {"styled boxes", BuildStyledProject}};
    for (const auto& [name, build] : projects) {
        SCOPED_TRACE(name);
        TMenuEditor E;
        build(E);
        const std::string first = SaveText(E);
        TMenuEditor F;
        ASSERT_TRUE(OpenText(F, first)) << F.LastFileError;
        EXPECT_EQ(F.UseCSS, E.UseCSS);
        EXPECT_EQ(F.ProjectID, E.ProjectID);
        // The second save must match the first byte for byte. UseCSS and ProjectID are also
        // compared directly, so a value that is written but read back wrong shows up on its own.
        EXPECT_EQ(SaveText(F), first);
    }
}

TEST(ProjectFile, OpenedTreeKeepsLevelsSeparatorsSelectionAndCaptionRules) {
    TMenuEditor E;
    BuildBitmapProject(E);
    TMenuEditor F;
    ASSERT_TRUE(OpenText(F, SaveText(E)));
    ASSERT_EQ(F.ButtonCount(), 2);
    EXPECT_EQ(F.Buttons[1].Caption, "  Spaced  "); // button captions keep their spaces
    const TSubmenuItems& top = F.Buttons[0].Submenu;
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->Caption, "A & <b>");
    EXPECT_TRUE(top[1]->IsSeparator);
    // Parent links are rebuilt on opening: top-level items point at their button, and deeper items
    // point at the item above them.
    EXPECT_EQ(top[0]->ParentButton, 0);
    const TMenuEditorSubmenuItem& level2 = *top[0]->Submenu.at(0);
    EXPECT_EQ(level2.ParentItem, top[0].get());
    ASSERT_EQ(level2.Submenu.size(), 3u);
    EXPECT_EQ(level2.Submenu[0]->Caption, "Level 3 \xE2\x82\xAC");
    EXPECT_TRUE(level2.Submenu[1]->IsSeparator);
    EXPECT_EQ(level2.Submenu[2]->Hint, "deep");
    // The saved selection comes back as a pointer to the matching item in the new tree, and that
    // item also becomes the active one.
    EXPECT_EQ(F.SelectedItems,
              std::vector<TMenuEditorSubmenuItem*>{const_cast<TMenuEditorSubmenuItem*>(&level2)});
    EXPECT_EQ(F.ActiveSubmenuItem, &level2);
    EXPECT_EQ(F.SubmenuGradient, E.SubmenuGradient);

    // Item captions are trimmed on reading, button captions are not.
    TMenuEditor G;
    // Spaces are added around both captions of the example to compare how the two kinds of caption
    // are read.
    std::string xml = Edited(ExampleXML(), "<Caption>Contact</Caption>", "<Caption>  Contact  </Caption>");
    xml = Edited(xml, "<Caption>Home</Caption>", "<Caption> Home </Caption>");
    ASSERT_TRUE(OpenText(G, xml));
    EXPECT_EQ(G.Buttons[0].Caption, " Home ");
    EXPECT_EQ(G.Buttons[0].Submenu[0]->Caption, "Contact");
}

TEST(ProjectFile, TheDeepestNestingEditingAllowsSavesReopensAndTakesUndoSnapshots) {
    for (const auto build : {BuildBitmapProject, BuildStyledProject}) {
        TMenuEditor E;
        build(E);
        E.UseUndo = true;
        // The new item goes at the end of button 0's submenu. Each pass of the loop adds one level
        // below the last, so the final item sits exactly at MaxSubmenuLevels.
        TMenuEditorSubmenuItem* item = E.AddButtonSubmenuItem(0, "1");
        for (int32_t level = 2; level <= MaxSubmenuLevels; ++level)
            item = E.AddSubmenuSubmenuItem(item, std::to_string(level));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(TMenuEditor::GetSubmenuItemLevel(*item), MaxSubmenuLevels);
        // One level more is refused with a reason, and the tree stays as it was.
        EXPECT_FALSE(TMenuEditor::CanAddSubmenuSubmenuItem(item));
        EXPECT_EQ(E.AddSubmenuSubmenuItem(item, "too deep"), nullptr);
        // The reason for the refusal is left in LastEditError and names the limit.
        EXPECT_NE(E.LastEditError.find("98 levels"), std::string::npos) << E.LastEditError;
        EXPECT_TRUE(item->Submenu.empty());

        // With undo on, the first snapshot takes position 0 in the history; taking it on the
        // deepest tree shows that snapshots cope with that depth.
        E.CreateUndoSnapshot();
        ASSERT_EQ(E.UndoPos, 0);
        TMenuEditor F;
        ASSERT_TRUE(OpenText(F, SaveText(E))) << F.LastFileError;
        // The chain was added last under button 0 and each of its levels has one child, so
        // following first children from the last top-level item reaches the deepest item.
        const TMenuEditorSubmenuItem* deepest = F.Buttons[0].Submenu.back().get();
        while (!deepest->Submenu.empty())
            deepest = deepest->Submenu.front().get();
        EXPECT_EQ(deepest->Caption, std::to_string(MaxSubmenuLevels));
        EXPECT_EQ(TMenuEditor::GetSubmenuItemLevel(*deepest), MaxSubmenuLevels);
    }
}

TEST(ProjectFile, ButtonColoursAreInterfaceValuesAndItemColoursOpaqueColours) {
    TMenuEditor E;
    BuildExample(E);
    E.Buttons[0].ButtonFont.Color = RGBColor(0, 0, 0);
    const std::string xml = SaveText(E);
    // Button colours are written as interface values, so black is written as 0.
    EXPECT_NE(xml.find("<ButtonFontColor>0</ButtonFontColor>"), std::string::npos);
    // The hot font colour RGBColor(255, 255, 0) from BuildExample is written as 65535, which is
    // 0x0000FFFF.
    EXPECT_NE(xml.find("<ButtonFontHotColor>65535</ButtonFontHotColor>"), std::string::npos);
    // Item colours carry an opaque alpha. Black comes out as 0xFF000000, which is -16777216 as a
    // signed 32-bit number.
    EXPECT_NE(xml.find("<ItemFontColor>-16777216</ItemFontColor>"), std::string::npos);
}

// One older-document case: text edits applied in order to the example, then a check run on the
// opened project.
struct TLegacyCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Edits;
    std::function<void(const TMenuEditor&)> Check;
};

TEST(ProjectFile, OlderDocumentsOpenWithTheirOwnRules) {
    // Each case changes the example in a few places to look like an older or odd document, and the
    // document must still open. Among the rules checked: a true UseFade or UseShadow gives mseFade
    // or bceShadowMedium. GuideLinesSaved False puts the guideline at the edge despite a stored
    // 50, while with the flag true the 50 is kept. A transparency of 0 reads as 100.
    const std::vector<TLegacyCase> cases = {
        {"symmetric edges W1 H1",
         {{"<W1>0</W1>", "<W1>5</W1>"}, {"<H1>0</H1>", "<H1>4</H1>"}},
         [](const TMenuEditor& E) {
             // With W1 and H1 both non-zero, W1 goes to ex1 and ex2 and H1 to ey1 and ey2, in all
             // three states.
             EXPECT_EQ(E.Buttons[0].ex1, (TPerState<int32_t>{5, 5, 5}));
             EXPECT_EQ(E.Buttons[0].ex2, (TPerState<int32_t>{5, 5, 5}));
             EXPECT_EQ(E.Buttons[0].ey1, (TPerState<int32_t>{4, 4, 4}));
             EXPECT_EQ(E.Buttons[0].ey2, (TPerState<int32_t>{4, 4, 4}));
         }},
        {"W1 alone is ignored",
         {{"<W1>0</W1>", "<W1>5</W1>"}, {"<EX2_1>3</EX2_1>", "<EX2_1>7</EX2_1>"}},
         [](const TMenuEditor& E) {
             // With H1 left at 0, the W1 value does not appear; instead the EX2_1 value, 7, fills
             // all three states of ex2.
             EXPECT_EQ(E.Buttons[0].ex2, (TPerState<int32_t>{7, 7, 7}));
         }},
        {"UseFade",
         {{"<UseFade>False</UseFade>", "<UseFade>True</UseFade>"},
          {"<MenuShowEffect>1<", "<MenuShowEffect>5<"}},
         [](const TMenuEditor& E) { EXPECT_EQ(E.MenuShowEffect, mseFade); }},
        {"UseShadow",
         {{"<UseShadow>False</UseShadow>", "<UseShadow>True</UseShadow>"}},
         [](const TMenuEditor& E) { EXPECT_EQ(E.MenuShadowEffect, bceShadowMedium); }},
        {"separator colours not set",
         {{"<SubmenuSeparatorColorSet>True<", "<SubmenuSeparatorColorSet>False<"}},
         [](const TMenuEditor& E) {
             // With SubmenuSeparatorColorSet False, both separator colours read as clNone whatever
             // colours the document holds.
             EXPECT_EQ(E.SubmenuSeparatorColor1, clNone);
             EXPECT_EQ(E.SubmenuSeparatorColor2, clNone);
         }},
        {"guidelines not saved",
         {{"<GuideLineVert>-9999<", "<GuideLineVert>50<"},
          {"<GuideLinesSaved>True<", "<GuideLinesSaved>False<"}},
         [](const TMenuEditor& E) { EXPECT_EQ(E.GuidelineVert, GuidelineAtEdge); }},
        {"guidelines saved",
         {{"<GuideLineVert>-9999<", "<GuideLineVert>50<"}},
         [](const TMenuEditor& E) { EXPECT_EQ(E.GuidelineVert, 50); }},
        {"transparency 0",
         {{"<TransparencyLevel>100<", "<TransparencyLevel>0<"}},
         [](const TMenuEditor& E) { EXPECT_EQ(E.TransparencyLevel, 100); }},
        {"U+00FF captions and hints",
         {{"<Caption>Home</Caption>", "<Caption>&#xFF;Gr&#xC3;&#xB6;&#xC3;&#x9F;e</Caption>"},
          {"<Hint></Hint>", "<Hint>&#xFF;&#xE2;&#x82;&#xAC;</Hint>"}},
         [](const TMenuEditor& E) {
             // A caption that starts with U+00FF is read as bytes: the marker is dropped and each
             // following character code becomes one byte, so C3 B6 and C3 9F form two UTF-8
             // letters. The literal is split so that \x9F does not take the e as a further hex
             // digit.
             EXPECT_EQ(E.Buttons[0].Caption, "Gr\xC3\xB6\xC3\x9F"
                                             "e");
             // Hints follow the same rule.
             EXPECT_EQ(E.Buttons[0].Submenu[0]->Hint, "\xE2\x82\xAC");
         }},
        {"colour-key faces",
         {{"<TransCol1>0<", "<TransCol1>13395507<"}}, // 0xCC6633: the normal face's colour
         [](const TMenuEditor& E) {
             // A TransCol1 equal to the normal face's colour makes the matching pixels of that
             // face transparent: alpha drops to 0 while the colour stays.
             EXPECT_EQ(E.Buttons[0].NormalB->Pixel(0, 0), 0x003366CCu);
             // The hover face has a different colour and keeps its full alpha.
             EXPECT_EQ(E.Buttons[0].MouseOverB->Pixel(0, 0), 0xFF4477DDu);
         }},
        {"enumerations out of range keep valid values",
         {{"<MenuShowEffect>1<", "<MenuShowEffect>99<"},
          {"<ButtonCSSEffect>bceNone<", "<ButtonCSSEffect>bceSparkly<"},
          {"<IconAlign>0<", "<IconAlign>-3<"},
          {"<SubmenuGradientStyle>fsNone<", "<SubmenuGradientStyle>fsDiagonal<"},
          {"<MenuCornerRoundingEffect>1<", "<MenuCornerRoundingEffect>0<"},
          {"<ButtonCornerRoundingEffect>1<", "<ButtonCornerRoundingEffect>42<"}},
         [](const TMenuEditor& E) {
             // An unknown number or name must not fail the open. These are the values the test
             // expects in its place.
             EXPECT_EQ(E.MenuShowEffect, mseFade);
             EXPECT_EQ(E.ButtonCSSEffect, bceNone);
             EXPECT_EQ(E.Buttons[0].ImgAlign, imaLeft);
             EXPECT_EQ(E.SubmenuGradient.FillStyle, fsNone);
             EXPECT_EQ(E.MenuCornerRoundingEffect, creSquare);
             EXPECT_EQ(E.ButtonCornerRoundingEffect, creSquare);
         }},
        {"absurd sizes are capped",
         {{"<FixedWidth>0<", "<FixedWidth>2000000000<"},
          {"<FixedSize>False<", "<FixedSize>True<"},
          {"<SubmenuPadding>2<", "<SubmenuPadding>-50<"},
          {"<ItemFontSize>10<", "<ItemFontSize>99999999<"}},
         [](const TMenuEditor& E) {
             // A fixed width of two billion is capped at 16384, a negative padding is raised to 0,
             // and a huge font size is held at 1000 or less.
             EXPECT_EQ(E.Buttons[0].FixedWidth, 16384);
             EXPECT_EQ(E.SubmenuPadding, 0);
             EXPECT_LE(E.ItemFont.Size, 1000);
         }},
    };
    for (const TLegacyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string xml = ExampleXML();
        for (const auto& [from, to] : c.Edits)
            xml = Edited(xml, from, to);
        TMenuEditor E;
        // Every case must open; its check runs only after that.
        ASSERT_TRUE(OpenText(E, xml)) << E.LastFileError;
        c.Check(E);
    }
}

TEST(ProjectFile, ScaleEnlargesLengthsFontsAndIconsButNotFacesEdgesOrOffsets) {
    std::string xml = ExampleXML();
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"<SubmenuPadding>2<", "<SubmenuPadding>3<"},
             {"<TextOfsX_2>0<", "<TextOfsX_2>5<"},
             {"<FixedWidth>0<", "<FixedWidth>75<"},
             {"<FixedSize>False<", "<FixedSize>True<"},
             {"<GuideLineVert>-9999<", "<GuideLineVert>33<"},
             {"<Icon></Icon>",
              "<Icon>" + TMenuEditor::BitmapToString(Filled(3, 2, 0xFF00FF00).get()) + "</Icon>"}})
        xml = Edited(xml, from, to);
    TMenuEditor E;
    // Opening at scale 2 doubles the lengths that depend on it. Padding 3 becomes 6, the example's
    // border of 1 becomes 2, and item padding 4 becomes 8. The separation of 2 becomes 4, font
    // sizes 10 and 9 become 20 and 18, the fixed width 75 becomes 150, and the guideline at 33
    // becomes 66.
    ASSERT_TRUE(OpenText(E, xml, 2)) << E.LastFileError;
    const TMenuEditorButton& B = E.Buttons[0];
    EXPECT_EQ(E.SubmenuPadding, 6);
    EXPECT_EQ(E.SubmenuBorder, 2);
    EXPECT_EQ(E.SubmenuItemPadding, 8);
    EXPECT_EQ(E.ButtonSeparateWidth, 4);
    EXPECT_EQ(E.ItemFont.Size, 20);
    EXPECT_EQ(B.ButtonFont.Size, 18);
    EXPECT_EQ(B.FixedWidth, 150);
    EXPECT_EQ(E.GuidelineVert, 66);
    // The horizontal guideline still reads as at the edge after scaling.
    EXPECT_EQ(E.GuideLineHoriz, GuidelineAtEdge);
    ASSERT_TRUE(B.Img);
    // The 3 x 2 icon is enlarged to 6 x 4, and its far corner keeps the colour.
    EXPECT_EQ(B.Img->Width(), 6);
    EXPECT_EQ(B.Img->Height(), 4);
    EXPECT_EQ(B.Img->Pixel(5, 3), 0xFF00FF00u);
    // Faces, edge widths, text offsets and the hamburger width keep their stored values: 2, 3, 5
    // and 480.
    EXPECT_EQ(B.NormalB->Width(), 2);
    EXPECT_EQ(B.ex1[0], 3);
    EXPECT_EQ(B.TextOfs[bsOver].X, 5);
    EXPECT_EQ(E.HamburgerScreenWidth, 480);
}

TEST(ProjectFile, MalformedImagesBecomeNoImage) {
    // B starts as a real bitmap, so each failed decode must visibly clear it.
    std::unique_ptr<TBitmap32> B = Filled(1, 1, 0);
    const std::vector<std::string> bad = {
        "AIAAAAABAAAABTDGGP7Q",       // 2 x 1 with one pixel's data
        "777777YBAAAAAAAAAAAAAAAAAA", // width -1
        "AAAACAABAAAAAAAAAAAAAAAAAA", // 65536 x 1: beyond the side limit
        "AEAAAAABAAAAAAAAAAAA",       // the valid control case
    };
    // Every string but the last is damaged and must leave no bitmap.
    for (size_t k = 0; k + 1 < bad.size(); ++k) {
        TMenuEditor::StringToBitmap(B, bad[k], 1);
        EXPECT_FALSE(B) << bad[k];
    }
    TMenuEditor::StringToBitmap(B, bad.back(), 1);
    ASSERT_TRUE(B);
    // A decoded bitmap is set to blend when drawn.
    EXPECT_EQ(B->DrawMode, dmBlend);
    // An empty string also gives no bitmap.
    TMenuEditor::StringToBitmap(B, "", 1);
    EXPECT_FALSE(B);

    // A button whose faces are damaged keeps its place and submenu on a drawing surface.
    TBitmap32 canvas(200, 100);
    TMenuEditor E;
    // With a drawing surface the open also draws, so damaged faces must not stop the drawing.
    E.AreaB = &canvas;
    // One face's string is swapped for the damaged 2 x 1 string above, and another face's string
    // is emptied.
    std::string xml = Edited(ExampleXML(), "AIAAAAABAAAABTDGGP74YZRT74", "AIAAAAABAAAABTDGGP7Q");
    xml = Edited(xml, "AIAAAAABAAAABXLXIT75252E74", "");
    ASSERT_TRUE(OpenText(E, xml)) << E.LastFileError;
    ASSERT_EQ(E.ButtonCount(), 1);
    ASSERT_TRUE(E.Buttons[0].NormalB && E.Buttons[0].MouseOverB);
    // Both the damaged face and the emptied one still come back as bitmaps: a width of 1 and a
    // pixel of 0 are expected. The intact pressed face keeps its width of 2.
    EXPECT_EQ(E.Buttons[0].NormalB->Width(), 1);
    EXPECT_EQ(E.Buttons[0].MouseOverB->Pixel(0, 0), 0u);
    EXPECT_EQ(E.Buttons[0].MouseDownB->Width(), 2);
    EXPECT_EQ(E.Buttons[0].Submenu.size(), 1u);
}

TEST(ProjectFile, DamagedDocumentsLeaveTheProjectUntouched) {
    // A button with 10000 nested submenu levels, far past the depth that editing allows.
    std::string deep = "<XMLButton><Submenu>";
    for (int k = 0; k < 10000; ++k)
        deep += "<XMLSubmenu><Submenu>";
    for (int k = 0; k < 10000; ++k)
        deep += "</Submenu></XMLSubmenu>";
    deep += "</Submenu></XMLButton>";
    std::string bomb(CompressedMarker);
    // Deflates more spaces than MaxInflatedSize allows, so the inflated size alone must make the
    // open fail.
    bomb += DeflateZlib(std::string(MaxInflatedSize + 1024, ' '));
    std::string manyButtons;
    // 1100 empty buttons are placed ahead of the example's real one.
    for (int k = 0; k < 1100; ++k)
        manyButtons += "<XMLButton></XMLButton>\r\n";
    const std::string example = ExampleText();
    // The damaged documents are: half the example, a misspelled root element, a number with a
    // trailing letter, a number too large for 64 bits, a compressed stream cut at 40 bytes, and an
    // empty file.
    const std::vector<std::pair<const char*, std::string>> documents = {
        {"truncated", example.substr(0, example.size() / 2)},
        {"wrong tags", Edited(example, "<XMLProject>", "<XMLProjekt>")},
        {"bad number", Edited(example, "<ButtonFontSize>9<", "<ButtonFontSize>9x<")},
        {"number too large", Edited(example, "<SubmenuBorder>1<", "<SubmenuBorder>99999999999999999999<")},
        {"compression bomb", bomb},
        {"damaged stream", std::string(CompressedMarker) + DeflateZlib(example).substr(0, 40)},
        {"10000-deep nesting", Edited(example, "<Buttons><XMLButton>", "<Buttons>" + deep + "<XMLButton>")},
        {"too many buttons", Edited(example, "<Buttons>", "<Buttons>" + manyButtons)},
        {"empty", ""},
    };
    TMenuEditor E;
    BuildBitmapProject(E);
    // The text of the project before any failed open; every later save must reproduce it.
    const std::string before = SaveText(E);
    const test::TScratchFolder scratch;
    const fs::path path = scratch.Path / "damaged.vrlp";
    for (const auto& [name, bytes] : documents) {
        SCOPED_TRACE(name);
        WriteAll(path, bytes);
        // Cleared so that each case must set its own error message.
        E.LastFileError.clear();
        EXPECT_FALSE(E.OpenFromFile(path.string(), 1));
        EXPECT_FALSE(E.LastFileError.empty());
        // A failed open must leave the project exactly as it was.
        EXPECT_EQ(SaveText(E), before);
    }
    EXPECT_FALSE(E.OpenFromFile("/nonexistent/project.vrlp", 1));
    // With an empty path the text comes from LastXML, which here is the saved project; a scale of
    // 0 must be refused.
    EXPECT_FALSE(E.OpenFromFile("", 0));
    // A NaN scale must be refused even for a valid document.
    EXPECT_FALSE(OpenText(E, ExampleXML(), std::nan("")));
    EXPECT_EQ(SaveText(E), before);
}

TEST(ProjectFile, FailureWhileRebuildingBringsThePreviousProjectBack) {
    TBitmap32 canvas(300, 200);
    TMenuEditor E;
    E.AreaB = &canvas;
    BuildBitmapProject(E);
    const std::string before = SaveText(E);
    // The first drawing during the open fails, as a failing allocation or template would.
    bool armed = true;
    // std::exchange answers the old value and clears the flag, so only the first drawing throws
    // and every later one succeeds.
    E.OnDraw = [&armed](TMenuEditor&) {
        if (std::exchange(armed, false)) throw std::runtime_error("drawing failed");
    };
    EXPECT_FALSE(OpenText(E, ExampleXML()));
    // The flag is down, which shows the drawing really ran during the open.
    EXPECT_FALSE(armed);
    // The exception's message becomes LastFileError.
    EXPECT_EQ(E.LastFileError, "drawing failed");
    EXPECT_EQ(SaveText(E), before);
    EXPECT_EQ(E.ProjectName, "Round trip");
}

} // namespace
} // namespace vrln
