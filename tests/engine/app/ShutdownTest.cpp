// The funfair binary's shutdown: a run through several scenes with art and sounds made
// in code (some kept in function statics by their games) exits cleanly under the
// sanitizers, whatever order those statics were made in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

TEST(FunfairShutdown, ARunThroughSeveralScenesExitsCleanly) {
    auto dir = std::filesystem::temp_directory_path() / ("funfair-shutdown-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "s.txt") << "0.3 click menu2\n0.6 click Didireri\n3.0 click ShowCharacterSelectionScene\n";
    // The launcher, Didireri (3D art in statics, then destroyed with its scene), then
    // its character selection.
    auto r = testsupport::RunProgram(FUNFAIR_BINARY,
                                     {"--headless", "--scene", "Menu", "--script", (dir / "s.txt").string(), "--seconds",
                                      "5", "--data-dir", (dir / "data").string(), "--dump-scene"},
                                     dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scene: CharacterSelectionbranches\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    std::filesystem::remove_all(dir);
}

}  // namespace
