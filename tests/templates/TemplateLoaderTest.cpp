// The template loader with real templates: the image-view gallery's arithmetic and hot tiles,
// thumbnails rendered by a private engine and cached, the gallery page's held-back scripts, and the
// background thread stopped safely while it works.
#include "templates/TemplateLoader.h"

#include "base/ScratchFolder.h"
#include "engine/DefaultArrowGlyphs.h"
#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

namespace vrln {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The user-interface thread of the tests: posted steps wait in a queue until the test runs them.
class TTestHost : public ITemplateLoaderHost {
  public:
    void PostToUserInterfaceThread(std::function<void()> Step) override {
        std::lock_guard<std::mutex> guard(FLock);
        FQueue.push_back(std::move(Step));
    }
    // Runs what is queued; true when something ran.
    bool RunPosted() {
        std::deque<std::function<void()>> steps;
        {
            std::lock_guard<std::mutex> guard(FLock);
            steps.swap(FQueue);
        }
        for (auto& step : steps)
            step();
        return !steps.empty();
    }
    // Runs posted steps until the loader's thread is done (a bounded wait, never a hang).
    void RunUntilIdle(const TTemplateLoader& Loader) {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (Loader.IsLoading() && std::chrono::steady_clock::now() < deadline)
            if (!RunPosted()) std::this_thread::sleep_for(1ms);
        RunPosted();
    }

  private:
    std::mutex FLock;
    std::deque<std::function<void()>> FQueue;
};

class TTestView : public ITemplateGalleryView {
  public:
    explicit TTestView(int32_t Width) : FWidth(Width) {}
    TBitmap32& GalleryBitmap() override { return Bitmap; }
    int32_t GalleryViewportWidth() const override { return FWidth; }
    void GalleryChanged() override { ++Changes; }
    TBitmap32 Bitmap;
    int Changes = 0;

  private:
    int32_t FWidth;
};

class TTestBrowser : public IPreviewBrowser {
  public:
    void LoadURL(const std::string& URL) override { Loaded.push_back(URL); }
    void ExecuteScript(const std::string& Script) override { Scripts.push_back(Script); }
    bool HasMainFrame() const override { return true; }
    std::vector<std::string> Loaded, Scripts;
};

// A support folder with a library made of the shipped templates and samples.
class TemplateLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path support = VRLN_SUPPORT_DIR;
        fs::create_directories(Support() / "data");
        fs::copy_file(support / "data" / "css.png", Support() / "data" / "css.png");
        fs::copy_file(support / "data" / "css.png", Support() / "data" / "hourglass.png");
        fs::create_directories(Support() / "templates" / "Styled");
        fs::create_directories(Support() / "templates" / "Projects");
        // A few shipped styled-box templates (the shipped library as a whole is checked elsewhere).
        std::vector<fs::path> styled;
        for (const auto& entry : fs::recursive_directory_iterator(support / "templates"))
            if (entry.path().extension() == ".cbc") styled.push_back(entry.path());
        std::sort(styled.begin(), styled.end());
        styled.resize(std::min<size_t>(styled.size(), 4));
        for (const fs::path& file : styled)
            fs::copy_file(file, Support() / "templates" / "Styled" / file.filename(),
                          fs::copy_options::skip_existing);
        for (const auto& entry : fs::directory_iterator(support / "samples"))
            fs::copy_file(entry.path(), Support() / "templates" / "Projects" / entry.path().filename());
        fs::create_directories(Page());
    }
    fs::path Support() const { return Dir.Path / "support"; }
    fs::path Page() const { return Dir.Path / "page"; }
    fs::path Cache() const { return Dir.Path / "cache"; }
    std::unique_ptr<TTemplateLoader> MakeLoader(bool CSSOnly, bool Titles, int32_t Dpi = 96) {
        return std::make_unique<TTemplateLoader>(
            CSSOnly, Titles, Arrows, &Badge, TTemplateLoaderPlaces{Support(), Cache(), Page(), Dpi}, Host);
    }
    size_t LoadedCount(const TTemplateLoader& L) const {
        size_t n = 0;
        for (const auto& c : L.Templates())
            for (bool loaded : c.IsLoaded)
                n += loaded;
        return n;
    }

    test::TScratchFolder Dir;
    TTestHost Host;
    std::array<TBitmap32, 3> Arrows = DefaultArrowGlyphs();
    TBitmap32 Badge = LoadPng(fs::path(VRLN_SUPPORT_DIR) / "data" / "css.png");
};

