// Reading command-line flags.
#include "cli/CliArgs.h"

#include "cli/Cli.h"

#include <charconv>

namespace vrln::cli {

TCliArgs::TCliArgs(const std::vector<std::string>& args, const std::set<std::string>& knownFlags,
                   const std::set<std::string>& knownSwitches) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Switches are tested first and take no value. A bare "--" or a single-dash token such as
        // "-h" fails the size or prefix test and becomes a positional.
        if (a.size() > 2 && a.rfind("--", 0) == 0 && knownSwitches.count(a)) {
            if (!FFlags.emplace(a, "").second) throw ECliError("option " + a + " given twice");
        } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
            if (!knownFlags.count(a)) throw ECliError("unknown option " + a);
            if (i + 1 >= args.size()) throw ECliError("option " + a + " needs a value");
            // emplace leaves the first value in place, and its false result turns a repeated flag
            // into an error rather than letting a later value win.
            if (!FFlags.emplace(a, args[i + 1]).second) throw ECliError("option " + a + " given twice");
            ++i;
        } else {
            FPositionals.push_back(a);
        }
    }
}

// A switch that was given returns an empty string, so callers test switches with Has instead.
const std::string& TCliArgs::Get(const std::string& flag) const {
    auto it = FFlags.find(flag);
    if (it == FFlags.end()) throw ECliError("missing option " + flag);
    return it->second;
}

std::string TCliArgs::GetOr(const std::string& flag, const std::string& fallback) const {
    auto it = FFlags.find(flag);
    return it == FFlags.end() ? fallback : it->second;
}

// The fallback is returned as given without the range check, so callers may pass values outside
// [min, max].
int32_t TCliArgs::GetInt(const std::string& flag, int32_t fallback, int32_t min, int32_t max) const {
    auto it = FFlags.find(flag);
    if (it == FFlags.end()) return fallback;
    int32_t v = 0;
    // With --margin 2000 and max 1024, this reports "bad --margin '2000' (a whole number from 0 to
    // 1024)".
    if (!ParseInt32(it->second, v) || v < min || v > max)
        throw ECliError("bad " + flag + " '" + it->second + "' (a whole number from " + std::to_string(min) +
                        " to " + std::to_string(max) + ")");
    return v;
}

bool ParseInt32(const std::string& text, int32_t& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a leading '-' but not '+', so one '+' is skipped by hand.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // An overflow sets ec, and ptr == last rejects trailing text: "12px" stops at 'p' and fails.
    return ec == std::errc() && ptr == last;
}

bool ParseSize(const std::string& text, int32_t max, int32_t& width, int32_t& height) {
    // The text splits at the first 'x' or 'X': "640x480" gives 640 and 480, while "10x20x30" fails
    // because "20x30" is not a whole number.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    if (!ParseInt32(text.substr(0, x), width) || !ParseInt32(text.substr(x + 1), height)) return false;
    return width >= 1 && height >= 1 && width <= max && height <= max;
}

} // namespace vrln::cli
