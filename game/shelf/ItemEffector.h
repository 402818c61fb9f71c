#pragma once
// A jar's spout effect: when a falling filling piece enters its trigger it spawns a small effect,
// at most one per 0.5 s of budget counted from time 0, and a second later the piece stops falling.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;
class Transform;

class ItemEffector : public Component {
    CS_COMPONENT(ItemEffector, Component, compInstantiatePos, prfEffect, count, timer)
public:
    Ref<Transform> compInstantiatePos;
    Ref<GameObject> prfEffect;
    int count = 0;   // not read
    float timer = 0; // game time (seconds) from which the next effect may spawn

    void OnTriggerEnter(Collider& other) override;
};
