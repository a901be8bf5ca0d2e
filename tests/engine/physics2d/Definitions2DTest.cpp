// Definitions: every field lands on the component it adds, an empty definition
// matches the component's own defaults, and a collider defined disabled stays out of
// the world until enabled.
#include <functional>

#include "Physics2DTestSupport.h"

using namespace p2test;

namespace {

using Check = std::function<bool(SceneObject&)>;

// Dereferences the lookup with no null check, so the object must already hold a C. The table rows
// below call it only after their add step has run on the same object.
template <class C>
C& Only(SceneObject& o) {
    return *o.GetComponent<C>();
}

// The fields every collider shares, each set away from its default.
template <class Def>
Def WithCommonFields(Def def) {
    // These values are repeated as literals in HasCommonFields, so change both together. The
    // definition arrives by value: fields specific to one shape, such as a size or radius, pass
    // through untouched, and any type with these five field names will do.
    def.offset = {0.25f, -0.5f};
    def.isTrigger = true;
    def.friction = 0.9f;
    def.bounciness = 0.6f;
    def.enabled = false;
    return def;
}

// Floats are compared exactly because the same literals go in and must come back unrounded. A
// setter that clamped or rescaled a value would fail here.
bool HasCommonFields(const Collider2D& c) {
    return c.offset() == Vec2(0.25f, -0.5f) && c.isTrigger() && c.friction() == 0.9f && c.bounciness() == 0.6f &&
           !c.enabled();
}

// Compares two live components rather than literals, so a deliberate change to a component's
// default needs no edit here as long as the definition follows it.
bool SameCommonFields(const Collider2D& a, const Collider2D& b) {
    return a.offset() == b.offset() && a.isTrigger() == b.isTrigger() && a.friction() == b.friction() &&
           a.bounciness() == b.bounciness() && a.enabled() == b.enabled();
}

}  // namespace

// Adds one body per row from a definition with one or two fields set, then reads the result back
// through the body's getters. A failure prints the row's field text.
TEST(Definitions2D, BodyFieldsLandOnTheBody) {
    using T = RigidbodyType2D;
    using F = RigidbodyConstraints2D;
    // The constraints row with freezeRotation expects both flags ORed together: the switch must
    // add FreezeRotation to FreezePositionY, not replace it.
    struct Case {
        const char* field;
        physics2d::BodyDef def;
        std::function<bool(const Rigidbody2D&)> landed;
    } cases[] = {
        {"bodyType", {.bodyType = T::Kinematic}, [](auto& b) { return b.bodyType() == T::Kinematic; }},
        {"gravityScale", {.gravityScale = 0}, [](auto& b) { return b.gravityScale() == 0; }},
        {"mass", {.mass = 2.5f}, [](auto& b) { return b.mass() == 2.5f; }},
        {"drag", {.drag = 0.7f}, [](auto& b) { return b.drag() == 0.7f; }},
        {"angularDrag", {.angularDrag = 0.3f}, [](auto& b) { return b.angularDrag() == 0.3f; }},
        {"constraints",
         {.constraints = F::FreezePositionX},
         [](auto& b) { return b.constraints() == F::FreezePositionX; }},
        {"freezeRotation keeps constraints",
         {.constraints = F::FreezePositionY, .freezeRotation = true},
         [](auto& b) { return b.constraints() == (F::FreezePositionY | F::FreezeRotation); }},
        {"simulated", {.simulated = false}, [](auto& b) { return !b.simulated(); }},
        {"enabled", {.enabled = false}, [](auto& b) { return !b.enabled(); }},
    };
    for (auto& c : cases) {
        // The world lives for one iteration, so no row sees a body left by the row before.
        World w;
        SceneObject* o = CreateObject("Body");
        EXPECT_TRUE(c.landed(*physics2d::AddBody(*o, c.def))) << c.field;
    }
}

// Every shape has its own definition and component type, so each row hides them behind two
// callbacks taking a plain SceneObject: one adds the collider, the other finds it and checks both
// its own fields and the shared ones.
TEST(Definitions2D, ColliderFieldsLandOnEveryShape) {
    // Serves as both input and expected value for polygon and edge. Those lambdas capture it by
    // reference, so it must outlive the loop.
    const std::vector<Vec2> triangle = {{0, 0}, {2, 0}, {0, 1}};
    struct Case {
        const char* shape;
        std::function<void(SceneObject&)> add;
        Check landed;
    } cases[] = {
        {"box",
         [](SceneObject& o) {
             // The template deduces BoxDef from the argument and returns the same type, so size
             // and edgeRadius reach AddBox beside the five shared fields.
             physics2d::AddBox(o, WithCommonFields(physics2d::BoxDef{.size = {1.1f, 2.6f}, .edgeRadius = 0.05f}));
         },
         [](SceneObject& o) {
             auto& c = Only<BoxCollider2D>(o);
             return c.size() == Vec2(1.1f, 2.6f) && c.edgeRadius() == 0.05f && HasCommonFields(c);
         }},
        {"circle",
         [](SceneObject& o) { physics2d::AddCircle(o, WithCommonFields(physics2d::CircleDef{.radius = 0.8f})); },
         [](SceneObject& o) {
             auto& c = Only<CircleCollider2D>(o);
             return c.radius() == 0.8f && HasCommonFields(c);
         }},
        {"capsule",
         [](SceneObject& o) {
             physics2d::AddCapsule(o, WithCommonFields(physics2d::CapsuleDef{
                                          .size = {2, 0.5f}, .direction = CapsuleDirection2D::Horizontal}));
         },
         [](SceneObject& o) {
             auto& c = Only<CapsuleCollider2D>(o);
             return c.size() == Vec2(2, 0.5f) && c.direction() == CapsuleDirection2D::Horizontal && HasCommonFields(c);
         }},
        {"polygon",
         [&](SceneObject& o) { physics2d::AddPolygon(o, WithCommonFields(physics2d::PolygonDef{.points = triangle})); },
         [&](SceneObject& o) {
             // Vector equality covers count and order, so a collider that reordered or dropped
             // vertices would fail.
             auto& c = Only<PolygonCollider2D>(o);
             return c.points() == triangle && HasCommonFields(c);
         }},
        {"edge",
         [&](SceneObject& o) {
             physics2d::AddEdge(o, WithCommonFields(physics2d::EdgeDef{.points = triangle, .edgeRadius = 0.1f}));
         },
         [&](SceneObject& o) {
             auto& c = Only<EdgeCollider2D>(o);
             return c.points() == triangle && c.edgeRadius() == 0.1f && HasCommonFields(c);
         }},
    };
    for (auto& c : cases) {
        World w;
        SceneObject* o = CreateObject("Shape");
        c.add(*o);
        // The check looks the collider up on the object instead of using what the add call
        // returned, which proves that the component really is attached.
        EXPECT_TRUE(c.landed(*o)) << c.shape;
    }
}