// The index in the library of the category with this title (-1 when there is none).
int CategoryIndex(const TTemplateLoader& L, const std::string& Title) {
    for (size_t i = 0; i < L.Templates().size(); ++i)
        if (L.Templates()[i].Title == Title) return static_cast<int>(i);
    return -1;
}

// Tiles of five templates in one category without titles.
void MakeFiveTemplates(const fs::path& Support) {
    for (const auto& entry : fs::directory_iterator(Support / "templates"))
        if (entry.path().filename() != "Styled") fs::remove_all(entry.path());
    const fs::path styled = Support / "templates" / "Styled";
    const fs::path first = fs::directory_iterator(styled)->path();
    for (const char* name : {"t1.cbc", "t2.cbc", "t3.cbc", "t4.cbc", "t5.cbc"})
        fs::copy_file(first, styled / name, fs::copy_options::skip_existing);
    for (const auto& entry : fs::directory_iterator(styled))
        if (entry.path().filename().string().size() != 6) fs::remove(entry.path());
}

TEST_F(TemplateLoaderTest, UntitledGalleryOf700PixelsHoldsTwoColumns) {
    MakeFiveTemplates(Support());
    auto loader = MakeLoader(true, false);
    TTestView view(700);
    loader->LoadAndShowTemplates(&view, nullptr, "Styled", 0xFFFFFFFF);
    EXPECT_EQ(view.Bitmap.Width(), 700);
    EXPECT_EQ(view.Bitmap.Height(), 14 + 3 * 214);
    const auto& pos = loader->Templates()[0].PreviewPos;
    ASSERT_EQ(pos.size(), 5u);
    EXPECT_EQ(pos[0], (TRect{14, 14, 314, 214}));
    EXPECT_EQ(pos[1], (TRect{328, 14, 628, 214}));
    EXPECT_EQ(pos[2], (TRect{14, 228, 314, 428}));
    EXPECT_EQ(pos[4], (TRect{14, 442, 314, 642}));
}

TEST_F(TemplateLoaderTest, ANarrowViewShrinksTheTilesToFitOneColumn) {
    MakeFiveTemplates(Support());
    auto loader = MakeLoader(true, false);
    TTestView view(200);
    loader->LoadAndShowTemplates(&view, nullptr, "Styled", 0xFFFFFFFF);
    Host.RunUntilIdle(*loader);
    const auto& c = loader->Templates()[0];
    EXPECT_EQ(c.PreviewPos[0], (TRect{14, 14, 186, 129})); // 172 x 115: 300 x 200 scaled to the room
    EXPECT_EQ(c.PreviewPos[1].Left, 14);
    EXPECT_EQ(view.Bitmap.Height(), 14 + 5 * (115 + 14));
    // The thumbnail is drawn shrunk inside its tile: the tile's far side keeps the tile colour.
    EXPECT_EQ(view.Bitmap.Pixel(c.PreviewPos[0].Right - 3, c.PreviewPos[0].Bottom - 3), 0xFFF7FAFDu);
    bool drawn = false;
    for (int32_t x = 20; x < 150 && !drawn; ++x)
        drawn = view.Bitmap.Pixel(x, 40) != 0xFFF7FAFDu;
    EXPECT_TRUE(drawn);
}

TEST_F(TemplateLoaderTest, TitledGalleryFitsThreeTilesIn1000Pixels) {
    MakeFiveTemplates(Support());
    auto loader = MakeLoader(true, true);
    TTestView view(1000);
    loader->LoadAndShowTemplates(&view, nullptr, "", 0xFFFFFFFF);
    const auto& pos = loader->Templates()[0].PreviewPos;
    EXPECT_EQ(pos[2].Left, 5 + 2 * 325);
    EXPECT_EQ(pos[3].Left, 5) << "the fourth tile wraps";
    EXPECT_GT(pos[0].Top, 0) << "the title comes first";
    EXPECT_EQ(pos[3].Top, pos[0].Top + 225);
    // Hit testing: inside, on the far edge (outside), in a gap.
    EXPECT_EQ(loader->GetTemplateNameByHotSpot(pos[1].Left, pos[1].Top), loader->Templates()[0].List[1]);
    EXPECT_EQ(loader->GetTemplateNameByHotSpot(pos[1].Right, pos[1].Top), "");
    EXPECT_FALSE(loader->IsMouseOverHotSpot(pos[0].Right + 3, pos[0].Top + 5));
    EXPECT_EQ(loader->GetTemplateNameByIndex(0, 4), loader->Templates()[0].List[4]);
    EXPECT_EQ(loader->GetTemplateNameByIndex(0, 5), "");
    EXPECT_EQ(loader->GetTemplateNameByIndex(1, 0), "");
}

