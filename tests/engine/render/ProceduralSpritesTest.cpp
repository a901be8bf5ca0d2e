// Procedural sprites in the resource cache: shared per arguments, released (texture
// and all) by a clear, made fresh after it.
#include "engine/render/ProceduralSprites.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"

using namespace engine;

TEST(ProceduralSprites, SharedUntilAClearThenFreshAndTheOldTexturesFreed) {
    Resources::Clear();
    SpriteRef circle = ProceduralSprites::Circle(64);
    EXPECT_EQ(ProceduralSprites::Circle(64), circle);
    EXPECT_NE(ProceduralSprites::Circle(32), circle);
    TextureId held = circle->texture;
    std::weak_ptr<const Sprite> dropped = ProceduralSprites::Star(48);
    TextureId droppedTexture = dropped.lock()->texture;
    ASSERT_EQ(TextureSize(droppedTexture), glm::ivec2(48, 48));

    Resources::Clear();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(TextureSize(droppedTexture), glm::ivec2(0)) << "the texture went with its sprite";
    EXPECT_EQ(TextureSize(held), glm::ivec2(64, 64)) << "a sprite still shown keeps its texture";
    SpriteRef fresh = ProceduralSprites::Circle(64);
    EXPECT_NE(fresh, circle);
    EXPECT_NE(fresh->texture, held);
}
