/*
 * Runs the frame loop and keeps the lists it walks: systems, objects, components by callback,
 * routines, delayed calls and pending destroys. Frame sets the order in which input, time, fixed
 * steps, callbacks, routines, rendering and clean-up happen. Destruction has two stages: an object
 * or component first gets its last callbacks, loses its handles and has its list entries set to
 * null; Compact and FlushGraveyard later close the gaps and free the memory. That lets index loops
 * carry on while callbacks add or destroy things.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RecycledMemory.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {
void ResetApplication();
}

namespace {
Runtime* gCurrent = nullptr;
// Frame times are sums of 1/60 s and the like; allow for the rounding.
constexpr double kTimeEpsilon = 1e-6;
constexpr size_t kTypicalRoutines = 128;
}  // namespace

Runtime::Runtime() {
    if (gCurrent) Log::Error("a second Runtime was created while one exists; the new one takes over");
    gCurrent = this;
    detail::ResetApplication();
    // Room for a busy scene's routines, so the lists do not grow a step at a time in play.
    routines_.reserve(kTypicalRoutines);
    spareRoutines_.reserve(kTypicalRoutines);
}

Runtime::~Runtime() {
    // The app is quitting: every active component hears it while the scene is whole.
    NotifyApplicationQuit();
    DestroyEverything();
    // Code-made art and sounds go with the app's scene, while the systems (and the
    // GPU and audio backends they own) still exist.
    Resources::Clear();
    // A newer Runtime may have taken over gCurrent, and destroying this one must not clear that
    // pointer.
    if (gCurrent == this) gCurrent = nullptr;
}

Runtime& Runtime::Current() { return *gCurrent; }
bool Runtime::Exists() { return gCurrent != nullptr; }

System& Runtime::AddSystem(std::unique_ptr<System> system) {
    System& ref = *system;
    // A system added from inside a frame joins at the start of the next one, so the
    // hook loops never see the list change under them.
    pendingSystems_.push_back(std::move(system));
    if (!inFrame_) MergePendingSystems();
    return ref;
}

void Runtime::MergePendingSystems() {
    if (pendingSystems_.empty()) return;
    for (auto& s : pendingSystems_) systems_.push_back(std::move(s));
    pendingSystems_.clear();
    // A stable sort keeps systems of equal Order in the sequence they were added, so their hooks
    // run in a repeatable order.
    std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a->Order() < b->Order(); });
}

System* Runtime::GetSystem(std::string_view name) const {
    for (auto& s : systems_)
        if (s->Name() == name) return s.get();
    for (auto& s : pendingSystems_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

// ---- objects and components ------------------------------------------------

void Runtime::RegisterObject(SceneObject* o) {
    // The index lets DestroyObjectNow null this entry without a search. Compact renumbers it when
    // entries move.
    o->runtimeIndex_ = objects_.size();
    objects_.push_back(o);
}

void Runtime::RegisterComponent(Component* c) {
    // Bit 0 of callbacks_ selects the Update list, bit 1 LateUpdate and bit 2 FixedUpdate,
    // matching the list numbers passed to Dispatch. A mask of 5 puts the component in lists 0 and
    // 2.
    for (int list = 0; list < 3; ++list)
        if (c->callbacks_ & (1 << list)) {
            c->dispatchIndex_[list] = dispatch_[list].size();
            dispatch_[list].push_back(c);
        }
    unstarted_.push_back(c);
    if (Constructing()) pendingWake_.push_back(c);
    else Wake(*c);
}

// Caches the test that Dispatch and RunStarts make for each component. The cached flag goes stale
// when awoken_, enabled_ or the object's active state changes, so code that changes one of them
// has to refresh it.
void Runtime::Refresh(Component& c) {
    c.runnable_ = c.IsAlive() && !c.destroying_ && c.awoken_ && c.enabled_ && c.object_->activeInHierarchy();
}

// Sets the entries to null instead of erasing them, so a Dispatch pass in progress keeps its
// indexes and skips this component. Compact removes the nulls later.
void Runtime::Unlist(Component& c) {
    c.runnable_ = false;
    for (int list = 0; list < 3; ++list)
        if (c.callbacks_ & (1 << list)) dispatch_[list][c.dispatchIndex_[list]] = nullptr;
}

void Runtime::BeginConstruction() { ++constructionDepth_; }

// Builds can nest. Only the outermost end wakes the components, so an Awake can find everything
// its build created.
void Runtime::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    WakePending();
}

void Runtime::WakePending() {
    // Every component of the finished build is in place: wake them in creation order.
    // Components added while waking are woken at once (the build is over).
    // The next build's list takes the room a finished one had.
    std::vector<Component*> pending;
    // The list is emptied before the first Wake, because an Awake may run a build of its own,
    // which fills and wakes pendingWake_ while this loop is still walking its own copy.
    pending.swap(pendingWake_);
    pendingWake_.swap(spareWake_);
    for (Component* c : pending) Wake(*c);
    pending.clear();
    if (pending.capacity() > spareWake_.capacity()) spareWake_.swap(pending);
}

// Can be called repeatedly: awoken_ lets Awake run once, and enabledCalled_ pairs each OnEnable
// with a later OnDisable. A component on an inactive object is left alone here and woken by
// OnActivated. The Ref reads null if Awake destroyed the component, and the enabled and active
// tests come after Awake because it may have changed them.
void Runtime::Wake(Component& c) {
    if (!c.IsAlive() || c.destroying_ || !c.object_->activeInHierarchy()) return;
    Ref<Component> self(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        Refresh(c);
        c.Awake();
    }
    if (self && c.enabled_ && !c.enabledCalled_ && c.object_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
}

void Runtime::OnActivated(SceneObject& o) {
    Ref<SceneObject> obj(&o);
    // The size and the conditions are read again on each turn, since a callback may add
    // components, deactivate the object again or destroy it. The handle is tested before the
    // object is touched.
    for (size_t i = 0; obj && o.activeInHierarchy() && i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        Refresh(c);
        // Components of a build in progress wait for the build to end.
        if (!c.awoken_ && Constructing()) continue;
        Wake(c);
    }
}

void Runtime::OnDeactivated(SceneObject& o) {
    Ref<SceneObject> obj(&o);
    for (size_t i = 0; obj && !o.activeInHierarchy() && i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.IsAlive()) continue;
        Refresh(c);
        // Routines stop before OnDisable, so the callback already sees them gone. One that is
        // running at this moment is just marked and ends at its next suspension.
        StopRoutinesOf(c);
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
    }
}

// Destroys the children, then calls OnDisable on the enabled components, then OnDestroy on the
// woken ones, and releases handles last, so these callbacks can still reach sibling components
// through Refs. Setting destroying_ first makes a repeated call from a callback return at once.
// The memory stays until FlushGraveyard.
void Runtime::DestroyObjectNow(SceneObject* o) {
    if (!o || !o->IsAlive() || o->destroying_) return;
    o->destroying_ = true;
    // Children first: those it had now, whatever their callbacks re-parent.
    size_t first = destroyedChildren_.size();
    const std::vector<Transform*>& kids = o->transform_.children();
    destroyedChildren_.insert(destroyedChildren_.end(), kids.begin(), kids.end());
    size_t end = destroyedChildren_.size();
    for (size_t i = first; i < end; ++i) DestroyObjectNow(&destroyedChildren_[i]->sceneObject());
    destroyedChildren_.resize(first);
    auto& comps = o->components_;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (c.IsAlive() && c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (c.IsAlive() && !c.destroying_ && c.awoken_) {
            c.destroying_ = true;
            c.OnDestroy();
        }
    }
    // This pass also covers components that never woke: they get no OnDestroy, but their handles
    // and list entries must go too.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (!c.IsAlive()) continue;
        c.destroying_ = true;
        StopRoutinesOf(c);
        Unlist(c);
        c.ReleaseHandle();
    }
    if (Transform* p = o->transform_.parent_) {
        p->RemoveChild(&o->transform_);
        o->transform_.parent_ = nullptr;
    }
    objects_[o->runtimeIndex_] = nullptr;
    o->ReleaseHandle();
    deadObjects_.push_back(o);
    needsCompact_ = true;
}

void Runtime::DestroyComponentNow(Component* c) {
    if (!c || !c->IsAlive() || c->destroying_) return;
    c->destroying_ = true;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    StopRoutinesOf(*c);
    Unlist(*c);
    c->ReleaseHandle();
    // The search comes after the callbacks, which may have changed the component list. Moving the
    // pointer to deadComponents_ keeps the component's memory valid for callers further up the
    // stack until FlushGraveyard.
    auto& comps = c->object_->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            deadComponents_.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    needsCompact_ = true;
}

void Runtime::DestroyLater(Object* target, double delay) {
    if (!target || !target->IsAlive()) return;
    // A positive delay counts game time, so it stands still at time scale 0. Otherwise the target
    // goes at the next ProcessDeferred, near the end of a frame.
    if (delay > 0) delayedDestroys_.push_back({Ref<Object>(target), clock.gameTime + delay});
    else deferredDestroys_.emplace_back(target);
}

void Runtime::ProcessDeferred() {
    // Destructions requested while destroying are carried out in the same step.
    for (size_t i = 0; i < deferredDestroys_.size(); ++i) {
        // Reads null when the target is already gone, for instance requested twice or destroyed
        // with its parent.
        Object* target = deferredDestroys_[i].Get();
        if (!target) continue;
        if (auto* o = dynamic_cast<SceneObject*>(target)) DestroyObjectNow(o);
        else if (auto* c = dynamic_cast<Component*>(target)) DestroyComponentNow(c);
    }
    deferredDestroys_.clear();
    if (pendingLoad_) PerformLoad();
}

void Runtime::NotifyApplicationQuit() {
    // Handles are gathered before the first call, because a handler may create or destroy objects
    // and so change the lists being read.
    std::vector<Ref<Component>> listeners;
    for (SceneObject* o : objects_)
        if (o && o->IsAlive() && o->activeInHierarchy())
            for (auto& c : o->components()) listeners.emplace_back(c.get());
    for (Ref<Component>& c : listeners)
        if (c) c->OnApplicationQuit();
}

// Goes through the roots first, so that children go with their parents, then takes objects the
// first pass skipped because they still had a parent. Both loops read the size afresh and so reach
// objects created by the callbacks. Remaining coroutine frames are destroyed before
// FlushGraveyard, while the memory of the dead objects still exists.
void Runtime::DestroyEverything() {
    // Kept objects too; then nothing is left for a later Runtime.
    for (size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* o = objects_[i];
        if (o && o->IsAlive() && !o->transform_.parent()) DestroyObjectNow(o);
    }
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]) DestroyObjectNow(objects_[i]);
    for (auto& r : routines_)
        if (r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
    routines_.clear();
    FlushGraveyard();
    objects_.clear();
    for (auto& list : dispatch_) list.clear();
    unstarted_.clear();
}

// Closes the gaps left by destruction and renumbers what moved. If B is destroyed among A, B and
// C, C moves from index 2 to 1; with its old index, destroying C would null the wrong entry.
void Runtime::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->runtimeIndex_ = i;
    for (int list = 0; list < 3; ++list) {
        std::erase(dispatch_[list], nullptr);
        for (size_t i = 0; i < dispatch_[list].size(); ++i) dispatch_[list][i]->dispatchIndex_[list] = i;
    }
}

void Runtime::FlushGraveyard() {
    // Must come first: the test reads the components, whose memory the next lines free.
    std::erase_if(unstarted_, [](Component* c) { return !c->IsAlive(); });
    for (SceneObject* o : deadObjects_) delete o;
    deadObjects_.clear();
    deadComponents_.clear();
}

// ---- scenes --------------------------------------------------------------

void Runtime::RequestLoad(const SceneInfo* info, std::shared_ptr<SceneLoad> load) {
    // Takes effect at the end of the current (or, between frames, the next) frame;
    // the last request wins.
    pendingLoad_ = info;
    // Operations from earlier requests stay listed even when a later request replaces their scene.
    // PerformLoad marks them all done together.
    if (load) pendingLoadOps_.push_back(std::move(load));
}

bool Runtime::LoadSceneNow(std::string_view name) {
    const SceneInfo* info = catalogue_.Find(name);
    if (!info) {
        LogError("scene \"{}\" is not in the catalogue", name);
        return false;
    }
    pendingLoad_ = info;
    PerformLoad();
    Compact();
    FlushGraveyard();
    return true;
}

bool Runtime::LoadSceneNow(int buildIndex) {
    const SceneInfo* info = catalogue_.Find(buildIndex);
    if (!info) {
        LogError("scene with build index {} is not in the catalogue", buildIndex);
        return false;
    }
    return LoadSceneNow(info->name);
}

// The request and its operations are taken out first, so a load requested during the build or an
// Awake survives for a later frame. Systems hear of the unload while the old objects still exist.
// EndConstruction wakes the new components, so their Awake calls come before the operations read
// as done and before SceneLoaded is raised.
void Runtime::PerformLoad() {
    const SceneInfo* info = pendingLoad_;
    pendingLoad_ = nullptr;
    auto ops = std::move(pendingLoadOps_);
    pendingLoadOps_.clear();
    for (auto& s : systems_) s->SceneUnloading();
    for (size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* o = objects_[i];
        // Only roots are tested for kept_. A kept child under a root that is not kept is destroyed
        // with it.
        if (o && o->IsAlive() && !o->transform_.parent() && !o->kept_) DestroyObjectNow(o);
    }
    activeScene_ = info;
    BeginConstruction();
    if (info->build) info->build();
    EndConstruction();
    for (auto& op : ops) {
        op->isDone = true;
        op->progress = 1;
    }
    SceneManager::SceneLoaded.Raise(info->name);
}

// ---- the frame -------------------------------------------------------------

double Runtime::VirtualFrameSeconds() const {
    int fps = Application::TargetFrameRate();
    return 1.0 / (fps > 0 ? fps : 60);
}

void Runtime::StepFrame() { Frame(VirtualFrameSeconds()); }

void Runtime::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame();
}

void Runtime::RunSeconds(double seconds) {
    // Ending slightly early keeps rounding from adding a frame: 0.5 seconds at 60 frames per
    // second should take 30 steps, even if the thirty summed frame times land just below 0.5.
    double end = clock.realTime + seconds - kTimeEpsilon;
    while (clock.realTime < end) StepFrame();
}

void Runtime::Frame(double realSeconds) {
    auto cpuStart = std::chrono::steady_clock::now();
    MergePendingSystems();
    inFrame_ = true;
    ++clock.frameCount;

    // 1. Input.
    for (auto& s : systems_) s->BeginFrame();

    // 2. Time.
    double unscaled = std::clamp(realSeconds, 0.0, double(Time::MaximumDeltaTime()));
    // After a long stall only realTime gets the full duration. With a maximum of 0.1 and a time
    // scale of 0.5, a 2 second frame adds 2 to realTime, 0.1 to unscaledTime and 0.05 to gameTime
    // and the accumulator.
    clock.unscaledDeltaTime = float(unscaled);
    clock.deltaTime = float(unscaled * clock.timeScale);
    clock.gameTime += clock.deltaTime;
    clock.unscaledTime += unscaled;
    clock.realTime += std::max(0.0, realSeconds);
    // The new frame has a weight of one fifth: a smoothed 0.010 followed by a frame of 0.020
    // becomes 0.012.
    clock.smoothDeltaTime = clock.smoothDeltaTime * 0.8f + clock.deltaTime * 0.2f;
    clock.accumulator += clock.deltaTime;

    // 3. Fixed steps.
    RunFixedSteps();

    // 4. Start, then Update. Components added meanwhile start next frame.
    RunStarts();
    Dispatch(0, &Component::Update);

    // 5. Routines, then delayed calls.
    ResumeRoutines(detail::WaitKind::NextFrame);
    FireInvokes();

    // 6. Animation, then the UI's events.
    for (auto& s : systems_) s->Animate();
    for (auto& s : systems_) s->RouteUiEvents();

    // 7. LateUpdate.
    Dispatch(1, &Component::LateUpdate);

    // 8. Render.
    for (auto& s : systems_) s->Render();

    // 9. End of frame.
    ResumeRoutines(detail::WaitKind::EndOfFrame);
    for (auto& s : systems_) s->EndFrame();

    // 10. Deferred destruction and a requested load.
    ProcessDeferred();
    // Runs after the deferred destroys and the load, so records of routines they stopped are
    // recycled in this frame too.
    RecycleFinishedRoutines();
    Compact();
    FlushGraveyard();
    inFrame_ = false;

    if (recordFrameCpu_) {
        std::chrono::duration<float> d = std::chrono::steady_clock::now() - cpuStart;
        frameCpu_.push_back(d.count());
    }
}

// Dispatch requires started_, so a component gets no update callback before its Start. As fixed
// steps come earlier in the frame, its first FixedUpdate falls in a later frame than its Start.
void Runtime::RunStarts() {
    size_t n = unstarted_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i];
        if (c->runnable_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    // Still waiting: disabled or inactive ones (and any added meanwhile).
    std::erase_if(unstarted_, [](Component* c) { return c->started_ || !c->IsAlive(); });
}

void Runtime::Dispatch(int list, void (Component::*callback)()) {
    // Components added during the pass wait for the next frame.
    auto& v = dispatch_[list];
    // Callbacks may append to the list and make it reallocate, so the loop uses a fixed count and
    // indexes, not iterators.
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        if (c && c->runnable_ && c->started_) (c->*callback)();
    }
}

void Runtime::RunFixedSteps() {
    int steps = 0;
    double fixed = clock.fixedDeltaTime;
    // Spends the accumulated time in whole steps: with steps of 0.02, an accumulator of 0.05 runs
    // two and carries 0.01 over. At the step limit the remaining time is dropped, so a slow frame
    // does not leave a backlog that slows the next ones.
    while (clock.accumulator + kTimeEpsilon >= fixed) {
        if (steps == maxFixedStepsPerFrame) {
            clock.accumulator = 0;
            break;
        }
        ++steps;
        clock.accumulator -= fixed;
        clock.inFixedStep = true;
        Dispatch(2, &Component::FixedUpdate);
        for (auto& s : systems_) s->FixedStep(float(fixed));
        ResumeRoutines(detail::WaitKind::PhysicsStep);
        clock.inFixedStep = false;
    }
}

// ---- routines --------------------------------------------------------------

detail::RoutineRecord* Runtime::RecordOf(Routine::Handle h) const { return h ? h.promise().record : nullptr; }

void* detail::RoutineRecord::operator new(std::size_t size) { return TakeRecycled(size); }

void detail::RoutineRecord::operator delete(void* block, std::size_t size) noexcept { GiveRecycled(block, size); }

// Records are held by pointer, so the addresses kept in the promise and in parent and child links
// stay valid while routines_ grows or is compacted. A reused record gets a fresh id, so an old
// RoutineId does not match it.
detail::RoutineRecord& Runtime::AddRecord(Component& owner, Routine::Handle h) {
    std::unique_ptr<detail::RoutineRecord> rec;
    if (spareRoutines_.empty()) {
        rec = std::make_unique<detail::RoutineRecord>();
    } else {
        rec = std::move(spareRoutines_.back());
        spareRoutines_.pop_back();
    }
    rec->handle = h;
    rec->owner = Ref<Component>(&owner);
    rec->id = nextRoutineId_++;
    h.promise().record = rec.get();
    routines_.push_back(std::move(rec));
    return *routines_.back();
}

void Runtime::RecycleFinishedRoutines() {
    // Finished records are cleared and kept for the next routines, so starting a
    // routine in a steady scene allocates no record.
    size_t kept = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        std::unique_ptr<detail::RoutineRecord>& r = routines_[i];
        // A finished record that is still running has its frame on the call stack and must stay
        // for now. Other records slide down in order: with B finished among A, B and C, C moves to
        // index 1.
        if (r->finished && !r->running) {
            *r = detail::RoutineRecord{};
            spareRoutines_.push_back(std::move(r));
        } else if (kept != i) {
            routines_[kept++] = std::move(r);
        } else {
            ++kept;
        }
    }
    routines_.resize(kept);
}

RoutineId Runtime::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    // A component that is not running (inactive object, destroyed) cannot own a routine.
    if (!owner.IsAlive() || owner.destroying_ || !owner.object_->activeInHierarchy()) {
        LogWarning("StartRoutine: {} is not active; the routine does not start", owner.name());
        // Release has already taken the frame from the Routine, so it has to be destroyed here or
        // it would leak.
        h.destroy();
        return {};
    }
    detail::RoutineRecord& r = AddRecord(owner, h);
    RoutineId id{r.id};
    Resume(r);
    return id;
}

// Runs the child up to its first wait. The links are set before Resume, so that a child ending at
// once clears p->child in FinishRecord; the result is then false and the parent goes straight on.
// The child takes the parent's owner, so both stop together in StopRoutinesOf.
bool Runtime::StartChild(Routine::Handle parent, Routine::Handle child) {
    detail::RoutineRecord* p = RecordOf(parent);
    Component* owner = p ? p->owner.Get() : nullptr;
    if (!p || !owner) {
        child.destroy();
        return false;
    }
    detail::RoutineRecord& c = AddRecord(*owner, child);
    c.parent = p;
    p->child = &c;
    p->kind = detail::WaitKind::Child;
    Resume(c);
    // The child may have ended (and let go of the parent) already.
    return p->child == &c;
}

void Runtime::Suspend(Routine::Handle h, detail::WaitKind kind, double seconds, std::function<bool()> condition) {
    detail::RoutineRecord* r = RecordOf(h);
    if (!r) return;
    r->kind = kind;
    // The frame number holds timed and per-frame waits back until a later frame. The sequence
    // number does the same within one pass, which matters for physics steps, as several can run in
    // a frame.
    r->frame = clock.frameCount;
    r->seq = waitSeq_++;
    r->condition = std::move(condition);
    if (kind == detail::WaitKind::GameSeconds) r->until = clock.gameTime + seconds;
    else if (kind == detail::WaitKind::RealSeconds) r->until = clock.realTime + seconds;
}

void Runtime::Resume(detail::RoutineRecord& r) {
    r.running = true;
    ++resumeDepth_;
    r.handle.resume();
    --resumeDepth_;
    r.running = false;
    // StopRecord may have set finished while the coroutine was running. Its frame can be destroyed
    // only now that control has returned.
    if (r.finished || r.handle.done()) FinishRecord(r);
}

void Runtime::FinishRecord(detail::RoutineRecord& r) {
    if (r.handle) {
        r.handle.destroy();
        r.handle = {};
    }
    r.finished = true;
    // Links are cut on both sides before the other record is stopped or resumed, so neither call
    // comes back to this one.
    if (r.child) {
        detail::RoutineRecord* c = r.child;
        r.child = nullptr;
        c->parent = nullptr;
        StopRecord(*c);
    }
    if (detail::RoutineRecord* p = r.parent) {
        r.parent = nullptr;
        p->child = nullptr;
        // The parent goes on after its co_await, unless it is itself mid-resume
        // (the child ended at once and StartChild reports it).
        if (!p->finished && !p->running) Resume(*p);
    }
}

void Runtime::StopRecord(detail::RoutineRecord& r) {
    if (r.finished) return;
    r.finished = true;
    if (r.running) return;  // its frame goes when it next suspends
    // A stopped child lets its parent go on in the next frame.
    if (detail::RoutineRecord* p = r.parent) {
        r.parent = nullptr;
        p->child = nullptr;
        p->kind = detail::WaitKind::NextFrame;
        p->frame = clock.frameCount;
    }
    FinishRecord(r);
}

void Runtime::StopRoutine(Component& owner, RoutineId id) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& r = *routines_[i];
        if (r.id == id.value && r.owner.Get() == &owner) StopRecord(r);
    }
}

void Runtime::StopRoutinesOf(const Component& owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& r = *routines_[i];
        if (!r.finished && r.owner.Get() == &owner) StopRecord(r);
    }
}

size_t Runtime::RoutineCount() const {
    size_t n = 0;
    for (auto& r : routines_) n += !r->finished;
    return n;
}

void Runtime::ResumeRoutines(detail::WaitKind phase) {
    using detail::WaitKind;
    // Waits registered during this pass get this number or a higher one and are skipped. Without
    // that, a routine started by a resumed one and waiting for a physics step would resume within
    // the same step, since it is appended to the list being walked.
    uint64_t passSeq = waitSeq_;
    for (size_t i = 0; i < routines_.size(); ++i) {
        detail::RoutineRecord& r = *routines_[i];
        if (r.finished || r.running || r.kind == WaitKind::Child || r.seq >= passSeq) continue;
        if (!r.owner) {
            StopRecord(r);
            continue;
        }
        bool ready = false;
        if (phase == WaitKind::EndOfFrame || phase == WaitKind::PhysicsStep) {
            ready = r.kind == phase;
        } else if (r.frame < clock.frameCount) {
            switch (r.kind) {
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::GameSeconds: ready = clock.gameTime + kTimeEpsilon >= r.until; break;
                case WaitKind::RealSeconds: ready = clock.realTime + kTimeEpsilon >= r.until; break;
                case WaitKind::Until: ready = !r.condition || r.condition(); break;
                default: break;
            }
        }
        // Tested again because the condition of an Until wait is game code and may have stopped
        // this routine.
        if (ready && !r.finished) Resume(r);
    }
}

// ---- delayed calls -----------------------------------------------------------

void Runtime::Invoke(Component& owner, std::string_view method, double delay, double repeat) {
    // A negative delay counts as zero. Even then the call waits for a later frame, because
    // FireInvokes skips entries stamped with the current one.
    invokes_.push_back({Ref<Component>(&owner), std::string(method), clock.gameTime + std::max(0.0, delay), repeat});
    invokes_.back().frame = clock.frameCount;
}

void Runtime::CancelInvoke(const Component& owner, std::string_view method) {
    // Entries are just marked here and erased at the end of the loop in FireInvokes, so a method
    // it calls may cancel without shifting the list. An empty name matches all of the owner's
    // calls.
    for (auto& d : invokes_)
        if (d.owner.Get() == &owner && (method.empty() || d.method == method)) d.cancelled = true;
}

bool Runtime::IsInvoking(const Component& owner, std::string_view method) const {
    for (auto& d : invokes_)
        if (!d.cancelled && d.owner.Get() == &owner && (method.empty() || d.method == method)) return true;
    return false;
}

void Runtime::FireInvokes() {
    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled) continue;
        Component* c = invokes_[i].owner.Get();
        if (!c) {
            invokes_[i].cancelled = true;  // its object died
            continue;
        }
        if (invokes_[i].frame >= clock.frameCount || clock.gameTime + kTimeEpsilon < invokes_[i].due) continue;
        // The next time counts from the previous due time, not from now, so lateness does not add
        // up: due at 1.0 with a repeat of 0.5 and fired at 1.01, it is next due at 1.5.
        if (invokes_[i].repeat > 0) invokes_[i].due += invokes_[i].repeat;
        else invokes_[i].cancelled = true;
        std::string method = invokes_[i].method;  // the list may grow during the call
        const MethodTable* table = c->Methods();
        const Method* m = table ? table->Find(method) : nullptr;
        if (!m) {
            LogWarning("Invoke: {} has no method \"{}\"", c->name(), method);
            invokes_[i].cancelled = true;
            continue;
        }
        m->Invoke(*c, {});
    }
    std::erase_if(invokes_, [](const DelayedCall& d) { return d.cancelled; });

    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        auto& d = delayedDestroys_[i];
        // A target that is due joins the deferred list and is destroyed later in this same frame.
        // Resetting the handle lets the erase below drop the entry, along with those whose target
        // died earlier.
        if (d.target && clock.gameTime + kTimeEpsilon >= d.due) {
            deferredDestroys_.push_back(d.target);
            d.target.Reset();
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
}

}  // namespace engine
