// A small reader of CSS declaration blocks, for the program's own output and simple hand-written CSS of
// the same shape: selectors with blocks of "name: value;" declarations. No comments, escapes or quoting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vrln {

// The shadows of one box-shadow rule that are read; any further ones are ignored.
constexpr size_t MaxShadowsPerRule = 64;

using TCSSValues = std::vector<std::string>;
using TCSSValueArray = std::vector<TCSSValues>;

struct TCSSRule {
    std::string CSSProperty;   // the property name as written
    std::string Value;         // trimmed text after the colon
    TCSSValues Values;         // Value split at spaces and normalised
    TCSSValueArray ValueArray; // border-radius (2 x 4) and box-shadow (n x 6)
};
using TCSSRules = std::vector<TCSSRule>;

struct TCSSSelector {
    std::string Selector;
    TCSSRules Rules;
};
using TCSSSelectors = std::vector<TCSSSelector>;

void ParseCSS(std::string_view Text, TCSSSelectors& Selectors);
int32_t FindRule(const TCSSSelector& Selector, std::string_view Name);
TCSSRule GetRule(const TCSSSelector& Selector, std::string_view Name);
bool HasRule(const TCSSSelector& Selector, std::string_view Name);
std::string TextBetween(std::string_view Start, std::string_view Stop, std::string_view Text);
TCSSValues SplitValues(std::string_view Text, char Separator);
TCSSValues RepeatValues(const TCSSValues& Values, size_t N);
// The families of a comma-separated family list in order, trimmed, quotes removed, empty ones left out.
std::vector<std::string> FontFamilies(std::string_view List);
// The first installed font of a comma-separated family list, quotes removed; "Arial" when none is.
std::string ResolveFontFamily(std::string_view List);

} // namespace vrln
