/*
 * Answers ray casts by testing the registered colliders one by one, so the cost grows with their
 * number. CastAll filters by layer, trigger setting and pending destruction and passes each hit to
 * a visitor: Raycast keeps the nearest, RaycastAll collects and sorts. Gravity and the trigger
 * default are kept in the shared PhysicsWorld, which InstallPhysics steps from the frame loop.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointerEvents.h"
#include "platform/physics/Rigidbody.h"

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    // Looked up when called, not when the ray was cast, so reparenting in between can change the
    // answer.
    return collider ? collider->attachedRigidbody() : nullptr;
}

namespace {
// Calls `visit(hit)` for each collider the ray enters within maxDistance, in the world's order.
template <class Visit>
void CastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
             Visit visit) {
    float len = glm::length(ray.direction);
    // The negated tests also refuse NaN, while an infinite maxDistance passes.
    if (!(len > 0) || !(maxDistance >= 0)) return;
    Ray unit{ray.origin, ray.direction / len};
    PhysicsWorld& world = PhysicsWorld::Current();
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && world.queriesHitTriggers());
    for (Collider* c : world.Colliders()) {
        const GameObject& o = c->gameObject();
        // The range check must come before the shift, which is undefined for a negative count or
        // one of 32 and more. Layer 3 needs bit 8 in the mask.
        if (o.layer < 0 || o.layer > 31 || !(layerMask & (1 << o.layer))) continue;
        if (c->isTrigger && !hitTriggers) continue;
        if (o.IsDestroyPending()) continue;
        RaycastHit hit;
        if (!c->Raycast(unit, hit, maxDistance)) continue;
        visit(hit);
    }
}
} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    bool found = false;
    CastAll(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h) {
        // The first hit is taken whatever distance the caller's `hit` held before; without
        // `found`, a leftover small value would hide real hits.
        if (!found || h.distance < hit.distance) hit = h;
        found = true;
    });
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    CastAll(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h) { hits.push_back(h); });
    // A stable sort keeps ties in the world's order, so the first element is the hit Raycast would
    // choose.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().SetQueriesHitTriggers(hit);
}
Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}
void Physics::SetGravity(const Vector3& g) {
    PhysicsWorld::Current().SetGravity(g);
}

void InstallPhysics(FrameLoop& loop) {
    // The hook's copy of the shared pointer keeps this one PointerEvents, and any state it holds,
    // alive between frames.
    auto pointer = std::make_shared<PointerEvents>();
    loop.AddHook(FramePhase::Input, [pointer] { pointer->Update(); });
    loop.AddHook(FramePhase::Physics, [] { PhysicsWorld::Current().Step(Time::fixedDeltaTime()); });
}
