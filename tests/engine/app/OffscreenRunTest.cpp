// `funfair --offscreen`: the real GL renderer with no display server at all (SDL's
// offscreen driver on EGL), as CI and the window benchmark run it.
#include <gtest/gtest.h>
#include <unistd.h>

// The decoder is only needed here, to read the screenshot back.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

struct Rgb {
    int r, g, b;
};

// An empty folder for one run, with a data folder whose settings keep the run on this
// machine (the probe and the pages go to a closed local port), and no display to find.
std::filesystem::path FreshRunFolder(const std::string& prefix) {
    auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "funfair.ini") << "connectivityProbeAddress = http://127.0.0.1:9/\n"
                                                << "probeTimeoutSeconds = 1\n";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    return dir;
}

TEST(OffscreenRun, ScreenshotsTheLauncherWithNoDisplay) {
    auto dir = FreshRunFolder("funfair-offscreen-");
    // Sanitizer builds: the GL driver is unloaded when the window closes, after which
    // LeakSanitizer cannot name it to suppress its few leaks at exit.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    std::string shot = (dir / "launcher.png").string();
    testsupport::ProgramResult r = testsupport::RunProgram(
        FUNFAIR_BINARY,
        {"--offscreen", "--scene", "Menu", "--frames", "30", "--screenshot", shot, "--data-dir", (dir / "data").string()},
        dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("on offscreen"), std::string::npos) << "drawn on the offscreen driver: " << r.err;

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << shot;
    EXPECT_EQ(width, 540) << "the default window size";
    EXPECT_EQ(height, 960);
    // Points of the launcher's first page, from the top left of the picture.
    struct Probe {
        int x, y;
        Rgb want;
        const char* what;
    } probes[] = {
        {270, 20, {57, 53, 138}, "the background's top"},
        {20, 600, {32, 33, 80}, "the background beside the tiles"},
        {100, 290, {255, 112, 88}, "the first tile's icon"},
        {440, 270, {20, 167, 195}, "the online games tile's icon"},
        {450, 752, {255, 196, 72}, "the Next button"},
        {270, 935, {250, 250, 252}, "the ad banner"},
    };
    if (width == 540 && height == 960)
        for (const Probe& p : probes) {
            const unsigned char* at = pixels + (size_t(p.y) * size_t(width) + size_t(p.x)) * 3;
            EXPECT_NEAR(at[0], p.want.r, 4) << p.what;
            EXPECT_NEAR(at[1], p.want.g, 4) << p.what;
            EXPECT_NEAR(at[2], p.want.b, 4) << p.what;
        }
    stbi_image_free(pixels);
    std::filesystem::remove_all(dir);
}

// A run keeps the GL programs it linked in its data folder and, ending, leaves its
// window for the process exit to free. The next start loads the programs instead of
// compiling them and draws the same launcher; neither exit reports a leak (the window
// left open is still held, not lost).
TEST(OffscreenRun, ASecondStartLoadsTheProgramsTheFirstKeptAndDrawsTheSame) {
    auto dir = FreshRunFolder("funfair-offscreen-again-");
    setenv("LSAN_OPTIONS", "detect_leaks=1", 1);
    auto start = [&](const std::string& shot) {
        return testsupport::RunProgram(FUNFAIR_BINARY,
                                       {"--offscreen", "--scene", "Menu", "--frames", "2", "--screenshot",
                                        (dir / shot).string(), "--data-dir", (dir / "data").string()},
                                       dir);
    };
    auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const auto cache = dir / "data" / "gl-programs.cache";
    testsupport::ProgramResult first = start("first.png");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_TRUE(std::filesystem::exists(cache));
    const std::string kept = bytes(cache);
    testsupport::ProgramResult second = start("second.png");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(bytes(cache), kept) << "nothing compiled again";
    // The launcher animates on the wall clock, so a loaded machine may move a few
    // pixels; a wrong program would change whole areas.
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0, channels = 0;
    unsigned char* a = stbi_load((dir / "first.png").string().c_str(), &w1, &h1, &channels, 3);
    unsigned char* b = stbi_load((dir / "second.png").string().c_str(), &w2, &h2, &channels, 3);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(w1 * h1, w2 * h2);
    int different = 0;
    for (size_t i = 0; i < size_t(w1) * size_t(h1) * 3; i += 3)
        if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 6) ++different;
    EXPECT_LT(different, w1 * h1 / 500) << "pixels that differ between the two starts";
    stbi_image_free(a);
    stbi_image_free(b);
    std::filesystem::remove_all(dir);
}

}  // namespace
