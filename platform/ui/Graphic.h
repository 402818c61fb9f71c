#pragma once
// The base of everything a canvas draws (images, text labels). A graphic fills its object's
// RectTransform; it draws in its tree's sibling order (later siblings and children on top) with its
// colour times the tint its button or slider gives it, and its alpha times its canvas groups'.
// With raycastTarget it catches pointer rays, which is what makes the pointer "over the UI".
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Texture.h"

class RectTransform;

class Graphic : public Component {
    CS_ABSTRACT_COMPONENT(Graphic, Component, color, raycastTarget)
public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }

    // A multiplier a selectable (button, slider) sets for its pressed or disabled look; not the
    // colour itself, so that colour tweens and the press tint never overwrite each other.
    const Color& tint() const { return _tint; }
    void SetTint(const Color& c) { _tint = c; }

    // The RectTransform beside this graphic (added at Awake when missing).
    RectTransform* rectTransform() const;

    // Appends this graphic's quads in screen pixels; `groupAlpha` is its canvas groups' alpha.
    virtual void Populate(std::vector<DrawQuad>& out, float groupAlpha) = 0;
    // The size the graphic would like when a layout group controls its size, in reference units;
    // 0 when it has no size of its own (so that a group's spare room alone decides).
    virtual Vector2 PreferredSize();

    void Awake() override;

protected:
    // The colour a quad is drawn with: colour times tint, alpha also times the groups' alpha.
    Color DrawColor(float groupAlpha) const;

private:
    Color _tint = Color::White();
};
