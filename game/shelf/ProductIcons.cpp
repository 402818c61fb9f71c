/*
 * Paints the icon pictures with a SpritePainter and keeps them among the UI sprites. ProductIcon
 * and ShelfDesignIcon each pass a name and a drawing function to Kept, which calls the function
 * just when no sprite has that name yet. For products, SilhouetteOf reduces the model shape to one
 * of five outlines and DrawProduct layers it from the back: dark edge, body, accent, highlight.
 * Because the name alone decides, a changed look under a known name still gets the earlier
 * picture.
 */
#include "game/shelf/ProductIcons.h"

#include <algorithm>

#include "game/shelf/ProductCatalog.h"
#include "platform/ui/SpritePainter.h"
#include "platform/ui/UiSprites.h"

namespace {
// Most measures are fractions of this side, so S * 0.5f is 64 texels; outlines and corner radii
// are mostly plain texel counts.
constexpr float S = static_cast<float>(ProductIconSize);

// A t of 0.35 keeps 65% of each channel, so 0.8 becomes 0.52; alpha stays.
Color Darker(const Color& c, float t) {
    return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}

enum class Silhouette { Upright, Block, Wedge, Lying, Round };

// A shape not named here, such as "can" or "jug", comes out Upright, and so does a new model shape
// until it is added to one of the tests.
Silhouette SilhouetteOf(const std::string& shape) {
    if (shape == "wedge") return Silhouette::Wedge;
    if (shape == "sleeve" || shape == "tube" || shape == "loaf" || shape == "bottleLying")
        return Silhouette::Lying;
    if (shape == "cupcake" || shape == "lolly" || shape == "melon" || shape == "donut" || shape == "wheel")
        return Silhouette::Round;
    if (shape == "bag" || shape == "box" || shape == "bar" || shape == "carton" || shape == "pouch" ||
        shape == "sack" || shape == "flatBox")
        return Silhouette::Block;
    return Silhouette::Upright;
}

// gridZ must not be zero, as it divides gridX. A 3 x 1 footprint gives 3, held to 2; a 1 x 3 gives
// 0.33, raised to 0.7.
void DrawProduct(SpritePainter& p, const ProductRecord& r) {
    const Color body = r.look.body, accent = r.look.accent, edge = Darker(body, 0.35f);
    // Wider footprints give wider pictures, so a 3 x 1 product reads as long.
    const float aspect = std::clamp(static_cast<float>(r.gridX) / static_cast<float>(r.gridZ), 0.7f, 2.0f);
    switch (SilhouetteOf(r.look.shape)) {
    case Silhouette::Upright: {
        const float w = S * 0.46f * std::min(aspect, 1.4f), h = S * 0.7f, x = (S - w) / 2, y = S * 0.2f;
        // Three texels larger on each side and painted first, this leaves a thin rim once the body
        // covers it.
        p.FillRoundedRect(x - 3, y - 3, w + 6, h + 6, 14, edge);
        p.FillRoundedRect(x, y, w, h, 12, body);
        p.FillRoundedRect(x, y + h * 0.42f, w, h * 0.26f, 4, accent);
        // The cap starts 0.08 of the side above the body and is 0.12 tall, so it overlaps by about
        // 5 texels and leaves no gap.
        p.FillRoundedRect(x + w * 0.15f, y - S * 0.08f, w * 0.7f, S * 0.12f, 6, accent);
        p.FillRoundedRect(x + w * 0.12f, y + h * 0.08f, w * 0.14f, h * 0.3f, 6, Color(1, 1, 1, 0.35f));
        break;
    }
    case Silhouette::Block: {
        const float w = S * std::min(0.42f * aspect, 0.86f), h = S * (r.gridZ > 1 ? 0.72f : 0.6f);
        const float x = (S - w) / 2, y = (S - h) / 2;
        p.FillRoundedRect(x - 3, y - 3, w + 6, h + 6, 12, edge);
        p.FillRoundedRect(x, y, w, h, 10, body);
        p.FillRoundedRect(x + w * 0.1f, y + h * 0.38f, w * 0.8f, h * 0.28f, 6, accent);
        p.FillRoundedRect(x + w * 0.08f, y + h * 0.08f, w * 0.84f, h * 0.1f, 4, Color(1, 1, 1, 0.3f));
        break;
    }
    case Silhouette::Wedge: {
        const float w = S * std::min(0.7f * aspect, 0.9f);
        const std::vector<Vector2> tri{
            {(S - w) / 2, S * 0.78f}, {(S + w) / 2, S * 0.78f}, {S * 0.5f, S * 0.18f}};
        // The fill that follows hides the inner part of this stroke, and the outer part remains as
        // the outline.
        p.StrokePolyline(tri, 8, edge, true);
        p.FillPolygon(tri, body);
        p.FillPolygon(
            {{(S - w * 0.75f) / 2, S * 0.66f}, {(S + w * 0.75f) / 2, S * 0.66f}, {S * 0.5f, S * 0.45f}},
            accent);
        break;
    }
    case Silhouette::Lying: {
        const float w = S * 0.86f, h = S * 0.36f, x = (S - w) / 2, y = (S - h) / 2;
        // A radius of half the height makes the ends full half circles; the edge adds 3 to keep
        // its rim even.
        p.FillRoundedRect(x - 3, y - 3, w + 6, h + 6, h / 2 + 3, edge);
        p.FillRoundedRect(x, y, w, h, h / 2, body);
        for (float f : {0.18f, 0.5f, 0.82f})
            p.FillRoundedRect(x + w * f - 5, y, 10, h, 4, accent);
        break;
    }
    case Silhouette::Round: {
        const Vector2 c{S / 2, S * 0.52f};
        p.FillCircle(c, S * 0.38f, edge);
        p.FillCircle(c, S * 0.35f, body);
        // The hole has to come after both circles, since it cuts through edge and body alike.
        if (r.look.shape == "donut")
            p.EraseCircle(c, S * 0.12f);
        else
            p.FillRing(c, S * 0.2f, S * 0.13f, accent);
        p.FillCircle({S * 0.38f, S * 0.38f}, S * 0.06f, Color(1, 1, 1, 0.45f));
        break;
    }
    }
}

// The drawing function runs before this returns, so callers may capture their arguments by
// reference. The sprite is registered after the drawing is done.
Sprite Kept(const std::string& name, const std::function<void(SpritePainter&)>& draw) {
    if (const Sprite* s = UiSprites::Find(name)) return *s;
    auto texture = UiSprites::NewTexture(ProductIconSize, ProductIconSize, name);
    SpritePainter painter(*texture);
    draw(painter);
    texture->Touch();
    Sprite sprite = Sprite::Whole(texture, name);
    UiSprites::Add(name, sprite);
    return sprite;
}
} // namespace

Sprite ProductIcon(const ProductRecord& product) {
    return Kept("Product/" + product.name, [&](SpritePainter& p) { DrawProduct(p, product); });
}

Sprite ShelfDesignIcon(const ShelfDesignRecord& design) {
    return Kept("ShelfDesign/" + design.name, [&](SpritePainter& p) {
        const Color edge = Darker(design.body, 0.4f);
        p.FillRoundedRect(10, 14, S - 20, S - 28, 10, edge);
        p.FillRoundedRect(14, 18, S - 28, S - 36, 8, design.body);
        for (float y : {0.36f, 0.62f})
            p.FillRoundedRect(14, S * y, S - 28, 8, 3, design.accent);
        // These goods end at 0.34 of the side, just above the board at 0.36; the third ends at
        // 0.6, above the board at 0.62.
        p.FillRoundedRect(22, S * 0.24f, 18, S * 0.1f, 4, Color::Hex(0xF94144));
        p.FillRoundedRect(48, S * 0.27f, 16, S * 0.07f, 4, Color::Hex(0x90BE6D));
        p.FillRoundedRect(76, S * 0.5f, 24, S * 0.1f, 4, Color::Hex(0x577590));
    });
}
