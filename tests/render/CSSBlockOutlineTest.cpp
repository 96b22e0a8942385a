// The rounded outline: corner clip and borders with their corner pieces and diagonal joins.
#include "render/CSSBlockStyle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vrln {
namespace {

constexpr TColor32 Red = 0xFFFF0000, Blue = 0xFF0000FF, Green = 0xFF00FF00;

TBitmap32 Render(TCSSBlockStyle& box, int w, int h) {
    box.SetFixedSize(w, h);
    TBitmap32 img;
    box.GetImage(img, nullptr);
    return img;
}

TEST(CSSBlockOutline, NoRadiiLeaveAPlainRectangleAndMask) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(Green);
    const TBitmap32 img = Render(box, 12, 6);
    TBitmap32 mask;
    box.GetMask(mask);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(img.Pixel(x, y), Green);
            EXPECT_EQ(mask.Pixel(x, y), 0xFFFFFFFFu);
        }
}

TEST(CSSBlockOutline, RadiusTenBorderThreeClipsAtEightAndPaintsARing) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(Green);
    box.SetBorderWidth(3);
    box.SetBorderColor(Red);
    box.SetBorderRadius(10);
    const TBitmap32 img = Render(box, 60, 40);
    // Outside the outer ellipse (radius 10 around (10, 10)): transparent.
    EXPECT_EQ(AlphaComponent(img.Pixel(0, 0)), 0);
    EXPECT_EQ(AlphaComponent(img.Pixel(1, 1)), 0);
    // Along the diagonal of the top-left corner: ring pixels between radius 7 and 10 are red;
    // the background shows inside the inner edge.
    const double c = 10.0;
    for (double d : {7.6, 8.5, 9.4}) { // distance from the centre along the 45-degree line
        const int p = int(std::floor(c - d / std::sqrt(2.0)));
        EXPECT_EQ(img.Pixel(p, p) & 0xFFFFFF, 0xFF0000u) << d;
    }
    const int inside = int(std::floor(c - 5.0 / std::sqrt(2.0)));
    EXPECT_EQ(img.Pixel(inside, inside), Green);
    // Straight sides are 3 pixels of red, then background.
    EXPECT_EQ(img.Pixel(30, 0), Red);
    EXPECT_EQ(img.Pixel(30, 2), Red);
    EXPECT_EQ(img.Pixel(30, 3), Green);
    EXPECT_EQ(img.Pixel(0, 20), Red);
    EXPECT_EQ(img.Pixel(3, 20), Green);
    EXPECT_EQ(img.Pixel(59, 20), Red);
    EXPECT_EQ(img.Pixel(30, 39), Red);
    // The four corners are mirror images.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(AlphaComponent(img.Pixel(x, y)), AlphaComponent(img.Pixel(59 - x, y))) << x << "," << y;
            EXPECT_EQ(AlphaComponent(img.Pixel(x, y)), AlphaComponent(img.Pixel(x, 39 - y))) << x << "," << y;
        }
}

TEST(CSSBlockOutline, BorderWiderThanRadiusGivesSquareInnerCorner) {
    const TBitmap32 piece = MakeCornerBorderPiece(Red, Red, 2, 2, 5, 5);
    ASSERT_EQ(piece.Width(), 5);
    ASSERT_EQ(piece.Height(), 5);
    // Only the outer 2 x 2 corner is rounded; everything else is solid border.
    EXPECT_EQ(piece.Pixel(0, 0), Red);
    EXPECT_EQ(piece.Pixel(3, 2), Red);
    EXPECT_EQ(piece.Pixel(2, 3), Red);
    EXPECT_LT(AlphaComponent(piece.Pixel(4, 4)), 255);
    TCSSBlockStyle box;
    box.SetBackgroundColor(Green);
    box.SetBorderWidth(5);
    box.SetBorderColor(Red);
    box.SetBorderRadius(2);
    const TBitmap32 img = Render(box, 30, 20);
    EXPECT_EQ(img.Pixel(4, 4), Red); // inner corner of the border ring is square
    EXPECT_EQ(img.Pixel(5, 5), Green);
}

