// What a project holds, in a few words: used by `check` and printed after `new`.
#pragma once

#include "engine/MenuEditor.h"

#include <string>

namespace vrln::cli {

// "project 'Name': 3 buttons, 7 submenu items in 2 levels, styled boxes".
std::string DescribeProject(const TMenuEditor& ME);

} // namespace vrln::cli
