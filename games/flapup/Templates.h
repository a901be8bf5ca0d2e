#pragma once
// Dozi Vi's art and templates, made in code from primitives in its dusk palette: the
// four gate kinds, the coin and the effects, the ground, the birds of the catalogue
// and the bird's animations.
#include <span>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPart.h"

namespace games::flapup {

namespace colors {
using engine::Color;
using engine::Rgb255;
// A violet dusk: the zenith, the horizon glow and the fog.
inline const Color skyTop = Rgb255(70, 44, 132);
inline const Color sky = Rgb255(246, 170, 184);
inline const Color ambient = Rgb255(150, 130, 170);
inline const Color ground = Rgb255(92, 62, 128);
inline const Color groundTop = Rgb255(132, 200, 120);
inline const Color normalBar = Rgb255(84, 176, 170);
inline const Color normalCap = Rgb255(220, 246, 236);
inline const Color fireBar = Rgb255(232, 84, 52);
inline const Color fireCap = Rgb255(255, 196, 60);
inline const Color iceBar = Rgb255(150, 214, 246);
inline const Color iceCap = Rgb255(244, 252, 255);
inline const Color electricBar = Rgb255(70, 66, 110);
inline const Color electricCap = Rgb255(255, 232, 64);
inline const Color gold = Rgb255(255, 196, 40);
inline const Color goldFace = Rgb255(255, 232, 130);
inline const Color burnt = Rgb255(70, 64, 66);
inline const Color beak = Rgb255(255, 160, 40);
inline const Color locked = Rgb255(96, 84, 120);
}  // namespace colors

// The primitives every template is made of, shared by all their parts.
struct Shapes {
    engine::MeshRef box, sphere, cylinder, cone, capsule;
    static Shapes Make();
};

// One bird of the catalogue: its name (the unlock flag's key), price, colour and the
// shapes of its body and wings.
struct Look {
    const char* name;
    int price;
    bool isFree;
    engine::Color color;
    enum Shape { Round, Tall, Square, Barrel } body, wings;
};
std::span<const Look> Looks();

// The gate kinds by the tag of their bars.
enum class GateKind { Normal, Fire, Ice, Electric };
engine::Prefab GateTemplate(const Shapes& shapes, GateKind kind);
engine::Prefab GoldTemplate(const Shapes& shapes);
engine::Prefab GoldBurstTemplate();
engine::Prefab GroundDustTemplate();
engine::Prefab FireBurstTemplate();
engine::Prefab SparksTemplate();
engine::Prefab IceBlockTemplate(const Shapes& shapes);
engine::Prefab CharacterTemplate(const Shapes& shapes, const Look& look);
// The bird's visible parts under `parent` ("Main", "RightWing", "LeftWing" in the
// look, eyes and beak in their own colours), facing the camera (-Z).
void BirdParts(engine::Transform* parent, const Shapes& shapes, const Look& look);
// The bird's animations: "Idle" (slow wing beat), "jump" (one strong beat, on the
// trigger "jump") and "rotate" (a tumble, played by name).
engine::ControllerPtr BirdAnimator();

}  // namespace games::flapup
