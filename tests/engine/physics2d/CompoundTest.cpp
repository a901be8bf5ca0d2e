/*
 * Checks how colliders on child objects join the rigidbody of a parent to act as one body, and how
 * they leave it again. The tests share one scene: a floor, and a cart whose wheels are parented
 * after they are made. Each test edits the hierarchy, a transform or a component, then reads back
 * the attached body, positions, overlap queries or the contact log. Transform edits are followed
 * by a step or an explicit sync before the asserts rely on them.
 */
#include "Physics2DTestSupport.h"

using namespace p2test;

namespace {

// A body on "Cart" with two wheels and a roof, each its own child object.
struct Cart : World {
    SceneObject* cart;
    SceneObject* left;
    SceneObject* right;
    Rigidbody2D* rb;
    explicit Cart(Kind kind = Kind::Dynamic, Vec2 at = {0, 3}) {
        MakeFloor();
        cart = CreateObject("Cart");
        cart->transform().SetPosition({at.x, at.y, 0});
        rb = AddBodyOfKind(cart, kind);
        cart->AddComponent<ContactLog>();
        // The wheels are made at world positions one unit either side of the cart and parented
        // afterwards. They stay where they are when parented, so their local offsets are -1 and +1
        // in x.
        left = MakeCircle("LeftWheel", Kind::Collider, {at.x - 1, at.y});
        right = MakeCircle("RightWheel", Kind::Collider, {at.x + 1, at.y});
        left->transform().SetParent(&cart->transform());
        right->transform().SetParent(&cart->transform());
    }
};

TEST(Compound2D, ChildCollidersMakeOneBody) {
    Cart c;
    Physics2D::SyncTransforms();  // the wheels were parented under the body after they were made
    EXPECT_EQ(c.left->GetComponent<Collider2D>()->attachedRigidbody(), c.rb);
    EXPECT_EQ(c.right->GetComponent<Collider2D>()->attachedRigidbody(), c.rb);
    EXPECT_EQ(c.rb->attachedColliders().size(), 2u);
    c.Steps(150);
    EXPECT_NEAR(Pos2(c.left).y, 0.5f, 0.03f);
    EXPECT_NEAR(Pos2(c.right).y, 0.5f, 0.03f);
    EXPECT_NEAR(Pos2(c.right).x - Pos2(c.left).x, 2, 1e-3f) << "the wheels move as one";
    // Reports go to the collider's object and to the body's object.
    EXPECT_TRUE(Events(c.left).Heard("CollisionEnter:Floor"));
    EXPECT_TRUE(Events(c.cart).Heard("CollisionEnter:Floor"));
    EXPECT_TRUE(Events(MakeFloor()).events.empty());
    // In a report the fields starting with "other" name the receiving side, so the cart finds its
    // own body there and the floor in the plain ones.
    const Collision2D& seen = Events(c.cart).lastCollision;
    EXPECT_EQ(seen.otherRigidbody.Get(), c.rb);
}

TEST(Compound2D, ChildMovedOnTheBodyMovesItsShape) {
    Cart c(Kind::Kinematic, {0, 5});
    c.Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 5}), c.right->GetComponent<Collider2D>());
    c.right->transform().SetLocalPosition({3, 0, 0});
    c.Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 5}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 5}), c.right->GetComponent<Collider2D>());
    c.right->transform().SetLocalScale({4, 4, 1});
    c.Steps(1);
    // The point is 1.8 from the wheel's centre at x = 3, which only the fourfold scale can reach.
    EXPECT_EQ(Physics2D::OverlapPoint({4.8f, 5}), c.right->GetComponent<Collider2D>()) << "scaled on the body";
    // The whole body turned half a turn: the child is now on the left.
    c.cart->transform().SetEulerAngles({0, 0, 180});
    c.Steps(1);
    // A local offset of 3 turned by 180 degrees about the body at x = 0 lands at x = -3, with y
    // unchanged.
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 5}), c.right->GetComponent<Collider2D>());
}

TEST(Compound2D, BodiesAddedOrRemovedTakeOrReleaseColliders) {
    Cart c(Kind::Collider, {0, 3});
    auto* wheel = c.left->GetComponent<Collider2D>();
    EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
    c.Steps(20);
    EXPECT_EQ(Pos2(c.left).y, 3) << "no body: static colliders";

    auto* rb = c.cart->AddComponent<Rigidbody2D>();
    EXPECT_EQ(wheel->attachedRigidbody(), rb);
    c.Steps(100);
    EXPECT_NEAR(Pos2(c.left).y, 0.5f, 0.03f) << "they fall with the new body";

    // The cart is lifted back while it still has its body, so the wheels ride up with it and are
    // released at y = 3.
    MoveTo(c.cart, {0, 3});
    DestroyNow(rb);
    EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
    c.Steps(20);
    EXPECT_NEAR(Pos2(c.left).y, 3, 1e-3f) << "static again where they were";
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 3}), wheel);

    // A wheel given its own body leaves the cart's.
    auto* cartBody = c.cart->AddComponent<Rigidbody2D>();
    // The wheel's own body is nearer than the cart's and takes its collider, while the left wheel
    // stays with the cart.
    auto* own = c.right->AddComponent<Rigidbody2D>();
    EXPECT_EQ(c.right->GetComponent<Collider2D>()->attachedRigidbody(), own);
    EXPECT_EQ(wheel->attachedRigidbody(), cartBody);
    // Re-parented away from the cart, the left wheel stands alone.
    c.left->transform().SetParent(nullptr);
    c.Steps(1);
    EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
}

TEST(Compound2D, DeactivatingTheBodyObjectRemovesEverything) {
    Cart c(Kind::Dynamic, {0, 5});
    c.Steps(1);
    c.cart->SetActive(false);
    // Deactivating the parent takes the child colliders out at once, without waiting for a step.
    EXPECT_EQ(c.physics->bodyCount(), 0);
    EXPECT_EQ(c.physics->colliderCount(), 1) << "only the floor";
    EXPECT_EQ(Physics2D::OverlapPoint({1, 5}), nullptr);
    c.Steps(5);
    c.cart->SetActive(true);
    EXPECT_EQ(c.left->GetComponent<Collider2D>()->attachedRigidbody(), c.rb);
    c.Steps(150);
    EXPECT_NEAR(Pos2(c.left).y, 0.5f, 0.03f);
}

}  // namespace
