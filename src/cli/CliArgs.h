// Reading command-line flags: "--name value" pairs and positional arguments, with clear errors.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vrln::cli {

class TCliArgs {
  public:
    // Splits args into flags (each "--name" of knownFlags takes the next argument as its value;
    // one of knownSwitches stands alone) and positionals. Unknown flags, a flag without a value and
    // a repeated flag are errors.
    TCliArgs(const std::vector<std::string>& args, const std::set<std::string>& knownFlags,
             const std::set<std::string>& knownSwitches = {});

    bool Has(const std::string& flag) const { return FFlags.count(flag) != 0; }
    const std::string& Get(const std::string& flag) const;
    std::string GetOr(const std::string& flag, const std::string& fallback) const;
    // A whole number within [min, max]; anything else is an error naming the flag.
    int32_t GetInt(const std::string& flag, int32_t fallback, int32_t min, int32_t max) const;
    const std::vector<std::string>& Positionals() const { return FPositionals; }

  private:
    std::map<std::string, std::string> FFlags;
    std::vector<std::string> FPositionals;
};

// Parses a whole decimal integer; false for anything else (sign allowed, no spaces, no overflow).
bool ParseInt32(const std::string& text, int32_t& value);
// Parses "WxH" with both parts in [1, max].
bool ParseSize(const std::string& text, int32_t max, int32_t& width, int32_t& height);

} // namespace vrln::cli