TEST_F(TemplateLoaderTest, ACategoryWithFewerTilesInAsManyRowsLeavesNoTileOfThePreviousOne) {
    MakeFiveTemplates(Support());
    // Four tiles and three tiles both take two rows of two: the gallery keeps its size.
    const fs::path styled = Support() / "templates" / "Styled", fewer = Support() / "templates" / "Fewer";
    fs::remove(styled / "t5.cbc");
    fs::create_directories(fewer);
    for (const char* name : {"t1.cbc", "t2.cbc", "t3.cbc"})
        fs::copy_file(styled / name, fewer / name);
    auto loader = MakeLoader(true, false);
    TTestView view(700);
    loader->LoadAndShowTemplates(&view, nullptr, "Styled", 0xFFFFFFFF);
    const int styledAt = CategoryIndex(*loader, "Styled"), fewerAt = CategoryIndex(*loader, "Fewer");
    ASSERT_GE(styledAt, 0);
    ASSERT_GE(fewerAt, 0);
    const TRect fourth = loader->Templates()[size_t(styledAt)].PreviewPos.at(3);
    const int32_t height = view.Bitmap.Height();
    ASSERT_NE(view.Bitmap.Pixel(fourth.Left + 1, fourth.Top + 1), 0xFFFFFFFFu) << "a tile is drawn there";

    loader->LoadAndShowTemplates(&view, nullptr, "Fewer", 0);
    ASSERT_EQ(view.Bitmap.Height(), height);
    EXPECT_EQ(loader->Templates()[size_t(fewerAt)].PreviewPos.size(), 3u);
    // Where the fourth tile was, the gallery's background shows.
    for (const TPoint p : {TPoint{fourth.Left + 1, fourth.Top + 1},
                           TPoint{(fourth.Left + fourth.Right) / 2, (fourth.Top + fourth.Bottom) / 2}})
        EXPECT_EQ(view.Bitmap.Pixel(p.X, p.Y), 0xFFFFFFFFu) << p.X << ", " << p.Y;
}

// The pixels of a bitmap that differ from another, as a bounding rectangle per tile touched.
std::vector<size_t> TilesChanged(const TBitmap32& Before, const TBitmap32& After,
                                 const std::vector<TRect>& Tiles) {
    std::vector<size_t> changed;
    for (int32_t y = 0; y < Before.Height(); ++y)
        for (int32_t x = 0; x < Before.Width(); ++x) {
            if (Before.Pixel(x, y) == After.Pixel(x, y)) continue;
            size_t tile = Tiles.size();
            for (size_t t = 0; t < Tiles.size(); ++t)
                if (Tiles[t].Left <= x && x < Tiles[t].Right && Tiles[t].Top <= y && y < Tiles[t].Bottom)
                    tile = t;
            if (std::find(changed.begin(), changed.end(), tile) == changed.end()) changed.push_back(tile);
        }
    std::sort(changed.begin(), changed.end());
    return changed;
}

TEST_F(TemplateLoaderTest, MovingBetweenTilesRedrawsOnlyTheTwoTiles) {
    MakeFiveTemplates(Support());
    auto loader = MakeLoader(true, false);
    TTestView view(1000);
    loader->LoadAndShowTemplates(&view, nullptr, "Styled", 0xFFFFFFFF);
    const auto pos = loader->Templates()[0].PreviewPos;

    TBitmap32 before = view.Bitmap;
    loader->SetMousePos(pos[1].Left + 5, pos[1].Top + 5);
    EXPECT_EQ(TilesChanged(before, view.Bitmap, pos), (std::vector<size_t>{1}));
    EXPECT_EQ(view.Bitmap.Pixel(pos[1].Left, pos[1].Top), 0xFF3399FFu) << "the hot frame";

    before = view.Bitmap;
    const int changes = view.Changes;
    loader->SetMousePos(pos[1].Left + 50, pos[1].Top + 60); // within the same tile
    EXPECT_EQ(view.Changes, changes);
    loader->SetMousePos(pos[3].Left + 1, pos[3].Top + 1);
    EXPECT_EQ(TilesChanged(before, view.Bitmap, pos), (std::vector<size_t>{1, 3}));
    EXPECT_EQ(loader->HotTemplate(), 3);

    before = view.Bitmap;
    loader->SetMousePos(-1, -1); // the mouse left the view
    EXPECT_EQ(TilesChanged(before, view.Bitmap, pos), (std::vector<size_t>{3}));
    EXPECT_EQ(loader->HotCategory(), -1);
    EXPECT_EQ(view.Bitmap.Pixel(pos[3].Left, pos[3].Top), 0xFFD7E4F2u);
}

