// The number fields under the keyboard: letters and numbers beyond the range are refused with a
// message beside the field, and a typed size counts when the field is left, not only on Enter.
#include "app/AppTestSupport.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/FontRow.h"
#include "app/panels/SubmenuStylePanel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

namespace vrln::app::test {
namespace {

class NumberFields : public TPanelTest {
  protected:
    void SetUp() override {
        Open("horizontal-styled.vrlp");
        F.Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.Window.get()));
        SelectButtons({0});
    }
    QLineEdit* SizeEdit() { return F.Window->ButtonPanel()->cbxFontSize->lineEdit(); }
    void Retype(QLineEdit* Edit, const QString& Text) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Backspace);
        QToolTip::hideText();
        QTest::keyClicks(Edit, Text);
    }
};

TEST_F(NumberFields, TheFontSizeRefusesLettersAndSaysWhichNumbersItTakes) {
    const int size = int(F.ME().Buttons[0].ButtonFont.Size);
    const size_t snapshots = Snapshots();
    Retype(SizeEdit(), "abc");
    EXPECT_EQ(SizeEdit()->text(), "");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QString("%1 to %2").arg(MinFontSize).arg(MaxFontSize)))
        << QToolTip::text().toStdString();
    QTest::keyClick(SizeEdit(), Qt::Key_Return);
    EXPECT_EQ(int(F.ME().Buttons[0].ButtonFont.Size), size);
    EXPECT_EQ(Snapshots(), snapshots);
}

TEST_F(NumberFields, ASizeBeyondTheRangeIsRefusedAtTheKeyThatPassesIt) {
    Retype(SizeEdit(), "500");
    EXPECT_EQ(SizeEdit()->text(), "50");
    EXPECT_TRUE(QToolTip::isVisible());
    QTest::keyClick(SizeEdit(), Qt::Key_Return);
    EXPECT_EQ(int(F.ME().Buttons[0].ButtonFont.Size), 50);
    EXPECT_EQ(int(F.ME().Buttons[0].ButtonHotFont.Size), 50);
}

// A size typed and left with Tab is applied (it used to wait for Enter and later went back), in
// one undo step even though Enter and leaving both confirm it.
TEST_F(NumberFields, ATypedSizeCountsWhenTheFieldIsLeft) {
    const size_t snapshots = Snapshots();
    Retype(SizeEdit(), "17");
    QTest::keyClick(SizeEdit(), Qt::Key_Return);
    QTest::keyClick(SizeEdit(), Qt::Key_Tab);
    EXPECT_EQ(int(F.ME().Buttons[0].ButtonFont.Size), 17);
    EXPECT_EQ(Snapshots(), snapshots + 1);

    QLineEdit* item = F.Window->SubmenuStylePanel()->cbxFontSize->lineEdit();
    Retype(item, "19");
    item->clearFocus();
    EXPECT_EQ(int(F.ME().ItemFont.Size), 19);
}

} // namespace
} // namespace vrln::app::test
