// The CSS reader: blocks and declarations, shorthand normalisation, value splitting, rule lookup,
// font family resolution and malformed input.
#include "render/CssReader.h"

#include "render/CSSBlockStyle.h"
#include "render/FontEngine.h"

#include <gtest/gtest.h>

#include <random>

namespace vrln {
namespace {

using V = TCSSValues;

// The counts are EXPECTs, not ASSERTs, so at() is what stops a missing selector or rule: it throws
// instead of reading out of range.
const TCSSRule& OnlyRule(const TCSSSelectors& s) {
    EXPECT_EQ(s.size(), 1u);
    EXPECT_EQ(s.at(0).Rules.size(), 1u);
    return s.at(0).Rules.at(0);
}

// Spaces and CR/LF around selectors, names and values are trimmed. The empty declaration in ";;"
// adds no rule, the stray '}' at the end is ignored, and a one-value padding is spread to four
// sides.
TEST(CssReader, ReadsSelectorsAndDeclarationsInOrder) {
    TCSSSelectors s;
    ParseCSS(" .menu  {\r\n  Color : #FF0000 ;\r\n  font-size:12pt;;}\n\n#b a:hover{padding: 1px}}  ", s);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Selector, ".menu");
    ASSERT_EQ(s[0].Rules.size(), 2u);
    EXPECT_EQ(s[0].Rules[0].CSSProperty, "Color"); // the name as written
    EXPECT_EQ(s[0].Rules[0].Value, "#FF0000");
    EXPECT_EQ(s[0].Rules[0].Values, V{"#FF0000"});
    EXPECT_EQ(s[0].Rules[1].CSSProperty, "font-size");
    EXPECT_EQ(s[0].Rules[1].Value, "12pt");
    EXPECT_EQ(s[1].Selector, "#b a:hover");
    ASSERT_EQ(s[1].Rules.size(), 1u);
    EXPECT_EQ(s[1].Rules[0].Values, (V{"1px", "1px", "1px", "1px"}));
}

// ParseCSS clears its output first, so a second call does not append.
TEST(CssReader, ParseReplacesEarlierSelectors) {
    TCSSSelectors s;
    ParseCSS("a { b: c }", s);
    ParseCSS("d { e: f }", s);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Selector, "d");
}

// Values are filled by cycling from the start, so three values give 1, 2, 3, 1. Border-radius
// splits at '/' into horizontal and vertical lists, and with no '/' the vertical list copies the
// horizontal one. Each comma-separated shadow is filled to six slots, so without "inset" the sixth
// slot repeats the first value. Only lower-case names are normalised.
TEST(CssReader, NormalisesShorthandRules) {
    struct Case {
        const char* declaration;
        V values;
        TCSSValueArray valueArray;
    } cases[] = {
        {"border-width: 2px", {"2px", "2px", "2px", "2px"}, {}},
        {"padding: 5px 10px", {"5px", "10px", "5px", "10px"}, {}},
        {"padding: 1px 2px 3px", {"1px", "2px", "3px", "1px"}, {}},
        {"padding: 1px  2px   3px 4px 5px", {"1px", "2px", "3px", "4px"}, {}},
        {"border-color: #000000 transparent", {"#000000", "transparent", "#000000", "transparent"}, {}},
        {"border-width:", {"", "", "", ""}, {}},
        {"margin: 1px 2px", {"1px", "2px"}, {}}, // not a shorthand this reader knows
        {"border-radius: 10px 5px / 3px", {}, {{"10px", "5px", "10px", "5px"}, {"3px", "3px", "3px", "3px"}}},
        {"border-radius: 8px", {}, {{"8px", "8px", "8px", "8px"}, {"8px", "8px", "8px", "8px"}}},
        {"border-radius:", {}, {{"", "", "", ""}, {"", "", "", ""}}},
        {"border-radius: / 2px", {}, {{"", "", "", ""}, {"2px", "2px", "2px", "2px"}}},
        {"box-shadow: 2px 2px 4px 0 #000000", {}, {{"2px", "2px", "4px", "0", "#000000", "2px"}}},
        {"box-shadow: 0 0 7px -1px #FFFFFF inset, 0 0 3px 0 #FFFFFF",
         {},
         {{"0", "0", "7px", "-1px", "#FFFFFF", "inset"}, {"0", "0", "3px", "0", "#FFFFFF", "0"}}},
        {"box-shadow: none", {}, {{"none", "none", "none", "none", "none", "none"}}},
        {"box-shadow:", {}, {{"", "", "", "", "", ""}}},
        {"BORDER-WIDTH: 1px 2px", {"1px", "2px"}, {}}, // names compare exactly when normalising
    };
    // Each declaration is wrapped in a selector x, so OnlyRule can check that exactly one rule was
    // read.
    for (const Case& c : cases) {
        TCSSSelectors s;
        ParseCSS(std::string("x { ") + c.declaration + " }", s);
        const TCSSRule& r = OnlyRule(s);
        EXPECT_EQ(r.Values, c.values) << c.declaration;
        EXPECT_EQ(r.ValueArray, c.valueArray) << c.declaration;
    }
}