TEST_F(TemplateLoaderTest, ThumbnailsOfEveryKindRenderAndAreCached) {
    auto loader = MakeLoader(false, true);
    TTestBrowser browser;
    loader->LoadAndShowTemplates(nullptr, &browser, "", 0xFFFFFFFF);
    ASSERT_EQ(browser.Loaded.size(), 1u);
    EXPECT_EQ(browser.Loaded[0], "file://" + (Page() / "templatelist.htm").string());
    Host.RunUntilIdle(*loader);
    ASSERT_FALSE(loader->IsLoading());

    const auto& lists = loader->Templates();
    ASSERT_EQ(lists.size(), 2u);
    for (const auto& category : lists)
        for (size_t j = 0; j < category.List.size(); ++j) {
            SCOPED_TRACE(category.List[j]);
            EXPECT_TRUE(category.IsLoaded[j]);
            const TBitmap32& thumb = category.Preview[j];
            EXPECT_GT(thumb.Width(), 20);
            EXPECT_LE(thumb.Width(), 278);
            EXPECT_LE(thumb.Height(), 178);
            // Something was drawn on the tile colour.
            bool drawn = false;
            for (int32_t y = 0; y < thumb.Height() && !drawn; ++y)
                for (int32_t x = 0; x < thumb.Width() && !drawn; ++x)
                    drawn = (thumb.Pixel(x, y) | 0xFF000000u) != 0xFFF7FAFDu;
            EXPECT_TRUE(drawn);
            EXPECT_TRUE(fs::is_regular_file(TThumbnailCache(Cache(), 96).FileFor(category.List[j])));
        }
    // Styled-box templates and the styled samples carry the badge; the picture sample does not.
    const auto projects = lists[0].Title == "Projects" ? lists[0] : lists[1];
    for (size_t j = 0; j < projects.List.size(); ++j)
        EXPECT_EQ(projects.IsCSS[j], projects.List[j].find("pictures") == std::string::npos)
            << projects.List[j];

    // Nothing ran in the page before it finished loading; then everything held back runs at once.
    EXPECT_TRUE(browser.Scripts.empty());
    loader->PageLoaded();
    ASSERT_EQ(browser.Scripts.size(), 1u);
    EXPECT_NE(browser.Scripts[0].find(TemplateId(lists[1].List.back())), std::string::npos);

    // A second loader finds every thumbnail in the cache and renders nothing.
    auto again = MakeLoader(false, true);
    TTestView view(900);
    again->LoadAndShowTemplates(&view, nullptr, "", 0xFFFFFFFF);
    Host.RunUntilIdle(*again);
    EXPECT_EQ(LoadedCount(*again), LoadedCount(*loader));
    EXPECT_EQ(again->Templates()[1].Preview[0].Width(), lists[1].Preview[0].Width());
}

TEST_F(TemplateLoaderTest, AReadyPictureBesideATemplateIsUsedUnlessItIsTiny) {
    const fs::path projects = Support() / "templates" / "Projects";
    const fs::path big = projects / "horizontal-styled.vrlp"; // the first in the category
    TBitmap32 picture(40, 30);
    picture.Clear(0xFF00FF00);
    SavePng(picture, big.string() + ".png");
    auto loader = MakeLoader(false, false);
    TTestView view(700);
    loader->LoadAndShowTemplates(&view, nullptr, "Projects", 0xFFFFFFFF);
    Host.RunUntilIdle(*loader);
    const auto& category = loader->Templates()[0];
    ASSERT_TRUE(category.IsLoaded[0]);
    EXPECT_EQ(category.Preview[0].Width(), 40);
    EXPECT_EQ(category.Preview[0].Pixel(5, 5), 0xFF00FF00u);
    // A thumbnail drawn in the gallery view at its tile's corner.
    EXPECT_EQ(view.Bitmap.Pixel(category.PreviewPos[0].Left + 11, category.PreviewPos[0].Top + 11),
              0xFF00FF00u);

    // 8 x 40 is too small to be a picture of the menu: the template is rendered instead.
    SavePng(TBitmap32(8, 40), big.string() + ".png");
    fs::remove_all(Cache());
    auto second = MakeLoader(false, false);
    second->LoadAndShowTemplates(&view, nullptr, "Projects", 0xFFFFFFFF);
    Host.RunUntilIdle(*second);
    EXPECT_GT(second->Templates()[0].Preview[0].Width(), 40);
}