TEST(CSSBlockOutline, BorderFarWiderThanAnyPieceIsCutToThePiece) {
    // A width past the bitmap limits (from a hostile template) makes a piece cut to the limits;
    // the square inner corner then fills the whole piece.
    const TBitmap32 piece = MakeCornerBorderPiece(Red, Red, 3, 2, 211111, 1);
    ASSERT_GT(piece.Width(), 0);
    EXPECT_EQ(piece.Pixel(0, 0), Red);
    EXPECT_EQ(piece.Pixel(piece.Width() - 1, 0), Red);
}

TEST(CSSBlockOutline, DiagonalJoinBetweenColours) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(Green);
    box.SetBorderWidth(4);
    box.SetBorderColor(Blue);
    box.SetBorderTopColor(Red);
    box.SetBorderRadius(8);
    const TBitmap32 img = Render(box, 40, 30);
    // In the top-left ring, pixels above the diagonal through the outer corner are the top colour,
    // those below it the left colour.
    EXPECT_EQ(img.Pixel(6, 1) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(img.Pixel(1, 6) & 0xFFFFFF, 0x0000FFu);
    // Straight parts join along 45 degrees too.
    EXPECT_EQ(img.Pixel(20, 1), Red);
    EXPECT_EQ(img.Pixel(1, 15), Blue);
    // Equal colours: no recolouring at all.
    const TBitmap32 same = MakeCornerBorderPiece(Blue, Blue, 8, 8, 4, 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(same.Pixel(x, y) & 0xFFFFFF, 0x0000FFu);
}

TEST(CSSBlockOutline, TransparentSideIsNotPaintedAndItsCornersClipAtTheFullRadius) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(Green);
    box.SetBorderWidth(3);
    box.SetBorderColor(Red);
    box.SetBorderLeftColor(0);
    box.SetBorderRadius(10);
    const TBitmap32 img = Render(box, 40, 30);
    EXPECT_EQ(img.Pixel(0, 15), Green); // the left side shows the background
    // Without a left border the top-left clip follows the outer edge: a point between the inner and
    // outer ellipse on the lower left of the corner keeps the background.
    EXPECT_EQ(img.Pixel(1, 9) & 0xFFFFFF, Green & 0xFFFFFF);
}

TEST(CSSBlockOutline, CornerMaskPieceReachesHalfwayIntoTheBorder) {
    // Radius 10, border 3: the background's clip has radii 10 - 3 + 1.5 = 8.5, so it runs beneath the
    // ring's antialiased inner edge (as browsers paint it) but not out to the outer edge.
    const TBitmap32 piece = MakeCornerMaskPiece(10, 10, 3, 3);
    ASSERT_EQ(piece.Width(), 10);
    EXPECT_EQ(AlphaComponent(piece.Pixel(0, 0)), 255);
    EXPECT_EQ(AlphaComponent(piece.Pixel(7, 0)), 255);
    EXPECT_NEAR(AlphaComponent(piece.Pixel(8, 0)), 128, 12); // half of the pixel along the edge row
    EXPECT_EQ(AlphaComponent(piece.Pixel(9, 0)), 0);
    EXPECT_EQ(AlphaComponent(piece.Pixel(9, 9)), 0);
    // A one-pixel border: radius 9.5, half a pixel short of the outer edge.
    const TBitmap32 thin = MakeCornerMaskPiece(10, 10, 1, 1);
    const TBitmap32 none = MakeCornerMaskPiece(10, 10, 0, 0);
    EXPECT_EQ(AlphaComponent(thin.Pixel(8, 0)), 255);
    EXPECT_NEAR(AlphaComponent(thin.Pixel(9, 0)), 128, 12);
    EXPECT_LT(AlphaComponent(thin.Pixel(9, 0)), AlphaComponent(none.Pixel(9, 0)));
    EXPECT_EQ(AlphaComponent(thin.Pixel(9, 9)), 0);
}

} // namespace
} // namespace vrln
