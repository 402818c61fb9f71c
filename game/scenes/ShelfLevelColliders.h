#pragma once
// The shelf level builder's colliders. Physics and rendering each define a type called Bounds, so
// the builder, which draws, adds its colliders through here.
#include "platform/core/Math.h"

class GameObject;

// A box collider of `size` local units centred on `center`.
void AddBoxCollider(GameObject& object, Vector3 size, Vector3 center);
