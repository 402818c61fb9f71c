/*
 * Passes enabled changes and destruction on to the current World, and derives a component's
 * effective state from its own flag and its object's ancestors.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

Transform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool on) {
    if (_enabled == on) return;
    _enabled = on;
    // Before attachment only the flag is recorded.
    if (_gameObject) World::Current().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy();
}

void Destroy(Object* object) {
    World::Current().Destroy(object);
}
