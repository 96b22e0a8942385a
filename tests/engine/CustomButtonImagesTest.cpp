// The user's own pictures as button designs: the states named take the pictures (edges and their
// caption offsets cleared, the normal picture setting the size), the others are kept, and an
// unreadable file changes no button.
#include "engine/CustomButtonImages.h"
#include "base/ScratchFolder.h"
#include "engine/MenuEditor.h"
#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace vrln {
namespace {

std::unique_ptr<TBitmap32> Face(TColor32 C) {
    auto B = std::make_unique<TBitmap32>(40, 20);
    B->Clear(C);
    return B;
}

class CustomButtonImages : public testing::Test {
  protected:
    test::TScratchFolder Dir;
    TMenuEditor ME;
    void SetUp() override {
        ME.UseCSS = false;
        for (const char* caption : {"One", "Two", "Three"})
            ME.AddNewButton(Face(0xFF101010), Face(0xFF202020), Face(0xFF303030), 4, 5, 6, 7, caption, 1, 2,
                            3, 4, 5, 6);
        ME.SelectedBtns = {2, 0};
        ME.SetButtonHSL(0, bsOver, 30, 10, 5, false);
    }
    std::filesystem::path Picture(const char* Name, int32_t W, int32_t H, TColor32 C) {
        TBitmap32 B(W, H);
        B.Clear(C);
        SavePng(B, Dir.Path / Name);
        return Dir.Path / Name;
    }
};

TEST_F(CustomButtonImages, NamedStatesTakeThePicturesOthersAreKept) {
    ApplyCustomButtonImages(ME, {"", Picture("over.png", 50, 22, 0xFFAA0000), Dir.Path / "missing.png"});
    for (int32_t i : {0, 2}) {
        const TMenuEditorButton& B = ME.Buttons[size_t(i)];
        EXPECT_EQ(B.MouseOverB->Width(), 50) << i;
        EXPECT_EQ(B.MouseOverB->Pixel(0, 0), 0xFFAA0000u) << i;
        EXPECT_EQ(B.NormalB->Pixel(0, 0), 0xFF101010u) << i;    // no file: kept
        EXPECT_EQ(B.MouseDownB->Pixel(0, 0), 0xFF303030u) << i; // a missing file: kept
        EXPECT_EQ(B.ex1[bsNormal], 0) << i;
        EXPECT_EQ(B.ey2[bsNormal], 0) << i;
        EXPECT_EQ(B.TextOfs[bsOver], (TPoint{0, 0})) << i;
        EXPECT_EQ(B.TextOfs[bsNormal], (TPoint{1, 2})) << i;
        EXPECT_FALSE(B.FixedSize && B.FixedWidth == 50) << i; // only the normal picture sets the size
        EXPECT_EQ(B.Hue[bsOver], 0) << i;                     // tints reset
    }
    // The button not selected keeps its design.
    EXPECT_EQ(ME.Buttons[1].MouseOverB->Width(), 40);
    EXPECT_EQ(ME.Buttons[1].ex1[bsNormal], 4);

    ApplyCustomButtonImages(ME, {Picture("normal.png", 64, 24, 0xFF00AA00), "", ""});
    EXPECT_TRUE(ME.Buttons[0].FixedSize);
    EXPECT_EQ(ME.Buttons[0].FixedWidth, 64);
    EXPECT_EQ(ME.Buttons[2].FixedHeight, 24);
}

TEST_F(CustomButtonImages, AnUnreadableFileChangesNoButton) {
    std::ofstream(Dir.Path / "bad.png") << "not a picture";
    EXPECT_ANY_THROW(
        ApplyCustomButtonImages(ME, {Picture("normal.png", 64, 24, 0xFF00AA00), Dir.Path / "bad.png", ""}));
    for (const TMenuEditorButton& B : ME.Buttons) {
        EXPECT_EQ(B.NormalB->Pixel(0, 0), 0xFF101010u);
        EXPECT_EQ(B.ex1[bsNormal], 4);
        EXPECT_FALSE(B.FixedSize && B.FixedWidth == 64);
    }
}

} // namespace
} // namespace vrln