// Builds two objects side by side, one through the definition calls with no definition given and
// one through bare AddComponent, then compares them getter by getter.
TEST(Definitions2D, EmptyDefinitionsKeepTheComponentDefaults) {
    // A definition's defaults drifting from the component's would change every scene
    // that leaves the field out.
    World w;
    SceneObject* defined = CreateObject("Defined");
    SceneObject* plain = CreateObject("Plain");
    auto* db = physics2d::AddBody(*defined);
    auto* pb = plain->AddComponent<Rigidbody2D>();
    EXPECT_EQ(db->bodyType(), pb->bodyType());
    EXPECT_EQ(db->gravityScale(), pb->gravityScale());
    EXPECT_EQ(db->mass(), pb->mass());
    EXPECT_EQ(db->drag(), pb->drag());
    EXPECT_EQ(db->angularDrag(), pb->angularDrag());
    EXPECT_EQ(db->constraints(), pb->constraints());
    EXPECT_EQ(db->simulated(), pb->simulated());

    // All five shapes pile up on the same two objects. That is harmless because no frame is run,
    // and each comparison uses the returned pointers, so it cannot pick up another shape.
    auto* dbox = physics2d::AddBox(*defined);
    auto* pbox = plain->AddComponent<BoxCollider2D>();
    EXPECT_EQ(dbox->size(), pbox->size());
    EXPECT_EQ(dbox->edgeRadius(), pbox->edgeRadius());
    EXPECT_TRUE(SameCommonFields(*dbox, *pbox)) << "box";
    auto* dcircle = physics2d::AddCircle(*defined);
    auto* pcircle = plain->AddComponent<CircleCollider2D>();
    EXPECT_EQ(dcircle->radius(), pcircle->radius());
    EXPECT_TRUE(SameCommonFields(*dcircle, *pcircle)) << "circle";
    auto* dcapsule = physics2d::AddCapsule(*defined);
    auto* pcapsule = plain->AddComponent<CapsuleCollider2D>();
    EXPECT_EQ(dcapsule->size(), pcapsule->size());
    EXPECT_EQ(dcapsule->direction(), pcapsule->direction());
    EXPECT_TRUE(SameCommonFields(*dcapsule, *pcapsule)) << "capsule";
    auto* dpolygon = physics2d::AddPolygon(*defined);
    auto* ppolygon = plain->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(dpolygon->points(), ppolygon->points());
    EXPECT_TRUE(SameCommonFields(*dpolygon, *ppolygon)) << "polygon";
    auto* dedge = physics2d::AddEdge(*defined);
    auto* pedge = plain->AddComponent<EdgeCollider2D>();
    EXPECT_EQ(dedge->points(), pedge->points());
    EXPECT_EQ(dedge->edgeRadius(), pedge->edgeRadius());
    EXPECT_TRUE(SameCommonFields(*dedge, *pedge)) << "edge";
}

// Zone covers -1 to 1 on both axes and Visitor covers x from 0 to 1, so they overlap from the
// start. Enabling the trigger is the only change between silence and the report.
TEST(Definitions2D, ADisabledTriggerReportsOnlyOnceEnabled) {
    World w;
    // Without gravity the dynamic Visitor is not pulled away from where it was placed.
    Physics2D::SetGravity({0, 0});
    SceneObject* zone = CreateObject("Zone");
    auto* trigger = physics2d::AddBox(*zone, {.size = {2, 2}, .isTrigger = true, .enabled = false});
    // Zone is not made by MakeBox, which would add the log itself. Events dereferences the log, so
    // it has to be there.
    zone->AddComponent<ContactLog>();
    MakeBox("Visitor", Kind::Dynamic, {0.5f, 0});
    w.Steps(2);
    EXPECT_TRUE(Events(zone).events.empty());

    trigger->SetEnabled(true);
    w.Steps(1);
    // Comparing the whole list demands exactly one entry: a second enter, or a stay in the same
    // step, would fail.
    EXPECT_EQ(Events(zone).events, std::vector<std::string>{"TriggerEnter:Visitor"});
}
