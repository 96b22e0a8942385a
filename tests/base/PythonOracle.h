// Runs a short script with Debian's Python (an independent oracle for the tests) and returns
// what it printed.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace vrln::test {

inline std::string RunPython(const std::string& script) {
    // The script goes through a file: no quoting problems, no shell interpretation of its text.
    char path[] = "/tmp/vrln_oracle_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot create a temporary script");
    FILE* f = fdopen(fd, "w");
    fputs(script.c_str(), f);
    fclose(f);
    const std::string command = std::string("/usr/bin/python3 ") + path;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run /usr/bin/python3");
    std::string output;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = pclose(pipe);
    std::remove(path);
    if (status != 0) throw std::runtime_error("python3 failed: " + output);
    return output;
}

} // namespace vrln::test
