#include "engine/physics3d/detail/PolyhedralFeatures.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace engine::p3d {

namespace {
// The exact bytes of what the features are made from: the shape's kind, its margin and
// every vertex, so only an identical shape shares them.
void WriteFeaturesKey(const btPolyhedralConvexShape& shape, std::string& key) {
    char type[16];
    key.assign(type, size_t(std::snprintf(type, sizeof type, "%d", shape.getShapeType())));
    auto append = [&key](btScalar v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    append(shape.getMargin());
    for (int i = 0; i < shape.getNumVertices(); ++i) {
        btVector3 v;
        shape.getVertex(i, v);
        append(v.x());
        append(v.y());
        append(v.z());
    }
}

// The features of the shapes met most recently. A fixed number of slots, each keeping
// its key's buffer and giving its features' memory back to Bullet's kept blocks when
// replaced, so a shape that changes size every step (a growing box) reuses the same
// memory instead of keeping one entry per size for the rest of the run. Shapes are
// built on the main thread only.
class RecentFeatures {
public:
    // Null when Bullet finds no features for the shape (a degenerate one).
    const btConvexPolyhedron* For(btPolyhedralConvexShape& shape) {
        WriteFeaturesKey(shape, key_);
        ++clock_;
        Slot* oldest = &slots_[0];
        for (Slot& slot : slots_) {
            if (slot.features && slot.key == key_) {
                slot.lastUse = clock_;
                return &*slot.features;
            }
            if (slot.lastUse < oldest->lastUse) oldest = &slot;
        }
        shape.initializePolyhedralFeatures();
        const btConvexPolyhedron* made = shape.getConvexPolyhedron();
        if (!made) return nullptr;
        oldest->key.assign(key_);
        oldest->lastUse = clock_;
        oldest->features.reset();
        oldest->features.emplace(*made);
        return &*oldest->features;
    }

private:
    struct Slot {
        std::string key;
        std::optional<btConvexPolyhedron> features;
        uint64_t lastUse = 0;
    };
    // More distinct shapes than a scene builds of its fixed sizes.
    static constexpr size_t kSlots = 64;
    std::array<Slot, kSlots> slots_;
    std::string key_;
    uint64_t clock_ = 0;
};
}  // namespace

void InitializePolyhedralFeatures(btPolyhedralConvexShape& shape) {
    static RecentFeatures recent;
    const btConvexPolyhedron* features = recent.For(shape);
    // Bullet takes the features by non-const reference, but only copies them.
    if (features && shape.getConvexPolyhedron() == nullptr)
        shape.setPolyhedralFeatures(const_cast<btConvexPolyhedron&>(*features));
}

}  // namespace engine::p3d
