// The login event as a JSON line in the data folder.
#include "engine/services/Analytics.h"

#include <regex>

#include "tests/engine/services/ServicesTestSupport.h"

namespace {
using namespace engine;
using services_test::ReadFile;
using services_test::ServicesTest;

class AnalyticsEvents : public ServicesTest {};

TEST_F(AnalyticsEvents, EachLoginAppendsOneJsonLine) {
    Analytics& analytics = services->analytics();
    // The clock returns seconds since the Unix epoch, so 0 has to come out as the first second of
    // 1970 in UTC.
    analytics.SetClock([] { return int64_t(0); });
    analytics.LogLoginEvent();
    analytics.SetClock([] { return int64_t(1714564800); });  // 2024-05-01 12:00:00 UTC
    analytics.LogLoginEvent();
    // An empty function brings back the real time, which is why the third line is matched against
    // a pattern instead of a fixed text.
    analytics.SetClock({});
    analytics.LogLoginEvent();

    EXPECT_EQ(Analytics::FilePath(), dir + "/analytics.jsonl");
    std::string text = ReadFile(Analytics::FilePath());
    std::vector<std::string> lines;
    // Only text closed by a newline counts as a line, so a last entry written without one would
    // leave two lines and fail the size check.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(lines[0], R"({"event":"login","time":"1970-01-01T00:00:00Z"})");
    EXPECT_EQ(lines[1], R"({"event":"login","time":"2024-05-01T12:00:00Z"})");
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(\{"event":"login","time":"20\d\d-\d\d-\d\dT\d\d:\d\d:\d\dZ"\})")))
        << lines[2];
    EXPECT_EQ(analytics.loginEvents(), 3);
    EXPECT_EQ(Log::Count("Analytics.LogEvent login"), 3);
}

TEST_F(AnalyticsEvents, AnUnwritableFileIsAWarningNotACrash) {
    // This makes the append fail for every user. Taking away write permission would not stop a
    // test run as root.
    std::filesystem::create_directories(Analytics::FilePath());  // a folder where the file should be
    services->analytics().LogLoginEvent();
    EXPECT_TRUE(Log::Contains("Analytics: could not append to " + Analytics::FilePath()));
}
}  // namespace
