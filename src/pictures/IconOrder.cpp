// The icon picker's row order and its two selection rules.
#include "pictures/IconOrder.h"

#include <algorithm>
#include <utility>

namespace vrln {

// Lists one entry per image in the file's order, so an entry's index is the image index that the
// row orders below hold and that IconThumbnailPicture passes back to Icon.Image.
std::vector<TIconEntryInfo> IconEntries(const TIconFile& Icon) {
    std::vector<TIconEntryInfo> entries;
    for (int32_t i = 0; i < Icon.IconCount(); ++i)
        entries.push_back({Icon.Width(i), Icon.Height(i), Icon.BitsPerPixel(i)});
    return entries;
}

// Sorts image indices with a bubble sort over neighbours. For example, entries 0 = 32x32 at 8
// bits, 1 = 48x48 at 32 bits and 2 = 16x16 at 32 bits give the order 2, 1, 0.
std::vector<int32_t> IconDisplayOrder(const std::vector<TIconEntryInfo>& Entries) {
    std::vector<int32_t> order;
    for (int32_t i = 0; i < int32_t(Entries.size()); ++i)
        order.push_back(i);
    // Exchanging neighbours only when strictly out of order keeps equal images in file order.
    auto before = [&](int32_t a, int32_t b) {
        const TIconEntryInfo &x = Entries[size_t(a)], &y = Entries[size_t(b)];
        if (x.BitsPerPixel != y.BitsPerPixel) return x.BitsPerPixel > y.BitsPerPixel;
        return x.Height < y.Height;
    };
    // Each pass carries the last-ordered remaining index to the end, so after size - 1 passes the
    // order is complete.
    for (size_t pass = 0; pass + 1 < order.size(); ++pass)
        for (size_t k = 0; k + 1 < order.size() - pass; ++k)
            if (before(order[k + 1], order[k])) std::swap(order[k], order[k + 1]);
    return order;
}

// The first loop finds CurrentImage's row and the largest width and height of all images, so the
// first 32-bit row always qualifies. Each taken row then shrinks the limits to its own size.
// Because heights rise along the 32-bit rows, a later row wins only with an equal height and no
// greater width. When CurrentImage is in no row and no image is 32-bit, row 0 is returned.
int32_t InitialIconRow(const std::vector<TIconEntryInfo>& Entries, const std::vector<int32_t>& Order,
                       int32_t CurrentImage) {
    if (Order.empty()) return -1;
    int32_t row = 0;
    int32_t limitW = 0, limitH = 0;
    for (size_t r = 0; r < Order.size(); ++r) {
        const TIconEntryInfo& e = Entries[size_t(Order[r])];
        if (Order[r] == CurrentImage) row = int32_t(r);
        limitW = std::max(limitW, e.Width);
        limitH = std::max(limitH, e.Height);
    }
    for (size_t r = 0; r < Order.size(); ++r) {
        const TIconEntryInfo& e = Entries[size_t(Order[r])];
        if (e.BitsPerPixel == 32 && e.Width <= limitW && e.Height <= limitH) {
            row = int32_t(r);
            limitW = e.Width;
            limitH = e.Height;
        }
    }
    return row;
}

// Row 0 is kept even when it is larger than IconSize. For example, with rows 16x16, 32x32 and
// 48x48 and IconSize 32, row 1 is chosen. A 32x16 row after 16x16 would not replace it, since both
// sides must grow.
int32_t SelectBestSizeFit(const std::vector<TIconEntryInfo>& Entries, const std::vector<int32_t>& Order,
                          int32_t IconSize) {
    if (Order.empty()) return -1;
    int32_t row = 0;
    for (size_t r = 1; r < Order.size(); ++r) {
        const TIconEntryInfo& e = Entries[size_t(Order[r])];
        const TIconEntryInfo& chosen = Entries[size_t(Order[size_t(row)])];
        if (e.Width <= IconSize && e.Height <= IconSize && e.Width > chosen.Width && e.Height > chosen.Height)
            row = int32_t(r);
    }
    return row;
}

TBitmap32 IconThumbnailPicture(const TIconFile& Icon, int32_t IconSize) {
    const std::vector<TIconEntryInfo> entries = IconEntries(Icon);
    const std::vector<int32_t> order = IconDisplayOrder(entries);
    const int32_t row = SelectBestSizeFit(entries, order, IconSize);
    // An icon without images gives an empty bitmap.
    if (row < 0) return TBitmap32();
    return Icon.Image(order[size_t(row)]).Picture;
}

} // namespace vrln
