// The canvas under a real mouse: clicks select, the resize gesture with Shift and Escape, and the
// item context menu.
#include "app/AppTestSupport.h"
#include "app/window/CanvasView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>

namespace vrln::app::test {
namespace {

// Drives the canvas with synthetic mouse events sent straight to its viewport, at points given in
// document coordinates and shifted by the scroll offset.
class WindowCanvas : public testing::Test {
  protected:
    TWindowFixture F;
    // Mouse events go to the canvas's viewport widget, and ToView produces points in that widget's
    // coordinates.
    QWidget* Viewport() { return F.Window->Canvas()->viewport(); }
    // Subtracts the current scroll offset, so with an offset of (0, 40) the document point (100,
    // 60) becomes (100, 20) in the viewport.
    QPoint ToView(int X, int Y) {
        const TPoint s = F.Window->Canvas()->GetScrollOffset();
        return QPoint(X - s.X, Y - s.Y);
    }
    // Button is the button that changed and Buttons the set held after the event: a press sends
    // LeftButton/LeftButton, a move NoButton/LeftButton, a release LeftButton/NoButton. sendEvent
    // delivers at once, so the canvas has handled the event when Send returns.
    void Send(QEvent::Type Type, QPoint P, Qt::MouseButton Button, Qt::MouseButtons Buttons,
              Qt::KeyboardModifiers M) {
        QMouseEvent e(Type, QPointF(P), QPointF(Viewport()->mapToGlobal(P)), Button, Buttons, M);
        QCoreApplication::sendEvent(Viewport(), &e);
    }
    void SetUp() override {
        ASSERT_TRUE(F.Window->OpenProjectFile(Sample("horizontal-styled.vrlp")));
        F.Window->ShowBackstage(false);
        // Lets queued events run before any test computes click points from the buttons'
        // rectangles.
        QCoreApplication::processEvents();
    }
    // Clicks the middle of button i.
    void ClickButton(int i) {
        // The midpoint of X..X2 and Y..Y2: a button from X 10 to X2 90 is clicked at X 50.
        const TMenuEditorButton& b = F.ME().Buttons[size_t(i)];
        const QPoint p = ToView((b.X + b.X2) / 2, (b.Y + b.Y2) / 2);
        // Press and release at the same point with no move between, so no drag can start.
        Send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        Send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    }
};

TEST_F(WindowCanvas, ClickingAButtonSelectsItAndMarksIt) {
    ClickButton(1);
    ASSERT_EQ(F.ME().SelectedBtns, std::vector<int32_t>{1});
    ASSERT_EQ(F.ME().SelRects.size(), 1u);
    EXPECT_TRUE(F.ME().IsResizableSelRect);
    // The properties group is checked only after queued events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(F.Window->Properties()->ShownGroup(), pgTopMenu);
}

TEST_F(WindowCanvas, ResizeGestureWithShiftChangesOnlyTheDominantSide) {
    ClickButton(0);
    ASSERT_EQ(F.ME().SelRects.size(), 1u);
    const TRect marks = F.ME().SelRects.front();
    const int heightBefore = F.ME().Buttons[0].Height;
    // The handle is the bottom-right corner of the selection marks, where a press starts the
    // resize gesture.
    const QPoint handle = ToView(marks.Right, marks.Bottom);
    Send(QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    ASSERT_TRUE(F.Window->ResizingButton);
    // With Shift held, the larger movement wins: 30 across beats 9 down, so only the width follows
    // the mouse.
    Send(QEvent::MouseMove, handle + QPoint(30, 9), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    const TButtonSizeControls& size = F.Window->SizeControls(true);
    EXPECT_FALSE(size.cbAutoSize->isChecked());
    const int spacing = F.ME().ButtonSeparateWidth;
    // Worked example: marks from Left 10 to Right 110 and a spacing of 3 give 110 + 30 - 10 - 6 +
    // 2 = 126.
    EXPECT_EQ(size.edWidth->value(), marks.Right + 30 - marks.Left - 2 * spacing + 2);
    // The release ends the gesture and writes the width shown in the size controls into the
    // button.
    Send(QEvent::MouseButtonRelease, handle + QPoint(30, 9), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_FALSE(F.Window->ResizingButton);
    const TMenuEditorButton& b = F.ME().Buttons[0];
    EXPECT_TRUE(b.FixedSize);
    EXPECT_EQ(b.FixedWidth, size.edWidth->value());
    EXPECT_EQ(b.Width, size.edWidth->value());
    EXPECT_EQ(b.Height, heightBefore); // the smaller movement was ignored
    EXPECT_TRUE(F.ME().CanUndo());
}

TEST_F(WindowCanvas, EscapeCancelsTheResize) {
    ClickButton(0);
    const TRect marks = F.ME().SelRects.front();
    const TMenuEditorButton& b = F.ME().Buttons[0];
    const bool fixed = b.FixedSize;
    const int width = b.Width;
    const QPoint handle = ToView(marks.Right, marks.Bottom);
    Send(QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // No modifier here, so both sides follow the mouse and the right mark moves the full 40.
    Send(QEvent::MouseMove, handle + QPoint(40, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(F.ME().SelRects.front().Right, marks.Right + 40);
    // The key goes to the canvas widget itself, not to its viewport.
    QTest::keyClick(F.Window->Canvas(), Qt::Key_Escape);
    EXPECT_FALSE(F.Window->ResizingButton);
    EXPECT_EQ(F.ME().SelRects.front().Right, marks.Right);
    // A release after Escape must change nothing: the button keeps its fixed-size flag and width.
    Send(QEvent::MouseButtonRelease, handle + QPoint(40, 20), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(b.FixedSize, fixed);
    EXPECT_EQ(b.Width, width);
    // The width control shows the stored FixedWidth again, not the dragged value.
    EXPECT_EQ(F.Window->SizeControls(true).edWidth->value(), b.FixedWidth);
}

TEST_F(WindowCanvas, ResizeNeverGoesBelowFourPixels) {
    ClickButton(0);
    const TRect marks = F.ME().SelRects.front();
    const QPoint handle = ToView(marks.Right, marks.Bottom);
    Send(QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Dragging far past the opposite corner: the marks stop at four pixels, e.g. with Left 10 the
    // right mark rests at 14.
    Send(QEvent::MouseMove, handle - QPoint(1000, 1000), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(F.ME().SelRects.front().Right, marks.Left + 4);
    Send(QEvent::MouseButtonRelease, handle - QPoint(1000, 1000), Qt::LeftButton, Qt::NoButton,
         Qt::NoModifier);
    // Both stored sizes keep at least four pixels after the release.
    EXPECT_GE(F.ME().Buttons[0].FixedWidth, 4);
    EXPECT_GE(F.ME().Buttons[0].FixedHeight, 4);
}

TEST_F(WindowCanvas, RightClickOnAButtonOffersTheItemMenu) {
    const TMenuEditorButton& b = F.ME().Buttons[1];
    const QPoint p = ToView((b.X + b.X2) / 2, (b.Y + b.Y2) / 2);
    // A right-button press and release also selects the button under the mouse.
    Send(QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    Send(QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(F.ME().SelectedBtns, std::vector<int32_t>{1});
    QMenu* menu = F.Window->ItemContextMenu();
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    // Separators are skipped, so only the command texts are compared, in menu order.
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"Add Item", "Add Menu Separator", "Add Submenu", "Duplicate", "Copy",
                                  "Paste", "Delete"}));
    // Closes the popup the right click left open.
    menu->hide();
}

} // namespace
} // namespace vrln::app::test
