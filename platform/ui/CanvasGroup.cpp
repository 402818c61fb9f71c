/*
 * Folds the enabled groups on an object and its ancestors into one state. Products and logical
 * ands give the same result in either direction, so the walk can simply go upwards from the
 * object.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

GroupState CanvasGroup::Apply(GroupState outer) const {
    // Clamped so that an alpha set above 1 cannot cancel the fading of another group.
    outer.alpha *= Mathf::Clamp01(alpha);
    outer.interactable = outer.interactable && interactable;
    outer.blocksRaycasts = outer.blocksRaycasts && blocksRaycasts;
    return outer;
}

GroupState CanvasGroup::Effective(const GameObject& o) {
    GroupState s;
    for (const Transform* t = &o.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->enabled()) s = g->Apply(s);
    return s;
}
