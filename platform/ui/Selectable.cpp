/*
 * Derives a control's tint from its flags and press state, and finds the control that answers for
 * an object. State is read afresh on each UpdateTint, where disabled wins over pressed.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Effective(gameObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::UpdateTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (!IsInteractable())
        g->SetTint(disabledColor);
    else
        g->SetTint(_pressed ? pressedColor : normalColor);
}

// Tests only enabled(), so a control that isn't interactable is still returned instead of one
// further up.
Selectable* Selectable::HandlerFor(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        for (Selectable* s : t->gameObject().GetComponents<Selectable>())
            if (s->enabled()) return s;
    return nullptr;
}
