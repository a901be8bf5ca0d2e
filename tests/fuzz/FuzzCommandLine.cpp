// The command line: the input is the arguments, one per line. Any arguments give
// options or an exit code (0 for --help, 2 for a bad one), never a crash.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return -1;  // a real command line is short
    std::string text(fuzz::AsText(data, size));
    std::vector<std::string> args{"funfair"};
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(int(argv.size()), argv.data());
    if (parsed.exitCode && *parsed.exitCode != 0 && *parsed.exitCode != 2) std::abort();
    const engine::AppOptions& o = parsed.options;
    if (!parsed.exitCode) {
        // The validators' promise: the limits are above zero.
        if (o.seconds && !(*o.seconds > 0)) std::abort();
        if (o.frames && *o.frames <= 0) std::abort();
        if (o.monkeySeconds && !(*o.monkeySeconds > 0)) std::abort();
    }
    return 0;
}
