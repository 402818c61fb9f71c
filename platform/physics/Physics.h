#pragma once
// Ray casts against the colliders of the run and the module's set-up. Ray casts see every enabled
// collider of an active object at its transform's current pose, whether or not a physics step has
// run since it moved.
#include <limits>
#include <vector>

#include "platform/core/Math.h"

class Collider;
class FrameLoop;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction {
    UseGlobal, // as Physics::queriesHitTriggers says
    Ignore,
    Collide,
};

// One hit of a ray cast. The pointers are valid until the frame's deferred destroys run.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};  // world point where the ray enters the collider
    Vector3 normal{0, 0, 0}; // the collider's outward surface normal there
    float distance = 0;      // from the ray's origin, world units

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr int AllLayers = ~0;

    // The nearest hit within maxDistance among colliders whose object's layer is in layerMask (bit
    // 1 << layer). A collider that contains the ray's origin is not hit. The direction need not be
    // of unit length; a zero direction hits nothing. Equal distances go to the earlier collider.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether ray casts hit trigger colliders when they do not say (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // World units per second squared; default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
};

// Registers the module's frame hooks: pointer events in the input phase (install after the hook
// that applies the frame's input) and the simulation step in the physics phase, once per fixed step.
void InstallPhysics(FrameLoop& loop);
