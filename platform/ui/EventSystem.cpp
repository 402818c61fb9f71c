/*
 * Finds the graphics under the pointer and sends presses, drags and releases to the control that
 * owns them. ProcessPointer runs once a frame: a press stores the control in s_pressed, later
 * frames drag that same control wherever the pointer goes, and the release clears it. The hit
 * tests keep no state and build their list of graphics afresh on each call.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

Selectable* EventSystem::pressed() {
    return s_pressed.Get();
}

void EventSystem::Reset() {
    s_pressed = nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 p) {
    std::vector<Graphic*> hits;
    const std::vector<UiGraphicEntry> graphics = CollectUiGraphics();
    // The graphics come in drawing order, so walking backwards puts the topmost hit first, which
    // RaycastTop relies on.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const UiGraphicEntry& e = *it;
        if (!e.graphic->raycastTarget || !e.group.blocksRaycasts || !e.group.interactable) continue;
        RectTransform* rt = e.graphic->rectTransform();
        if (rt && rt->ContainsWorldPoint(p)) hits.push_back(e.graphic);
    }
    return hits;
}

Graphic* EventSystem::RaycastTop(Vector2 p) {
    std::vector<Graphic*> hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUI(Vector2 p) {
    return RaycastTop(p) != nullptr;
}

bool EventSystem::IsPointerOverUI() {
    const Vector3 p = Input::mousePosition();
    return IsPointerOverUI(Vector2(p.x, p.y));
}

void EventSystem::ProcessPointer() {
    const Vector3 p3 = Input::mousePosition();
    const Vector2 p(p3.x, p3.y);
    // Only the topmost graphic is asked for a handler; if it has none, the press is not passed to
    // a control underneath.
    auto handlerAt = [&]() -> Selectable* {
        Graphic* hit = RaycastTop(p);
        return hit ? Selectable::HandlerFor(hit->gameObject()) : nullptr;
    };
    if (Input::GetMouseButtonDown()) {
        // A release that never arrived (the pointer lost between frames) ends the old press first.
        if (Selectable* old = s_pressed.Get()) old->OnPointerRelease(p, false);
        s_pressed = nullptr;
        Selectable* s = handlerAt();
        if (s && s->IsInteractable()) {
            s_pressed = s;
            s->OnPointerPress(p);
        }
    } else if (Input::GetMouseButton()) {
        if (Selectable* s = s_pressed.Get()) s->OnPointerDragTo(p);
    }
    // Tested apart from the press above, so a press and release within one frame still make a full
    // click.
    if (Input::GetMouseButtonUp()) {
        if (Selectable* s = s_pressed.Get()) {
            // Cleared before the control is told, so that code run by the release already finds
            // nothing held; s keeps the pointer for the call.
            s_pressed = nullptr;
            s->OnPointerRelease(p, handlerAt() == s);
        }
    }
}
