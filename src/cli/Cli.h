// The command-line front end: dispatches `voralune-cli COMMAND ...` to its command.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace vrln::cli {

// Bad input for a command: reported as one line "voralune-cli: <reason>" with exit code 1.
class ECliError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs the tool with the arguments after the program name; returns the exit code.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string UsageText();

} // namespace vrln::cli