TEST_F(TemplateLoaderTest, BrokenTemplatesAreGivenUpAndTheRestLoads) {
    std::ofstream(Support() / "templates" / "Styled" / "aaa-broken.cbc") << "not a template at all {";
    std::ofstream(Support() / "templates" / "Projects" / "aaa-broken.vrlp") << "<not xml";
    auto loader = MakeLoader(false, false);
    TTestView view(700);
    loader->LoadAndShowTemplates(&view, nullptr, "", 0xFFFFFFFF);
    Host.RunUntilIdle(*loader);
    size_t broken = 0, loaded = 0;
    for (const auto& c : loader->Templates())
        for (size_t j = 0; j < c.List.size(); ++j) {
            if (c.List[j].find("aaa-broken") != std::string::npos) {
                broken += !c.IsLoaded[j];
            } else {
                loaded += c.IsLoaded[j];
            }
        }
    EXPECT_GE(broken, 1u); // the project cannot be read; a lenient reader may accept the other
    EXPECT_EQ(loaded, LoadedCount(*loader) - (2 - broken));
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(TemplateLoaderTest, DestroyingTheLoaderWhileItWorksStopsItsThread) {
    for (int round = 0; round < 4; ++round) {
        auto loader = MakeLoader(false, false);
        TTestView view(700);
        TTestBrowser browser;
        loader->LoadAndShowTemplates(&view, &browser, round % 2 ? "Styled" : "", 0xFFFFFFFF);
        for (int step = 0; step < round; ++step) {
            while (!Host.RunPosted())
                std::this_thread::sleep_for(1ms);
        }
        loader.reset(); // joins the thread
        // Steps posted before the loader went run now and must do nothing.
        std::this_thread::sleep_for(5ms);
        Host.RunPosted();
    }
}

TEST_F(TemplateLoaderTest, SwitchingCategoriesQuicklyLoadsTheChosenOne) {
    auto loader = MakeLoader(true, false);
    fs::create_directories(Support() / "templates" / "Second");
    for (const auto& entry : fs::directory_iterator(Support() / "templates" / "Styled"))
        fs::copy_file(entry.path(), Support() / "templates" / "Second" / entry.path().filename());
    TTestView view(700);
    for (int k = 0; k < 6; ++k) {
        loader->LoadAndShowTemplates(&view, nullptr, k % 2 ? "Second" : "Styled", 0);
        Host.RunPosted();
    }
    // The thread keeps going for the chosen category until everything there is loaded.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    auto allLoaded = [&] {
        for (const auto& c : loader->Templates())
            if (c.Title == "Second")
                for (bool l : c.IsLoaded)
                    if (!l) return false;
        return true;
    };
    while (!allLoaded() && std::chrono::steady_clock::now() < deadline)
        if (!Host.RunPosted()) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(allLoaded());
    // The thread waits for the next choice and then loads that category.
    loader->LoadAndShowTemplates(&view, nullptr, "Styled", 0);
    Host.RunUntilIdle(*loader);
    for (const auto& c : loader->Templates())
        for (bool l : c.IsLoaded)
            EXPECT_TRUE(l) << c.Title;
    loader.reset();
    Host.RunPosted();
}

TEST_F(TemplateLoaderTest, ALibraryWithoutCategoriesStartsNoThread) {
    fs::remove_all(Support() / "templates");
    fs::create_directories(Support() / "templates");
    auto loader = MakeLoader(true, false);
    TTestView view(700);
    for (int k = 0; k < 3; ++k) {
        loader->LoadAndShowTemplates(&view, nullptr, "", 0xFFFFFFFF);
        EXPECT_FALSE(loader->IsLoading());
    }
    EXPECT_FALSE(Host.RunPosted());
}

} // namespace
} // namespace vrln
