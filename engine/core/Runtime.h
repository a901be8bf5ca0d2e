#pragma once
// The engine's state and its frame. One Runtime exists at a time; the app owns one,
// and so does each test (constructing it resets time, prefs-free state and random
// seed; destroying it destroys every object). The static APIs (Time, SceneManager,
// SceneObject::Find, ...) act on the current Runtime.
//
// One frame, in this order:
//  1 systems' BeginFrame (input)          6 systems' Animate (animators, tweens),
//  2 time advances                          then systems' RouteUiEvents (UI events)
//  3 fixed steps: FixedUpdate, systems'   7 LateUpdate
//    FixedStep (physics), routines        8 systems' Render
//    waiting for the physics step         9 routines waiting for the end of frame,
//  4 Start, then Update                     systems' EndFrame
//  5 routines resume, delayed calls      10 deferred destruction, then a requested
//                                           scene load
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

namespace detail {
struct RoutineRecord {
    Routine::Handle handle;
    Ref<Component> owner;
    uint64_t id = 0;
    WaitKind kind = WaitKind::None;
    double until = 0;
    int64_t frame = 0;   // frame in which it last waited
    uint64_t seq = 0;    // order of its last wait
    std::function<bool()> condition;
    RoutineRecord* parent = nullptr;  // waiting for this one to end
    RoutineRecord* child = nullptr;   // this one waits for child
    bool running = false;
    bool finished = false;  // done or stopped; the frame is gone or goes after resume

    // Recycled memory, as routine frames have: the records a scene leaves behind serve
    // the next scene's routines.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
};
}  // namespace detail

class Runtime {
public:
    Runtime();
    // Quitting the app: every component of an active object gets OnApplicationQuit
    // (the prefs are still open), then everything is destroyed.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    SceneCatalogue& Scenes() { return catalogue_; }

    // Adds a module's frame hooks; the runtime owns it.
    System& AddSystem(std::unique_ptr<System> system);
    System* GetSystem(std::string_view name) const;
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        for (auto& s : pendingSystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Runs one frame that took realSeconds of real time.
    void Frame(double realSeconds);
    // Runs one frame on the virtual clock (one frame of the target frame rate).
    void StepFrame();
    void RunFrames(int frames);
    // Runs virtual frames until at least this much real (virtual) time has passed.
    void RunSeconds(double seconds);
    // The length of one virtual frame, from the target frame rate.
    double VirtualFrameSeconds() const;

    // Loads a scene at once (outside a frame: at start-up and in tests).
    bool LoadSceneNow(std::string_view name);
    bool LoadSceneNow(int buildIndex);

    // Per-frame CPU seconds of every frame run so far (for --stats).
    const std::vector<float>& FrameCpuSeconds() const { return frameCpu_; }
    void SetRecordFrameCpu(bool on) {
        recordFrameCpu_ = on;
        if (on) frameCpu_.reserve(1 << 16);  // so recording does not show up as frame allocations
    }

    // Building a scene or a template: components added meanwhile are woken when the
    // outermost build ends.
    void BeginConstruction();
    void EndConstruction();

    // Internals used by the engine's own classes.
    void RegisterObject(SceneObject* o);
    void RegisterComponent(Component* c);
    // Recomputes whether c gets Start and the per-frame calls.
    void Refresh(Component& c);
    // Takes a dying component out of the per-frame lists.
    void Unlist(Component& c);
    void DestroyObjectNow(SceneObject* o);
    void DestroyComponentNow(Component* c);
    void DestroyLater(Object* target, double delay);
    void OnActivated(SceneObject& o);
    void OnDeactivated(SceneObject& o);
    void RequestLoad(const SceneInfo* info, std::shared_ptr<SceneLoad> load);
    const std::vector<SceneObject*>& Objects() const { return objects_; }
    bool Constructing() const { return constructionDepth_ > 0; }

    // Routines and delayed calls.
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(Component& owner, RoutineId id);
    void StopRoutinesOf(const Component& owner);
    void Suspend(Routine::Handle h, detail::WaitKind kind, double seconds, std::function<bool()> condition);
    // Runs child as part of parent's routine; false when it ended at once.
    bool StartChild(Routine::Handle parent, Routine::Handle child);
    void Invoke(Component& owner, std::string_view method, double delay, double repeat);
    void CancelInvoke(const Component& owner, std::string_view method);  // empty = all
    bool IsInvoking(const Component& owner, std::string_view method) const;
    size_t RoutineCount() const;

    // Time state, read by engine::Time.
    struct Clock {
        double gameTime = 0, unscaledTime = 0, realTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 1.0f / 60;
        float timeScale = 1, fixedDeltaTime = 0.02f;
        double accumulator = 0;
        int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    Clock clock;
    // The most physics steps one frame may run; the rest of the time is dropped so a
    // slow frame or a high time scale cannot spiral.
    int maxFixedStepsPerFrame = 8;

    // Scene state.
    const SceneInfo* activeScene() const { return activeScene_; }

private:
    void WakePending();
    void MergePendingSystems();
    void Wake(Component& c);
    void RunFixedSteps();
    void ResumeRoutines(detail::WaitKind phase);
    void Resume(detail::RoutineRecord& r);
    void FinishRecord(detail::RoutineRecord& r);
    void StopRecord(detail::RoutineRecord& r);
    detail::RoutineRecord& AddRecord(Component& owner, Routine::Handle h);
    void RecycleFinishedRoutines();
    void FireInvokes();
    void ProcessDeferred();
    void PerformLoad();
    void Compact();
    void RunStarts();
    void Dispatch(int list, void (Component::*callback)());
    void FlushGraveyard();
    void NotifyApplicationQuit();
    void DestroyEverything();
    detail::RoutineRecord* RecordOf(Routine::Handle h) const;

    SceneCatalogue catalogue_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::unique_ptr<System>> pendingSystems_;
    std::vector<SceneObject*> objects_;      // creation order; null once destroyed
    // Components that override Update, LateUpdate, FixedUpdate, in creation order;
    // null once destroyed. Only these are called each frame.
    std::vector<Component*> dispatch_[3];
    std::vector<Component*> unstarted_;
    std::vector<Component*> pendingWake_;
    std::vector<Component*> spareWake_;  // room kept from the last finished build's list
    std::vector<SceneObject*> deadObjects_;  // freed at the end of the frame
    // The children each object being destroyed had when its destruction began, one
    // run per object on the stack of DestroyObjectNow calls; kept between calls.
    std::vector<Transform*> destroyedChildren_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    int constructionDepth_ = 0;

    std::vector<std::unique_ptr<detail::RoutineRecord>> routines_;
    std::vector<std::unique_ptr<detail::RoutineRecord>> spareRoutines_;  // cleared, for reuse
    uint64_t nextRoutineId_ = 1, waitSeq_ = 1;
    int resumeDepth_ = 0;

    struct DelayedCall {
        Ref<Component> owner;
        std::string method;
        double due = 0, repeat = -1;
        bool cancelled = false;
        int64_t frame = 0;  // a call never fires in the frame it was made
    };
    std::vector<DelayedCall> invokes_;
    struct DelayedDestroy {
        Ref<Object> target;
        double due = 0;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Object>> deferredDestroys_;

    const SceneInfo* activeScene_ = nullptr;
    const SceneInfo* pendingLoad_ = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> pendingLoadOps_;
    bool inFrame_ = false;
    bool needsCompact_ = false;

    std::vector<float> frameCpu_;
    bool recordFrameCpu_ = false;
};

}  // namespace engine
