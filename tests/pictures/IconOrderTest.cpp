// The icon picker's row order, its first selection and the best fit for a thumbnail size.
#include "pictures/IconOrder.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

struct TOrderCase {
    const char* Name;
    std::vector<TIconEntryInfo> Entries; // in file order
    int32_t CurrentImage;
    std::vector<int32_t> Order;
    int32_t InitialRow;
    int32_t Fit32Row, Fit16Row;
};

TEST(IconOrderTest, OrderSelectionAndBestFit) {
    const TOrderCase cases[] = {
        // 32-bit first (16, 32, 48), then the 8-bit ones; the 32-bit 16 x 16 row is selected;
        // the best fit for 32 is the 32-bit 32 x 32 image, for 16 the first row.
        {"two depths, mixed file order",
         {{48, 48, 8}, {16, 16, 32}, {32, 32, 8}, {48, 48, 32}, {16, 16, 8}, {32, 32, 32}},
         0,
         {1, 5, 3, 4, 2, 0},
         0,
         1,
         0},
        // Equal images keep the file's order; the last of the equal smallest 32-bit rows is chosen.
        {"equal images", {{32, 32, 32}, {16, 16, 32}, {16, 16, 32}, {24, 24, 4}}, 0, {1, 2, 0, 3}, 1, 2, 0},
        // Without 32-bit images the reader's current image keeps the selection; the best fit
        // needs both sides larger.
        {"no 32-bit image", {{48, 48, 8}, {16, 16, 8}, {32, 20, 8}, {24, 24, 24}}, 2, {3, 1, 2, 0}, 2, 0, 0},
        {"one image too large", {{256, 256, 32}}, 0, {0}, 0, 0, 0},
        {"no image", {}, -1, {}, -1, -1, -1},
    };
    for (const TOrderCase& c : cases) {
        const std::vector<int32_t> order = IconDisplayOrder(c.Entries);
        EXPECT_EQ(order, c.Order) << c.Name;
        EXPECT_EQ(InitialIconRow(c.Entries, order, c.CurrentImage), c.InitialRow) << c.Name;
        EXPECT_EQ(SelectBestSizeFit(c.Entries, order, 32), c.Fit32Row) << c.Name;
        EXPECT_EQ(SelectBestSizeFit(c.Entries, order, 16), c.Fit16Row) << c.Name;
    }
}

} // namespace
} // namespace vrln
