/*
 * Builds the game's objects in code: each template is a Prefab holding a function that fills a
 * root object with sprites, physics and behaviour. Draw makes one sprite child, and both Rect and
 * the bird's art go through it. A bird is layered from circles and triangles by sorting order,
 * takes its numbers from a BirdKind and hands the blood template to its controller.
 */
#include "games/flappy/Templates.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "games/flappy/AutoDestroy.h"
#include "games/flappy/BirdController.h"
#include "games/flappy/Bone.h"

namespace games::flappy {

using namespace engine;

SpriteRenderer* Draw(Transform* parent, const char* name, SpriteRef sprite, Color color, int order, Vec3 position,
                     Vec3 scale) {
    SceneObject* o = CreateObject(name, parent);
    // Both are local, so a part moves, turns and scales with its parent.
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<SpriteRenderer>(std::move(sprite), color);
    r->sortingOrder = order;
    return r;
}

// A rectangle w x h units centred at position, from the 1-unit square.
SpriteRenderer* Rect(Transform* parent, const char* name, Color color, int order, Vec2 position, Vec2 size) {
    return Draw(parent, name, ProceduralSprites::Square(4, 4), color, order, {position, 0}, {size, 1});
}

Prefab BloodTemplate() {
    return Prefab("Blood", [](SceneObject& root) {
        AddParticleBurst(root, {.count = 26, .lifetime = {0.35f, 0.7f}, .speed = {2.0f, 5.5f},
                                .size = {0.12f, 0.32f}, .color = colors.blood, .gravity = 0.9f, .duration = 0.5f,
                                .sortingOrder = 40});
        root.AddComponent<AutoDestroy>()->time = 1;
    });
}

Prefab BoneTemplate() {
    // The sprite is made once, with the template, and shared by the bones built from it.
    return Prefab("Bone", [sprite = BoneSprite()](SceneObject& root) {
        // Order 34 puts a bone over the birds' parts (10 to 16) and under the blood (40).
        root.AddComponent<SpriteRenderer>(sprite)->sortingOrder = 34;
        // Heavy enough that the push lands it on the pile at the lower left.
        physics2d::AddBody(root, {.mass = 1.6f});
        physics2d::AddBox(root, {.size = {0.62f, 0.2f}, .friction = 0.8f});
        root.AddComponent<Bone>();
    });
}

std::span<const BirdKind> Birds() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static const BirdKind birds[] = {
    {"BirdYellow", Rgb255(255, 210, 60), Rgb255(255, 240, 170), Rgb255(240, 160, 40), 0.8f, 3.4f, 4.6f},
    {"BirdRed", Rgb255(240, 86, 80), Rgb255(255, 196, 170), Rgb255(196, 52, 60), 1.0f, 2.6f, 3.8f},
    {"BirdBlue", Rgb255(84, 164, 240), Rgb255(200, 232, 255), Rgb255(52, 112, 200), 1.25f, 2.0f, 3.0f},
    };
    return birds;
}

Prefab BirdTemplate(const BirdKind& kind, const Sounds& sounds, const Prefab& blood, const ControllerPtr& beat) {
    // Captured by value, so the builder doesn't depend on the caller's references staying alive.
    return Prefab(kind.name, [kind, sounds, blood, beat](SceneObject& root) {
        // Scales the whole bird through its children: a part of 0.86 becomes 0.688 at scale 0.8
        // and 1.075 at 1.25.
        root.transform().SetLocalScale(Vec3(kind.scale));
        // Without gravity the bird isn't pulled out of its flight, and with rotation frozen a
        // knock can't tip it over.
        physics2d::AddBody(root, {.gravityScale = 0, .freezeRotation = true});
        auto* bird = root.AddComponent<BirdController>();
        bird->minSpeed = kind.minSpeed;
        bird->maxSpeed = kind.maxSpeed;
        bird->hitSound = sounds.hit;
        bird->deadSound = sounds.dead;
        bird->deadFX = blood;
        root.AddComponent<Animator>()->SetController(beat);

        Transform* a = &CreateObject("Art", &root.transform())->transform();
        SpriteRef circle = ProceduralSprites::Circle(128);
        SpriteRef triangle = ProceduralSprites::Triangle(96);
        Draw(a, "Tail", triangle, colors.outline, 10, {-0.42f, 0.06f, 0}, {0.34f, 0.3f, 1})
            ->transform()
            .SetLocalEulerAngles({0, 0, 90});
        // For a 1-unit circle, 0.86 behind 0.78 leaves a rim of 0.04 all round.
        Draw(a, "Outline", circle, colors.outline, 11, {0, 0, 0}, Vec3(0.86f));
        Draw(a, "Body", circle, kind.body, 12, {0, 0, 0}, Vec3(0.78f));
        Draw(a, "Belly", circle, kind.belly, 13, {0.08f, -0.14f, 0}, {0.5f, 0.4f, 1});
        Draw(a, "Beak", triangle, colors.beak, 13, {0.44f, -0.04f, 0}, {0.26f, 0.3f, 1})
            ->transform()
            .SetLocalEulerAngles({0, 0, -90});
        Draw(a, "Eye", circle, Colors::White, 14, {0.18f, 0.14f, 0}, Vec3(0.28f));
        Draw(a, "Pupil", circle, colors.pupil, 15, {0.23f, 0.14f, 0}, Vec3(0.12f));
        // The wing turns about its root, at the shoulder.
        SceneObject* wing = CreateObject("Wing", a);
        wing->transform().SetLocalPosition({-0.1f, 0.02f, 0});
        // Set 0.16 behind the pivot: from a 1-unit circle it reaches from -0.37 to 0.05, so a turn
        // of the wing sweeps its back end most.
        Draw(&wing->transform(), "Feathers", circle, kind.wing, 16, {-0.16f, 0, 0}, {0.42f, 0.24f, 1});

        // The collider pipes catch and pipe sides knock back: a child of the bird.
        physics2d::AddCircle(*CreateObject("Hit", &root.transform()), {.radius = 0.34f, .isTrigger = true});
    });
}

}  // namespace games::flappy
