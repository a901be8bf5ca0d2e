/*
 * Takes a circle from free item to part of the snake: the head's trigger catches it, a path tween
 * carries it along the listed circles, and it then joins the manager's list, which tells it when
 * to move. The flags joining_ and isOnSnake mark these stages and keep a circle from joining
 * twice. Tween callbacks hold a handle and test it, since the circle may be gone by the time they
 * run.
 */
#include "games/pointer/Circle.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "games/pointer/GameManager1.h"

namespace games::pointer {

using engine::Ref;
using engine::Tween;
using engine::Vec3;

void Circle::Awake() {
    if (!collider) collider = GetComponent<engine::Collider2D>();
    if (!sr) sr = GetComponentInChildren<engine::SpriteRenderer>();
    gm = engine::FindObjectOfType<GameManager1>();
    if (isItem) {
        transform().SetLocalScale(Vec3(0));
        Tween::Scale(transform(), kBodyScale, kGrowSeconds).SetEase(engine::Ease::InBack);
    }
}

void Circle::Start() { started_ = true; }

void Circle::Update() {
    if (started_) CheckLine();
}

void Circle::Move() {
    Vec3 p = transform().position();
    // Recorded before the early return, so a circle with nothing to follow has its last place
    // noted too.
    posOld = {p.x, p.y, 0};
    if (!circleToFollow) return;
    // The target is read once, so later movement of the leader does not bend this move.
    Tween::Move(transform(), circleToFollow->transform().position(), kMoveSeconds).SetEase(engine::Ease::Linear);
}

void Circle::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only the head catches.
    if (isItem || !isOnSnake || !enabled() || !gm) return;
    Circle* circle = other.GetComponent<Circle>();
    if (!circle) {
        // The cast picks the Circle overload; a bare nullptr would fit the LineRenderer one just
        // as well.
        gm->GameOver(static_cast<Circle*>(nullptr));
        return;
    }
    // It can no longer be touched.
    if (circle->collider) {
        // Switched off as well as destroyed, so it stops touching things even if the removal comes
        // later.
        circle->collider->SetEnabled(false);
        engine::Destroy(circle->collider.Get());
        if (auto* body = circle->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    }
    if (circle->isOnSnake) {
        gm->GameOver(circle);
        // With the head's component disabled, the enabled() test above drops further contacts.
        SetEnabled(false);
        return;
    }
    Tween::ShakeScale(transform(), 0.6f, 1, 10, 90, true).OnComplete([self = Ref<Circle>(this)] {
        if (self) Tween::Scale(self->transform(), 1, 0.05f);
    });
    circle->ActivateAsSnakePart();
}

void Circle::HideLineAndCollider() {
    if (line) line->SetEnabled(false);
    if (collider) collider->SetEnabled(false);
}

void Circle::ActivateAsSnakePart() {
    // A second catch during the trip would put the circle in the list twice.
    if (!gm || joining_ || isOnSnake) return;
    joining_ = true;
    // point goes up only when a circle has finished joining, so 0 means none has yet.
    imFirstBody = gm->point == 0;
    circleToFollow = gm->GetLastFollow();
    if (sr) {
        engine::Color c = sr->color;
        c.a = 0.5f;
        sr->color = c;
    }
    HideLineAndCollider();
    // The list starts with the head, so the path runs from the head down to the tail. The
    // positions are copied now; with an empty list the circle's own place gives the path its one
    // point.
    std::vector<Vec3> path;
    for (const Ref<Circle>& c : gm->listCirles)
        if (c) path.push_back(c->transform().position());
    if (path.empty()) path.push_back(transform().position());
    Ref<Circle> self(this);
    Tween::Path(transform(), std::move(path), kJoinSeconds)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([self] {
            if (self) self->HideLineAndCollider();
        })
        .OnComplete([self] {
            if (self) self->ActivateAsElement();
        });
}

void Circle::ActivateAsElement() {
    joining_ = false;
    // Must be set before AddToList, which looks for free circles: with joining_ already cleared,
    // this circle would count as free and no new one would be put out.
    isOnSnake = true;
    if (gm) gm->AddToList(this);
    if (line) {
        line->useWorldSpace = true;
        line->SetPositionCount(2);
        line->SetEnabled(true);
    }
    if (!sr) return;
    Ref<Circle> self(this);
    Tween::Fade(*sr, 1, kFadeSeconds)
        .OnUpdate([self] {
            // The line takes on the sprite's colour as it fades from half to full alpha, so both
            // appear together.
            if (self && self->line && self->sr) self->line->SetColors(self->sr->color, self->sr->color);
        })
        .OnComplete([self] {
            // Body circles are reached through their lines, not their colliders.
            Tween::DelayedCall(0.2f, [self] {
                if (self && self->collider) self->collider->SetEnabled(false);
            }, true);
        });
}

void Circle::CheckLine() {
    if (!circleToFollow || !line || !line->enabled()) return;
    Vec3 a = transform().position(), b = circleToFollow->transform().position();
    line->SetPosition(0, {a.x, a.y, 0});
    line->SetPosition(1, {b.x, b.y, 0});
    if (imFirstBody || !gm) return;
    engine::RaycastHit2D hit = engine::Physics2D::Linecast({a.x, a.y}, {b.x, b.y});
    if (!hit.collider) return;
    // The manager sits on the head's object, so finding it marks the head. A hit between two other
    // circles is ignored.
    bool headInvolved = GetComponent<GameManager1>() || hit.collider->GetComponent<GameManager1>();
    if (!headInvolved) return;
    hit.collider->SetEnabled(false);
    gm->GameOver(line.Get());
    // Ends this circle's Update work, so its line is no longer redrawn or tested.
    SetEnabled(false);
}

}  // namespace games::pointer
