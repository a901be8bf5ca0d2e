/*
 * Builds game objects from code: each template wraps a lambda that receives a root object and adds
 * its collider, behaviour components and coloured sprite children. Columns are built directly,
 * while the token, power-up and continue pickups share one builder and differ by a callback that
 * sets their effect and draws their art. Sprite parts go through one helper that creates a child
 * object, so positions and scales are relative to the parent. Sorting orders keep column parts (10
 * to 13) behind pickup art (20 to 22), with pickup bursts at 40 in front.
 */
#include "games/endlessleap/Templates.h"

#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ProceduralSprites.h"
#include "games/endlessleap/ELPColumn.h"
#include "games/endlessleap/ELPItem.h"
#include "games/endlessleap/ELPPlaySound.h"
#include "games/endlessleap/ELPRandomizeAnimation.h"

namespace games::endlessleap {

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
    // The sprite is one unit wide whatever its pixel count, so the size serves directly as the
    // scale.
    return Draw(parent, name, ProceduralSprites::Square(4, 4), color, order, {position, 0}, {size, 1});
}

Prefab ColumnTemplate(bool moving) {
    return Prefab(moving ? "MovingColumn" : "Column", [moving](SceneObject& root) {
        constexpr float kHeight = 14;
        // The body hangs down from the top surface: with a height of 14 and a top at 3, mid is -4
        // and the box spans -11 to 3.
        float mid = kColumnTop - kHeight / 2;
        physics2d::AddBox(root, {.size = {kColumnWidth, kHeight}, .offset = {0, mid}, .friction = 1});
        auto* column = root.AddComponent<ELPColumn>();
        column->movingColumn = moving;
        column->topHeight = kColumnTop;
        Transform* t = &root.transform();
        Color body = moving ? colors.mover : colors.stone;
        Color shade = moving ? colors.moverShade : colors.stoneShade;
        Rect(t, "Body", body, 10, {0, mid}, {kColumnWidth, kHeight});
        // Centred at 0.64 and 0.72 wide, the shade runs from 0.28 to 1, ending flush with the
        // body's right edge.
        Rect(t, "Shade", shade, 11, {kColumnWidth * 0.32f, mid}, {kColumnWidth * 0.36f, kHeight});
        // The cap spans 2.7 to 3, level with the collider's top. Its 0.1 overhang on each side is
        // only drawn; the collider is no wider than the body.
        Rect(t, "Cap", colors.stoneTop, 12, {0, kColumnTop - 0.15f}, {kColumnWidth + 0.2f, 0.3f});
        // The centre mark: a perfect landing is within a hand's breadth of it.
        Rect(t, "Mark", shade, 13, {0, kColumnTop - 0.15f}, {0.3f, 0.3f});
    });
}

namespace {
// A pickup floating above its column's top; its art (child "Art") bobs at a pace of
// its own, and its burst sparkles with one of a few twinkles.
Prefab Pickup(const char* name, const Sounds& sounds, Color color, std::function<void(ELPItem&, Transform*)> dress) {
    // Capturing by value copies the sounds, so the template doesn't depend on the caller's
    // reference. The name is copied only as a pointer and must outlive the template; the callers
    // here pass literals.
    return Prefab(name, [=](SceneObject& root) {
        // The centre sits at 3.6, so the trigger of radius 0.4 ends at 3.2, clear of the column's
        // top by 0.2.
        root.transform().SetLocalPosition({0, kColumnTop + 0.6f, 0});
        physics2d::AddCircle(root, {.radius = 0.4f, .isTrigger = true});
        auto* item = root.AddComponent<ELPItem>();
        item->soundHit = sounds.pickup;
        item->hitEffect = Prefab(std::string(name) + "Burst", [color, twinkles = sounds.twinkles](SceneObject& burst) {
            AddParticleBurst(burst, {.count = 16, .speed = {1.5f, 3.5f}, .color = color, .sortingOrder = 40});
            burst.AddComponent<ELPPlaySound>()->sounds = twinkles;
            // Each burst schedules its own removal, so whoever spawns it needn't keep track of it.
            Destroy(&burst, 1.2f);
        });
        // The callback draws under "Art", the child the bob clip names, so the parts move together
        // while the trigger on the root stays put. Renaming the child means changing the clip's
        // path too.
        dress(*item, &CreateObject("Art", &root.transform())->transform());
        root.AddComponent<Animation>()->clip = BobClip("Art", 0.25f, 1.6f);
        root.AddComponent<ELPRandomizeAnimation>();
    });
}
}  // namespace

