#pragma once
// Alpha and input flags for an element and everything below it. Groups multiply down the tree: an
// element's alpha is the product of every enabled group's alpha on it and its ancestors, and it is
// interactable (or blocks pointer rays) only when every one of those groups is.
#include "platform/core/Component.h"

class GameObject;

struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Component {
    CS_COMPONENT(CanvasGroup, Component, alpha, interactable, blocksRaycasts)
public:
    float alpha = 1; // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

    // The state combined with an outer one.
    GroupState Apply(GroupState outer) const;
    // The combined state of every enabled group on `o` and its ancestors.
    static GroupState Effective(const GameObject& o);
};
