// Running voralune-cli's commands in the test process: the exit code and both output streams.
#pragma once

#include "cli/Cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace vrln::test {

struct TRun {
    int Code;
    std::string Out, Err;
};

inline TRun RunCliTool(const std::vector<std::string>& args) {
    std::ostringstream o, e;
    const int code = cli::RunCli(args, o, e);
    return {code, o.str(), e.str()};
}

} // namespace vrln::test
