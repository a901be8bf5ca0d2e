/*
 * Builds a demo scene in code and offers it to a scene catalogue under a name. The builder sets
 * the global fog and ambient light, then makes the camera, the sun and the shapes, and adds
 * sprite, line, trail and particle effects. Two small components move things afterwards, frame by
 * frame: one turns its object and may bob it, the other places its object on a circle by game
 * time.
 */
#include "engine/render/DemoScenes.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Turns its object at a steady rate and bobs it up and down.
class DemoSpinner final : public Component {
public:
    Vec3 degreesPerSecond{0, 60, 0};
    float bobHeight = 0, bobSpeed = 2;
    // The bob swings about the height the object has here, so its position must be set before
    // Start runs.
    void Start() override { baseY_ = transform().localPosition().y; }
    void Update() override {
        transform().Rotate(degreesPerSecond * Time::DeltaTime(), Space::World);
        if (bobHeight > 0) {
            Vec3 p = transform().localPosition();
            // Worked out from the base height, not from the last y, so no error builds up. The
            // cube, with base 1.2 and bob 0.15, moves between 1.05 and 1.35.
            p.y = baseY_ + bobHeight * std::sin(Time::GameTime() * bobSpeed);
            transform().SetLocalPosition(p);
        }
    }

private:
    float baseY_ = 0;
};

// Circles a centre in the XZ plane.
class DemoOrbiter final : public Component {
public:
    Vec3 centre{0};
    float radius = 2, degreesPerSecond = 90, height = 0;
    void Update() override {
        float a = Time::GameTime() * degreesPerSecond * Mathf::Deg2Rad;
        // The position follows from game time and the fields alone, so the one given at creation
        // is replaced at the first update. The sine of twice the angle lifts and lowers the object
        // twice per turn; the moon's 100 degrees a second make a turn of 3.6 seconds.
        transform().SetPosition(centre + Vec3(std::cos(a) * radius, height + 0.3f * std::sin(a * 2), std::sin(a) * radius));
    }
};

