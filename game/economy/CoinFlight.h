#pragma once
// One coin of a pay-out flying to the coin counter: a copy of `coinTemplate` appears at `start`
// under `parent`, hops to a random point within 50 pixels while it grows to full size, pings with a
// medium haptic, flies to `target` (taken now) and shrinks away, then destroys itself.
#include "platform/core/Math.h"

class GameObject;
class Transform;

void FlyCoin(const GameObject& coinTemplate, const Vector3& start, Transform* parent, const Vector3& target);
