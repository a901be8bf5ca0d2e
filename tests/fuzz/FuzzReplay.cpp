// Plays files through a fuzz target's LLVMFuzzerTestOneInput without libFuzzer, so the
// GCC test build checks the committed corpus: `replay_NAME FILE_OR_FOLDER...`. A folder
// gives every regular file in it, in name order. A fault aborts (under the sanitizers);
// an argument that gives no file at all is an error, so a lost corpus is noticed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    int played = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<fs::path> files;
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            for (auto& entry : fs::directory_iterator(argv[i], ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
        } else if (fs::is_regular_file(argv[i], ec)) {
            files.push_back(argv[i]);
        }
        if (files.empty()) {
            std::fprintf(stderr, "error: no input file in %s\n", argv[i]);
            return 1;
        }
        for (auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++played;
        }
    }
    std::printf("replayed %d inputs\n", played);
    return played > 0 ? 0 : 1;
}
