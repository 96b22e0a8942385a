// The conversions between Qt colours and images and the engine's colours and bitmaps, against
// values written out by hand: a swapped channel or a lost alpha shows in the first case it touches.
#include "app/core/QtConversions.h"

#include <gtest/gtest.h>

#include <utility>

namespace vrln::app::test {
namespace {

std::string Describe(const QColor& C) {
    return QString("rgba(%1, %2, %3, %4)")
        .arg(C.red())
        .arg(C.green())
        .arg(C.blue())
        .arg(C.alpha())
        .toStdString();
}

TEST(QtConversions, UserInterfaceColoursKeepRedInTheLowByte) {
    struct TCase {
        TColor Engine;
        QColor Qt;
    };
    const TCase cases[] = {
        {0x000000FF, QColor(255, 0, 0)}, {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)}, {0x00563412, QColor(0x12, 0x34, 0x56)},
        {0x00000000, QColor(0, 0, 0)},   {0x00FFFFFF, QColor(255, 255, 255)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ToQColor(c.Engine), c.Qt)
            << std::hex << c.Engine << " gave " << Describe(ToQColor(c.Engine));
        EXPECT_EQ(FromQColor(c.Qt), c.Engine) << Describe(c.Qt);
    }
    // No alpha: a translucent Qt colour gives the same value; the top byte of a value is not read.
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56, 0x40)), 0x00563412u);
    EXPECT_EQ(ToQColor(0x1F563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ToQColor(0x1F563412).alpha(), 255);
}

TEST(QtConversions, PixelColoursAreArgbWithTheirAlpha) {
    struct TCase {
        TColor32 Engine;
        QColor Qt;
    };
    const TCase cases[] = {
        {0xFFFF0000, QColor(255, 0, 0)},        {0xFF00FF00, QColor(0, 255, 0)},
        {0xFF0000FF, QColor(0, 0, 255)},        {0x80000000, QColor(0, 0, 0, 128)},
        {0x00FFFFFF, QColor(255, 255, 255, 0)}, {0x12345678, QColor(0x34, 0x56, 0x78, 0x12)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ToQColor32(c.Engine), c.Qt)
            << std::hex << c.Engine << " gave " << Describe(ToQColor32(c.Engine));
        EXPECT_EQ(FromQColor32(c.Qt), c.Engine) << Describe(c.Qt);
        // The layout of a QRgb.
        EXPECT_EQ(QRgb(c.Engine), qRgba(c.Qt.red(), c.Qt.green(), c.Qt.blue(), c.Qt.alpha()));
    }
}

TEST(QtConversions, BitmapsBecomeStraightArgbImages) {
    TBitmap32 bitmap(3, 2);
    bitmap.Clear(0xFF000000);
    bitmap.SetPixel(0, 0, 0xFFFF0000);
    bitmap.SetPixel(1, 0, 0x800000FF);
    bitmap.SetPixel(2, 1, 0xFF00FF00);

    const QImage copy = BitmapToQImage(bitmap);
    const QImage shared = BitmapAsQImage(bitmap);
    for (const QImage& image : {copy, shared}) {
        ASSERT_EQ(image.size(), QSize(3, 2));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
        EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 0, 255, 128));
        EXPECT_EQ(image.pixelColor(2, 1), QColor(0, 255, 0));
        EXPECT_EQ(image.pixelColor(0, 1), QColor(0, 0, 0));
    }
    // The shared image reads the bitmap's own pixels; the copy keeps its pixels when the bitmap changes.
    EXPECT_EQ(shared.constBits(), reinterpret_cast<const uchar*>(std::as_const(bitmap).Bits()));
    bitmap.SetPixel(0, 0, 0xFF0000FF);
    EXPECT_EQ(copy.pixelColor(0, 0), QColor(255, 0, 0));

    EXPECT_TRUE(BitmapToQImage(TBitmap32()).isNull());
    EXPECT_TRUE(BitmapAsQImage(TBitmap32()).isNull());
}

} // namespace
} // namespace vrln::app::test
