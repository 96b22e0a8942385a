// The small CSS reader: selectors with blocks of "name: value;" declarations, the value splitting and
// repetition that normalise shorthand rules, rule lookup and font family resolution.
#include "render/CssReader.h"

#include "base/AsciiText.h"
#include "render/FontEngine.h"

#include <algorithm>
#include <cstdint>

namespace vrln {

namespace {

// Between declarations: spaces and line breaks (tabs too, which hand-written blocks often use).
bool IsDeclarationGap(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

void NormaliseRule(TCSSRule& rule) {
    rule.Values = SplitValues(rule.Value, ' ');
    const std::string& name = rule.CSSProperty;
    if (name == "border-width" || name == "border-color" || name == "padding") {
        rule.Values = RepeatValues(rule.Values, 4);
    } else if (name == "border-radius") {
        // Horizontal radii before the "/", vertical ones after; without "/" both are the same.
        rule.Values.clear();
        const TCSSValues parts = RepeatValues(SplitValues(rule.Value, '/'), 2);
        rule.ValueArray.clear();
        for (const std::string& part : parts)
            rule.ValueArray.push_back(RepeatValues(SplitValues(Trim(part), ' '), 4));
    } else if (name == "box-shadow") {
        rule.Values.clear();
        rule.ValueArray.clear();
        // Each shadow becomes six strings: a hostile list of thousands of empty shadows would take
        // about a hundred times its own size, so only the first MaxShadowsPerRule are read.
        const TCSSValues shadows = SplitValues(rule.Value, ',');
        const size_t n = std::min(shadows.size(), MaxShadowsPerRule);
        for (size_t i = 0; i < n; ++i)
            rule.ValueArray.push_back(RepeatValues(SplitValues(Trim(shadows[i]), ' '), 6));
    }
}

} // namespace

void ParseCSS(std::string_view Text, TCSSSelectors& Selectors) {
    Selectors.clear();
    const size_t n = Text.size();
    size_t pos = 0;
    bool reading = true;
    while (reading && pos < n) {
        // Selector: everything up to the brace.
        size_t brace = Text.find('{', pos);
        if (brace == std::string_view::npos) brace = n;
        std::string selector = Trim(Text.substr(pos, brace - pos));
        if (selector.empty()) break;
        Selectors.push_back(TCSSSelector{std::move(selector), {}});
        TCSSRules& rules = Selectors.back().Rules;
        pos = brace;
        while (pos < n && Text[pos] == '{')
            ++pos;

        // Declarations until a closing brace, an empty name or the end of the text.
        for (;;) {
            while (pos < n && IsDeclarationGap(Text[pos]))
                ++pos;
            if (pos < n && Text[pos] == '}') {
                while (pos < n && Text[pos] == '}')
                    ++pos;
                break;
            }
            const size_t colon = Text.find(':', pos);
            if (colon == std::string_view::npos) {
                // A name without a colon: keep what was read so far and stop.
                reading = false;
                break;
            }
            std::string name = Trim(Text.substr(pos, colon - pos));
            if (name.empty()) break;
            pos = colon;
            while (pos < n && Text[pos] == ':')
                ++pos;
            size_t end = Text.find_first_of(";}", pos);
            if (end == std::string_view::npos) end = n;
            TCSSRule rule;
            rule.CSSProperty = std::move(name);
            rule.Value = Trim(Text.substr(pos, end - pos));
            rules.push_back(std::move(rule));
            pos = end;
            while (pos < n && Text[pos] == ';')
                ++pos;
        }
    }
    for (TCSSSelector& s : Selectors)
        for (TCSSRule& r : s.Rules)
            NormaliseRule(r);
}

int32_t FindRule(const TCSSSelector& Selector, std::string_view Name) {
    const size_t count = std::min<size_t>(Selector.Rules.size(), INT32_MAX);
    for (size_t i = 0; i < count; ++i)
        if (SameTextAscii(Selector.Rules[i].CSSProperty, Name)) return static_cast<int32_t>(i);
    return -1;
}

TCSSRule GetRule(const TCSSSelector& Selector, std::string_view Name) {
    const int32_t i = FindRule(Selector, Name);
    return i < 0 ? TCSSRule{} : Selector.Rules[static_cast<size_t>(i)];
}

bool HasRule(const TCSSSelector& Selector, std::string_view Name) {
    return FindRule(Selector, Name) >= 0;
}

std::string TextBetween(std::string_view Start, std::string_view Stop, std::string_view Text) {
    if (Start.empty()) return {};
    const size_t s = Text.find(Start);
    if (s == std::string_view::npos) return {};
    const std::string_view rest = Text.substr(s + Start.size());
    if (Stop.empty()) return std::string(rest);
    const size_t e = rest.find(Stop);
    if (e == std::string_view::npos) return {};
    return std::string(rest.substr(0, e));
}

TCSSValues SplitValues(std::string_view Text, char Separator) {
    // A run of separators counts as one; a separator at either end leaves an empty element there.
    TCSSValues result;
    std::string current;
    size_t i = 0;
    while (i < Text.size()) {
        if (Text[i] == Separator) {
            result.push_back(std::move(current));
            current.clear();
            while (i < Text.size() && Text[i] == Separator)
                ++i;
        } else {
            current.push_back(Text[i]);
            ++i;
        }
    }
    result.push_back(std::move(current));
    return result;
}

TCSSValues RepeatValues(const TCSSValues& Values, size_t N) {
    // An empty list repeats as empty values, so shorthand rules always get their N entries.
    TCSSValues result(N);
    if (Values.empty()) return result;
    for (size_t i = 0; i < N; ++i)
        result[i] = Values[i % Values.size()];
    return result;
}

std::vector<std::string> FontFamilies(std::string_view List) {
    std::vector<std::string> families;
    for (const std::string& entry : SplitValues(List, ',')) {
        std::string name;
        for (char c : TrimView(entry))
            if (c != '"' && c != '\'') name.push_back(c);
        name = Trim(name);
        if (!name.empty()) families.push_back(std::move(name));
    }
    return families;
}

std::string ResolveFontFamily(std::string_view List) {
    for (const std::string& name : FontFamilies(List))
        if (IsFontInstalled(name)) return name;
    return "Arial";
}

} // namespace vrln
