// What a shell command prints on its standard output, for the tests that start
// the real programs.
#pragma once

#include <cstdio>
#include <string>

namespace velmora::testing {

inline std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

}  // namespace velmora::testing
