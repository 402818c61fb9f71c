#include "game/shelf/ItemEffector.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

void ItemEffector::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("FillingItem")) return;
    if (timer <= Time::time() && prfEffect && compInstantiatePos) {
        Instantiate(*prfEffect, compInstantiatePos->position(), EulerToQuaternion({-90, 0, 0}), &transform());
        // A budget from time 0, not a cool-down from the last spawn: a quiet spell lets a burst through.
        timer += 0.5f;
    }
    Ref<Collider> piece = &other;
    Tweens::MakeSequence().AppendInterval(1.0f).AppendCallback([piece] {
        if (!piece) return;
        if (Rigidbody* body = piece->attachedRigidbody()) body->isKinematic = true;
    });
}
