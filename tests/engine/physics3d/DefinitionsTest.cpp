// Definitions: every field lands on the component it adds, an empty definition
// matches the component's own defaults, and a collider defined disabled stays out of
// the world until enabled.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"

using namespace p3test;

namespace {

// Dereferences the lookup directly, so the object must already carry a C.
template <class C>
C& Only(SceneObject& o) {
    return *o.GetComponent<C>();
}

// The fields every collider shares, each set away from its default.
template <class Def>
Def WithCommonFields(Def def) {
    // def is the function's own copy, so the shape fields set by the caller pass through and only
    // these three change. Any definition type with these members will do.
    def.center = {0, 0.4f, -0.2f};
    def.isTrigger = true;
    def.enabled = false;
    return def;
}

// Must repeat the values WithCommonFields sets; change one and the other has to follow. The
// comparison is exact because a definition is expected to be stored unchanged.
bool HasCommonFields(const Collider& c) { return c.center() == Vec3(0, 0.4f, -0.2f) && c.isTrigger() && !c.enabled(); }

bool SameCommonFields(const Collider& a, const Collider& b) {
    return a.center() == b.center() && a.isTrigger() == b.isTrigger() && a.enabled() == b.enabled();
}

}  // namespace

// Each case fills in a definition, adds the body to a new object in a new world and asks its
// predicate about the component AddBody returned. Except for the combined constraints case, a case
// sets a single field, so a failure names the field that got lost.
TEST(Definitions3D, BodyFieldsLandOnTheBody) {
    using F = RigidbodyConstraints;
    // The combined case checks that freezeRotation adds its bits to constraints rather than
    // replacing them: FreezePositionY with freezeRotation must read back as FreezePositionY |
    // FreezeRotation.
    struct Case {
        const char* field;
        physics3d::BodyDef def;
        std::function<bool(const Rigidbody&)> landed;
    } cases[] = {
        {"mass", {.mass = 2.5f}, [](auto& b) { return b.mass() == 2.5f; }},
        {"drag", {.drag = 0.7f}, [](auto& b) { return b.drag() == 0.7f; }},
        {"angularDrag", {.angularDrag = 0.3f}, [](auto& b) { return b.angularDrag() == 0.3f; }},
        {"useGravity", {.useGravity = false}, [](auto& b) { return !b.useGravity(); }},
        {"isKinematic", {.isKinematic = true}, [](auto& b) { return b.isKinematic(); }},
        {"constraints",
         {.constraints = F::FreezePositionX},
         [](auto& b) { return b.constraints() == F::FreezePositionX; }},
        {"freezeRotation keeps constraints",
         {.constraints = F::FreezePositionY, .freezeRotation = true},
         [](auto& b) { return b.constraints() == (F::FreezePositionY | F::FreezeRotation) && b.freezeRotation(); }},
        {"enabled", {.enabled = false}, [](auto& b) { return !b.enabled(); }},
    };
    for (auto& c : cases) {
        World3D w;
        SceneObject* o = CreateObject("Body");
        EXPECT_TRUE(c.landed(*physics3d::AddBody(*o, c.def))) << c.field;
    }
}