TEST(CssReader, ValuesEndAtSemicolonOrBrace) {
    // No quoting and no comments: a ";" ends a value wherever it stands, and the rest up to the next colon
    // is read as the following name.
    TCSSSelectors s;
    ParseCSS("a { b: url(x;y); c: /* d */ e } f { g: h}i { j: k }", s);
    ASSERT_EQ(s.size(), 3u);
    ASSERT_EQ(s[0].Rules.size(), 2u);
    EXPECT_EQ(s[0].Rules[0].Value, "url(x");
    EXPECT_EQ(s[0].Rules[1].CSSProperty, "y); c");
    // A comment stays inside the value as written.
    EXPECT_EQ(s[0].Rules[1].Value, "/* d */ e");
    EXPECT_EQ(s[1].Rules.at(0).Value, "h");
    // A selector that follows a '}' with no space still starts a new block.
    EXPECT_EQ(s[2].Selector, "i");
    EXPECT_EQ(s[2].Rules.at(0).Value, "k");
}

// Each case gives the number of selectors read and the number of rules in the last one. Reading
// stops at the first malformed point, and everything read before it is kept.
TEST(CssReader, UnfinishedInputKeepsWhatWasRead) {
    struct Case {
        const char* text;
        size_t selectors;
        size_t rulesInLast;
    } cases[] = {
        {"a { color: #FF0000; padding: 2px", 1, 2},              // no closing brace
        {"a { color: #FF0000; padding", 1, 1},                   // a name without a colon ends reading
        {"a { color: #FF0000 } b { padding } c { x: y }", 2, 1}, // a name runs to the next colon
        {"a { color: #FF0000 } b", 2, 0},                        // a selector without a block
        {"a { : x; color: y }", 2, 0}, // an empty name ends the block; the rest reads as a selector
        {"{ color: #FF0000 }", 0, 0},  // no selector: nothing is read
        {"", 0, 0},
        {"   \r\n ", 0, 0},
    };
    for (const Case& c : cases) {
        TCSSSelectors s;
        ParseCSS(c.text, s);
        ASSERT_EQ(s.size(), c.selectors) << c.text;
        if (!s.empty()) {
            EXPECT_EQ(s.back().Rules.size(), c.rulesInLast) << c.text;
        }
    }
}

