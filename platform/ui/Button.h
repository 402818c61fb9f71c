#pragma once
// A push button. A click is a press and a release of the pointer over the same interactable
// button; the release elsewhere, or over another button, clicks nothing. Listeners run in the
// order they were added.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Button : public Selectable {
    CS_COMPONENT(Button, Selectable)
public:
    UiEvent<> onClick;

    // Clicks as a tap would, without the pointer: runs the listeners when the button is active and
    // interactable. Returns whether it did.
    bool Click();

    void OnPointerRelease(Vector2 at, bool overThis) override;
};