// Definition types differ from shape to shape, so each case hides its own behind two functions:
// add builds the component from the definition, landed finds it on the object again and compares.
// A case gets its own object, so the lookup by type finds the component just added.
TEST(Definitions3D, ColliderFieldsLandOnEveryShape) {
    // A tetrahedron: four corners, and twelve indices, three for each of its four triangles.
    const std::vector<Vec3> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const std::vector<uint32_t> indices = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2};
    struct Case {
        const char* shape;
        std::function<void(SceneObject&)> add;
        std::function<bool(SceneObject&)> landed;
    } cases[] = {
        {"box",
         [](SceneObject& o) {
             physics3d::AddBox(o, WithCommonFields(physics3d::BoxDef{.size = {1, 2, 3}}));
         },
         [](SceneObject& o) {
             auto& c = Only<BoxCollider>(o);
             return c.size() == Vec3(1, 2, 3) && HasCommonFields(c);
         }},
        {"sphere",
         [](SceneObject& o) { physics3d::AddSphere(o, WithCommonFields(physics3d::SphereDef{.radius = 0.8f})); },
         [](SceneObject& o) {
             auto& c = Only<SphereCollider>(o);
             return c.radius() == 0.8f && HasCommonFields(c);
         }},
        {"capsule",
         [](SceneObject& o) {
             physics3d::AddCapsule(
                 o, WithCommonFields(physics3d::CapsuleDef{.radius = 0.3f, .height = 1.5f, .direction = 2}));
         },
         [](SceneObject& o) {
             auto& c = Only<CapsuleCollider>(o);
             return c.radius() == 0.3f && c.height() == 1.5f && c.direction() == 2 && HasCommonFields(c);
         }},
        {"cylinder",
         [](SceneObject& o) {
             physics3d::AddCylinder(
                 o, WithCommonFields(physics3d::CylinderDef{.radius = 0.3f, .height = 1.5f, .direction = 0}));
         },
         [](SceneObject& o) {
             auto& c = Only<CylinderCollider>(o);
             return c.radius() == 0.3f && c.height() == 1.5f && c.direction() == 0 && HasCommonFields(c);
         }},
        {"mesh",
         [&](SceneObject& o) {
             // This case captures by reference, which works because both vectors outlive the array
             // and the loop that calls it.
             physics3d::AddMesh(
                 o, WithCommonFields(physics3d::MeshDef{.vertices = vertices, .indices = indices, .convex = true}));
         },
         [&](SceneObject& o) {
             auto& c = Only<MeshCollider>(o);
             return c.vertices() == vertices && c.indices() == indices && c.convex() && HasCommonFields(c);
         }},
        {"controller",
         [](SceneObject& o) {
             // Written out in full, without WithCommonFields: isTrigger is left alone and the
             // centre is half the height, 1.8 / 2 = 0.9, so landed has to compare centre and
             // enabled itself.
             physics3d::AddController(o, {.height = 1.8f,
                                          .radius = 0.4f,
                                          .stepOffset = 0.2f,
                                          .slopeLimit = 30,
                                          .skinWidth = 0.02f,
                                          .center = {0, 0.9f, 0},
                                          .enabled = false});
         },
         [](SceneObject& o) {
             auto& c = Only<CharacterController>(o);
             return c.height() == 1.8f && c.radius() == 0.4f && c.stepOffset() == 0.2f && c.slopeLimit() == 30 &&
                    c.skinWidth() == 0.02f && c.center() == Vec3(0, 0.9f, 0) && !c.enabled();
         }},
    };
    for (auto& c : cases) {
        World3D w;
        SceneObject* o = CreateObject("Shape");
        c.add(*o);
        EXPECT_TRUE(c.landed(*o)) << c.shape;
    }
}

