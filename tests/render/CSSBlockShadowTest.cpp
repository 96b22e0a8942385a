// Box and inset shadows, and compositing through shared shadow and mask layers.
#include "render/CSSBlockStyle.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

constexpr TColor32 White = 0xFFFFFFFF, Black = 0xFF000000;

TEST(CSSBlockShadow, SmallPresetGeometry) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(White);
    box.SetFixedSize(100, 30);
    box.SetShadow(false, 0xFF333333, 1, 1, 3, -1);
    TBitmap32 shadow;
    int32_t ox = 0, oy = 0;
    box.GetShadow(shadow, ox, oy);
    EXPECT_EQ(shadow.Width(), 104);
    EXPECT_EQ(shadow.Height(), 34);
    EXPECT_EQ(ox, -1);
    EXPECT_EQ(oy, -1);
    // The core (2, 2, 100, 30) in box coordinates lies under the box and is cut out of the shadow;
    // outside the box, just right of its edge within the core's rows, the shadow is strong.
    EXPECT_EQ(AlphaComponent(shadow.Pixel(50 - ox, 15 - oy)), 0);
    EXPECT_GT(AlphaComponent(shadow.Pixel(100 - ox, 15 - oy)), 64);
    EXPECT_EQ(AlphaComponent(shadow.Pixel(0, 0)), 0);
}

// Shadow corners follow the spread as CSS Backgrounds level 3 shapes them: a radius at least as
// large as the spread grows by it, a smaller one by s (1 + (r/s - 1)^3), a square corner stays
// square, and a negative spread shrinks radii down to 0.
TEST(CSSBlockShadow, SpreadShapesTheShadowCorners) {
    const TCornerRadii r{4, 1, 0, 10, 2, 2, 6, 6};
    EXPECT_EQ(SpreadCornerRadii(r, 2), (TCornerRadii{6, 3, 0, 12, 4, 4, 8, 8})); // 1 + 2 (1 - 1/8) = 2.75
    EXPECT_EQ(SpreadCornerRadii(TCornerRadii{1, 1, 1, 1, 1, 1, 1, 1}, 4),
              (TCornerRadii{3, 3, 3, 3, 3, 3, 3, 3})); // 1 + 4 (1 - 0.421875) = 3.31
    EXPECT_EQ(SpreadCornerRadii(r, -3), (TCornerRadii{1, 0, 0, 7, 0, 0, 3, 3}));
    EXPECT_EQ(SpreadCornerRadii(r, 0), r);

    // A box with radius 10 and a shadow with spread 4: the shadow's corner is a radius-14 curve, so
    // the pixel just inside the shadow's corner square, on its diagonal, stays nearly clear.
    TCSSBlockStyle box;
    box.SetFixedSize(100, 40);
    box.SetBorderRadius(10);
    box.SetBackgroundColor(White);
    box.SetShadow(false, Black, 0, 0, 0, 4);
    TBitmap32 shadow;
    int32_t ox = 0, oy = 0;
    box.GetShadow(shadow, ox, oy);
    EXPECT_LT(AlphaComponent(shadow.Pixel(3, 3)), 16);  // radius 10 would cover it
    EXPECT_GT(AlphaComponent(shadow.Pixel(5, 5)), 200); // inside the radius-14 curve
}

TEST(CSSBlockShadow, OffsetShadowLiesWhereGetShadowSays) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(White);
    box.SetFixedSize(20, 10);
    box.SetShadow(false, Black, 4, 1, 0, 0);
    TBitmap32 canvas(60, 40);
    canvas.Clear(White);
    box.Draw(canvas, nullptr, 10, 10);
    // A hard shadow: the box's rectangle moved by (4, 1), minus the box itself.
    EXPECT_EQ(canvas.Pixel(31, 15), Black); // right of the box, within the shadow
    EXPECT_EQ(canvas.Pixel(34, 15), White); // past the shadow (10 + 20 + 4)
    EXPECT_EQ(canvas.Pixel(20, 20), Black); // below the box, one row
    EXPECT_EQ(canvas.Pixel(20, 21), White);
    EXPECT_EQ(canvas.Pixel(13, 20), White); // left of the shadow's start (10 + 4)
    EXPECT_EQ(canvas.Pixel(14, 20), Black);
    EXPECT_EQ(canvas.Pixel(15, 15), White); // the box itself
}

