// voralune-cli entry point.
#include "cli/Cli.h"

#include <iostream>

int main(int argc, char** argv) {
    // argv + 1 drops the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    return vrln::cli::RunCli(args, std::cout, std::cerr);
}
