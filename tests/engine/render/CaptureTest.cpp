// Screen capture without a renderer, and the PNG writer.
#include "engine/render/ScreenCapture.h"

#include <filesystem>

#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

// Without a renderer a capture request must fail at once and never become ready, while a picture
// held in memory can still be read by pixel and written to disk, with a failed write returned as
// false.
TEST(Capture, NullBackendCapturesNothingAndSaysSo) {
    rendertest::Headless h;
    EXPECT_FALSE(ScreenCapture::CaptureToFile("/tmp/never.png"));
    EXPECT_TRUE(Log::Contains("screenshot needs a renderer"));
    auto image = ScreenCapture::CaptureImage();
    EXPECT_TRUE(image->failed);
    h.rt.StepFrame();
    EXPECT_FALSE(image->ready);
}

TEST(Capture, PngWriterFlipsRowsAndReportsBadPaths) {
    ScreenImage img;
    img.width = 2;
    img.height = 2;
    // Three bytes a pixel, row after row: Pixel(0, 1) starts at byte (1 * 2 + 0) * 3 = 6, the
    // first of the blue row.
    img.rgb = {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255};  // bottom row red, top row blue
    EXPECT_EQ(img.Pixel(1, 0), Colors::Red);
    EXPECT_EQ(img.Pixel(0, 1), Colors::Blue);
    EXPECT_EQ(img.Pixel(5, 5), Colors::Black);
    auto path = std::filesystem::temp_directory_path() / "funfair_capture_test.png";
    Log::SetEcho(false);
    EXPECT_TRUE(img.WritePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
    EXPECT_FALSE(img.WritePng("/nonexistent-folder/x.png"));
    EXPECT_FALSE(ScreenImage{}.WritePng(path.string()));
}