// Mesh and material are taken by value and moved on, so a caller can pass handles it goes on
// using, as the pillar loop does.
SceneObject* Shape(const char* name, MeshRef mesh, MaterialRef material, Vec3 position, Vec3 scale = Vec3(1)) {
    SceneObject* o = CreateObject(name);
    o->transform().SetPosition(position);
    o->transform().SetLocalScale(scale);
    o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

void BuildDemoCube() {
    // Palette: dusk sky, teal ground, coral cube, gold accents.
    const Color skyTop = Rgb255(52, 64, 128), skyBottom = Rgb255(250, 190, 160);
    const Color ground = Rgb255(56, 150, 140), coral = Rgb255(255, 112, 88), gold = Rgb255(255, 214, 90);
    const Color cream = Rgb255(250, 240, 220), violet = Rgb255(150, 110, 220);

    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    // The bottom colour of the sky gradient, so distant shapes fade into the backdrop.
    RenderSettings::fogColor = skyBottom;
    RenderSettings::fogStartDistance = 9;
    RenderSettings::fogEndDistance = 32;
    RenderSettings::ambientLight = Rgb255(110, 100, 130);

    SceneObject* cam = CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 3.6f, -8.8f});
    cam->transform().LookAt(Vec3(0, 1.0f, 0));
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->skyTop = skyTop;
    camera->skyBottom = skyBottom;
    camera->fieldOfView = 55;

    SceneObject* sun = CreateObject("Sun");
    // Angles are enough here: the light's direction is its object's forward axis, whatever the
    // position.
    sun->transform().SetEulerAngles({55, 35, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 244, 230);
    light->intensity = 1.0f;

    Shape("Ground", Meshes::Plane(), MakeMaterial("Ground", ground), {0, 0, 0}, Vec3(4, 1, 4));

    SceneObject* cube = Shape("Cube", Meshes::Box(), MakeMaterial("Cube", coral), {0, 1.2f, 0}, Vec3(1.4f));
    cube->transform().SetEulerAngles({20, 30, 10});
    auto* spin = cube->AddComponent<DemoSpinner>();
    spin->degreesPerSecond = {25, 70, 0};
    spin->bobHeight = 0.15f;

    // Pillars and rings into the fog, to show depth.
    MaterialRef pillar = MakeMaterial("Pillar", cream);
    MaterialRef ring = MakeMaterial("Ring", violet);
    ring->SetFloat("_Metallic", 0.8f);
    MeshRef cylinder = Meshes::Cylinder(), torus = Meshes::Torus(0.5f, 0.12f);
    for (int i = 0; i < 6; ++i) {
        // Rows stand at z 3 to 23, which is 11.8 to 31.8 beyond the camera's z of -8.8, so they
        // span most of the fog's range of 9 to 32.
        float z = 3.0f + i * 4.0f;
        for (float x : {-3.2f, 3.2f}) {
            Shape("Pillar", cylinder, pillar, {x, 1.0f, z}, {0.5f, 1.0f, 0.5f});
            SceneObject* t = Shape("Ring", torus, ring, {x, 2.35f, z}, Vec3(0.9f));
            t->AddComponent<DemoSpinner>()->degreesPerSecond = {0, 90, 0};
        }
    }
    Shape("Ball", Meshes::Sphere(), MakeMaterial("Ball", gold), {-1.9f, 0.45f, 0.6f}, Vec3(0.9f));
    Shape("Cone", Meshes::Cone(), MakeMaterial("Cone", Rgb255(120, 200, 255)), {2.0f, 0.5f, 0.8f}, Vec3(0.9f));

    // A gold star floating to the upper left.
    SceneObject* star = CreateObject("Star");
    star->transform().SetPosition({-1.9f, 3.3f, 1.0f});
    star->AddComponent<SpriteRenderer>(ProceduralSprites::Star(256, 5, 0.45f, 200), gold);
    star->AddComponent<DemoSpinner>()->degreesPerSecond = {0, 0, -40};

    // A glowing loop around the cube.
    auto* line = CreateObject("Halo")->AddComponent<LineRenderer>();
    for (int i = 0; i < 48; ++i) {
        float a = 2 * Mathf::PI * i / 48;
        // Points are 7.5 degrees apart and stop at 352.5, so the loop flag below has to close the
        // last gap. Height 0.06 lifts the line off the ground at 0.
        line->positions.push_back({std::cos(a) * 1.9f, 0.06f, std::sin(a) * 1.9f});
    }
    line->loop = true;
    line->SetWidth(0.07f, 0.07f);
    line->SetColors(gold, coral);

    // A small moon circling with a trail.
    SceneObject* moon = Shape("Moon", Meshes::Sphere(), MakeMaterial("Moon", cream), {2.4f, 1.5f, 0}, Vec3(0.3f));
    auto* orbit = moon->AddComponent<DemoOrbiter>();
    orbit->centre = {0, 1.4f, 0};
    orbit->radius = 2.4f;
    orbit->degreesPerSecond = 100;
    auto* trail = moon->AddComponent<TrailRenderer>();
    trail->time = 0.8f;
    trail->startWidth = 0.22f;
    trail->endWidth = 0;
    trail->startColor = Color(1, 0.85f, 0.5f, 0.9f);
    trail->endColor = Color(1, 0.5f, 0.5f, 0);

    // Sparks rising behind the cube.
    SceneObject* sparks = CreateObject("Sparks");
    sparks->transform().SetPosition({0, 0.1f, 0.3f});
    sparks->transform().SetEulerAngles({-90, 0, 0});  // the cone opens upwards
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->main.startLifetime = {1.2f, 2.2f};
    ps->main.startSpeed = {0.8f, 1.8f};
    ps->main.startSize = {0.12f, 0.3f};
    ps->main.startColor = Color(1, 0.9f, 0.55f, 1);
    ps->main.gravityModifier = -0.03f;
    ps->main.prewarm = true;
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    // With lifetimes of 1.2 to 2.2 seconds, 40 a second keeps roughly 48 to 88 sparks alive.
    ps->emission.rateOverTime = 40;
    ps->shape.angle = 20;
    ps->shape.radius = 1.2f;
    ps->overLifetime.endColor = Color(1, 0.4f, 0.3f, 0);
    ps->material().blend = BlendMode::Additive;
}

}  // namespace

// The builder is passed on, not run: registering makes no objects and leaves the render settings
// alone.
void RegisterRenderDemoScenes(SceneCatalogue& catalogue) { catalogue.Add("demo-cube", 900, BuildDemoCube); }

}  // namespace engine
