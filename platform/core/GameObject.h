#pragma once
// A named object of a scene (or of a template) with a Transform and a list of components.
// Objects are owned by the World; create them with GameObject::Create and end them with Destroy.
#include <cassert>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class World;

class GameObject : public Object {
public:
    // A new object in the current scene, under `parent` when given (keeping a local pose of identity).
    // Under a template's tree it becomes part of that template.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and every parent active.
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool IsTemplate() const { return _template; }
    bool IsDestroyPending() const { return _destroyPending; }

    // Adds a component. Outside a scene build its Awake runs at once when the object is active.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T> T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return const_cast<Transform*>(&_transform);
        } else {
            for (auto& c : _components)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first in order; inactive objects are skipped unless asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // The first component whose class, or a base class, has this name.
    Component* GetComponentByTypeName(std::string_view typeName) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The path of names from the root, "Canvas/WinPanel/ContinueButton".
    std::string Path() const;
    // A child by name, or by a path of names below this object.
    GameObject* FindChild(std::string_view pathOrName) const;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : _transform.Children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _template = false;
    bool _dontDestroyOnLoad = false;
    bool _destroyPending = false; // Destroy was called; it happens at the end of the frame
    bool _destroyed = false;      // OnDestroy has run; the object is about to be freed
};

template <class T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

// Keeps a root object (and so its tree) alive across scene loads; a child marks its root.
void DontDestroyOnLoad(GameObject& object);
