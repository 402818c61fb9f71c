/*
 * Keeps an object's components, active flag and place in the hierarchy, and tells the current
 * World about changes so that it can run the hooks. The transform is a member rather than an entry
 * in the component list, so lookups test it separately. Parent links lead up for activity and
 * paths, child lists lead down for FindChild.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

GameObject::GameObject(std::string n) : name(std::move(n)) {
    _transform._gameObject = this;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    // Starts with the object itself; one inactive ancestor is enough to make it inactive.
    for (const Transform* t = &_transform; t; t = t->parent())
        if (!t->gameObject()._activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Must be read before the flag changes, since World needs the earlier state to tell whether
    // anything changed under an inactive parent.
    bool was = activeInHierarchy();
    _activeSelf = active;
    World::Current().OnActivationMaybeChanged(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->_gameObject = this;
    // Taken before the move empties the pointer; the component itself stays at the same address.
    Component& ref = *c;
    _components.push_back(std::move(c));
    World::Current().OnComponentAttached(ref);
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    if (_transform.IsOfTypeName(typeName)) return const_cast<Transform*>(&_transform);
    for (auto& c : _components)
        if (c->IsOfTypeName(typeName)) return c.get();
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = name;
    // Ancestors are put in front while climbing: "Door" under "Shop" gives "Shop/Door".
    for (const Transform* t = _transform.parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

GameObject* GameObject::FindChild(std::string_view pathOrName) const {
    const GameObject* at = this;
    // Each round resolves one name among direct children: "Panel/Button" finds Panel, then Button
    // within it. The first child with a matching name is taken, and a later namesake is not tried
    // if the rest of the path fails.
    while (!pathOrName.empty()) {
        size_t slash = pathOrName.find('/');
        std::string_view part = pathOrName.substr(0, slash);
        const GameObject* next = nullptr;
        for (Transform* child : at->_transform.Children())
            if (child->gameObject().name == part) {
                next = &child->gameObject();
                break;
            }
        if (!next) return nullptr;
        at = next;
        pathOrName = slash == std::string_view::npos ? std::string_view{} : pathOrName.substr(slash + 1);
    }
    // An empty path never leaves the start, which counts as not found.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

void DontDestroyOnLoad(GameObject& object) {
    World::Current().MarkDontDestroyOnLoad(object);
}
