#pragma once
// Parses the funfair command line. Bad options get one clear message on standard
// error and exit code 2; --help prints the usage and exit code 0.
#include <optional>

#include "engine/app/Options.h"

namespace engine {

struct ParsedCommandLine {
    AppOptions options;
    // Set when the program should stop at once with this exit code.
    std::optional<int> exitCode;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace engine
