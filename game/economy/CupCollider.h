#pragma once
// The pick shape of a lucky cup: a box collider tagged "Cup" that the cups' ray cast looks for.
// It lives in a source of its own because the physics and render headers cannot share one.
#include "platform/core/Math.h"

class Component;
class GameObject;

// Adds the shape to `cup` and tags it; `size` and `center` are in the cup's local units.
Component& AddCupCollider(GameObject& cup, Vector3 size, Vector3 center);
