/*
 * Turns rows of a static table into enemy prefabs, and supplies the helpers that draw sprite
 * parts. A prefab holds a build function that gives a root object its tag, physics, enemy
 * component, art and animator. The kind's type string decides both the animator and the extra part
 * drawn over or behind the body.
 */
#include "games/pixelbounce/Templates.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/ProceduralSprites.h"
#include "games/pixelbounce/Art.h"
#include "games/pixelbounce/PB_Enemy.h"

namespace games::pixelbounce {

using namespace engine;

SpriteRenderer* Draw(Transform* parent, const char* name, SpriteRef sprite, Color color, int order, Vec3 position,
                     Vec3 scale) {
    SceneObject* o = CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<SpriteRenderer>(std::move(sprite), color);
    r->sortingOrder = order;
    return r;
}

SpriteRenderer* Rect(Transform* parent, const char* name, Color color, int order, Vec2 position, Vec2 size) {
    // The square is one unit wide, so its scale is the wanted size: {3, 2} gives a 3 by 2
    // rectangle.
    return Draw(parent, name, ProceduralSprites::Square(4, 4), color, order, {position, 0}, {size, 1});
}

std::span<const EnemyKind> EnemyKinds() {
    // Static, so the returned span stays valid after the call.
    static const EnemyKind kinds[] = {
        {"Regular", "Regular", 0, Rgb255(255, 150, 64), Rgb255(150, 70, 30)},
        {"Flapping", "Flapping", 0.35f, Rgb255(160, 90, 210), Rgb255(80, 36, 110)},
        {"Helmet", "Helmet", 0, Rgb255(255, 176, 80), Rgb255(150, 84, 30)},
        {"Spiked", "Spiked", 0, Rgb255(230, 64, 72), Rgb255(120, 24, 36)},
    };
    return kinds;
}

Prefab EnemyTemplate(const EnemyKind& kind) {
    std::string_view type = kind.type;
    ControllerPtr animator = EnemyAnimator(type == "Flapping", type == "Helmet");
    // Captured by value because the build can run after this call has returned. type only views
    // the characters kind.type points to, so they must outlive the prefab, as the table's literals
    // do.
    return Prefab(kind.name, [kind, type, animator](SceneObject& root) {
        root.tag = "Enemy";
        // Driven by its own velocity until it is killed and tumbles away under gravity.
        physics2d::AddBody(root, {.bodyType = RigidbodyType2D::Kinematic, .gravityScale = 2});
        // The box reaches from -0.4 to 0.3 in y, a little lower than the root's centre.
        physics2d::AddBox(root, {.size = {0.7f, 0.7f}, .offset = {0, -0.05f}});
        auto* enemy = root.AddComponent<PB_Enemy>();
        enemy->_type = kind.type;
        enemy->_spawnHeight = kind.spawnHeight;

        Transform* art = &CreateObject("Art", &root.transform())->transform();
        std::string sprite = std::string("pixelbounce.enemy.") + kind.name;
        Draw(art, "Body", BlobSprite(sprite.c_str(), kind.body, kind.dark), engine::Colors::White, 20, {0, 0, 0});
        if (type == "Flapping") {
            SceneObject* wing = CreateObject("Wing", art);
            // An empty pivot: turning Wing swings the feathers about this point instead of their
            // own centre.
            wing->transform().SetLocalPosition({0.1f, 0.2f, 0});
            Draw(&wing->transform(), "Feathers", WingSprite(), engine::Colors::White, 21, {0.2f, 0.15f, 0});
        } else if (type == "Helmet") {
            Draw(art, "Helmet", HelmetSprite(), engine::Colors::White, 22, {0, 0.42f, 0});
        } else if (type == "Spiked") {
            // Order 19 puts the spikes behind the body at 20, while feathers and helmet, at 21 and
            // 22, lie in front.
            Draw(art, "Spikes", SpikesSprite(), engine::Colors::White, 19, {0, 0.5f, 0});
        }
        root.AddComponent<Animator>()->SetController(animator);
    });
}

}  // namespace games::pixelbounce
