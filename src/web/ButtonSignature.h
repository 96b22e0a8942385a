// The button signature: the most common text style of a project's buttons. The style sheet writes
// it once as the shared button rule; only buttons that differ from it get rules of their own, and
// the markup gives only those buttons a class.
#pragma once

#include "engine/MenuEditor.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace vrln {

// Counts how often each value was added and answers the most frequent one. Among values with the
// same highest count the one added first wins, so the answer never depends on container order.
template <typename T> class TMostUsedValueCounter {
  public:
    void Add(const T& Value) {
        for (auto& entry : FCounts)
            if (entry.first == Value) {
                ++entry.second;
                return;
            }
        FCounts.emplace_back(Value, 1);
    }
    T GetMostFrequentValue(const T& Default) const {
        const std::pair<T, int>* best = nullptr;
        for (const auto& entry : FCounts)
            if (!best || entry.second > best->second) best = &entry;
        return best ? best->first : Default;
    }

  private:
    // Few distinct values occur (one per button at most), so a list in first-added order is enough.
    std::vector<std::pair<T, int>> FCounts;
};

// The signature of the project's buttons in styled-box mode; every field zero or empty in
// bitmap-design mode.
TButtonSignature GetButtonSignature(const TMenuEditor& ME);

// True when button i has the signature's text style (its size is not compared).
bool ButtonMatchesSignature(const TMenuEditor& ME, int32_t i, const TButtonSignature& Sig);

// "left", "center" or "right"; the default alignment is left in a vertical menu and centred in a
// horizontal one.
std::string AlignmentWord(TButtonTextAlign Align, bool Vertical);

// A font size in points as whole CSS pixels at 96 pixels per inch, rounded half to even.
int32_t FontSizeToPx(int32_t Points);

// The declaration lines (two spaces, the declaration, "; ", CR LF) in which button i's text style
// differs from the signature; empty when it matches.
std::string GetButtonTextRules(const TMenuEditor& ME, int32_t i, const TButtonSignature& Sig);

} // namespace vrln
