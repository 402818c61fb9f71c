#pragma once
// A behaviour attached to a GameObject. The engine calls its hooks in a fixed order each frame:
//   input, fixed steps (FixedUpdate, physics, trigger events), pending Starts, Update, tweens,
//   LateUpdate, camera brain, UI layout, render, deferred destroys, a pending scene load.
// Awake runs once when the component exists in an active object outside a scene build (a scene's
// components are woken together once the whole scene is built, an Instantiate's once the copy is
// complete). Start runs once, before the first Update, and only while the component is active and
// enabled. Update, LateUpdate and FixedUpdate run only while it is active and enabled.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Object.h"

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    // Enabled components of active objects get their per-frame hooks.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // The pointer went down on, moved while held over, or was released after going down on this
    // object's collider.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

    // From CS_COMPONENT: the class name, a name test along the class chain, a copy, the field list.
    virtual const char* TypeName() const { return "Component"; }
    virtual bool IsOfTypeName(std::string_view n) const { return n == "Component"; }
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    virtual void VisitFields(FieldVisitor&) {}

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

protected:
    // Copies keep the fields but take a new identity; the owner is set when attached.
    Component(const Component& o) : Object(FreshIdentity{}), _enabled(o._enabled) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable has run more recently than OnDisable
};
