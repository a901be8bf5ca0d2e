// The in-place list: items keep their order across the move past the in-place room,
// and a cleared list refills from the start, in place again.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/InlineList.h"

namespace engine {

TEST(InlineList, KeepsOrderInPlaceAndPastIt) {
    for (int count : {0, 1, 3, 4, 9}) {  // the list holds 3 in place
        InlineList<int, 3> list;
        for (int round = 0; round < 2; ++round) {  // the second fill follows a clear
            list.clear();
            for (int i = 0; i < count; ++i) list.push_back(10 * round + i);
            std::vector<int> got(list.begin(), list.end());
            std::vector<int> want;
            for (int i = 0; i < count; ++i) want.push_back(10 * round + i);
            EXPECT_EQ(got, want) << count << " items, round " << round;
            EXPECT_EQ(list.size(), size_t(count));
            if (count) {
                EXPECT_EQ(list[size_t(count) - 1], want.back());
            }
        }
    }
}

TEST(InlineList, AShorterFillAfterALongOneReadsOnlyItsOwnItems) {
    InlineList<int, 2> list;
    for (int i = 0; i < 5; ++i) list.push_back(i);
    list.clear();
    list.push_back(7);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), std::vector<int>{7});
}

}  // namespace engine
