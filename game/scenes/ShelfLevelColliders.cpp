/*
 * Adds a box collider to an object and sets its size and centre in one call.
 */
#include "game/scenes/ShelfLevelColliders.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

void AddBoxCollider(GameObject& object, Vector3 size, Vector3 center) {
    auto* collider = object.AddComponent<BoxCollider>();
    collider->size = size;
    collider->center = center;
}
