/*
 * Manages a scene object's components, active state and messages, and the lookups that find
 * objects. Activation runs in two passes: PropagateActive recomputes the flags down the Transform
 * tree and collects the objects that changed, then Notify has the Runtime act on them. SetActive
 * and OnParentChanged, which Transform::SetParent calls, both take this path. Message sends hold
 * Ref handles, because a handler may destroy or move the objects being visited. CreateObject
 * registers an object with the current Runtime before giving it a parent.
 */
#include "engine/core/SceneObject.h"

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpareLists.h"
#include "engine/core/StructureVersion.h"

namespace engine {

namespace {
constexpr size_t kTypicalComponents = 4;
}

SceneObject::SceneObject(std::string n) : name(std::move(n)), components_(detail::SpareLists<ComponentList>::Take()) {
    // Room for a typical object's components at once, so kept lists fit the next one.
    if (components_.capacity() < kTypicalComponents) components_.reserve(kTypicalComponents);
}

SceneObject::~SceneObject() {
    // The components go first, as they would with the list.
    detail::SpareLists<ComponentList>::Give(components_);
    // Emptied only after the components are gone, so their destructors still find the name intact.
    detail::SpareLists<std::string>::Give(name);
}

// The flag counts only on the root, so a child gives its root's answer, and re-parenting can
// change it.
bool SceneObject::keptAcrossLoads() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->sceneObject().kept_;
}

void SceneObject::Attach(std::unique_ptr<Component> c, uint8_t callbacks) {
    Component* raw = c.get();
    raw->object_ = this;
    raw->callbacks_ = callbacks;
    components_.push_back(std::move(c));
    detail::StructureChanged();
    // Registered last, because Awake may run inside this call and needs the owner, the callback
    // mask and the list entry in place.
    Runtime::Current().RegisterComponent(raw);
}

// An object is active only when its own flag and its parent's state are both on. No callback runs
// during the walk, since one could change the child lists being iterated.
void SceneObject::PropagateActive(bool parentActive, std::vector<SceneObject*>& changed) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        detail::StructureChanged();
        changed.push_back(this);
    }
    for (Transform* c : transform_.children()) c->sceneObject().PropagateActive(now, changed);
}

namespace {
// The objects one activation change reaches, as a list borrowed for the call. An
// OnEnable may change other objects' activation, so each nesting level has its own
// list; the lists are kept, so activation allocates nothing once they have grown.
class ChangedObjects {
public:
    ChangedObjects() : list_(Borrow()) {}
    // Clearing keeps the capacity for the next borrower. Borrowing is strictly nested, so lowering
    // the depth releases exactly this list.
    ~ChangedObjects() {
        list_.clear();
        --depth_;
    }
    ChangedObjects(const ChangedObjects&) = delete;
    ChangedObjects& operator=(const ChangedObjects&) = delete;
    std::vector<SceneObject*>& list() { return list_; }

private:
    static std::vector<SceneObject*>& Borrow() {
        if (lists_.size() == depth_) lists_.emplace_back();  // a deque: earlier lists stay put
        // An outer change uses lists_[0]; one made from its callbacks gets lists_[1], so the list
        // the outer loop is reading stays untouched.
        return lists_[depth_++];
    }
    static inline std::deque<std::vector<SceneObject*>> lists_;
    static inline size_t depth_ = 0;
    std::vector<SceneObject*>& list_;
};

void Notify(const std::vector<SceneObject*>& changed) {
    if (!Runtime::Exists()) return;
    Runtime& rt = Runtime::Current();
    for (SceneObject* o : changed) {
        if (!o->IsAlive()) continue;
        // Uses the state now, not the one when collected: if an earlier callback has switched this
        // object off again, it gets OnDeactivated.
        if (o->activeInHierarchy()) rt.OnActivated(*o);
        else rt.OnDeactivated(*o);
    }
}
}  // namespace

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    // Stored even under an inactive parent; the walk then finds no change, and activation waits
    // until the ancestors are active.
    activeSelf_ = active;
    Transform* p = transform_.parent();
    ChangedObjects changed;
    PropagateActive(p ? p->sceneObject().activeInHierarchy_ : true, changed.list());
    Notify(changed.list());
}

// Runs at the end of Transform::SetParent. An object moved under an inactive one turns off here
// while activeSelf_ stays true, so moving it back under an active one turns it on again.
void SceneObject::OnParentChanged() {
    Transform* p = transform_.parent();
    ChangedObjects changed;
    PropagateActive(p ? p->sceneObject().activeInHierarchy_ : true, changed.list());
    Notify(changed.list());
}

