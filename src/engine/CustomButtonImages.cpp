// Custom button pictures applied to the selected buttons.
#include "engine/CustomButtonImages.h"

#include "engine/MenuEditor.h"
#include "images/ImageFiles.h"

#include <memory>
#include <optional>

namespace vrln {

namespace {

// A null source gives a null copy, so a state with no bitmap stays empty.
std::unique_ptr<TBitmap32> CopyOf(const TBitmap32* B) {
    return B ? std::make_unique<TBitmap32>(*B) : nullptr;
}

} // namespace

void ApplyCustomButtonImages(TMenuEditor& ME, const TCustomButtonFiles& Files) {
    std::array<std::optional<TBitmap32>, 3> pictures;
    // Every file is read before any button is touched. Empty names and paths that are not regular
    // files are skipped; the error_code keeps the file test from throwing.
    for (size_t s = 0; s < Files.size(); ++s) {
        std::error_code ec;
        if (Files[s].empty() || !std::filesystem::is_regular_file(Files[s], ec)) continue;
        TBitmap32 B;
        LoadImageFile(Files[s], B, true);
        pictures[s] = std::move(B);
    }
    // Indices are visited in selection order, and invalid ones are skipped silently.
    for (int32_t i : ME.SelectedBtns) {
        if (!ME.IsButtonIndexValid(i)) continue;
        TBitmap32 *normal = nullptr, *over = nullptr, *down = nullptr;
        int32_t ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;
        std::array<TPoint, 3> ofs{};
        ME.GetButtonBitmaps(i, normal, over, down, ex1, ey1, ex2, ey2, ofs[0].X, ofs[0].Y, ofs[1].X, ofs[1].Y,
                            ofs[2].X, ofs[2].Y);
        // States with no new picture keep copies of their current bitmaps.
        std::array<std::unique_ptr<TBitmap32>, 3> faces{CopyOf(normal), CopyOf(over), CopyOf(down)};
        for (size_t s = 0; s < 3; ++s) {
            if (!pictures[s]) continue;
            // The edges are zeroed whenever any state gets a picture, and they apply to the whole
            // button.
            ex1 = ey1 = ex2 = ey2 = 0;
            ofs[s] = TPoint{0, 0};
            faces[s] = std::make_unique<TBitmap32>(*pictures[s]);
            // Only the normal-state picture sets the button's fixed size.
            if (s == 0) ME.SetButtonDimensions(i, true, pictures[s]->Width(), pictures[s]->Height());
        }
        ME.SetButtonBitmaps(i, std::move(faces[0]), std::move(faces[1]), std::move(faces[2]), ex1, ey1, ex2,
                            ey2, true, ofs[0].X, ofs[0].Y, ofs[1].X, ofs[1].Y, ofs[2].X, ofs[2].Y, false);
    }
    // Runs once, after all buttons have their new bitmaps, instead of once per button.
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
}

} // namespace vrln
