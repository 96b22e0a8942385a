// Counting a project's buttons and submenu items for the command-line reports.
#include "cli/ProjectSummary.h"

#include <algorithm>

namespace vrln::cli {

namespace {

// Items of a list and everything beneath it; Levels receives the deepest level reached. The tree
// came from a reader that caps its depth, so the recursion is bounded.
void CountItems(const TSubmenuItems& Items, int32_t Level, int32_t& Count, int32_t& Levels) {
    if (Items.empty()) return;
    Levels = std::max(Levels, Level);
    for (const auto& Item : Items) {
        ++Count;
        CountItems(Item->Submenu, Level + 1, Count, Levels);
    }
}

std::string Plural(int32_t n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

} // namespace

std::string DescribeProject(const TMenuEditor& ME) {
    int32_t Items = 0, Levels = 0;
    for (const auto& B : ME.Buttons)
        CountItems(B.Submenu, 1, Items, Levels);
    std::string Text =
        (ME.ProjectName.empty() ? std::string("unnamed project") : "project '" + ME.ProjectName + "'") +
        ": " + Plural(ME.ButtonCount(), "button") + ", " + Plural(Items, "submenu item");
    if (Items > 0) Text += " in " + Plural(Levels, "level");
    Text += ME.UseCSS ? ", styled boxes" : ", bitmap designs";
    Text += ME.Vertical ? ", vertical" : ", horizontal";
    return Text;
}

} // namespace vrln::cli
