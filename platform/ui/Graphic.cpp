/*
 * Supplies what graphics share: a RectTransform added on waking if missing, a default preferred
 * size, and the final drawing colour.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

void Graphic::Awake() {
    if (!rectTransform()) gameObject().AddComponent<RectTransform>()->Sync();
}

Vector2 Graphic::PreferredSize() {
    return {0, 0};
}

Color Graphic::DrawColor(float groupAlpha) const {
    // The alphas multiply: colour 0.8, tint 0.5 and group 0.5 draw at 0.2.
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * groupAlpha};
}