TEST(CSSBlockShadow, TransparentBoxShowsNoShadowInsideItsOutline) {
    TCSSBlockStyle box;
    box.SetFixedSize(20, 10);
    box.SetShadow(false, Black, 3, 3, 2, 0);
    TBitmap32 canvas(50, 40);
    canvas.Clear(White);
    box.Draw(canvas, nullptr, 10, 10);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            ASSERT_EQ(canvas.Pixel(x, y), White) << x << "," << y;
    EXPECT_NE(canvas.Pixel(31, 21), White);
}

TEST(CSSBlockShadow, InsetShadowBandAlongTheTop) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(White);
    box.SetFixedSize(30, 20);
    box.SetShadow(true, Black, 0, 2, 0, 0);
    TBitmap32 img;
    box.GetImage(img, nullptr);
    for (int x = 0; x < 30; ++x) {
        EXPECT_EQ(img.Pixel(x, 0), Black) << x;
        EXPECT_EQ(img.Pixel(x, 1), Black) << x;
        EXPECT_EQ(img.Pixel(x, 2), White) << x;
        EXPECT_EQ(img.Pixel(x, 19), White) << x;
    }
    EXPECT_EQ(img.Pixel(0, 10), White);
    EXPECT_EQ(img.Pixel(29, 10), White);
}

TEST(CSSBlockShadow, SharedLayersKeepShadowsOffNeighbours) {
    // Two adjacent buttons whose shadows fall to the right: through the layers, the right button's
    // shadow never darkens the left button, and the left button's shadow does not cover the right one.
    TCSSBlockStyle left, right;
    for (TCSSBlockStyle* b : {&left, &right}) {
        b->SetBackgroundColor(White);
        b->SetFixedSize(20, 10);
        b->SetShadow(false, Black, -3, 0, 2, 0);
    }
    TBitmap32 face(60, 30), shadowLayer(60, 30), maskLayer(60, 30);
    face.Clear(0xFF808080);
    TRect maskBounds = UnsetLayerBounds, shadowBounds = UnsetLayerBounds;
    for (auto [b, x] : {std::pair{&left, 10}, std::pair{&right, 30}}) {
        b->SetLayers(&shadowLayer, &maskLayer, 0, 0, maskBounds, shadowBounds);
        b->Draw(face, nullptr, x, 10);
        maskBounds = b->MaskLayerBounds();
        shadowBounds = b->ShadowLayerBounds();
    }
    TCSSBlockStyle::DrawShadowLayer(face, shadowLayer, maskLayer, 0, 0, maskBounds, shadowBounds);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 50; ++x)
            ASSERT_EQ(face.Pixel(x, y), White) << x << "," << y;
    EXPECT_LT(RedComponent(face.Pixel(8, 15)), 0x80); // the left button's shadow on the face
}

TEST(CSSBlockShadow, DirtyBoundsAcceptMinusOneAsARealCoordinate) {
    // A child at the layer origin whose shadow starts one pixel left of it: the bound -1 is real and
    // must stay the left edge after later growth.
    TCSSBlockStyle a, b;
    a.SetBackgroundColor(White);
    a.SetFixedSize(10, 10);
    a.SetShadow(false, Black, -1, 0, 0, 0);
    b.SetBackgroundColor(White);
    b.SetFixedSize(10, 10);
    TBitmap32 face(40, 20), shadowLayer(40, 20), maskLayer(40, 20);
    a.SetLayers(&shadowLayer, &maskLayer, 0, 0, UnsetLayerBounds, UnsetLayerBounds);
    a.Draw(face, nullptr, 0, 0);
    EXPECT_EQ(a.ShadowLayerBounds().Left, -1);
    b.SetShadow(false, Black, 2, 0, 0, 0);
    b.SetLayers(&shadowLayer, &maskLayer, 0, 0, a.MaskLayerBounds(), a.ShadowLayerBounds());
    b.Draw(face, nullptr, 20, 0);
    EXPECT_EQ(b.ShadowLayerBounds().Left, -1);
    EXPECT_EQ(b.ShadowLayerBounds().Right, 32);
}

} // namespace
} // namespace vrln