// Does not check the active flag, unlike BroadcastMessage. Components that a handler appends are
// reached by the same loop.
void SceneObject::SendMessage(std::string_view method, const MessageArg& arg) {
    // Index and re-check: a handler may add or destroy components.
    Ref<SceneObject> self(this);
    for (size_t i = 0; self && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        const MethodTable* table = c->Methods();
        if (!table) continue;
        if (const Method* m = table->Find(method)) m->Invoke(*c, arg);
    }
}

void SceneObject::SendMessageUpwards(std::string_view method, const MessageArg& arg) {
    Ref<SceneObject> at(this);
    while (at) {
        Transform* parent = at->transform_.parent();
        // Taken before the handlers run, so re-parenting or destroying this object does not change
        // where the message goes next.
        Ref<SceneObject> next(parent ? &parent->sceneObject() : nullptr);
        at->SendMessage(method, arg);
        at = next;
    }
}

void SceneObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy_) return;
    // Collected in full before any handler runs, so changes to the tree cannot disturb the walk. A
    // target deactivated meanwhile still gets the message.
    std::vector<Ref<SceneObject>> targets;
    auto collect = [&](auto& self, SceneObject& o) -> void {
        // Ends the whole branch: nothing below an inactive object can be active.
        if (!o.activeInHierarchy_) return;
        targets.emplace_back(&o);
        for (Transform* c : o.transform_.children()) self(self, c->sceneObject());
    };
    collect(collect, *this);
    for (auto& t : targets)
        if (t) t->SendMessage(method, arg);
}

std::string SceneObject::Path() const {
    std::string path = name;
    // Prepends one ancestor per step: "Name", then "Child/Name", then "Root/Child/Name".
    for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->sceneObject().name + "/" + path;
    return path;
}

// For "Canvas/Base/TextScore", first is "Canvas" and rest is "Base/TextScore". Live objects named
// first are tried in turn, so a failed match under one still lets a later one succeed.
SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    if (!Runtime::Exists()) return nullptr;
    std::string_view first = nameOrPath, rest;
    if (size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        first = nameOrPath.substr(0, slash);
        rest = nameOrPath.substr(slash + 1);
    }
    for (SceneObject* o : Runtime::Current().Objects()) {
        if (!o || !o->IsAlive() || o->name != first) continue;
        if (rest.empty()) {
            if (o->activeInHierarchy_) return o;
            continue;
        }
        if (Transform* t = o->transform_.Find(rest); t && t->sceneObject().activeInHierarchy_) return &t->sceneObject();
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    if (!Runtime::Exists()) return nullptr;
    for (SceneObject* o : Runtime::Current().Objects())
        if (o && o->IsAlive() && o->activeInHierarchy_ && o->tag == tag) return o;
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    FindObjectsWithTag(tag, out);
    return out;
}

void SceneObject::FindObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) {
    // Cleared before the runtime check, so the caller is not left with old results.
    out.clear();
    if (!Runtime::Exists()) return;
    for (SceneObject* o : Runtime::Current().Objects())
        if (o && o->IsAlive() && o->activeInHierarchy_ && o->tag == tag) out.push_back(o);
}

SceneObject* CreateObject(std::string name, Transform* parent) {
    auto* o = new SceneObject(std::move(name));
    // Must come before SetParent, which may report a change of active state to the Runtime.
    Runtime::Current().RegisterObject(o);
    if (parent) o->transform().SetParent(parent, false);
    return o;
}

void Destroy(SceneObject* object, float delay) {
    if (object && Runtime::Exists()) Runtime::Current().DestroyLater(object, delay);
}
void Destroy(Component* component, float delay) {
    if (component && Runtime::Exists()) Runtime::Current().DestroyLater(component, delay);
}
void DestroyNow(SceneObject* object) {
    if (object && Runtime::Exists()) Runtime::Current().DestroyObjectNow(object);
}
void DestroyNow(Component* component) {
    if (component && Runtime::Exists()) Runtime::Current().DestroyComponentNow(component);
}

void KeepAcrossLoads(SceneObject* object) {
    if (!object) return;
    // Marks whichever object is the root now. keptAcrossLoads looks the root up afresh, so if this
    // root later moves under another object, the flag of the new root decides.
    Transform& root = object->transform().root();
    root.sceneObject().kept_ = true;
}

namespace detail {
const std::vector<SceneObject*>& AllObjects() { return Runtime::Current().Objects(); }
}  // namespace detail

}  // namespace engine
