#pragma once
// A rectangle of colour, or a sprite tinted by the colour. Simple draws the sprite over the whole
// rectangle; Sliced keeps the sprite's borders at their size (nine-slice) and stretches the middle;
// Filled draws only the part fillAmount says, growing from fillOrigin: horizontally, vertically, or
// round the centre (Radial360, the angle taken in the rectangle's own 0..1 square, so a quarter
// always reaches a corner's mid-edge).
#include "platform/core/Texture.h"
#include "platform/ui/Graphic.h"

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values for each method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public Graphic {
    CS_COMPONENT(Image, Graphic, type, fillMethod, fillOrigin, fillAmount, fillClockwise, preserveAspect,
                 fillCenter, pixelsPerUnitMultiplier)
public:
    Sprite sprite; // no texture: a plain rectangle of the colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;   // an OriginHorizontal, OriginVertical or Origin360 value
    float fillAmount = 1; // 0..1 (clamped when drawn)
    bool fillClockwise = true;
    // Simple and Filled: draw the sprite at its own aspect ratio inside the rectangle, placed by the pivot.
    bool preserveAspect = false;
    bool fillCenter = true; // Sliced: draw the middle
    // Sliced: sprite texels per reference unit for the borders (2 draws them at half size).
    float pixelsPerUnitMultiplier = 1;

    bool hasSprite() const { return sprite.texture != nullptr; }
    // Sizes the rectangle to the sprite's size in reference units.
    void SetNativeSize();

    void Populate(std::vector<DrawQuad>& out, float groupAlpha) override;
    Vector2 PreferredSize() override;
};
