#pragma once
// Turns the primary pointer into pointer events on objects. When the pointer goes down, a ray from
// the main camera through it finds the nearest collider (triggers as Physics::queriesHitTriggers
// says, within the camera's far plane); that object gets OnPointerDown. On each later frame while
// the pointer is held it gets OnPointerDrag, and on release OnPointerUp, wherever the pointer is by
// then. Like trigger events, they go to the enabled components of the collider's object and of
// its body's object when that is another one. An object destroyed in between gets nothing more,
// one deactivated nothing while it is inactive.
#include "platform/core/Ref.h"

class GameObject;

class PointerEvents {
public:
    // Once a frame, after the frame's input has been applied.
    void Update();
    // The object that got the last pointer down while the pointer is still held, or null.
    GameObject* pressed() const;

private:
    Ref<GameObject> _pressed, _pressedBody;
    bool _holding = false;
};
