// Tests of saving one button state as an image file: the format follows the extension, an
// animated state saved as GIF keeps its animation, and ImageMagick reads back what was written.
#include "web/SaveButtonImage.h"
#include "WebTestSupport.h"
#include "images/ImageToolsForTests.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vrln {
namespace {

using test::AddSizedButton;
using test::TScratchFolder;

// One 12 x 8 button with a different colour per state is saved under several extensions; the case
// of the extension makes no difference.
TEST(SaveButtonImage, FormatFollowsTheExtension) {
    TScratchFolder out;
    TMenuEditor ME;
    ME.BackgroundColor = 0xFFFFFFFF;
    AddSizedButton(ME, "A", "", 12, 8, 0x80FF0000, 0xFF00FF00, 0xFF0000FF);
    const std::string base = out.Folder() + "button";

    ASSERT_TRUE(SaveButtonImage(ME, 0, bsNormal, base + ".png", false));
    const auto png = test::MagickFrames(base + ".png");
    ASSERT_EQ(png.size(), 1u);
    EXPECT_EQ(png[0].Width(), 12);
    EXPECT_EQ(png[0].Pixel(5, 5), 0x80FF0000u) << "PNG keeps the alpha";

    ASSERT_TRUE(SaveButtonImage(ME, 0, bsNormal, base + ".JPG", false));
    EXPECT_EQ(test::ReadBytes(base + ".JPG").substr(0, 3), "\xFF\xD8\xFF");
    const auto jpg = test::MagickFrames(base + ".JPG");
    ASSERT_EQ(jpg.size(), 1u);
    const TColor32 flat = jpg[0].Pixel(5, 5);
    // JPEG has no alpha, so the half-opaque normal colour is blended over the white background.
    // Red stays near 255, while green comes out near 255 / 2, about 127.
    EXPECT_GT(RedComponent(flat), 245);
    EXPECT_NEAR(GreenComponent(flat), 127, 6) << "blended over the white background";

    ASSERT_TRUE(SaveButtonImage(ME, 0, bsOver, base + "_over.bmp", false));
    EXPECT_EQ(test::ReadBytes(base + "_over.bmp").substr(0, 2), "BM");
    // The down state saved with an unknown extension is still written, as a BMP.
    ASSERT_TRUE(SaveButtonImage(ME, 0, bsDown, base + "_down.xyz", false));
    EXPECT_EQ(test::ReadBytes(base + "_down.xyz").substr(0, 2), "BM") << "any other extension is a BMP";

    ASSERT_TRUE(SaveButtonImage(ME, 0, bsDown, base + ".gif", false));
    const auto gif = test::MagickFrames(base + ".gif");
    ASSERT_EQ(gif.size(), 1u) << "a state without animation is a still GIF";
    // Only the colour bits are compared; the alpha byte is masked off.
    EXPECT_EQ(gif[0].Pixel(3, 3) & 0xFFFFFF, 0x0000FFu);
}

// A pulse on the over state makes that state animated. GIF keeps its frames, while PNG gets the
// single generated mouse-over image.
TEST(SaveButtonImage, AnimatedStateKeepsItsAnimationOnlyAsGif) {
    TScratchFolder out;
    TMenuEditor ME;
    AddSizedButton(ME, "A", "", 16, 10);
    ME.Buttons[0].OverAnimationEffect = baePulse;
    ASSERT_TRUE(SaveButtonImage(ME, 0, bsOver, out.Folder() + "a.gif", false));
    EXPECT_GT(test::MagickFrames(out.Folder() + "a.gif").size(), 1u);
    ASSERT_TRUE(SaveButtonImage(ME, 0, bsOver, out.Folder() + "a.png", false));
    const auto still = test::MagickFrames(out.Folder() + "a.png");
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].Pixel(1, 1), 0xFF00FF00u) << "the generated mouse-over image";
}

// Index 1 with only one button, index -1, and a down state whose generated image was reset each
// return false, and the folder stays empty.
TEST(SaveButtonImage, NothingIsWrittenForABadIndexOrAMissingImage) {
    TScratchFolder out;
    TMenuEditor ME;
    AddSizedButton(ME, "A", "", 16, 10);
    ME.Buttons[0].GeneratedMouseDownB.reset();
    EXPECT_FALSE(SaveButtonImage(ME, 1, bsNormal, out.Folder() + "x.png", false));
    EXPECT_FALSE(SaveButtonImage(ME, -1, bsNormal, out.Folder() + "x.png", false));
    EXPECT_FALSE(SaveButtonImage(ME, 0, bsDown, out.Folder() + "x.png", false));
    EXPECT_TRUE(std::filesystem::is_empty(out.Path));
}

} // namespace
} // namespace vrln
