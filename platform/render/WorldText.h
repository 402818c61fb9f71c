#pragma once
// A text label in the 3D view (a sign's caption), lying in its object's XY plane and readable from
// a camera looking along +Z, like a sprite. Laid out with platform/text: `fontSize` world units per
// em; with a zero `box` the text is not wrapped and `alignment` places it about the object's origin,
// otherwise it is wrapped and aligned inside a box of that size centred on the origin. Glyph
// pictures come at a raster size that suits the label's size on screen.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Texture.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderComponent.h"
#include "platform/text/TextAnchor.h"

class Font;

class WorldText : public RenderComponent {
    CS_COMPONENT(WorldText, RenderComponent, text, fontSize, color, alignment, bold, box)
public:
    std::string text; // UTF-8; '\n' breaks lines
    float fontSize = 0.5f;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = true;
    Vector2 box{0, 0};
    std::shared_ptr<Font> font; // null: the game's regular or bold face

    Color GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }

    // The laid-out block's size in world units before the object's scale, as last drawn.
    Vector2 size() const { return _run.size; }

    void Collect(RenderList& list) override;

private:
    struct Run {
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Texture>> pages; // the texture of each sub-mesh
        std::string text;
        float fontSize = -1;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        Vector2 box{-1, -1};
        const Font* font = nullptr;
        int rasterSize = -1;
        Vector2 size{0, 0};
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } _run;
    void Rebuild(Font& font, float pixelsPerUnit, int rasterSize);
};
