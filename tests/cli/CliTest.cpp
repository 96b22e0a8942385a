// The command-line tool's conventions: usage text, exit codes and the one-line error.
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// RunTool calls RunCli in the test process and copies what it wrote to standard output and
// standard error into out and err, so each stream can be checked on its own; the exit code comes
// back unchanged.
int RunTool(const std::vector<std::string>& args, std::string& out, std::string& err) {
    std::ostringstream o, e;
    int code = vrln::cli::RunCli(args, o, e);
    out = o.str();
    err = e.str();
    return code;
}

TEST(Cli, NoArgumentsPrintsUsage) {
    std::string out, err;
    EXPECT_EQ(RunTool({}, out, err), 0);
    EXPECT_NE(out.find("usage: voralune-cli COMMAND"), std::string::npos);
    EXPECT_TRUE(err.empty());
}

TEST(Cli, UnknownCommandIsOneLineError) {
    std::string out, err;
    EXPECT_EQ(RunTool({"frobnicate", "x"}, out, err), 1);
    // rfind with start position 0 can only match at the very beginning, so this passes only when
    // the message starts with the program's prefix.
    EXPECT_EQ(err.rfind("voralune-cli: ", 0), 0u);
    // The single newline must be the last character, so the message is exactly one terminated
    // line.
    EXPECT_EQ(err.find('\n'), err.size() - 1);
    EXPECT_TRUE(out.empty());
}

TEST(Cli, ExecutableFollowsTheSameConvention) {
    std::string command = std::string(VRLN_CLI_PATH) + " no-such-command 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    std::string output;
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(output.rfind("voralune-cli: unknown command", 0), 0u);
}

} // namespace
