// The funfair binary on the launcher, as a user or a script runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/services/LocalHttpServer.h"
#include "tests/support/RunProgram.h"

namespace {

using Result = testsupport::ProgramResult;
using testsupport::ReadAll;

// Searching backwards from position 0 can only match at the very start of the line, which makes it
// a prefix test. Each comparison adds 0 or 1, and a last line without a newline is counted too.
int CountLinesStartingWith(const std::string& text, const std::string& prefix) {
    int n = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) n += line.rfind(prefix, 0) == 0;
    return n;
}

// The whole line must match, so a log line that merely contains the wanted text isn't counted.
int CountLinesEqualTo(const std::string& text, const std::string& wanted) {
    int n = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) n += line == wanted;
    return n;
}

// Gives each test its own directory with a settings file and runs the real binary in it. The
// process id and the test name in the path keep tests that run at the same time apart.
class LauncherRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("funfair-shell-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id would bring its data into this
        // test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        // Nothing outside this machine: the probe and the pages go to a closed local port.
        std::string base = "http://127.0.0.1:" + std::to_string(services_test::LocalHttpServer::ClosedPort());
        std::ofstream(dir / "data" / "funfair.ini")
            << "connectivityProbeAddress = " << base << "/probe\n"
            << "onlineGame1Address = " << base << "/game1\n"
            << "onlineGame2Address = " << base << "/game2\n"
            << "onlineGame3Address = " << base << "/game3\n"
            << "onlineGame4Address = " << base << "/game4\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs funfair headless on the launcher with these extra arguments (no shell).
    Result Run(std::vector<std::string> args) {
        // The extra arguments come after the fixed ones. The data directory belongs to the test,
        // so runs in one test share what the program stores there.
        std::vector<std::string> all{"--headless", "--scene", "Menu", "--data-dir", (dir / "data").string()};
        all.insert(all.end(), args.begin(), args.end());
        return testsupport::RunProgram(FUNFAIR_BINARY, all, dir);
    }
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. A second call in the same test overwrites the first script.
    std::string Script(const std::string& text) {
        std::string path = (dir / "script.txt").string();
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(LauncherRun, ShowsTheBanner) {
    // The probe's answer comes back in real time, while a headless run's clock is
    // virtual and its frames are quick: 20 seconds of frames leave a loaded machine
    // time to answer.
    Result r = Run({"--seconds", "20"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("\nBannerOk\n"), std::string::npos) << r.err;
    // The probe's address is a closed port, so this line is the expected answer. Searching with
    // the newlines on both sides matches a full line only.
    EXPECT_NE(r.err.find("\nNoInternet\n"), std::string::npos) << r.err;
}

TEST_F(LauncherRun, AScriptedClickOnATileOpensItsScene) {
    // The stand-in's interstitial has loaded by 2.5 s.
    Result r = Run({"--seconds", "3", "--script", Script("2.5 click webViewOnline\n"), "--dump-scene"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scene: WebView\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("\nAdsOk\n"), std::string::npos) << "the interstitial of the tile";
}

TEST_F(LauncherRun, BackInTheLauncherThereIsOneAdService) {
    // The click leaves the launcher and the back key loads it a second time. The service survives
    // scene loads, so the second launcher must not add another object, initialise the network
    // again or load a second banner.
    Result r = Run({"--seconds", "3", "--script", Script("0.5 click webViewOnline\n1.5 back\n"), "--dump-scene"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scene: Menu\n"), std::string::npos) << r.out;
    EXPECT_EQ(CountLinesStartingWith(r.out, "AdsController\t"), 1) << r.out;
    EXPECT_EQ(CountLinesEqualTo(r.err, "AdNetwork.Initialize"), 1) << r.err;
    EXPECT_EQ(CountLinesEqualTo(r.err, "BannerView.LoadAd"), 1) << r.err;
}

TEST_F(LauncherRun, ATileOfAGameThisBuildLacksKeepsTheLauncherUsable) {
    Result scenes = Run({"--list-scenes"});
    ASSERT_EQ(scenes.exitCode, 0);
    // The binary itself is asked which scenes it has, so the test holds for builds with and
    // without this game.
    bool built = scenes.out.find("\tball\n") != std::string::npos;
    std::string script = Script("0.3 click menu2\n0.4 click menu3\n0.5 click ball\n");
    Result r = Run({"--seconds", "1.5", "--script", script, "--dump-scene"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    if (built) {
        EXPECT_NE(r.out.find("scene: ball\n"), std::string::npos) << r.out;
    } else {
        // Opening an unknown scene is reported on the error stream and leaves the program running:
        // the exit code above is still 0 and the dump shows the launcher.
        EXPECT_NE(r.err.find("error: scene \"ball\" is not in the catalogue"), std::string::npos) << r.err;
        EXPECT_NE(r.out.find("scene: Menu\n"), std::string::npos) << r.out;
        EXPECT_EQ(CountLinesStartingWith(r.out, "Canvas/Loading\t"), 0) << "no overlay over the launcher";
    }
}

}  // namespace
