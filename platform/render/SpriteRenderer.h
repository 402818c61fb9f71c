#pragma once
// Draws a sprite as a flat picture in its object's XY plane, facing the object's -Z (towards a
// camera looking along +Z), centred on the object and stretched to `size` world units. Transparent
// pixels of the sprite stay transparent; without a texture it draws a plain coloured rectangle.
#include "platform/core/Texture.h"
#include "platform/render/RenderComponent.h"

class SpriteRenderer : public RenderComponent {
    CS_COMPONENT(SpriteRenderer, RenderComponent, color, size, flipX, flipY)
public:
    Sprite sprite;
    Color color = Color::White();
    Vector2 size{1, 1}; // world units (before the object's scale)
    bool flipX = false, flipY = false;

    Color GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }

    void Collect(RenderList& list) override;
};
