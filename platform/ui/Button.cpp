/*
 * Turns the release of a held pointer into a click, and runs the listeners if the button can be
 * used.
 */
#include "platform/ui/Button.h"

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerRelease(Vector2 at, bool overThis) {
    // Read before the base class handles the release, which can end the pressed state.
    const bool wasPressed = isPressed();
    Selectable::OnPointerRelease(at, overThis);
    if (wasPressed && overThis) Click();
}
