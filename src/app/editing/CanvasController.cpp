// The canvas and the button-design gallery under the mouse: hover, clicks, guideline drags, the
// button resize gesture and the selection marks.
#include "app/core/DataMain.h"
#include "app/editing/DocumentController.h"
#include "app/window/CanvasView.h"
#include "app/window/GalleryPanel.h"
#include "app/window/MainWindow.h"
#include "engine/DesignFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>

#include <cstdlib>

namespace vrln::app {

namespace {

// Passes the Shift, Control and Alt flags, in that order, to the engine's shift state; other
// modifiers such as Meta are dropped.
TShiftState ShiftOf(Qt::KeyboardModifiers M) {
    return TShiftState{M.testFlag(Qt::ShiftModifier), M.testFlag(Qt::ControlModifier),
                       M.testFlag(Qt::AltModifier)};
}

// The button size a selection rectangle stands for: the marks lie spacing - 1 pixels outside the
// button on every side.
int SizeFromMarks(int MarksSize, int Spacing) {
    // Undoes the marks' margin. For example, marks 30 wide with a spacing of 5 give 30 - 10 + 2 =
    // 22. The result is never below 4.
    const int size = MarksSize - 2 * Spacing + 2;
    return std::max(4, size < 2 ? 4 : size);
}

} // namespace

// Each canvas event goes through RunCommand, so an engine call that throws is handled there. Mouse
// moves and leaving pass false, so they skip the command-state refresh that clicks and resizes
// get.
void TButtonMenuMain::ConnectCanvas() {
    connect(MenuImgView, &TCanvasView::MouseMoved, this, [this](QPoint p, Qt::KeyboardModifiers m) {
        RunCommand([=, this] { CanvasMouseMove(p, m); }, false);
    });
    connect(MenuImgView, &TCanvasView::MousePressed, this,
            [this](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) {
                RunCommand([=, this] { CanvasMouseDown(p, b, m); });
            });
    connect(MenuImgView, &TCanvasView::MouseReleased, this,
            [this](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) {
                RunCommand([=, this] { CanvasMouseUp(p, b, m); });
            });
    connect(MenuImgView, &TCanvasView::MouseLeft, this, [this] {
        // During a resize the position is not reset to (-1, -1), which otherwise stands for "no
        // mouse over the canvas", so the engine's hover state stays as it was.
        if (!ResizingButton) RunCommand([this] { ME.SetMousePos(-1, -1); }, false);
    });
    connect(MenuImgView, &TCanvasView::ViewResized, this, [this] { RunCommand([this] { ME.Resized(); }); });
    // Escape is connected directly rather than through RunCommand.
    connect(MenuImgView, &TCanvasView::EscapePressed, this, &TButtonMenuMain::CanvasEscape);
}

void TButtonMenuMain::CanvasMouseMove(QPoint P, Qt::KeyboardModifiers Modifiers) {
    // A guideline drag moves the line by the distance the mouse has moved since the press. For
    // example, a line at 100 pressed at x=120 and now at x=135 goes to 115. The drag redraws and
    // returns before any hover handling.
    if (ME.MovingVerticalGuideline || ME.MovingHorizontalGuideline) {
        if (ME.MovingVerticalGuideline)
            ME.SetGuideLineVertPos(ME.MovingGuidelineStartPos.X + P.x() - ME.MovingGuidelineStartPoint.X);
        else
            ME.SetGuideLineHorizPos(ME.MovingGuidelineStartPos.Y + P.y() - ME.MovingGuidelineStartPoint.Y);
        ME.Modified = true;
        ME.DrawButtons(true);
        return;
    }
    if (ResizingButton) {
        // The resize offsets are measured from the press point, not from the last move.
        int dx = P.x() - ResizeStartPoint.x(), dy = P.y() - ResizeStartPoint.y();
        // With Shift only the dominant direction changes.
        if (Modifiers.testFlag(Qt::ShiftModifier)) {
            // On a tie, such as dx=5 and dy=-5, the comparison is false, so dx is zeroed and only
            // the height changes.
            if (std::abs(dy) < std::abs(dx))
                dy = 0;
            else
                dx = 0;
        }
        // The rectangle is rebuilt from the starting one on every move, so offsets never add up.
        // Left and top stay fixed, and right and bottom stay at least 4 pixels past them.
        ResizeRect = ResizeStartRect;
        ResizeRect.Right = std::max(ResizeStartRect.Right + dx, ResizeStartRect.Left + 4);
        ResizeRect.Bottom = std::max(ResizeStartRect.Bottom + dy, ResizeStartRect.Top + 4);
        // A resize only starts with exactly one selection rectangle, so the front one is the
        // rectangle being dragged.
        if (!ME.SelRects.empty()) ME.SelRects.front() = ResizeRect;
        // Moving at all counts as a change. A change unchecks "Auto Size" in the size controls.
        const bool changed =
            ResizeRect.Right != ResizeStartRect.Right || ResizeRect.Bottom != ResizeStartRect.Bottom;
        ShowSizeInControls(SizeFromMarks(ResizeRect.Right - ResizeRect.Left, ME.ButtonSeparateWidth),
                           SizeFromMarks(ResizeRect.Bottom - ResizeRect.Top, ME.ButtonSeparateHeight),
                           changed);
        // Only the view is repainted; the buttons themselves change on release.
        MenuImgView->viewport()->update();
        return;
    }
    ME.SetMousePos(P.x(), P.y());
    // The diagonal resize cursor is set over the handle; it is not reset to the default here.
    if (ME.IsOnResizeHandle(P.x(), P.y())) MenuImgView->SetCursor(vcSizeNWSE);
}

void TButtonMenuMain::CanvasMouseDown(QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers) {
    if (Button == Qt::LeftButton) {
        ME.SetMousePos(P.x(), P.y());
        // Both rectangles start equal, so a press and release without movement finds nothing
        // changed and applies nothing.
        if (ME.IsOnResizeHandle(P.x(), P.y()) && ME.SelRects.size() == 1) {
            ResizingButton = true;
            ResizeStartPoint = P;
            ResizeStartRect = ResizeRect = ME.SelRects.front();
            return;
        }
        // When the click leaves something selected, the caption field is asked for focus. The
        // focusing runs in the deferred work, after the property pages have been refreshed.
        ME.ClickMouse(P.x(), P.y(), true, ShiftOf(Modifiers));
        if (!ME.SelectedBtns.empty() || !ME.SelectedItems.empty()) {
            MustFocusCaption = true;
            ScheduleDeferredWork();
        }
    } else if (Button == Qt::RightButton) {
        // The context menu itself is shown on release, over a button or submenu item.
        ME.RightClickMouse(P.x(), P.y(), true, ShiftOf(Modifiers));
        RefreshCommandStates();
    }
}

void TButtonMenuMain::CanvasMouseUp(QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers) {
    if (Button == Qt::RightButton) {
        // The item context menu over a button or an item of an open submenu.
        if (ME.GetButtonAt(P.x(), P.y()) >= 0 || ME.GetSubmenuItemAt(P.x(), P.y()))
            ShowItemContextMenu(MenuImgView->viewport()->mapToGlobal(
                P - QPoint(MenuImgView->GetScrollOffset().X, MenuImgView->GetScrollOffset().Y)));
        return;
    }
    if (Button != Qt::LeftButton) return;
    // Releasing ends a guideline drag without passing a click to the engine.
    if (ME.MovingVerticalGuideline || ME.MovingHorizontalGuideline) {
        ME.MovingVerticalGuideline = ME.MovingHorizontalGuideline = false;
        return;
    }
    // Outside a resize the engine gets the release as a click with down set to false.
    if (!ResizingButton) {
        ME.SetMousePos(P.x(), P.y());
        ME.ClickMouse(P.x(), P.y(), false, ShiftOf(Modifiers));
        return;
    }
    ResizingButton = false;
    MenuImgView->SetCursor(vcDefault);
    const bool changed =
        ResizeRect.Right != ResizeStartRect.Right || ResizeRect.Bottom != ResizeStartRect.Bottom;
    // The button size comes from the final marks. For example, marks 40 wide with
    // ButtonSeparateWidth 6 give 40 - 12 + 2 = 30.
    const int w = SizeFromMarks(ResizeRect.Right - ResizeRect.Left, ME.ButtonSeparateWidth);
    const int h = SizeFromMarks(ResizeRect.Bottom - ResizeRect.Top, ME.ButtonSeparateHeight);
    ShowSizeInControls(w, h, changed);
    // An unchanged rectangle records no undo step.
    if (changed) ApplySizeToSelectedButtons(w, h);
}

void TButtonMenuMain::CanvasEscape() {
    // Escape first closes the backstage if it is showing. Otherwise it only cancels a resize under
    // way.
    if (RibbonApplicationMenuIsShowing) {
        ShowBackstage(false);
        return;
    }
    if (!ResizingButton) return;
    ResizingButton = false;
    MenuImgView->SetCursor(vcDefault);
    // The marks go back to their start, and reloading the button pages puts the stored size back
    // into the size controls.
    if (!ME.SelRects.empty()) ME.SelRects.front() = ResizeStartRect;
    ReloadButtonPages();
    MenuImgView->viewport()->update();
}

void TButtonMenuMain::ShowSizeInControls(int Width, int Height, bool UncheckAutoSize) {
    const TButtonSizeControls& c = SizeControls(ME.UseCSS);
    // The guard lives until the function returns, so the values set below are not taken as edits.
    const TControlsUpdate filling = FDocument->FillingControls();
    c.edWidth->setValue(std::max(4, Width));
    c.edHeight->setValue(std::max(4, Height));
    if (UncheckAutoSize) {
        // Tristate is dropped first so the box cannot stay partly checked.
        c.cbAutoSize->setTristate(false);
        c.cbAutoSize->setChecked(false);
    }
}

void TButtonMenuMain::ApplySizeToSelectedButtons(int Width, int Height) {
    if (ME.SelectedBtns.empty()) return;
    // One undo snapshot covers all selected buttons. Each of them gets a fixed size with the same
    // width and height.
    ME.CreateUndoSnapshot();
    for (int32_t i : ME.SelectedBtns)
        ME.SetButtonDimensions(i, true, std::max(4, Width), std::max(4, Height));
    ME.Modified = true;
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
}

// "Auto Size", width and height typed or toggled on a size page.
void TButtonMenuMain::OnSizeControlsEdited(bool UseCSS, const QObject* TypedInto) {
    // Nothing happens while the pages are being filled or when no button is selected.
    if (FDocument->IsUpdatingControls() || ME.SelectedBtns.empty()) return;
    const TButtonSizeControls& c = SizeControls(UseCSS);
    RunCommand([this, &c, TypedInto] {
        // Passing TypedInto makes a stretch of typing into one spin box a single undo step.
        FDocument->TakeSnapshot(TypedInto);
        for (int32_t i : ME.SelectedBtns) {
            if (!ME.IsButtonIndexValid(i)) continue;
            // A partly checked box, meaning the selection had mixed settings, keeps each button's
            // own FixedSize. Otherwise an unchecked "Auto Size" means a fixed size.
            const bool fixed = c.cbAutoSize->checkState() == Qt::PartiallyChecked
                                   ? ME.Buttons[size_t(i)].FixedSize
                                   : !c.cbAutoSize->isChecked();
            ME.SetButtonDimensions(i, fixed, c.edWidth->value(), c.edHeight->value());
        }
        ME.Modified = true;
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    });
}

void TButtonMenuMain::PaintSelectionMarks(QPainter& Painter) {
    if (ME.SelRects.empty()) return;
    // Marching ants: a white line under a dashed dark one that moves with the selection timer.
    QPen under(Qt::white, 1);
    QPen ants(QColor(20, 20, 20), 1, Qt::CustomDashLine);
    ants.setDashPattern({4, 4});
    // FMarchingOffset shifts the dashes; the white line under them shows through the gaps.
    ants.setDashOffset(FMarchingOffset);
    for (const TRect& r : ME.SelRects) {
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height. With Left 10 and Right 50 the width is 39, and the outline covers x 10 to 49.
        const QRect box(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1);
        Painter.setPen(under);
        Painter.drawRect(box);
        Painter.setPen(ants);
        Painter.drawRect(box);
    }
    // The handle is drawn only for a single resizable rectangle. It is a 6x6 dark square with a
    // 4x4 white inside, straddling the bottom-right corner.
    if (ME.IsResizableSelRect && ME.SelRects.size() == 1) {
        // The resize handle at the bottom-right corner.
        const TRect& r = ME.SelRects.front();
        Painter.fillRect(QRect(r.Right - 4, r.Bottom - 4, 6, 6), QColor(20, 20, 20));
        Painter.fillRect(QRect(r.Right - 3, r.Bottom - 3, 4, 4), Qt::white);
    }
}

void TButtonMenuMain::ConnectButtonGallery() {
    TCanvasView* view = ButtonGallery();
    // The gallery engine BS gets left and right presses alike, always without modifiers.
    auto press = [this](QPoint p, bool down) {
        RunCommand([this, p, down] {
            BS.SetMousePos(p.x(), p.y());
            BS.ClickMouse(p.x(), p.y(), down, TShiftState{});
        });
    };
    connect(view, &TCanvasView::MousePressed, this,
            [press](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers) {
                if (b == Qt::LeftButton || b == Qt::RightButton) press(p, true);
            });
    connect(view, &TCanvasView::MouseReleased, this,
            [this, press, view](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers) {
                if (b != Qt::LeftButton && b != Qt::RightButton) return;
                press(p, false);
                // Only a right release with a design selected opens the menu.
                if (b != Qt::RightButton || BS.SelectedBtns.empty()) return;
                QMenu menu(this);
                menu.addAction(tr("Apply Template"), this,
                               [this] { RunCommand([this] { ApplyButtonDesignFromGallery(); }); });
                // A button even while submenu items are selected.
                QAction* add = menu.addAction(tr("Add New Button"), this,
                                              [this] { RunCommand([this] { AddButton(); }); });
                // Adding a button is offered only when exactly one design is selected.
                add->setEnabled(BS.SelectedBtns.size() == 1);
                const TPoint scroll = view->GetScrollOffset();
                // exec blocks until the menu closes, so the local menu outlives its use.
                menu.exec(view->viewport()->mapToGlobal(p - QPoint(scroll.X, scroll.Y)));
            });
    connect(view, &TCanvasView::MouseMoved, this, [this](QPoint p, Qt::KeyboardModifiers) {
        RunCommand([this, p] { BS.SetMousePos(p.x(), p.y()); }, false);
    });
    connect(view, &TCanvasView::MouseLeft, this,
            [this] { RunCommand([this] { BS.SetMousePos(-1, -1); }, false); });
    connect(view, &TCanvasView::MouseDoubleClicked, this, [this](QPoint, Qt::MouseButton b) {
        if (b == Qt::LeftButton) RunCommand([this] { ApplyButtonDesignFromGallery(); });
    });
    connect(view, &TCanvasView::ViewResized, this, [this] {
        // An empty gallery is not laid out again.
        if (BS.ButtonCount() > 0) RunCommand([this] { BS.Resized(); });
    });
    connect(FGalleries->Categories(gtButtonTemplates), &QListWidget::currentTextChanged, this,
            [this](const QString& name) {
                // An empty name, as when the list is cleared, loads nothing. Otherwise the file is
                // <support folder>/designs/buttons/<name>.cbn.
                if (name.isEmpty()) return;
                RunCommand([this, name] {
                    LoadButtonDesignSet(BS, FData.SupportFolder() / "designs" / "buttons" /
                                                (name.toStdString() + ".cbn"));
                });
            });
}

void TButtonMenuMain::ApplyButtonDesignFromGallery() {
    // Nothing is applied without a selected design, or when BS reports no change of selection.
    if (BS.SelectedBtns.empty() || !BS.HasSelectionChanged()) return;
    bool switchToBitmap = false;
    if (MustAskButtonDesignSwitch(ME)) {
        const QString question = tr("You have chosen an image-based top menu button.") + "\n\n" +
                                 tr("Would you like to switch from CSS-based menu to image-based menu?") +
                                 "\n\n" + tr("If you do not know the difference, just click OK.");
        // On Cancel the function returns before the snapshot, so the project stays untouched and
        // no undo step is added.
        if (!FPrompts->AskOkCancel(question)) return;
        switchToBitmap = true;
    }
    // The snapshot comes before the design is applied, so the whole application is one undo step.
    ME.CreateUndoSnapshot();
    ApplyButtonDesign(ME, BS, BS.SelectedBtns.front(), switchToBitmap);
    ME.Modified = true;
    ReloadAllPanels();
    // The gallery is chosen again because the design may have switched the menu between CSS and
    // images.
    ChooseGalleryByMode();
}

} // namespace vrln::app