Prefab TokenTemplate(const Sounds& sounds) {
    return Pickup("Token", sounds, colors.token, [](ELPItem& item, Transform* t) {
        item.prefsName = "Tokens";
        item.prefsValue = 1;
        Draw(t, "Rim", ProceduralSprites::Circle(128), colors.tokenRim, 20, {0, 0, 0}, Vec3(0.6f));
        Draw(t, "Face", ProceduralSprites::Circle(128), colors.token, 21, {0, 0, 0}, Vec3(0.46f));
        Draw(t, "Star", ProceduralSprites::Star(128), colors.tokenRim, 22, {0, 0, 0}, Vec3(0.3f));
    });
}

Prefab PowerupTemplate(const Sounds& sounds) {
    return Pickup("Powerup", sounds, colors.powerup, [](ELPItem& item, Transform* t) {
        // The effect is picked by a string, so a misspelt name would still compile.
        item.touchFunctions = {{.functionName = "ActivatePowerup", .functionParameter = 0}};
        Draw(t, "Glow", ProceduralSprites::SoftDot(96), colors.powerup, 20, {0, 0, 0}, Vec3(1.4f));
        Draw(t, "Star", ProceduralSprites::Star(128), colors.powerup, 21, {0, 0, 0}, Vec3(0.75f));
        Draw(t, "Core", ProceduralSprites::Star(128), Colors::White, 22, {0, 0, 0}, Vec3(0.35f));
    });
}

Prefab ContinueTemplate(const Sounds& sounds) {
    return Pickup("ExtraLife", sounds, colors.life, [](ELPItem& item, Transform* t) {
        item.touchFunctions = {{.functionName = "ChangeContinues", .functionParameter = 1}};
        Draw(t, "Ring", ProceduralSprites::Ring(128), colors.life, 20, {0, 0, 0}, Vec3(0.7f));
        // Two bars, 0.36 by 0.12 and the same turned upright, form a plus; they share a colour and
        // an order.
        Draw(t, "Cross", ProceduralSprites::Square(4, 4), colors.life, 21, {0, 0, 0}, {0.36f, 0.12f, 1});
        Draw(t, "CrossUp", ProceduralSprites::Square(4, 4), colors.life, 21, {0, 0, 0}, {0.12f, 0.36f, 1});
    });
}

// Uses four consecutive sorting orders, from `order` to `order + 3`, so other sprites should stay
// out of that range.
void DrawCharacter(Transform* parent, const Character& c, int order) {
    SpriteRef circle = ProceduralSprites::Circle(128);
    Draw(parent, "Body", ProceduralSprites::RoundedRect(128, 128, 40), c.coat, order, {0, 0, 0}, Vec3(0.8f));
    Draw(parent, "Belly", circle, c.belly, order + 1, {0, -0.14f, 0}, {0.5f, 0.34f, 1});
    Draw(parent, "EyeL", circle, colors.eye, order + 2, {-0.1f, 0.14f, 0}, Vec3(0.22f));
    Draw(parent, "EyeR", circle, colors.eye, order + 2, {0.2f, 0.14f, 0}, Vec3(0.22f));
    // Each pupil sits 0.04 right of its eye's centre (-0.1 to -0.06, 0.2 to 0.24), so the
    // character looks right, towards the next columns.
    Draw(parent, "PupilL", circle, colors.pupil, order + 3, {-0.06f, 0.14f, 0}, Vec3(0.1f));
    Draw(parent, "PupilR", circle, colors.pupil, order + 3, {0.24f, 0.14f, 0}, Vec3(0.1f));
}

}  // namespace games::endlessleap
