// Runs the funfair binary as a user would and checks what it prints and returns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"

namespace {

using Result = testsupport::ProgramResult;
using testsupport::ReadAll;

// Gives each test an empty folder of its own for scripts and data, and starts the real binary with
// its paths pointing there.
class FunfairRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders. Anything left under the same name by an earlier process is removed first.
        dir = std::filesystem::temp_directory_path() /
              ("funfair-cli-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs funfair with these arguments (no shell).
    Result Run(std::vector<std::string> args) { return testsupport::RunProgram(FUNFAIR_BINARY, args, dir); }
    // SetUp does not create this folder; funfair has to make it when it first writes there.
    std::string Data() const { return (dir / "data").string(); }
    // The temporary stream closes at the end of its statement, so the file is complete before
    // funfair reads it. The name is fixed, so a second call in one test replaces the first script.
    std::string WriteScript(const std::string& text) {
        std::string path = (dir / "s.txt").string();
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir;
};

// Counts newline characters, so a last line without one is not counted. The error check for
// exactly 1 therefore also requires the message to end its line.
int CountLines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST_F(FunfairRun, BadInputGivesOneErrorLineAndExitCodeTwo) {
    std::string badScript = WriteScript("0.5 tap 540 900\n1.0 jump 3\n");
    struct Case { std::vector<std::string> args; const char* mentions; } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--frames", "ten"}, "--frames"},
        {{"--headless", "--scene", "NoSuchScene", "--data-dir", Data()}, "NoSuchScene"},
        {{"--headless", "--script", badScript, "--data-dir", Data()}, "s.txt:2"},
        {{"--headless", "--script", (dir / "missing.txt").string()}, "missing.txt"},
        {{"--headless", "--offscreen"}, "--offscreen"},
    };
    for (auto& c : cases) {
        Result r = Run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_EQ(CountLines(r.err), 1) << r.err;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(r.err.rfind("error: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

TEST_F(FunfairRun, ScriptedHeadlessRunDumpsTheScene) {
    // The comment line must be skipped, and the last command comes at 1.0 s, well inside the 2 s
    // run.
    std::string script = WriteScript("# two taps and a back key\n0.5 tap 540 900\n0.8 tap 100 100\n1.0 back\n");
    Result r = Run({"--headless", "--scene", "demo-core", "--seconds", "2", "--script", script, "--dump-scene",
                    "--data-dir", Data()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("taps: 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("back pressed"), std::string::npos);
    EXPECT_EQ(r.out.rfind("scene: demo-core\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("Spinner\ttag=Untagged\tpos=(0.000, 0.000, 0.000)"), std::string::npos) << r.out;
    // The last run's log is kept in the data folder.
    EXPECT_NE(ReadAll(Data() + "/funfair.log").find("taps: 2"), std::string::npos);
}

TEST_F(FunfairRun, ListsScenesAndCountsFrames) {
    Result list = Run({"--list-scenes", "--data-dir", Data()});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.out.find("903\tdemo-core\n"), std::string::npos) << list.out;
    Result stats = Run({"--headless", "--scene", "demo-core", "--frames", "30", "--stats", "--data-dir", Data()});
    EXPECT_EQ(stats.exitCode, 0);
    // The space after 30 matters: without it a count such as 300 would pass as well.
    EXPECT_EQ(stats.out.rfind("frames: 30 ", 0), 0u) << stats.out;
    // The UI demo draws a camera clear and its widgets in one batch each frame.
    Result ui = Run({"--headless", "--scene", "demo-ui", "--frames", "30", "--stats", "--data-dir", Data()});
    // The leading newline ties the match to the start of a line of the report.
    EXPECT_NE(ui.out.find("\ndraw calls per frame: mean 2.0  max 2\n"), std::string::npos) << ui.out;
    EXPECT_NE(ui.out.find("\nallocations per frame: "), std::string::npos) << ui.out;
}

TEST_F(FunfairRun, SecondsCountVirtualTime) {
    // 8.1 s at 90 degrees a second is 729 degrees, 9 past the second full turn, so the end of the
    // run does not fall right on the turn. A third turn would need 12 s.
    Result r = Run({"--headless", "--scene", "demo-core", "--seconds", "8.1", "--data-dir", Data()});
    EXPECT_EQ(r.exitCode, 0);
    // 90 degrees a second: two full turns in 8 s of virtual time.
    EXPECT_NE(r.err.find("spinner: turn 2"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("spinner: turn 3"), std::string::npos) << r.err;
}

TEST_F(FunfairRun, MonkeyReportsItsSeedAndFinishes) {
    // The seed is passed in so that the test knows which number the report must repeat.
    Result r = Run({"--headless", "--scene", "demo-core", "--monkey", "3", "--seed", "99", "--data-dir", Data()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("monkey: seed 99"), std::string::npos) << r.err;
}

}  // namespace
