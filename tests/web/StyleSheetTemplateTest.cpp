// The template language of the style sheet: placeholders, conditional lines, line-break handling.
#include "web/StyleSheetTemplate.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

// Only the lowercase "{@id}" is replaced. ApplyCondition with false removes only the line with the
// exact lowercase marker, together with the CRLF before it, leaving "x {$if-Animate}".
TEST(StyleSheetTemplate, PlaceholdersAreCaseSensitive) {
    std::string t = "{@id} {@ID} {@Id}";
    ApplyPlaceholder(t, "id", "P");
    EXPECT_EQ(t, "P {@ID} {@Id}");
    std::string m = "x {$if-Animate}\r\ny {$if-animate}";
    ApplyCondition(m, "animate", false);
    EXPECT_EQ(m, "x {$if-Animate}");
}

// Names match up to the closing brace, so "{@ITFHEIGHT2}" and the "-right" marker line are left
// alone. Only the last line, with its preceding CRLF, is dropped.
TEST(StyleSheetTemplate, LongerNamesAreNotMistakenForShorterOnes) {
    std::string t = "{@ITFHEIGHT}/{@ITFHEIGHT2}\r\n{$if-flat-join-button-right}r\r\n{$if-flat-join-button}f";
    ApplyPlaceholder(t, "ITFHEIGHT", "12");
    ApplyCondition(t, "flat-join-button", false);
    EXPECT_EQ(t, "12/{@ITFHEIGHT2}\r\n{$if-flat-join-button-right}r");
}

struct TRemoveCase {
    const char* Name;
    std::string Text;
    std::string Expected;
};

// A marked line goes with the CRLF before it. Only a marked first line, having none, leaves its
// following CRLF in place. Markers on several lines, or twice on one line, each remove their line.
TEST(StyleSheetTemplate, RemovesMarkedLinesWithTheLineBreakBeforeThem) {
    const std::string M = "{$if-m}";
    const TRemoveCase cases[] = {
        {"middle line", "a\r\nb" + M + "\r\nc", "a\r\nc"},
        {"first line keeps the following break", M + "a\r\nb\r\nc", "\r\nb\r\nc"},
        {"last line without a break", "a\r\nb\r\nc" + M, "a\r\nb"},
        {"last line with a break", "a\r\nb" + M + "\r\n", "a\r\n"},
        {"the only line", "x" + M + "y", ""},
        {"two markers on one line", "a\r\n" + M + "b" + M + "\r\nc", "a\r\nc"},
        {"consecutive lines", "a\r\n1" + M + "\r\n2" + M + "\r\nc", "a\r\nc"},
        {"first and last", M + "\r\nmid\r\n" + M, "\r\nmid"},
        {"empty lines around", "\r\n" + M + "\r\n", "\r\n"},
        {"not present", "a\r\nb", "a\r\nb"},
    };
    for (const TRemoveCase& c : cases) {
        std::string t = c.Text;
        RemoveLinesWith(t, M);
        EXPECT_EQ(t, c.Expected) << c.Name;
    }
}

// A holding condition deletes only the marker text and keeps its line. A failing one then removes
// line b together with its preceding break.
TEST(StyleSheetTemplate, HoldingConditionRemovesOnlyTheMarker) {
    std::string t = "a {$if-x}\r\nb{$if-x}{$if-y}\r\nc";
    ApplyCondition(t, "x", true);
    EXPECT_EQ(t, "a \r\nb{$if-y}\r\nc");
    ApplyCondition(t, "y", false);
    EXPECT_EQ(t, "a \r\nc");
}

// When the condition holds, the placeholder is replaced in place and the leading indentation
// stays. When it fails, the whole line goes with the CRLF before it.
TEST(StyleSheetTemplate, ConditionalPlaceholderIsReplacedOrRemovesItsLine) {
    const std::string t = "a\r\n  {@hover-transition-items}\r\nb";
    std::string holds = t, fails = t;
    ApplyConditionalPlaceholder(holds, "hover-transition-items", true, "transition: all 0.5s;");
    ApplyConditionalPlaceholder(fails, "hover-transition-items", false, "transition: all 0.5s;");
    EXPECT_EQ(holds, "a\r\n  transition: all 0.5s;\r\nb");
    EXPECT_EQ(fails, "a\r\nb");
}

TEST(StyleSheetTemplate, UnixLineBreaksBecomeLinesTheMarkersCanRemove) {
    // Without the normalisation a marker in a file saved with LF line breaks would find no CR and
    // remove everything from the start to the end of the text.
    std::string t = NormalizeLineBreaks("a\nb {$if-m}\nc\r\nd\n");
    // Bare LFs gain a CR, while the existing CRLF is not doubled.
    EXPECT_EQ(t, "a\r\nb {$if-m}\r\nc\r\nd\r\n");
    RemoveLinesWith(t, "{$if-m}");
    EXPECT_EQ(t, "a\r\nc\r\nd\r\n");
}

} // namespace
} // namespace vrln
