// Bullet's memory: freed blocks come back for the next allocation of their size, any
// size and alignment Bullet asks for is honoured, and a steady world that keeps
// moving objects through its broadphase takes nothing more from the heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics3d/detail/BulletMemory.h"

using namespace p3test;
namespace memory = engine::p3d::bullet_memory;

namespace {
bool AlignedTo(const void* p, int alignment) { return reinterpret_cast<uintptr_t>(p) % uintptr_t(alignment) == 0; }
}  // namespace

TEST(BulletMemory, AFreedBlockServesTheNextOfItsSize) {
    struct Case {
        size_t size;
        int alignment;
    } cases[] = {{1, 16}, {16, 16}, {17, 16}, {200, 16}, {memory::kLargestKept, 16}, {8, 4}};
    for (auto [size, alignment] : cases) {
        void* first = memory::Allocate(size, alignment);
        ASSERT_TRUE(AlignedTo(first, alignment)) << size;
        std::memset(first, 0xab, size);  // the whole block is Bullet's (the sanitizer checks)
        memory::Free(first);
        long heap = memory::HeapBlocks();
        void* again = memory::Allocate(size, alignment);
        EXPECT_EQ(again, first) << size;
        EXPECT_EQ(memory::HeapBlocks(), heap) << size;
        memory::Free(again);
    }
}

TEST(BulletMemory, SizesKeepToTheirOwnBlocks) {
    void* small = memory::Allocate(32, 16);
    memory::Free(small);
    void* bigger = memory::Allocate(48, 16);  // must not get the 32-byte block
    EXPECT_NE(bigger, small);
    std::memset(bigger, 0, 48);
    void* same = memory::Allocate(20, 16);  // rounds up to the 32-byte class
    EXPECT_EQ(same, small);
    memory::Free(bigger);
    memory::Free(same);
    memory::Free(nullptr);  // as free() does
}

TEST(BulletMemory, LargeAndOverAlignedBlocksGoBackToTheHeap) {
    struct Case {
        size_t size;
        int alignment;
    } cases[] = {{memory::kLargestKept + 1, 16}, {100000, 16}, {64, 64}, {1000, 128}};
    for (auto [size, alignment] : cases)
        for (int round = 0; round < 2; ++round) {  // the second is not served from a kept block
            long heap = memory::HeapBlocks();
            void* p = memory::Allocate(size, alignment);
            EXPECT_TRUE(AlignedTo(p, alignment)) << size << " at " << alignment;
            std::memset(p, 0xcd, size);
            memory::Free(p);
            EXPECT_EQ(memory::HeapBlocks(), heap + 1) << size << " at " << alignment;
        }
}

TEST(BulletMemory, ASteadyWorldTakesNothingFromTheHeap) {
    World3D w;
    MakeFloor();
    for (int i = 0; i < 6; ++i) MakeBox("Crate", {float(i) * 1.5f - 4, 1 + float(i), 0}, Vec3(1), BodyKind::Dynamic);
    for (int i = 0; i < 8; ++i) MakeBox("Post", {float(i) * 3 - 12, 1, 4}, Vec3(1), BodyKind::Static);
    // A trigger and a solid without bodies follow their transforms across the posts
    // and back, far enough each move to leave their broadphase boxes. They rest two
    // steps between moves: Bullet then moves them to its tree of still objects, and
    // each move brings them back, which frees and makes tree nodes.
    SceneObject* zone = MakeBox("Zone", {-14, 1, 4}, Vec3(2), BodyKind::Static, true);
    SceneObject* pusher = MakeBox("Pusher", {14, 1, 4}, Vec3(1), BodyKind::Static);
    zone->AddComponent<ContactRecorder>();
    auto sweep = [&](int steps) {
        for (int s = 0; s < steps; ++s) {
            if (s % 3 == 0) {
                float phase = float(s / 3 % 30) / 30;
                float x = -14 + 28 * (phase < 0.5f ? phase * 2 : 2 - phase * 2);
                zone->transform().SetPosition({x, 1, 4});
                pusher->transform().SetPosition({-x, 1, 4});
            }
            w.Steps(1);
        }
    };
    sweep(360);  // the crates settle; every list reaches its size
    ASSERT_GT(CountKind("TriggerEnter"), 0);
    long heap = memory::HeapBlocks();
    sweep(360);
    EXPECT_EQ(memory::HeapBlocks(), heap);
    EXPECT_GT(CountKind("TriggerExit"), 8);
}
