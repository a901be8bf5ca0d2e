/*
 * Creates tweens, advances them and gives callers handles to them. A factory builds a node with
 * NewNode, fills in its accessors, target key and owners, and passes it to TweenSystem, which owns
 * it and finds it by id. A Tween stores just that id, so settings and control calls go through
 * Node() and do nothing once the tween is killed or gone. Animate seeks the top-level nodes;
 * killing marks a node, and Sweep later deletes it and drops its id. Sequences take over nodes
 * that have not started, and must themselves be built before they start.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

using detail::TweenNode;

// Handles never repeat, even across Runtimes, so an old handle never finds a new tween.
uint32_t gNextTweenId = 1;

// A tween with no value of its own: delayed calls and empty timelines.
class EmptyTween final : public TweenNode {
public:
    // The node still has a duration and callbacks, which is all a delayed call needs.
    void Apply(double, int) override {}
};

// The default ease is copied when the node is made, so changing defaultEase later leaves existing
// tweens as they are.
template <class N>
std::unique_ptr<N> NewNode(float seconds) {
    auto n = std::make_unique<N>();
    n->ease = TweenSystem::Get().defaultEase;
    n->duration = std::max(0.0f, seconds);
    return n;
}

// Declared ahead because ValueOn and ShakeOn call it, while its body needs TweenMaker, which is
// defined further down.
Tween Launch(std::unique_ptr<TweenNode> node);

// The accessors hold a bare Transform pointer. The scene object therefore goes into owners, and
// Animate checks Alive() before it seeks, so that they are not called after the object is gone.
template <class V>
Tween ValueOn(Transform& t, std::function<V()> get, std::function<void(V)> set, V end, float seconds) {
    auto n = NewNode<detail::ValueTween<V>>(seconds);
    n->get = std::move(get);
    n->set = std::move(set);
    n->end = end;
    n->target = &t;
    n->owners.emplace_back(&t.sceneObject());
    return Launch(std::move(n));
}

Tween ShakeOn(Transform& t, detail::ShakeTween::Kind kind, float seconds, Vec3 strength, int vibrato,
              float randomness, bool fadeOut) {
    auto n = NewNode<detail::ShakeTween>(seconds);
    // Replaces the default ease that NewNode has just set, so a project-wide default does not bend
    // the timing of shakes.
    n->ease = Ease::Linear;
    n->transform = &t;
    n->kind = kind;
    n->strength = strength;
    n->vibrato = std::max(1, vibrato);
    n->randomness = randomness;
    n->fadeOut = fadeOut;
    n->target = &t;
    n->owners.emplace_back(&t.sceneObject());
    return Launch(std::move(n));
}

}  // namespace

// ---- the system -------------------------------------------------------------

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// Creates nothing: a null result means no runtime or no tween system yet, which the static queries
// and kills treat as no tweens.
TweenSystem* TweenSystem::Find() {
    if (!Runtime::Exists()) return nullptr;
    return Runtime::Current().GetSystem<TweenSystem>();
}

// Adds the system on first use, so a runtime that never makes a tween goes without one.
TweenSystem& TweenSystem::Get() {
    if (TweenSystem* s = Find()) return *s;
    return static_cast<TweenSystem&>(Runtime::Current().AddSystem(std::make_unique<TweenSystem>()));
}

// During Animate a new node waits in added_, so a callback that makes tweens cannot reallocate
// tweens_ under the loop. Such a tween first advances in the next pass.
uint32_t TweenSystem::Add(std::unique_ptr<TweenNode> node) {
    node->id = gNextTweenId++;
    uint32_t id = node->id;
    // The bare pointer stays valid while the owning unique_ptr moves between lists or into a
    // sequence, since the node itself does not move.
    byId_[id] = node.get();
    (advancing_ ? added_ : tweens_).push_back(std::move(node));
    return id;
}

// Also finds killed nodes that await the sweep, so callers have to check killed themselves.
TweenNode* TweenSystem::Lookup(uint32_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// Hands the node's ownership to the caller, or returns null if it is killed, started or already in
// a sequence. Its entry in byId_ stays, so handles to the tween keep working inside a sequence.
std::unique_ptr<TweenNode> TweenSystem::Detach(uint32_t id) {
    TweenNode* n = Lookup(id);
    if (!n || n->killed || n->parent || n->started) return nullptr;
    for (auto* list : {&tweens_, &added_})
        for (auto& slot : *list)
            if (slot.get() == n) {
                // Left empty rather than erased: the list may be mid-iteration.
                auto out = std::move(slot);
                return out;
            }
    return nullptr;
}

// Paused tweens count, and so do finished ones kept by autoKill off. Tweens inside a sequence do
// not, as they have left both lists.
int TweenSystem::Count() const {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t && !t->killed && t->Alive()) ++n;
    return n;
}

// Stricter than Count: a paused or finished tween does not count as tweening.
bool TweenSystem::IsTweening(const void* key) const {
    if (!key) return false;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t && !t->killed && t->playing && !t->complete && t->Alive() && t->Animates(key)) return true;
    return false;
}

// Only marks the node, because callers may be iterating the lists; Sweep frees it later. A node
// inside a sequence is left alone, since the sequence drives it.
void TweenSystem::Kill(TweenNode& n, bool complete) {
    if (n.killed || n.parent) return;
    if (complete && n.Alive() && !n.complete) {
        // With endless loops the span is infinite and there is no last moment to seek to.
        if (std::isfinite(n.Span())) {
            n.Seek(n.Span());
        } else {
            // Endless: the end of the loop it is in.
            n.Apply(n.duration, n.loop);
            if (!n.killed && n.onComplete) n.onComplete();
        }
    }
    // The seek or onComplete above may have killed this tween through its handle; stopping here
    // keeps onKill from running twice.
    if (n.killed) return;
    // Set before onKill runs, so a callback that kills the same tween again returns at the top.
    n.killed = true;
    if (n.onKill) {
        auto fn = std::move(n.onKill);
        fn();
    }
}

int TweenSystem::KillTarget(const void* key, bool complete) {
    if (!key) return 0;
    int killed = 0;
    // Walks by index and reads the size afresh each time, because callbacks run by Kill may add
    // tweens to these lists and invalidate iterators.
    for (auto* list : {&tweens_, &added_})
        for (size_t i = 0; i < list->size(); ++i) {
            TweenNode* t = (*list)[i].get();
            if (t && !t->killed && t->Animates(key)) {
                Kill(*t, complete);
                ++killed;
            }
        }
    return killed;
}

void TweenSystem::KillAll(bool complete) {
    for (auto* list : {&tweens_, &added_})
        for (size_t i = 0; i < list->size(); ++i)
            if (TweenNode* t = (*list)[i].get(); t && !t->killed) Kill(*t, complete);
}

// One pass over the top-level tweens. Killed nodes stay in place until the loop is over, and
// tweens made meanwhile join at the end.
void TweenSystem::Animate() {
    float dt = Time::DeltaTime(), realDt = Time::UnscaledDeltaTime();
    advancing_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenNode* n = tweens_[i].get();
        if (!n || n->killed) continue;
        if (!n->Alive()) {
            n->killed = true;  // died with its target: silently
            continue;
        }
        // Skips paused tweens and those that finished but are kept for a later Restart().
        if (!n->playing || (n->complete && !n->autoKill)) continue;
        n->Seek(n->local + (n->unscaled ? realDt : dt));
        // Seek runs user callbacks, which may have killed this tween or destroyed its owner, so
        // both checks are repeated before the node is used again.
        if (n->killed) continue;
        if (!n->Alive()) {
            n->killed = true;
            continue;
        }
        // The end value is already applied, so this passes false and just marks the node and runs
        // onKill.
        if (n->complete && n->autoKill) Kill(*n, false);
    }
    advancing_ = false;
    // Sweeping first also clears added_ of tweens that were killed, or taken into a sequence, in
    // the pass that made them; only the rest move over.
    Sweep();
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

// Children of a sequence are in neither list but still have their ids in byId_. Without the
// recursion those entries would point at freed nodes once the sequence is deleted.
void TweenSystem::Forget(TweenNode& n) {
    byId_.erase(n.id);
    if (auto* s = dynamic_cast<detail::SequenceNode*>(&n))
        for (auto& c : s->children) Forget(*c.node);
}

void TweenSystem::Sweep() {
    for (auto* list : {&tweens_, &added_}) {
        for (auto& t : *list)
            if (t && t->killed) {
                // Has to come before the reset, as it reads the node's id and children.
                Forget(*t);
                t.reset();
            }
        // Removes the slots just reset as well as those Detach left empty.
        std::erase(*list, nullptr);
    }
}

// ---- making tweens ------------------------------------------------------------

// Builds a handle from an id for the helpers in this file.
class TweenMaker : public Tween {
public:
    // Returning the maker as a Tween keeps only the base part, which holds the id; TweenMaker adds
    // no state of its own.
    static Tween Make(uint32_t id) {
        TweenMaker m;
        m.id_ = id;
        return m;
    }
};

namespace {
Tween Launch(std::unique_ptr<TweenNode> node) {
    // Repeating zero seconds without end would never finish. SetLoops repeats the check, because
    // loops can also be set after the launch.
    if (node->loops < 0 && node->duration <= 0) node->loops = 1;
    uint32_t id = TweenSystem::Get().Add(std::move(node));
    return TweenMaker::Make(id);
}
}  // namespace

Tween Tween::Move(Transform& t, Vec3 end, float seconds) {
    Transform* p = &t;
    return ValueOn<Vec3>(t, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, end, seconds);
}
Tween Tween::MoveX(Transform& t, float end, float seconds) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->position().x; },
        [p](float v) {
            // Reads the position afresh on each step and replaces one axis, so MoveX and MoveY can
            // run on the same transform together. The other single-axis tweens work the same way.
            Vec3 q = p->position();
            q.x = v;
            p->SetPosition(q);
        },
        end, seconds);
}
Tween Tween::MoveY(Transform& t, float end, float seconds) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->position().y; },
        [p](float v) {
            Vec3 q = p->position();
            q.y = v;
            p->SetPosition(q);
        },
        end, seconds);
}
Tween Tween::MoveZ(Transform& t, float end, float seconds) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->position().z; },
        [p](float v) {
            Vec3 q = p->position();
            q.z = v;
            p->SetPosition(q);
        },
        end, seconds);
}
Tween Tween::LocalMove(Transform& t, Vec3 end, float seconds) {
    Transform* p = &t;
    return ValueOn<Vec3>(
        t, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, end, seconds);
}
Tween Tween::LocalMoveX(Transform& t, float end, float seconds) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->localPosition().x; },
        [p](float v) {
            Vec3 q = p->localPosition();
            q.x = v;
            p->SetLocalPosition(q);
        },
        end, seconds);
}
Tween Tween::LocalMoveY(Transform& t, float end, float seconds) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->localPosition().y; },
        [p](float v) {
            Vec3 q = p->localPosition();
            q.y = v;
            p->SetLocalPosition(q);
        },
        end, seconds);
}
Tween Tween::LocalMoveZ(Transform& t, float end, float seconds) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->localPosition().z; },
        [p](float v) {
            Vec3 q = p->localPosition();
            q.z = v;
            p->SetLocalPosition(q);
        },
        end, seconds);
}
Tween Tween::Scale(Transform& t, Vec3 end, float seconds) {
    Transform* p = &t;
    return ValueOn<Vec3>(t, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, end, seconds);
}
// The factor goes to all three axes: 2 becomes (2, 2, 2).
Tween Tween::Scale(Transform& t, float uniformEnd, float seconds) { return Scale(t, Vec3(uniformEnd), seconds); }
Tween Tween::ScaleX(Transform& t, float end, float seconds) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->localScale().x; },
        [p](float v) {
            Vec3 s = p->localScale();
            s.x = v;
            p->SetLocalScale(s);
        },
        end, seconds);
}
Tween Tween::ScaleY(Transform& t, float end, float seconds) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->localScale().y; },
        [p](float v) {
            Vec3 s = p->localScale();
            s.y = v;
            p->SetLocalScale(s);
        },
        end, seconds);
}

namespace {
// Shared by Rotate and LocalRotate, with local choosing the space. FastBeyond360 tweens the three
// angles as a vector; any other mode tweens a quaternion.
Tween RotateOn(Transform& t, Vec3 endEuler, float seconds, RotateMode mode, bool local) {
    Transform* p = &t;
    if (mode == RotateMode::FastBeyond360) {
        // The Euler angles as plain numbers, so a turn to 720 goes round twice.
        if (local)
            return ValueOn<Vec3>(
                t, [p] { return p->localEulerAngles(); }, [p](Vec3 v) { p->SetLocalEulerAngles(v); }, endEuler,
                seconds);
        return ValueOn<Vec3>(
            t, [p] { return p->eulerAngles(); }, [p](Vec3 v) { p->SetEulerAngles(v); }, endEuler, seconds);
    }
    auto n = NewNode<detail::RotationTween>(seconds);
    if (local) {
        n->get = [p] { return p->localRotation(); };
        n->set = [p](Quat q) { p->SetLocalRotation(q); };
    } else {
        n->get = [p] { return p->rotation(); };
        n->set = [p](Quat q) { p->SetRotation(q); };
    }
    n->endEuler = endEuler;
    n->target = &t;
    n->owners.emplace_back(&t.sceneObject());
    return Launch(std::move(n));
}

// Like ValueOn, but for any Object as owner, or none.
template <class V>
Tween ValueOnOwner(Object* owner, std::function<V()> get, std::function<void(V)> set, V end, float seconds) {
    auto n = NewNode<detail::ValueTween<V>>(seconds);
    n->get = std::move(get);
    n->set = std::move(set);
    n->end = end;
    n->target = TweenTargetKey(owner);
    // Without an owner nothing here ties the tween to an object's life, so the accessors must stay
    // valid for as long as it runs.
    if (owner) n->owners.emplace_back(owner);
    return Launch(std::move(n));
}
}  // namespace

Tween Tween::Rotate(Transform& t, Vec3 endEuler, float seconds, RotateMode mode) {
    return RotateOn(t, endEuler, seconds, mode, false);
}
Tween Tween::LocalRotate(Transform& t, Vec3 endEuler, float seconds, RotateMode mode) {
    return RotateOn(t, endEuler, seconds, mode, true);
}

Tween Tween::ColorTo(Colorable& target, Color end, float seconds) {
    Colorable* c = &target;
    // A Colorable need not be an Object, so the cast looks for the Object side of the same
    // instance; null means there is no lifetime to follow.
    auto* owner = dynamic_cast<Object*>(c);
    if (!owner) Log::Warning("colour tween on a colorable that is not a component: it will not die with it");
    Tween tw = ValueOnOwner<Color>(owner, [c] { return c->GetColor(); }, [c](Color v) { c->SetColor(v); }, end,
                                   seconds);
    // ValueOnOwner took its key from the Object, which may be null here. Naming the colorable as
    // target lets the tween be found by what the caller passed in.
    return tw.SetTarget(c);
}

Tween Tween::Fade(Colorable& target, float endAlpha, float seconds) {
    Colorable* c = &target;
    auto* owner = dynamic_cast<Object*>(c);
    if (!owner) Log::Warning("fade tween on a colorable that is not a component: it will not die with it");
    Tween tw = ValueOnOwner<float>(
        owner, [c] { return c->GetColor().a; },
        [c](float a) {
            // Reads the colour back and changes alpha alone, so red, green and blue set elsewhere
            // during the fade are kept.
            Color col = c->GetColor();
            col.a = a;
            c->SetColor(col);
        },
        endAlpha, seconds);
    return tw.SetTarget(c);
}

Tween Tween::To(Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
                float seconds) {
    return ValueOnOwner<float>(owner, std::move(get), std::move(set), end, seconds);
}
Tween Tween::To(Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds) {
    return ValueOnOwner<Vec3>(owner, std::move(get), std::move(set), end, seconds);
}
Tween Tween::To(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                float seconds) {
    return ValueOnOwner<Color>(owner, std::move(get), std::move(set), end, seconds);
}

Tween Tween::Float(float from, float to, float seconds, std::function<void(float)> onValue) {
    // Getter and setter are separate function objects, so they share the number through this
    // pointer. The getter starts at from, and each step stores its value before passing it on.
    auto value = std::make_shared<float>(from);
    return ValueOnOwner<float>(
        nullptr, [value] { return *value; },
        [value, fn = std::move(onValue)](float v) {
            *value = v;
            if (fn) fn(v);
        },
        to, seconds);
}

Tween Tween::Path(Transform& t, std::vector<Vec3> waypoints, float seconds, PathType type, bool local) {
    if (waypoints.empty()) {
        Log::Warning("path tween without waypoints: nothing to do");
        // An empty handle names no tween, so settings chained onto it do nothing.
        return {};
    }
    auto n = NewNode<detail::PathTween>(seconds);
    n->transform = &t;
    n->localSpace = local;
    n->type = type;
    n->waypoints = std::move(waypoints);
    n->target = &t;
    n->owners.emplace_back(&t.sceneObject());
    return Launch(std::move(n));
}

Tween Tween::ShakePosition(Transform& t, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOn(t, detail::ShakeTween::Kind::Position, seconds, strength, vibrato, randomness, fadeOut);
}
Tween Tween::ShakePosition(Transform& t, float seconds, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    // Shakes in the x-y plane: a strength of 0.5 becomes (0.5, 0.5, 0), leaving z without any.
    return ShakePosition(t, seconds, Vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}
Tween Tween::ShakeRotation(Transform& t, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOn(t, detail::ShakeTween::Kind::Rotation, seconds, strength, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeRotation(Transform& t, float seconds, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    // About the view axis only.
    return ShakeOn(t, detail::ShakeTween::Kind::Rotation, seconds, Vec3(0, 0, strength), vibrato, randomness,
                   fadeOut);
}
Tween Tween::ShakeScale(Transform& t, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOn(t, detail::ShakeTween::Kind::Scale, seconds, strength, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeScale(Transform& t, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, seconds, Vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}

// The function sits in the onComplete slot, so calling OnComplete() on the returned handle
// replaces it. Killing the tween early without completing it drops the call.
Tween Tween::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    auto n = NewNode<EmptyTween>(seconds);
    n->ease = Ease::Linear;
    n->unscaled = unscaled;
    n->onComplete = std::move(fn);
    return Launch(std::move(n));
}

bool Tween::IsTweeningKey(const void* key) {
    TweenSystem* s = TweenSystem::Find();
    return s && s->IsTweening(key);
}
// Returns how many top-level tweens were killed, 0 if there is no system. A sequence counts once,
// however many children it has.
int Tween::KillKey(const void* key, bool complete) {
    TweenSystem* s = TweenSystem::Find();
    return s ? s->KillTarget(key, complete) : 0;
}
void Tween::KillAll(bool complete) {
    if (TweenSystem* s = TweenSystem::Find()) s->KillAll(complete);
}
int Tween::ActiveCount() {
    TweenSystem* s = TweenSystem::Find();
    return s ? s->Count() : 0;
}

// ---- settings ---------------------------------------------------------------

detail::TweenNode* Tween::Node() const {
    // Every setting and control call passes through here. A killed node still waiting for the
    // sweep counts as gone.
    if (!id_) return nullptr;
    TweenSystem* s = TweenSystem::Find();
    TweenNode* n = s ? s->Lookup(id_) : nullptr;
    return n && !n->killed ? n : nullptr;
}

// May change while the tween plays, unlike the delay, the loops and the relative flag, which are
// ignored once it has started.
Tween& Tween::SetEase(Ease ease) {
    if (auto* n = Node()) n->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto* n = Node(); n && !n->started) n->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (auto* n = Node(); n && !n->started) {
        // Any negative count becomes -1, for endless, and 0 becomes 1, so the stored count is
        // never 0.
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        if (n->loops < 0 && n->duration <= 0) {
            Log::Warning("endless loops on a tween of no duration: played once");
            n->loops = 1;
        }
        n->loopType = loopType;
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto* n = Node(); n && !n->started) n->relative = relative;
    return *this;
}
Tween& Tween::From() {
    // Warns only if the node exists and refuses; a dead handle passes silently.
    if (auto* n = Node(); n && !n->MakeFrom()) Log::Warning("From() on a tween that has started or cannot play backwards");
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* n = Node()) n->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetTargetKey(const void* key) {
    if (auto* n = Node()) n->target = key;
    return *this;
}
// Adds to the owners already there rather than replacing them; null is ignored.
Tween& Tween::SetLink(Object* owner) {
    if (auto* n = Node(); n && owner) n->owners.emplace_back(owner);
    return *this;
}
// With autoKill off a finished tween stays in the system, where Restart() can play it again, until
// it is killed or its owner dies.
Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* n = Node()) n->autoKill = autoKill;
    return *this;
}
// There is one slot for each event, so a second call replaces the earlier function. The other
// callback setters do the same.
Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* n = Node()) n->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* n = Node()) n->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto* n = Node()) n->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* n = Node()) n->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto* n = Node()) n->onKill = std::move(fn);
    return *this;
}
Tween& Tween::OnWaypointChange(std::function<void(int)> fn) {
    if (auto* n = Node()) n->onWaypoint = std::move(fn);
    return *this;
}

// ---- control ------------------------------------------------------------------

void Tween::Pause() {
    // Inside a sequence the parent keeps the time, so a child's own handle cannot pause, play,
    // restart or kill it.
    if (auto* n = Node(); n && !n->parent) n->playing = false;
}
void Tween::Play() {
    if (auto* n = Node(); n && !n->parent) n->playing = true;
}
void Tween::Restart() {
    auto* n = Node();
    if (!n || n->parent) return;
    // Takes the value back to elapsed 0, but only if the tween has started and its owner still
    // exists. The counters are reset afterwards either way.
    if (n->started && n->Alive()) n->GotoElapsed(0);
    n->local = 0;
    n->elapsed = 0;
    n->complete = false;
    n->playing = true;
}
void Tween::Rewind() {
    Restart();
    // Restart() leaves the tween playing, so the pause has to follow it.
    if (auto* n = Node(); n && !n->parent) n->playing = false;
}
void Tween::Complete() {
    auto* n = Node();
    if (!n || n->parent) return;
    // With autoKill on, completing also ends the tween, and Kill handles endless loops. A kept
    // tween just seeks to its end, and if it is endless nothing happens.
    if (n->autoKill) {
        TweenSystem::Get().Kill(*n, true);
    } else if (std::isfinite(n->Span())) {
        n->Seek(n->Span());
    }
}
void Tween::Kill(bool complete) {
    if (auto* n = Node(); n && !n->parent) TweenSystem::Get().Kill(*n, complete);
}

// ---- state --------------------------------------------------------------------

bool Tween::IsActive() const {
    // True for paused tweens and for finished ones that are kept, too.
    auto* n = Node();
    return n && n->Alive();
}
bool Tween::IsPlaying() const {
    auto* n = Node();
    return n && n->Alive() && n->playing && !n->complete;
}
bool Tween::IsComplete() const {
    auto* n = Node();
    // An auto-killed tween soon stops being found, after which this is false. To poll for
    // completion, turn autoKill off.
    return n && n->complete;
}
float Tween::Duration() const {
    auto* n = Node();
    return n ? n->duration : 0.0f;
}
float Tween::FullDuration() const {
    auto* n = Node();
    return n ? float(n->Total()) : 0.0f;
}
float Tween::Elapsed() const {
    auto* n = Node();
    return n ? float(n->elapsed) : 0.0f;
}
int Tween::CompletedLoops() const {
    auto* n = Node();
    if (!n) return 0;
    // While playing, loop is the number of passes finished: with 3 loops it gives 2 during the
    // last pass and 3 once complete.
    return n->complete ? std::max(1, n->loops) : n->loop;
}

// ---- sequences ----------------------------------------------------------------

namespace {
// Returns null for a dead handle, since a cast of null is null, and for a started sequence, so the
// building calls below then do nothing.
detail::SequenceNode* SequenceOf(detail::TweenNode* n) {
    auto* s = dynamic_cast<detail::SequenceNode*>(n);
    if (s && s->started) {
        Log::Warning("a sequence cannot change once it has started playing");
        return nullptr;
    }
    return s;
}

std::unique_ptr<detail::TweenNode> TakeForSequence(uint32_t id, const detail::SequenceNode* into) {
    TweenSystem& sys = TweenSystem::Get();
    detail::TweenNode* n = sys.Lookup(id);
    // A sequence cannot be added to itself, and a dead handle has nothing to give.
    if (!n || n == into) return nullptr;
    // Takes the node out of the system's lists, so from here the sequence alone owns and advances
    // it. If this fails, the tween goes on playing by itself.
    auto child = sys.Detach(id);
    if (!child) {
        Log::Warning("only a tween that has not started, in no other sequence, can join a sequence");
        return nullptr;
    }
    // The sequence needs children of finite length: Prepend, for one, shifts everything by the
    // child's span.
    if (child->loops < 0) {
        Log::Warning("endless loops inside a sequence: played once");
        child->loops = 1;
    }
    return child;
}
}  // namespace

// Starts at zero length and grows as children and intervals are added. Added directly rather than
// by Launch, which would return a plain Tween.
Sequence Sequence::Create() {
    auto n = NewNode<detail::SequenceNode>(0);
    n->ease = Ease::Linear;
    uint32_t id = TweenSystem::Get().Add(std::move(n));
    return Sequence(id);
}

// Starts the tween at the sequence's current end: after 2 seconds of content and
// AppendInterval(1), it starts at 3.
Sequence& Sequence::Append(Tween tween) {
    if (auto* s = SequenceOf(Node()))
        if (auto child = TakeForSequence(tween.id_, s)) s->Add(s->duration, std::move(child));
    return *this;
}
// Starts the tween at the same moment as the one added last, so the two run side by side.
Sequence& Sequence::Join(Tween tween) {
    if (auto* s = SequenceOf(Node()))
        if (auto child = TakeForSequence(tween.id_, s)) s->Add(s->lastAddedAt, std::move(child));
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (auto* s = SequenceOf(Node()))
        if (auto child = TakeForSequence(tween.id_, s)) s->Add(std::max(0.0f, atSeconds), std::move(child));
    return *this;
}
Sequence& Sequence::Prepend(Tween tween) {
    if (auto* s = SequenceOf(Node()))
        if (auto child = TakeForSequence(tween.id_, s)) {
            // Makes room before adding, so the new child itself is not shifted. Prepending a 0.5
            // second tween moves a child at 2 to 2.5.
            s->ShiftAll(child->Span());
            s->Add(0, std::move(child));
        }
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // A gap is just extra length with no node behind it; a negative one counts as 0.
    if (auto* s = SequenceOf(Node())) s->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = SequenceOf(Node())) s->ShiftAll(std::max(0.0f, seconds));
    return *this;
}
// The callback is placed at the current end, so tweens appended later start at that same moment.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = SequenceOf(Node())) s->AddCallback(s->duration, std::move(fn));
    return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto* s = SequenceOf(Node())) s->AddCallback(std::max(0.0f, atSeconds), std::move(fn));
    return *this;
}

}  // namespace engine
