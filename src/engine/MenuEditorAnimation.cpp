// TMenuEditor motion: the frame lists of the button animation effects (shine, pulse, blink, sparkle,
// shrink) built from the generated state images, their playback, and the progress steps of submenu
// appearance transitions and hover fades that the canvas drawing turns into alpha and geometry.
#include "engine/ButtonStates.h"
#include "engine/MenuEditor.h"

#include "base/Rounding.h"
#include "render/ColorAdjust.h"
#include "render/DrawingAids.h"

#include <algorithm>
#include <random>
#include <utility>

namespace vrln {

namespace {

constexpr TButtonState AllStates[] = {bsNormal, bsOver, bsDown};

// Animation time that passes per DrawAnimations call, in milliseconds.
constexpr int32_t AnimationTick = 25;
// Every effect but the sparkle ends on the plain image, held this long before the loop restarts.
constexpr int32_t RestInterval = 1000;

// Shine: a band ShineWidth pixels wide, sloping one pixel left per row, moving ShineStride pixels
// right per frame and brightening what it crosses.
constexpr int32_t ShineInterval = 75;
constexpr int32_t ShineWidth = 12;
constexpr int32_t ShineStride = 10;
constexpr int32_t ShineBrightness = 40;

constexpr int32_t PulseInterval = 100;
constexpr int32_t BlinkInterval = 100;
constexpr int32_t SparkleInterval = 200;
constexpr int32_t SparkleFrames = 3;
constexpr int32_t ShrinkInterval = 100;
// Band widths of the shrink frames, in twelfths of the image size.
constexpr int32_t ShrinkTwelfths[] = {1, 2, 3, 2, 1};

// Submenu appearance and hover fades advance by these percentages per step.
constexpr int32_t AppearanceStep = 10;
constexpr int32_t HoverStep = 20;

// Sparkle positions come from an engine seeded per button, so regenerating a button (and exporting
// it) gives the same frames every time.
constexpr uint32_t SparkleSeed = 0x5EA4C1E5u;

// A shine animation keeps all its frames in memory at once; past this many pixels in total the sweep
// is cut short rather than letting a huge button exhaust memory.
constexpr int64_t MaxShinePixels = MaxBitmapPixels;

// Brightening by p percent is the tint's brightness step alone: each channel moves p percent of the
// way to 255, alpha unchanged.
TColor32 Brightened(TColor32 c, int32_t p) {
    return AdjustColorHSL(c, 0, 0, p, false, false);
}

TBitmap32 BrightenedCopy(const TBitmap32& B, int32_t p) {
    TBitmap32 copy = B;
    AdjustBitmapHSL(copy, 0, 0, p, false, false);
    return copy;
}

void AppendFrame(TEditableImage& Img, TBitmap32 B, int32_t Interval) {
    TEditableFrame F;
    F.B = std::move(B);
    F.AnimateInterval = Interval;
    Img.Frames.push_back(std::move(F));
    Img.Changed();
}

void BuildShine(TEditableImage& Img, const TBitmap32& B) {
    const int32_t w = B.Width(), h = B.Height();
    int64_t frames = (int64_t(w) + h) / 10;
    const int64_t pixels = int64_t(w) * h;
    if (pixels > 0) frames = std::min(frames, std::max<int64_t>(1, MaxShinePixels / pixels));
    for (int64_t f = 0; f < frames; ++f) {
        TBitmap32 frame = B;
        for (int32_t y = 0; y < h; ++y) {
            // The band covers x = j + 10 f - y for j = 0 .. 11, clipped to the row.
            const int64_t start = ShineStride * f - y;
            const int64_t x1 = std::max<int64_t>(0, start), x2 = std::min<int64_t>(w, start + ShineWidth);
            TColor32* row = frame.ScanLine(y);
            for (int64_t x = x1; x < x2; ++x)
                row[x] = Brightened(row[x], ShineBrightness);
        }
        AppendFrame(Img, std::move(frame), ShineInterval);
    }
    AppendFrame(Img, B, RestInterval);
}

void BuildPulse(TEditableImage& Img, const TBitmap32& B) {
    AppendFrame(Img, BrightenedCopy(B, 20), PulseInterval);
    AppendFrame(Img, BrightenedCopy(B, 40), PulseInterval);
    AppendFrame(Img, BrightenedCopy(B, 20), PulseInterval);
    AppendFrame(Img, B, RestInterval);
}

void BuildBlink(TEditableImage& Img, const TBitmap32& B) {
    TBitmap32 blank = B;
    blank.Clear(0);
    AppendFrame(Img, blank, BlinkInterval);
    AppendFrame(Img, B, BlinkInterval);
    AppendFrame(Img, blank, BlinkInterval);
    AppendFrame(Img, B, RestInterval);
}

void BuildSparkle(TEditableImage& Img, const TBitmap32& B, std::mt19937& Rng) {
    for (int32_t k = 0; k < SparkleFrames; ++k) {
        TBitmap32 frame = B;
        AddSparkles(frame, Rng);
        frame.CombineMode = B.CombineMode; // the sparkles merge; the frame keeps the image's settings
        AppendFrame(Img, std::move(frame), SparkleInterval);
    }
}

void BuildShrink(TEditableImage& Img, const TBitmap32& B) {
    const int32_t w = B.Width(), h = B.Height();
    for (int32_t k : ShrinkTwelfths) {
        const int32_t rows = RoundHalfEven(h * k / 12.0), cols = RoundHalfEven(w * k / 12.0);
        TBitmap32 frame = B;
        frame.FillRect(0, 0, w, rows, 0);
        frame.FillRect(0, h - rows, w, h, 0);
        frame.FillRect(0, 0, cols, h, 0);
        frame.FillRect(w - cols, 0, w, h, 0);
        AppendFrame(Img, std::move(frame), ShrinkInterval);
    }
    AppendFrame(Img, B, RestInterval);
}

// The looping frame list of Effect over B; null for no (or an unknown) effect.
std::unique_ptr<TEditableImage> BuildAnimation(const TBitmap32& B, TButtonAnimationEffect Effect,
                                               std::mt19937& Rng) {
    auto Img = std::make_unique<TEditableImage>();
    Img->Looping = true;
    Img->RepeatCount = 0;
    switch (Effect) {
    case baeGold:
        BuildShine(*Img, B);
        break;
    case baePulse:
        BuildPulse(*Img, B);
        break;
    case baeHighVoltage:
        BuildBlink(*Img, B);
        break;
    case baeSparkle:
        BuildSparkle(*Img, B, Rng);
        break;
    case baeShrink:
        BuildShrink(*Img, B);
        break;
    default:
        return nullptr;
    }
    return Img;
}

// Whether a submenu is on screen: open, or every submenu is shown.
bool IsShown(const TSubmenuItems& Items, bool Open, bool AllOpen) {
    return !Items.empty() && (Open || AllOpen);
}

// Visits every list of a submenu tree that a step reaches: the given list and, below it, the nested
// lists of items whose submenu is shown. Trees come from files: walked with an explicit stack.
template <typename Visit> void ForEachShownList(TSubmenuItems& Root, bool AllOpen, Visit&& visit) {
    std::vector<TSubmenuItems*> lists{&Root};
    while (!lists.empty()) {
        TSubmenuItems& items = *lists.back();
        lists.pop_back();
        if (items.empty()) continue;
        visit(items);
        for (const std::unique_ptr<TMenuEditorSubmenuItem>& item : items)
            if (IsShown(item->Submenu, item->SubmenuOpen, AllOpen)) lists.push_back(&item->Submenu);
    }
}

// One step of a hover fade; true when it ran (including the step that finishes it).
bool StepHover(int32_t& Transparency, THoverDirection& Dir, bool& JustFinished) {
    if (Dir == hdUp) {
        if (Transparency >= 100) return false;
        Transparency += HoverStep;
        if (Transparency >= 100) {
            Transparency = 100;
            Dir = hdNone;
            JustFinished = true;
        }
        return true;
    }
    if (Dir == hdDown) {
        if (Transparency <= 0) return false;
        Transparency -= HoverStep;
        if (Transparency <= 0) {
            Transparency = 0;
            Dir = hdNone;
            JustFinished = true;
        }
        return true;
    }
    return false;
}

} // namespace

void TMenuEditor::GenerateAnimationImages(int32_t i) {
    if (!IsButtonIndexValid(i)) return;
    TMenuEditorButton& B = Buttons[i];
    std::mt19937 rng(SparkleSeed ^ static_cast<uint32_t>(i));
    for (TButtonState s : AllStates) {
        std::unique_ptr<TEditableImage>& anim = AnimationImageOf(B, s);
        anim.reset();
        const TBitmap32* source = GeneratedImageOf(B, s).get();
        if (AnimationEffectOf(B, s) != baeNone && source)
            anim = BuildAnimation(*source, AnimationEffectOf(B, s), rng);
    }
}

void TMenuEditor::DrawAnimations() {
    bool moved = false;
    for (TMenuEditorButton& B : Buttons)
        for (TButtonState s : AllStates) {
            TEditableImage* anim = AnimationImageOf(B, s).get();
            if (AnimationEffectOf(B, s) == baeNone || !anim || B.State != s) continue;
            const int32_t before = anim->FrameIndex;
            anim->Animate(AnimationTick);
            moved = moved || anim->FrameIndex != before;
        }
    if (moved) DrawButtons(true);
}

void TMenuEditor::IncreaseTransitionStep() {
    if (!InTransitionProgress) return;
    bool fading = false, moving = false;
    const bool levelApplies = TransparencyLevel >= 1 && TransparencyLevel <= 99;
    auto step = [&](TSubmenuItems& Items) {
        TMenuEditorSubmenuItem& first = *Items.front();
        if (first.CurrentTransparency > 0) {
            // The fade ends fully opaque, or at the menu's own transparency level.
            first.CurrentTransparency += AppearanceStep;
            if (first.CurrentTransparency >= 100 ||
                (levelApplies && first.CurrentTransparency >= TransparencyLevel))
                first.CurrentTransparency = 0;
            fading = true;
        }
        if (first.TransStep > 0) {
            first.TransStep += AppearanceStep;
            if (first.TransStep >= 100) first.TransStep = 0;
            moving = true;
        }
    };
    for (TMenuEditorButton& B : Buttons)
        if (IsShown(B.Submenu, B.SubmenuOpen, AllSubmenusAlwaysOpen))
            ForEachShownList(B.Submenu, AllSubmenusAlwaysOpen, step);
    InFadeProgress = fading;
    InTransitionProgress = fading || moving;
    if (fading || moving) DrawButtons(true);
}

void TMenuEditor::IncreaseHoverFadeStep() {
    if (!InHoverFadeProgress) return;
    bool running = false;
    auto stepItems = [&](TSubmenuItems& Items) {
        for (const std::unique_ptr<TMenuEditorSubmenuItem>& item : Items)
            running = StepHover(item->HoverTransparency, item->HoverDir, item->JustFinishedHover) || running;
    };
    for (TMenuEditorButton& B : Buttons) {
        running = StepHover(B.HoverTransparency, B.HoverDir, B.JustFinishedHover) || running;
        ForEachShownList(B.Submenu, AllSubmenusAlwaysOpen, stepItems);
    }
    InHoverFadeProgress = running;
    if (running) DrawButtons(true);
}

// ---- Hover bookkeeping -------------------------------------------------------------------------

void TMenuEditor::TrackHoverChanges() {
    if (UseCSS) {
        bool stale = false;
        for (TMenuEditorButton& B : Buttons)
            stale = TrackButtonHover(B, IsButtonDrawnHot(B), ButtonBoxesAreFlat(B)) || stale;
        if (stale) WrapperElement->ClearCache();
    }
    const bool itemsFade = SubmenuItemsCanFade();
    auto trackList = [&](TSubmenuItems& Items) {
        for (const std::unique_ptr<TMenuEditorSubmenuItem>& item : Items) {
            TMenuEditorSubmenuItem& I = *item;
            if (I.IsSeparator) continue;
            const bool hot = IsItemDrawnHot(I);
            // The list's box holds the captions: a changed look makes its cached image stale.
            if ((hot != I.WasHot || I.JustFinishedHover) && I.MenuContainerElement)
                I.MenuContainerElement->ClearCache();
            TrackItemHover(I, hot, itemsFade);
        }
    };
    for (TMenuEditorButton& B : Buttons)
        if (IsShown(B.Submenu, B.SubmenuOpen, AllSubmenusAlwaysOpen))
            ForEachShownList(B.Submenu, AllSubmenusAlwaysOpen, trackList);
}

bool TMenuEditor::SubmenuItemsCanFade() const {
    return UseCSS ? MenuItemElement->BackgroundFill().FillStyle == fsNone &&
                        MenuItemActiveElement->BackgroundFill().FillStyle == fsNone
                  : SubmenuItemGradient.FillStyle == fsNone && SubmenuItemHotGradient.FillStyle == fsNone;
}

bool TMenuEditor::IsItemFading(const TMenuEditorSubmenuItem& I) const {
    return SubmenuItemsCanFade() && InHoverFadeProgress && MenuItemsFadeOnMouseOver && I.HoverDir != hdNone;
}

bool TMenuEditor::TrackButtonHover(TMenuEditorButton& B, bool Hot, bool NoGradient) {
    bool stale = std::exchange(B.JustFinishedHover, false);
    if (Hot && !B.WasHot) {
        stale = true;
        B.WasHot = true;
        if (MenuItemsFadeOnMouseOver && NoGradient) {
            B.HoverDir = hdUp;
            InHoverFadeProgress = true;
        }
    } else if (!Hot && B.WasHot) {
        stale = true;
        B.WasHot = false;
        if (MenuItemsFadeOnMouseOver) {
            B.HoverDir = hdDown;
            InHoverFadeProgress = InHoverFadeProgress || B.HoverTransparency > 0;
        }
    }
    return stale;
}

void TMenuEditor::TrackItemHover(TMenuEditorSubmenuItem& I, bool Hot, bool ItemsFade) {
    if (Hot && !I.WasHot) {
        I.HoverDir = hdUp;
        if (MenuItemsFadeOnMouseOver && ItemsFade) InHoverFadeProgress = true;
    } else if (!Hot && I.WasHot && MenuItemsFadeOnMouseOver) {
        I.HoverDir = hdDown;
        InHoverFadeProgress = InHoverFadeProgress || I.HoverTransparency > 0;
    }
    I.JustFinishedHover = false;
    I.WasHot = Hot;
}

} // namespace vrln
