#pragma once
// Rad Oder's art and templates, made in code from primitives in its palette: the row
// spawner, the three planes (one per PlaneType), the start plane, the gold piece and
// its pick-up burst, the characters and the jump animation.
#include <span>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPart.h"
#include "games/skyjump/PlaneControllersky.h"

namespace games::skyjump {

namespace colors {
using engine::Color;
using engine::Rgb255;
// A bright morning sky, pale at the horizon (also the fog).
inline const Color sky = Rgb255(196, 226, 250);
inline const Color skyTop = Rgb255(70, 140, 230);
inline const Color cloud = Rgb255(250, 252, 255);
inline const Color ambient = Rgb255(150, 160, 185);
// The planes: a white body with wings in the colour of its points.
inline const Color hull = Rgb255(246, 246, 250);
inline const Color planeOne = Rgb255(230, 72, 64);
inline const Color planeTwo = Rgb255(255, 176, 32);
inline const Color planeThree = Rgb255(124, 84, 220);
inline const Color startPlane = Rgb255(60, 170, 120);
inline const Color glass = Rgb255(90, 190, 240);
inline const Color dark = Rgb255(48, 52, 70);
inline const Color gold = Rgb255(255, 204, 40);
inline const Color goldLight = Rgb255(255, 236, 130);
inline const Color goldDeep = Rgb255(240, 160, 20);
inline const Color locked = Rgb255(120, 124, 138);
}  // namespace colors

// The primitives every template is made of, shared by all their parts.
struct Shapes {
    engine::MeshRef box, sphere, cylinder, cone, fuselage, body;
    static Shapes Make();
};

// Plane sizes, units: the collider a landing ray hits, and the height of its top
// above the plane's origin (where a player stands).
inline constexpr engine::Vec3 kPlaneDeck{3.4f, 0.5f, 1.6f};
inline constexpr float kDeckTop = 0.25f;
// Where the model stands above the player's feet, and how high a hop lifts it.
inline constexpr float kModelHeight = 0.32f;
inline constexpr float kHopHeight = 1.3f;

// One character of the catalogue: its name (the unlock flag's key), price and look.
struct Look {
    const char* name;
    int price;
    bool isFree;
    engine::Color body, head, feature;
    enum Feature { Goggles, Beak, Ears, Antenna, Scarf } kind;
};
std::span<const Look> Looks();

engine::Prefab SpawnerTemplate();
engine::Prefab PlaneTemplate(const Shapes& shapes, PlaneType type);
engine::Prefab StartPlaneTemplate(const Shapes& shapes);
engine::Prefab GoldTemplate(const Shapes& shapes);
engine::Prefab GoldBurstTemplate();
engine::Prefab CharacterTemplate(const Shapes& shapes, const Look& look);
engine::Prefab CloudTemplate(const Shapes& shapes);

// The hop: "Jump", a tuck and an arc of the model over `seconds`, ending in the
// OnAnimationEnd event; and the player's animator, idle until the trigger "Jump".
engine::ClipPtr JumpClip(float seconds);
engine::ControllerPtr PlayerAnimator(const engine::ClipPtr& jump);

}  // namespace games::skyjump
