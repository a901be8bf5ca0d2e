// Buffers kept from frame to frame are refilled with AssignGrowing: a list that grows
// by an item a frame must settle after a few reallocations, not reallocate each frame.
#include <gtest/gtest.h>

#include "engine/render/GrowingAssign.h"

namespace engine::detail {

TEST(GrowingAssign, AListGrowingAnItemAFrameReallocatesRarely) {
    std::vector<int> buffer;
    int reallocations = 0;
    for (size_t count = 1; count <= 1000; ++count) {
        const int* before = buffer.data();
        AssignGrowing(buffer, count, 7);
        if (buffer.data() != before) ++reallocations;
        ASSERT_EQ(buffer, std::vector<int>(count, 7)) << "holds count copies, as assign does";
    }
    EXPECT_LE(reallocations, 11) << "doubling: about log2(1000) steps";
}

TEST(GrowingAssign, ShrinkingKeepsTheBuffer) {
    std::vector<char> buffer;
    AssignGrowing(buffer, 100, char(1));
    const char* kept = buffer.data();
    AssignGrowing(buffer, 3, char(0));
    EXPECT_EQ(buffer.data(), kept);
    EXPECT_EQ(buffer, std::vector<char>(3, 0));
}

}  // namespace engine::detail
