// The road's layouts: rows of ten codes, read with either line end.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "games/herorunner/Layouts.h"
#include "games/herorunner/Level.h"

namespace games::herorunner {
namespace {

TEST(HeroRunnerLayout, ReadsRowsWithEitherLineEnd) {
    for (const char* text : {"0,1,2,3,4,5,101,102,103,104\n2,2,0,0,0,0,0,0,0,1\n",
                             "0,1,2,3,4,5,101,102,103,104\r\n2,2,0,0,0,0,0,0,0,1\r\n",
                             "0,1,2,3,4,5,101,102,103,104\r\n2,2,0,0,0,0,0,0,0,1"}) {
        auto rows = ParseLayout(text);
        ASSERT_EQ(rows.size(), 2u) << text;
        EXPECT_EQ(rows[0], (std::vector<int>{0, 1, 2, 3, 4, 5, 101, 102, 103, 104})) << text;
        EXPECT_EQ(rows[1].back(), 1) << text;
    }
}

TEST(HeroRunnerLayout, ShortLongAndUnreadableRowsAreLoggedAndReadAsFarAsTheyGo) {
    engine::Log::Clear();
    auto rows = ParseLayout("1,2,3\n0,0,0,0,0,0,0,0,0,0,7,7\nx,2,,0,0,0,0,0,0,0\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rows[1].size(), 10u);
    EXPECT_EQ(rows[2][0], 0);
    EXPECT_EQ(rows[2][1], 2);
    EXPECT_TRUE(engine::Log::Contains("Misforned input on line 1"));
    EXPECT_TRUE(engine::Log::Contains("Misforned input on line 2"));
    EXPECT_FALSE(engine::Log::Contains("Misforned input on line 3"));
}

// Blocks read each layout once and keep it, so a misformed row would be reported only
// the first time: the road's own layouts have none.
TEST(HeroRunnerLayout, TheRoadsLayoutsAreFortyRowsOfTenCodes) {
    std::vector<std::string> layouts = BlockLayouts();
    layouts.push_back(StartLayout());
    for (size_t i = 0; i < layouts.size(); ++i) {
        engine::Log::Clear();
        auto rows = ParseLayout(layouts[i]);
        EXPECT_EQ(rows.size(), 40u) << "layout " << i;
        EXPECT_FALSE(engine::Log::Contains("Misforned input")) << "layout " << i;
    }
}

}  // namespace
}  // namespace games::herorunner
