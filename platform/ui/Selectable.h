#pragma once
// The base of controls the pointer works (buttons, sliders). A control is interactable when its
// own flag is set, it is active and enabled, and every canvas group above it is interactable. Its
// target graphic shows the state through its tint: normal, pressed while the pointer holds it,
// disabled when not interactable.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Graphic;

class Selectable : public Component {
    CS_ABSTRACT_COMPONENT(Selectable, Component, interactable, targetGraphic, normalColor, pressedColor,
                          disabledColor)
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic; // null takes the graphic on the same object
    Color normalColor = Color::White();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);

    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }
    Graphic* TargetGraphic() const;
    // Sets the target graphic's tint from the state; the layout pass does it every frame.
    void UpdateTint();

    // The control that handles pointer events on `o`: the nearest one on it or its ancestors.
    static Selectable* HandlerFor(const GameObject& o);

    // The event system's side. Positions are screen pixels.
    virtual void OnPointerPress(Vector2) { _pressed = true; }
    virtual void OnPointerDragTo(Vector2) {}
    // `overThis`: the release happened over this control.
    virtual void OnPointerRelease(Vector2, bool /*overThis*/) { _pressed = false; }

private:
    bool _pressed = false;
};
