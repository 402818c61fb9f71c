/*
 * Turns a label's text into textured glyph quads. Populate resolves the font, takes the scale from
 * the transform, fetches a layout for that scale and rectangle through the cache, then appends one
 * quad per glyph. Layout and PreferredSize bypass the cache and compute their result on each call.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/RectTransform.h"

// An explicit font wins, and bold then has no effect here. Callers treat null as nothing to lay
// out or draw.
Font* Text::ResolvedFont() const {
    if (font) return font.get();
    return FontLibrary::Get(bold).get();
}

// The style keeps a plain pointer to the font, so it must not be used after the font is gone.
TextStyle Text::Style(Font& f) const {
    TextStyle s;
    s.font = &f;
    s.fontSize = static_cast<float>(fontSize);
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    return s;
}

LaidOutText Text::Layout() const {
    Font* f = ResolvedFont();
    RectTransform* rt = rectTransform();
    if (!f || !rt) return {};
    return TextLayout::Layout(text, Style(*f), rt->size());
}

Vector2 Text::PreferredSize() {
    Font* f = ResolvedFont();
    if (!f) return {0, 0};
    return TextLayout::Measure(text, *f, static_cast<float>(fontSize), 0, lineSpacing);
}

// Lays out again only when an input differs. A new TextStyle field that affects layout must join
// this comparison, or labels keep a stale layout. The returned reference is overwritten by the
// next miss.
const LaidOutText& Text::CachedLayout(Font& f, Vector2 box, float pixelsPerUnit) {
    const TextStyle style = Style(f);
    const TextStyle& c = _cache.style;
    const bool same = _cache.font == &f && _cache.text == text && _cache.box == box &&
                      _cache.pixelsPerUnit == pixelsPerUnit && c.fontSize == style.fontSize &&
                      c.alignment == style.alignment && c.wrap == style.wrap &&
                      c.lineSpacing == style.lineSpacing && c.bestFit == style.bestFit &&
                      c.minSize == style.minSize && c.maxSize == style.maxSize;
    if (!same) {
        _cache.text = text;
        _cache.font = &f;
        _cache.style = style;
        _cache.box = box;
        _cache.pixelsPerUnit = pixelsPerUnit;
        _cache.laid = TextLayout::Layout(text, style, box, pixelsPerUnit);
    }
    return _cache.laid;
}

void Text::Populate(std::vector<DrawQuad>& out, float groupAlpha) {
    RectTransform* rt = rectTransform();
    Font* f = ResolvedFont();
    if (!rt || !f || text.empty()) return;
    const Color c = DrawColor(groupAlpha);
    if (c.a <= 0) return;

    const glm::mat4 m = transform().localToWorldMatrix();
    // The matrix's first two columns show where one unit along x and y lands. With ay = (0, 1.5),
    // pixelsPerUnit is 1.5.
    const Vector2 ax(m[0]), ay(m[1]);
    const float pixelsPerUnit = glm::length(ay);
    // A label scaled down to nothing on either axis has no usable raster size.
    if (pixelsPerUnit <= 1e-6f || glm::length(ax) <= 1e-6f) return;
    const UiRect r = rt->rect();
    const LaidOutText& laid = CachedLayout(*f, r.size(), pixelsPerUnit);

    // Unrotated labels put each glyph on whole pixels, so that pictures drawn at their raster size
    // land texel on pixel and stay sharp.
    const bool axisAligned = std::fabs(ax.y) < 1e-4f && std::fabs(ay.x) < 1e-4f;
    for (const GlyphQuad& g : laid.glyphs) {
        const Vector2 lo = r.min() + g.min, hi = r.min() + g.max;
        // Corners run bottom-left, top-left, top-right, bottom-right; the uv entries below must
        // follow the same order.
        const Vector2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        DrawQuad q;
        for (int i = 0; i < 4; ++i)
            q.corners[i] = Vector2(m * glm::vec4(local[i], 0, 1));
        // All corners move by the first one's rounding error, so the glyph keeps its size: a
        // corner at (10.3, 20.6) shifts the quad by (-0.3, 0.4).
        if (axisAligned) {
            const Vector2 shift = glm::round(q.corners[0]) - q.corners[0];
            for (Vector2& corner : q.corners)
                corner += shift;
        }
        // Texture v grows downwards while y grows upwards, so the bottom corners take uvMax.y.
        q.uv[0] = {g.uvMin.x, g.uvMax.y};
        q.uv[1] = {g.uvMin.x, g.uvMin.y};
        q.uv[2] = {g.uvMax.x, g.uvMin.y};
        q.uv[3] = {g.uvMax.x, g.uvMax.y};
        q.color = c;
        q.texture = g.texture;
        out.push_back(std::move(q));
    }
}
