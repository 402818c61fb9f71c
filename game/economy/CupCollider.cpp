/*
 * Puts tag and box on the same object, because the pick checks the tag on the collider's own
 * object.
 */
#include "game/economy/CupCollider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

Component& AddCupCollider(GameObject& cup, Vector3 size, Vector3 center) {
    cup.tag = "Cup";
    auto* box = cup.AddComponent<BoxCollider>();
    box->size = size;
    box->center = center;
    return *box;
}