TEST(Definitions3D, EmptyDefinitionsKeepTheComponentDefaults) {
    // A definition's defaults drifting from the component's would change every scene
    // that leaves the field out.
    World3D w;
    // One object is built through definitions, the other through AddComponent; no step runs, so
    // only stored values are compared. Comparing the pair instead of fixed numbers lets a default
    // change as long as both places change together.
    SceneObject* defined = CreateObject("Defined");
    SceneObject* plain = CreateObject("Plain");
    auto* db = physics3d::AddBody(*defined);
    auto* pb = plain->AddComponent<Rigidbody>();
    EXPECT_EQ(db->mass(), pb->mass());
    EXPECT_EQ(db->drag(), pb->drag());
    EXPECT_EQ(db->angularDrag(), pb->angularDrag());
    EXPECT_EQ(db->useGravity(), pb->useGravity());
    EXPECT_EQ(db->isKinematic(), pb->isKinematic());
    EXPECT_EQ(db->constraints(), pb->constraints());

    // All the shapes pile up on the same two objects. That works because the checks use the
    // returned pointers, not a lookup by type.
    auto* dbox = physics3d::AddBox(*defined);
    auto* pbox = plain->AddComponent<BoxCollider>();
    EXPECT_EQ(dbox->size(), pbox->size());
    EXPECT_TRUE(SameCommonFields(*dbox, *pbox)) << "box";
    auto* dsphere = physics3d::AddSphere(*defined);
    auto* psphere = plain->AddComponent<SphereCollider>();
    EXPECT_EQ(dsphere->radius(), psphere->radius());
    EXPECT_TRUE(SameCommonFields(*dsphere, *psphere)) << "sphere";
    auto* dcapsule = physics3d::AddCapsule(*defined);
    auto* pcapsule = plain->AddComponent<CapsuleCollider>();
    EXPECT_EQ(dcapsule->radius(), pcapsule->radius());
    EXPECT_EQ(dcapsule->height(), pcapsule->height());
    EXPECT_EQ(dcapsule->direction(), pcapsule->direction());
    EXPECT_TRUE(SameCommonFields(*dcapsule, *pcapsule)) << "capsule";
    auto* dcylinder = physics3d::AddCylinder(*defined);
    auto* pcylinder = plain->AddComponent<CylinderCollider>();
    EXPECT_EQ(dcylinder->radius(), pcylinder->radius());
    EXPECT_EQ(dcylinder->height(), pcylinder->height());
    EXPECT_EQ(dcylinder->direction(), pcylinder->direction());
    EXPECT_TRUE(SameCommonFields(*dcylinder, *pcylinder)) << "cylinder";
    auto* dmesh = physics3d::AddMesh(*defined);
    auto* pmesh = plain->AddComponent<MeshCollider>();
    // Neither mesh has been given vertices or indices; only the flags and the centre are compared.
    EXPECT_EQ(dmesh->convex(), pmesh->convex());
    EXPECT_TRUE(SameCommonFields(*dmesh, *pmesh)) << "mesh";

    // The controllers go on objects of their own, away from the Rigidbody the first pair carries.
    SceneObject* walker = CreateObject("Walker");
    SceneObject* plainWalker = CreateObject("PlainWalker");
    auto* dcc = physics3d::AddController(*walker);
    auto* pcc = plainWalker->AddComponent<CharacterController>();
    EXPECT_EQ(dcc->height(), pcc->height());
    EXPECT_EQ(dcc->radius(), pcc->radius());
    EXPECT_EQ(dcc->stepOffset(), pcc->stepOffset());
    EXPECT_EQ(dcc->slopeLimit(), pcc->slopeLimit());
    EXPECT_EQ(dcc->skinWidth(), pcc->skinWidth());
    EXPECT_TRUE(SameCommonFields(*dcc, *pcc)) << "controller";
}

TEST(Definitions3D, ADisabledTriggerReportsOnlyOnceEnabled) {
    World3D w;
    SceneObject* zone = CreateObject("Zone");
    auto* trigger = physics3d::AddSphere(*zone, {.radius = 0.8f, .isTrigger = true, .enabled = false});
    zone->AddComponent<ContactRecorder>();
    // The visitor spans x 0 to 1 and the sphere reaches 0.8, so they overlap from the start and
    // only the disabled state holds the report back.
    MakeBox("Visitor", {0.5f, 0, 0}, Vec3(1), BodyKind::Kinematic);
    w.Steps(2);
    EXPECT_EQ(CountKind("TriggerEnter"), 0);

    trigger->SetEnabled(true);
    w.Steps(1);
    EXPECT_EQ(Count("Zone.TriggerEnter:Visitor"), 1);
}

TEST(Definitions3D, ShapeChangesCountFromTheNextStep) {
    // A setter only stores its value; the world rebuilds the shape before the next
    // step, so a sphere grown over a resting box reports enter then.
    World3D w;
    SceneObject* zone = CreateObject("Zone");
    // The sphere reaches x = 0.2 and the visitor starts at 1.5 - 0.5 = 1, a gap of 0.8 that the
    // later radius of 1.2 closes.
    auto* trigger = physics3d::AddSphere(*zone, {.radius = 0.2f, .isTrigger = true});
    zone->AddComponent<ContactRecorder>();
    MakeBox("Visitor", {1.5f, 0, 0}, Vec3(1), BodyKind::Kinematic);
    w.Steps(2);
    EXPECT_EQ(CountKind("TriggerEnter"), 0);

    trigger->SetRadius(1.2f);
    w.Steps(1);
    EXPECT_EQ(Count("Zone.TriggerEnter:Visitor"), 1);
    // Moved to -1, the sphere ends at 0.2 again and leaves the box. Unlike switching the collider
    // off, losing the overlap this way does report an exit.
    trigger->SetCenter({-1, 0, 0});
    w.Steps(1);
    EXPECT_EQ(Count("Zone.TriggerExit:Visitor"), 1);
}
