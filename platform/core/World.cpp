/*
 * Keeps the objects of a run and takes them through creation, copying, waking, per-frame calls and
 * destruction. Objects are owned by two lists, one for scenes and one for templates, while the
 * work queues hold Refs that are checked again when they are used. A new or activated object goes
 * through Wake, or waits in the build queue until the outermost EndBuild. Wake calls Awake and
 * OnEnable and queues Start, and RunPendingStarts must then run before the update passes will
 * visit the component. Destroy queues its target, and FlushDestroys later runs the callbacks and
 * frees the memory.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

World& World::Current() {
    static World world;
    return world;
}

// The object becomes a template when its parent is one, which decides the list that owns it.
// Parenting keeps the local pose. Nothing is woken here: components attached later are woken by
// OnComponentAttached, or by EndBuild while a build runs.
GameObject* World::CreateObject(std::string name, Transform* parent) {
    bool intoTemplate = parent && parent->gameObject().IsTemplate();
    std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
    GameObject* raw = o.get();
    // Set before SetParent, because OnActivationMaybeChanged uses this flag to leave templates
    // alone.
    raw->_template = intoTemplate;
    (intoTemplate ? _templates : _objects).push_back(std::move(o));
    if (parent) raw->_transform.SetParent(parent, false);
    if (IsBuilding() && !intoTemplate) _builtDuringBuild.emplace_back(raw);
    return raw;
}

GameObject* World::CreateTemplate(std::string name) {
    std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
    GameObject* raw = o.get();
    raw->_template = true;
    _templates.push_back(std::move(o));
    return raw;
}

// Only roots are compared, so a template's child cannot be found by its own name. With duplicate
// names the earliest created one wins.
GameObject* World::FindTemplate(std::string_view name) const {
    for (auto& t : _templates)
        if (!t->_transform.parent() && t->name == name && !t->_destroyPending) return t.get();
    return nullptr;
}

namespace {
// Repoints every Ref field that targets an object of the copied tree to that object's copy.
class RemapVisitor : public RefFieldVisitor {
public:
    explicit RemapVisitor(const std::vector<std::pair<const Object*, Object*>>& map) : _map(map) {}
    void Field(const char*, RefBase& r) override {
        const Object* target = r.GetObject();
        // A null Ref has nothing to remap. A target outside the copied tree matches no pair below,
        // so the copy goes on sharing it with the original.
        if (!target) return;
        for (auto& [from, to] : _map)
            if (from == target) {
                r.SetObject(to);
                return;
            }
    }

private:
    const std::vector<std::pair<const Object*, Object*>>& _map;
};
} // namespace

// Copies depth first, adding a pair to the map for each object, its transform and its components:
// a root and one child with two components each give 2 * (1 + 1 + 2) = 8 pairs. Refs in the copies
// are not remapped yet; Instantiate does that once the map is complete.
GameObject* World::CloneTree(const GameObject& original, bool intoTemplate,
                             std::vector<std::pair<const Object*, Object*>>& map) {
    std::unique_ptr<GameObject> o(new GameObject(original.name));
    GameObject* copy = o.get();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->_activeSelf = original._activeSelf;
    copy->_template = intoTemplate;
    (intoTemplate ? _templates : _objects).push_back(std::move(o));
    copy->_transform.localPosition = original._transform.localPosition;
    copy->_transform.localRotation = original._transform.localRotation;
    copy->_transform.localScale = original._transform.localScale;
    map.emplace_back(&original, copy);
    map.emplace_back(&original._transform, &copy->_transform);
    for (auto& c : original._components) {
        std::unique_ptr<Component> cc = c->CloneComponent();
        assert(cc && "a component without CS_COMPONENT cannot be copied");
        cc->_gameObject = copy;
        // The original may already be running, but its copy has received no callbacks. With these
        // flags left set, Wake would skip Awake and OnEnable, and Start would not be queued.
        cc->_awoken = cc->_started = cc->_enabledCalled = false;
        map.emplace_back(c.get(), cc.get());
        copy->_components.push_back(std::move(cc));
    }
    for (Transform* child : original._transform.Children()) {
        GameObject* cc = CloneTree(child->gameObject(), intoTemplate, map);
        // Both ends of the link are written directly, which keeps the original's child order and
        // involves no activity check on a half-copied tree.
        cc->_transform._parent = &copy->_transform;
        copy->_transform._children.push_back(&cc->_transform);
    }
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    assert(!original._destroyPending || original.Life()->target);
    std::vector<std::pair<const Object*, Object*>> map;
    bool intoTemplate = parent && parent->gameObject().IsTemplate();
    GameObject* copy = CloneTree(original, intoTemplate, map);
    RemapVisitor remap(map);
    // Runs after the whole tree is copied, since a Ref may point to an object that is copied later
    // than its holder. The cast passes over the GameObject entries in the map.
    for (auto& [from, to] : map)
        if (auto* c = dynamic_cast<Component*>(to)) c->VisitFields(remap);
    if (parent) {
        // The world pose is read from the original and set again once the copy has its parent.
        // Scale is not converted: the copy keeps the original's local scale.
        if (worldPositionStays) {
            Vector3 p = original._transform.position();
            Quaternion r = original._transform.rotation();
            copy->_transform.SetParent(parent, false);
            copy->_transform.SetPosition(p);
            copy->_transform.SetRotation(r);
        } else {
            copy->_transform.SetParent(parent, false);
        }
    } else if (worldPositionStays || original._transform.parent()) {
        // The copy is a root here, so its local values are its world values. An original at local
        // (1,0,0) under an unrotated, unscaled parent at (5,0,0) gives a copy at (6,0,0). A root
        // original needs no conversion, as CloneTree has already copied the same numbers.
        copy->_transform.localPosition = original._transform.position();
        copy->_transform.localRotation = original._transform.rotation();
        copy->_transform.localScale = original._transform.lossyScale();
    }
    if (intoTemplate) return copy;
    if (IsBuilding())
        _builtDuringBuild.emplace_back(copy);
    else if (copy->activeInHierarchy())
        Wake(*copy);
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
    GameObject* copy = Instantiate(original, parent, false);
    // Both values are in world space, so they are set after the copy has its parent.
    copy->_transform.SetPosition(position);
    copy->_transform.SetRotation(rotation);
    return copy;
}

// Nothing is freed here, so a component may destroy itself or its own object from a callback. A
// Transform stands for its GameObject. The mark hides an object from searches and later passes at
// once and makes a second call do nothing; its descendants are marked when DestroyNow runs.
void World::Destroy(Object* object) {
    if (!object) return;
    if (auto* t = dynamic_cast<Transform*>(object)) object = &t->gameObject();
    if (auto* o = dynamic_cast<GameObject*>(object)) {
        if (o->_destroyPending) return;
        o->_destroyPending = true;
    }
    _pendingDestroy.emplace_back(object);
}

void World::MarkDontDestroyOnLoad(GameObject& object) {
    // The flag goes on the root because DestroyScene looks at roots only and takes their trees
    // along.
    object.transform().root().gameObject()._dontDestroyOnLoad = true;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (auto& o : _objects) {
        if (o->_destroyPending || !o->activeInHierarchy()) continue;
        if (!isPath) {
            if (o->name == nameOrPath) return o.get();
            continue;
        }
        std::string path = o->Path();
        if (path == nameOrPath) return o.get();
        // A partial path must begin at a whole name. "B/C" matches "A/B/C", where the character at
        // 5 - 3 - 1 = 1 is a slash, but not "XB/C", where the one at 0 is "X".
        if (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
            path[path.size() - nameOrPath.size() - 1] == '/')
            return o.get();
    }
    return nullptr;
}

// Builds may nest; objects wake when the depth returns to zero.
void World::BeginBuild() {
    ++_buildDepth;
}

void World::EndBuild() {
    assert(_buildDepth > 0 && "EndBuild without BeginBuild");
    if (--_buildDepth > 0) return;
    // Wake in creation order; roots wake their trees, so take each object once, from its top-most built
    // ancestor.
    std::vector<Ref<GameObject>> built;
    // Taken out of the member first, so that a build started from an Awake fills a fresh list and
    // does not disturb this loop.
    built.swap(_builtDuringBuild);
    for (auto& r : built) {
        GameObject* o = r.Get();
        // Checked for each entry at its turn, because an earlier Awake may have destroyed or
        // deactivated this object. The same object can be listed several times, once for its
        // creation and again for each attached component; the flags in Wake make the repeats
        // harmless.
        if (!o || o->_destroyPending || !o->activeInHierarchy()) continue;
        Wake(*o);
    }
}

void World::CallAwake(Component& c) {
    if (c._awoken) return;
    // Set before the call, so that an Awake that leads back here does not run twice.
    c._awoken = true;
    c.Awake();
}

// Expects an object that is active in the hierarchy, as only _activeSelf is tested from here
// downwards. Calling it again on a woken tree reaches just the components that still lack a
// callback.
void World::Wake(GameObject& o) {
    // Awake for the whole tree first, so that every Awake sees its neighbours created; then OnEnable.
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        if (!g._activeSelf || g._destroyPending) return;
        tree.push_back(&g);
        for (Transform* child : g._transform.Children())
            collect(child->gameObject());
    };
    collect(o);
    // Components are reached by index and the size is read anew, because an Awake may attach more
    // and reallocate the vector.
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->_components.size(); ++i)
            CallAwake(*g->_components[i]);
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component& c = *g->_components[i];
            // Activity is tested again since a callback earlier in this loop may have switched the
            // object off.
            if (!c._awoken || !c._enabled || c._enabledCalled || !g->activeInHierarchy()) continue;
            c._enabledCalled = true;
            c.OnEnable();
            if (!c._started) _pendingStart.emplace_back(&c);
        }
    }
}

// _enabledCalled pairs the two callbacks: OnDisable runs only after an OnEnable, and once for
// each.
void World::CallDisable(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    c.OnDisable();
}

void World::Deactivate(GameObject& o) {
    for (size_t i = 0; i < o._components.size(); ++i)
        CallDisable(*o._components[i]);
    for (Transform* child : o._transform.Children())
        Deactivate(child->gameObject());
}

// The caller passes the activity from before its change, so a change under an inactive parent ends
// here. Reactivation brings another OnEnable, but Awake and Start are not repeated.
void World::OnActivationMaybeChanged(GameObject& root, bool wasActive) {
    if (root._template) return;
    bool isActive = root.activeInHierarchy();
    if (wasActive == isActive) return;
    if (isActive) {
        if (IsBuilding())
            _builtDuringBuild.emplace_back(&root);
        else
            Wake(root);
    } else {
        Deactivate(root);
    }
}

void World::OnComponentAttached(Component& c) {
    GameObject& o = c.gameObject();
    if (o._template) return;
    if (IsBuilding()) {
        // The object is queued rather than the component; Wake then finds whatever components it
        // has when the build ends.
        _builtDuringBuild.emplace_back(&o);
        return;
    }
    if (!o.activeInHierarchy()) return;
    CallAwake(c);
    // Awake has just run and may have disabled the component, enabled it already or deactivated
    // the object, hence the full test.
    if (c._enabled && !c._enabledCalled && o.activeInHierarchy()) {
        c._enabledCalled = true;
        c.OnEnable();
        if (!c._started) _pendingStart.emplace_back(&c);
    }
}

void World::OnComponentEnabledChanged(Component& c) {
    GameObject& o = c.gameObject();
    // Before Awake a change of the enabled flag has no callback; Wake reads the flag when the
    // object becomes active.
    if (o._template || !c._awoken || !o.activeInHierarchy()) return;
    if (c._enabled && !c._enabledCalled) {
        c._enabledCalled = true;
        c.OnEnable();
        if (!c._started) _pendingStart.emplace_back(&c);
    } else if (!c._enabled) {
        CallDisable(c);
    }
}

namespace {
bool Runs(const Component& c) {
    return c.enabled() && c.gameObject().activeInHierarchy();
}
} // namespace

void World::RunPendingStarts() {
    // Starts may add components or objects; those wait for the next pass.
    std::vector<Ref<Component>> pending;
    pending.swap(_pendingStart);
    for (auto& r : pending) {
        Component* c = r.Get();
        // A component switched off and on again before its Start is queued twice; the second entry
        // is dropped here.
        if (!c || c->_started) continue;
        if (!Runs(*c) || c->gameObject()._destroyPending) {
            // A component that cannot run now goes back into the queue and is tried again in the
            // next pass.
            if (!c->gameObject()._destroyPending) _pendingStart.push_back(r);
            continue;
        }
        c->_started = true;
        c->Start();
    }
}

// Visits every started, enabled component of every active object, by index so that objects and
// components created meanwhile do not disturb the pass (they are not started yet anyway).
#define CS_WORLD_PASS(call)                                                                                  \
    for (size_t oi = 0, on = _objects.size(); oi < on && oi < _objects.size(); ++oi) {                       \
        GameObject* o = _objects[oi].get();                                                                  \
        if (o->_destroyPending || !o->activeInHierarchy()) continue;                                         \
        for (size_t ci = 0; ci < o->_components.size(); ++ci) {                                              \
            Component* c = o->_components[ci].get();                                                         \
            if (c->_started && c->_enabled && o->activeInHierarchy()) c->call();                             \
        }                                                                                                    \
    }

// The object count is taken once, so objects appended by a callback wait for the next pass.
// Activity is tested for each component, so one that deactivates its object stops those after it.
void World::RunFixedUpdate() {
    CS_WORLD_PASS(FixedUpdate)
}
void World::RunUpdate() {
    CS_WORLD_PASS(Update)
}
void World::RunLateUpdate() {
    CS_WORLD_PASS(LateUpdate)
}
#undef CS_WORLD_PASS

void World::DestroyNow(Component& c) {
    GameObject& o = c.gameObject();
    CallDisable(c);
    if (c._awoken) c.OnDestroy();
    auto& v = o._components;
    // Looked up after the callbacks, which may have changed the vector. Erasing frees the
    // component, so c must not be used afterwards.
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == &c; });
    if (it != v.end()) v.erase(it);
}

// Marks the whole tree before any callback, then runs every OnDisable before the first OnDestroy.
// The objects stay allocated until EraseMarked, so callbacks can still reach their neighbours.
void World::DestroyNow(GameObject& root) {
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        // The same object may be queued both by itself and through an ancestor; the second visit
        // finds nothing to do.
        if (g._destroyed) return;
        g._destroyed = true;
        tree.push_back(&g);
        g._destroyPending = true;
        for (Transform* child : g._transform.Children())
            collect(child->gameObject());
    };
    collect(root);
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->_components.size(); ++i)
            CallDisable(*g->_components[i]);
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->_components.size(); ++i)
            if (g->_components[i]->_awoken) g->_components[i]->OnDestroy();
    if (Transform* p = root._transform.parent()) {
        auto& s = p->_children;
        s.erase(std::find(s.begin(), s.end(), &root._transform));
        root._transform._parent = nullptr;
    }
}

void World::EraseMarked() {
    std::erase_if(_objects, [](auto& o) { return o->_destroyed; });
    std::erase_if(_templates, [](auto& o) { return o->_destroyed; });
}

void World::FlushDestroys() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (!_pendingDestroy.empty()) {
        std::vector<Ref<Object>> pending;
        pending.swap(_pendingDestroy);
        for (auto& r : pending) {
            Object* target = r.Get();
            if (!target) continue;
            if (auto* o = dynamic_cast<GameObject*>(target))
                DestroyNow(*o);
            else if (auto* c = dynamic_cast<Component*>(target))
                DestroyNow(*c);
        }
        // Freed after the whole batch, because later entries may belong to trees already taken
        // down.
        EraseMarked();
    }
}

void World::DestroyScene(bool everything) {
    for (auto& o : _objects)
        if (!o->_transform.parent() && (everything || !o->_dontDestroyOnLoad))
            _pendingDestroy.emplace_back(o.get());
    if (everything)
        for (auto& t : _templates)
            if (!t->_transform.parent()) _pendingDestroy.emplace_back(t.get());
    FlushDestroys();
    if (everything) {
        // Cleared after the flush, so entries added by OnDestroy callbacks go too.
        _pendingStart.clear();
        _builtDuringBuild.clear();
    }
}
