/*
 * Sends down, drag and up events for mouse button 0. Update casts a ray on a press and keeps the
 * hit object and its body's object in refs, which later frames reuse without a new cast. Send then
 * walks the components of each target.
 */
#include "platform/physics/PointerEvents.h"

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
enum class Event { Down, Drag, Up };

void Send(GameObject* o, Event e) {
    if (!o) return;
    Ref<GameObject> alive(o);
    auto present = [&] { return alive && !o->IsDestroyPending() && o->activeInHierarchy(); };
    // The presence test and the size are read again before each component, since a handler may
    // destroy or deactivate the object or change its components.
    for (size_t i = 0; present() && i < o->Components().size(); ++i) {
        Component* c = o->Components()[i].get();
        if (!c->enabled()) continue;
        switch (e) {
        case Event::Down:
            c->OnPointerDown();
            break;
        case Event::Drag:
            c->OnPointerDrag();
            break;
        case Event::Up:
            c->OnPointerUp();
            break;
        }
    }
}
} // namespace

GameObject* PointerEvents::pressed() const {
    return _holding ? _pressed.Get() : nullptr;
}

void PointerEvents::Update() {
    if (Input::GetMouseButtonDown(0)) {
        _pressed = nullptr;
        _pressedBody = nullptr;
        _holding = true;
        Camera* cam = Camera::main();
        RaycastHit hit;
        if (cam && Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit,
                                    cam->farClipPlane - cam->nearClipPlane)) {
            _pressed = hit.gameObject();
            // Kept only when it differs from the hit object, so no object gets an event twice.
            if (Rigidbody* rb = hit.rigidbody(); rb && &rb->gameObject() != hit.gameObject())
                _pressedBody = &rb->gameObject();
            Send(_pressed.Get(), Event::Down);
            Send(_pressedBody.Get(), Event::Down);
        }
        return;
    }
    if (!_holding) return;
    // A press and release within one frame ends here a frame later, as the button is no longer
    // held.
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) {
        // Cleared before sending, so pressed() is already null inside OnPointerUp.
        _holding = false;
        Send(_pressed.Get(), Event::Up);
        Send(_pressedBody.Get(), Event::Up);
        _pressed = nullptr;
        _pressedBody = nullptr;
        return;
    }
    Send(_pressed.Get(), Event::Drag);
    Send(_pressedBody.Get(), Event::Drag);
}