// A run of separators counts as one. A leading or trailing separator still yields an empty item,
// so "   " gives two empty items and "" gives one.
TEST(CssReader, SplitValues) {
    struct Case {
        const char* text;
        char sep;
        V expected;
    } cases[] = {
        {"a b", ' ', {"a", "b"}},  {"a    b", ' ', {"a", "b"}},
        {" a", ' ', {"", "a"}},    {"a ", ' ', {"a", ""}},
        {"", ' ', {""}},           {"   ", ' ', {"", ""}},
        {"a,,b", ',', {"a", "b"}}, {"1px/2px", '/', {"1px", "2px"}},
        {"a b", ',', {"a b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitValues(c.text, c.sep), c.expected) << '"' << c.text << '"';
}

// The values are cycled up to the requested count, and longer lists are cut. An empty list gives
// that many empty strings, and a count of 0 gives nothing.
TEST(CssReader, RepeatValues) {
    EXPECT_EQ(RepeatValues({"1px", "2px", "3px"}, 4), (V{"1px", "2px", "3px", "1px"}));
    EXPECT_EQ(RepeatValues({"a", "b", "c", "d", "e"}, 2), (V{"a", "b"}));
    EXPECT_EQ(RepeatValues({"a"}, 3), (V{"a", "a", "a"}));
    EXPECT_EQ(RepeatValues({}, 4), (V{"", "", "", ""}));
    EXPECT_EQ(RepeatValues({"a"}, 0), V{});
}

// The result is the text between the first start and the first stop found after it.
TEST(CssReader, TextBetween) {
    struct Case {
        const char* start;
        const char* stop;
        const char* text;
        const char* expected;
    } cases[] = {
        {"linear-gradient(", ")", "linear-gradient(top, #FF0000 0%)", "top, #FF0000 0%"},
        {"(", ")", "a(b)c(d)", "b"},
        {"(", ")", "a)b(c)", "c"},         // the stop is looked for after the start
        {"(", "", "a(bc", "bc"},           // an empty stop runs to the end
        {"(", ")", "a(bc", ""},            // a missing stop gives nothing
        {"[", "]", "a(b)", ""},            // a missing start gives nothing
        {"", ")", "a(b)", ""},             // an empty start does not occur
        {"Linear(", ")", "linear(x)", ""}, // case matters
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBetween(c.start, c.stop, c.text), c.expected) << c.text;
}

// FindRule returns the index of the first rule whose name matches in any case, or -1 if none does,
// so the duplicate "color" resolves to #111111. GetRule returns an empty rule when nothing
// matches.
TEST(CssReader, FindsRulesIgnoringCase) {
    TCSSSelectors s;
    ParseCSS("a { Color: #111111; color: #222222; Padding: 3px }", s);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(FindRule(s[0], "COLOR"), 0);
    EXPECT_EQ(FindRule(s[0], "padding"), 2);
    EXPECT_EQ(FindRule(s[0], "margin"), -1);
    EXPECT_TRUE(HasRule(s[0], "color"));
    EXPECT_FALSE(HasRule(s[0], "margin"));
    EXPECT_EQ(GetRule(s[0], "color").Value, "#111111");
    const TCSSRule missing = GetRule(s[0], "margin");
    EXPECT_TRUE(missing.CSSProperty.empty() && missing.Value.empty() && missing.Values.empty());
}

// Families are tried in list order with quotes and spaces stripped, and "Arial" is used when none
// is found or the list is empty. The skip comes after the checks that hold on any machine, so
// those always run.
TEST(CssReader, ResolveFontFamilyTakesTheFirstInstalledFamily) {
    // Expectations follow what this machine has installed.
    const std::string verdanaOrArial = IsFontInstalled("Verdana") ? "Verdana" : "Arial";
    EXPECT_FALSE(IsFontInstalled("Voralune No Such Family"));
    EXPECT_EQ(ResolveFontFamily("'Voralune No Such Family', Verdana"), verdanaOrArial);
    EXPECT_EQ(ResolveFontFamily("'Segoe Print', Verdana"),
              IsFontInstalled("Segoe Print") ? "Segoe Print" : verdanaOrArial);
    EXPECT_EQ(ResolveFontFamily(""), "Arial");
    EXPECT_EQ(ResolveFontFamily(",,"), "Arial");
    if (!IsFontInstalled("Liberation Sans")) GTEST_SKIP() << "Liberation Sans is not installed";
    EXPECT_EQ(ResolveFontFamily("Voralune No Such Family, \"Liberation Sans\", sans-serif"),
              "Liberation Sans");
    EXPECT_EQ(ResolveFontFamily("  ' Liberation Sans'  "), "Liberation Sans");
}

// Malformed and hostile text must parse and import without crashing or reading past the text.
TEST(CssReader, SurvivesMalformedInput) {
    std::vector<std::string> inputs = {
        "no braces at all",
        "a { no colon here",
        "a { color: #FF0000",
        "a { border-width: 99999999999999999999px; padding: -99999999999px 2147483648px; }",
        "a { border-radius: ////// ; box-shadow: ,,,,,, ; background: linear-gradient(,,,,) }",
        "a { background: linear-gradient(top) ; background: linear-gradient( }",
        "a { box-shadow: ; background-color: ; border-color: ; font-size: ; }",
        ";;;;;;;;;",
        "{{{{{{{{",
        "}}}}}}}}",
        "::::::::",
        "a{:}",
        "a{b:}",
        "a{b:c",
        std::string("a { b\0c: d\0e }", 15),
        std::string(100000, '{'),
        std::string(100000, ':'),
        std::string(100000, ' '),
        "a{" + std::string(100000, '/') + "}",
    };
    // 100 KB of garbage drawn mostly from the characters the reader cares about.
    std::mt19937 rng(12345);
    // The alphabet is weighted toward the characters the reader treats specially: braces,
    // separators, digits and units.
    const std::string alphabet = "{}:;,/ \r\n\t#%()-abcpx0123456789";
    std::string garbage;
    for (int i = 0; i < 100000; ++i)
        garbage.push_back(alphabet[rng() % alphabet.size()]);
    inputs.push_back(garbage);
    std::string bytes;
    // Fully random bytes, including NUL, exercise input beyond the alphabet above.
    for (int i = 0; i < 100000; ++i)
        bytes.push_back(char(rng() & 0xFF));
    inputs.push_back(bytes);
    // Every known property with garbage values.
    for (const char* name :
         {"border-width", "border-color", "border-radius", "background-color", "background", "padding",
          "box-shadow", "color", "font-size", "font-family", "font-weight"})
        inputs.push_back(std::string("a { ") + name + ": " + garbage.substr(0, 2000) + " }");

    // Whatever the input, each normalised rule must keep its fixed shape. Each selector is then
    // imported twice, once with a font and once with a null font and a different last argument,
    // and exported once.
    for (const std::string& text : inputs) {
        TCSSSelectors s;
        ParseCSS(text, s);
        for (const TCSSSelector& sel : s) {
            for (const TCSSRule& r : sel.Rules) {
                // Names are compared exactly, because only lower-case names are normalised.
                if (r.CSSProperty == "border-width" || r.CSSProperty == "padding" ||
                    r.CSSProperty == "border-color") {
                    EXPECT_EQ(r.Values.size(), 4u);
                }
                if (r.CSSProperty == "border-radius") {
                    // ASSERT guards the indexing on the next two lines.
                    ASSERT_EQ(r.ValueArray.size(), 2u);
                    EXPECT_EQ(r.ValueArray[0].size(), 4u);
                    EXPECT_EQ(r.ValueArray[1].size(), 4u);
                }
                if (r.CSSProperty == "box-shadow") {
                    for (const TCSSValues& v : r.ValueArray) {
                        EXPECT_EQ(v.size(), 6u);
                    }
                }
            }
            TCSSBlockStyle box;
            TFont font;
            std::string names;
            box.ImportCSSRules(sel.Rules, &font, names, 1.5);
            box.ImportCSSRules(sel.Rules, nullptr, names, 1.0);
            (void)box.ExportCSSProperties(&font, names);
        }
    }
}

} // namespace
} // namespace vrln

namespace vrln {
namespace {

// 10001 comma-separated shadows must be cut to MaxShadowsPerRule. The first shadow is the one
// kept, as its colour in slot 4 shows.
TEST(CssReader, ShadowListsAreBoundedSoHostileListsCannotMultiplyMemory) {
    std::string css = "b { box-shadow: 1px 1px 1px 1px #000000";
    for (int i = 0; i < 10000; ++i)
        css += ',' + std::string(1, 'a' + i % 26);
    css += " }";
    TCSSSelectors selectors;
    ParseCSS(css, selectors);
    ASSERT_EQ(selectors.size(), 1u);
    ASSERT_EQ(selectors[0].Rules.size(), 1u);
    EXPECT_EQ(selectors[0].Rules[0].ValueArray.size(), MaxShadowsPerRule);
    EXPECT_EQ(selectors[0].Rules[0].ValueArray[0][4], "#000000");
}

} // namespace
} // namespace vrln
