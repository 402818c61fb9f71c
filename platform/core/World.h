#pragma once
// The object registry of a run: every live GameObject of the loaded scenes (in creation order), the
// templates, deferred destruction and the per-frame component passes. One per run (World::Current),
// part of the scene manager singleton; SceneManager loads scenes into it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

class World {
public:
    static World& Current();

    GameObject* CreateObject(std::string name, Transform* parent);
    // The root of a new template: a named object tree kept out of every scene, never updated or
    // found, surviving scene loads. Its components are woken only in copies.
    GameObject* CreateTemplate(std::string name);
    GameObject* FindTemplate(std::string_view name) const;

    // Copies an object with its whole tree and components; Refs that pointed inside the tree point
    // into the copy. The copy joins the current scene under `parent`, keeping the original's local
    // pose (or its world pose with worldPositionStays), and wakes unless a scene build is running.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    void Destroy(Object* object);
    void MarkDontDestroyOnLoad(GameObject& object);

    // Active objects only, in creation order.
    template <class T> T* FindObjectOfType() const {
        for (auto& o : _objects)
            if (!o->_destroyPending && o->activeInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (auto& o : _objects)
            if (!o->_destroyPending && o->activeInHierarchy())
                for (T* t : o->GetComponents<T>())
                    out.push_back(t);
        return out;
    }
    // The first active object with this name, or the first whose path ends with "Parent/Child".
    GameObject* Find(std::string_view nameOrPath) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

    // While a build runs, Awake is held back; EndBuild wakes everything created since, in order.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return _buildDepth > 0; }

    void RunFixedUpdate();
    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys();

    // Destroys every object of the scene (and with `everything`, the persistent ones and the
    // templates too), calling their OnDestroy, at once.
    void DestroyScene(bool everything);

    // Called by GameObject and Transform when activity may have changed.
    void OnActivationMaybeChanged(GameObject& root, bool wasActive);
    void OnComponentAttached(Component& c);
    void OnComponentEnabledChanged(Component& c);

private:
    void Wake(GameObject& o);
    void Deactivate(GameObject& o);
    void CallAwake(Component& c);
    void CallDisable(Component& c);
    GameObject* CloneTree(const GameObject& original, bool intoTemplate,
                          std::vector<std::pair<const Object*, Object*>>& map);
    void DestroyNow(GameObject& root);
    void DestroyNow(Component& c);
    void EraseMarked();

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<std::unique_ptr<GameObject>> _templates;
    std::vector<Ref<Object>> _pendingDestroy;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<GameObject>> _builtDuringBuild;
    int _buildDepth = 0;
};

// Shorthands the game's code reads like the engine's own API.
template <class T> T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}
template <class T> std::vector<T*> FindObjectsOfType() {
    return World::Current().FindObjectsOfType<T>();
}
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return World::Current().Instantiate(original, parent, worldPositionStays);
}
inline GameObject* Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
    return World::Current().Instantiate(original, position, rotation, parent);
}
// Copies a component's object and returns the copy's component of the same place.
template <class T> T* Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject* copy = World::Current().Instantiate(component.gameObject(), parent, false);
    return copy->template GetComponent<T>();
}
