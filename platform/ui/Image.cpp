/*
 * Turns an image into textured quads in screen pixels. Populate works out the colour and the
 * drawing area, narrows the area if the aspect must be kept, then emits a nine-part grid, a
 * partial fill or one plain box. QuadMapper carries the shared setup: shapes are given as
 * fractions of the area, and it derives both screen corners and texture coordinates from them.
 * Because of that, a partial fill cuts the sprite off instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

// Maps points of the drawing rectangle, given as fractions (0..1, y up), to screen pixels and to
// the sprite's uv.
struct QuadMapper {
    glm::mat4 toWorld;
    UiRect area;
    // Borrowed from the image, so a mapper must not outlive it.
    const Sprite* sprite;
    std::shared_ptr<Texture> texture;
    Color color;

    Vector2 Local(Vector2 f) const { return area.min() + f * area.size(); }
    Vector2 Uv(Vector2 f) const {
        if (!texture) return {f.x, 1 - f.y};
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // Fractions run upwards but sprite rows run downwards, hence 1 - f.y. For a sprite at (64,
        // 32) of size 64 x 32 in a 256 x 128 texture, the top-left fraction (0, 1) gives uv (0.25,
        // 0.25) and the bottom-right (1, 0) gives (0.5, 0.5).
        return {(sprite->x + f.x * sprite->w) / tw, (sprite->y + (1 - f.y) * sprite->h) / th};
    }
    // The fourth component of 1 makes the matrix's translation count.
    Vector2 World(Vector2 local) const { return Vector2(toWorld * glm::vec4(local, 0, 1)); }

    // A quad from four fractions in the order bottom-left, top-left, top-right, bottom-right (or any
    // convex quad in that clockwise order).
    void Emit(std::vector<DrawQuad>& out, const Vector2 (&f)[4]) const {
        DrawQuad q;
        for (int i = 0; i < 4; ++i) {
            q.corners[i] = World(Local(f[i]));
            q.uv[i] = Uv(f[i]);
        }
        q.color = color;
        q.texture = texture;
        out.push_back(std::move(q));
    }
    void EmitBox(std::vector<DrawQuad>& out, Vector2 lo, Vector2 hi) const {
        const Vector2 f[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        Emit(out, f);
    }
};

// Point where the ray from the centre of the [-1, 1] square at angle `deg` from `start` (turning
// clockwise when `sign` is -1) meets the square's edge, as a 0..1 fraction.
Vector2 RadialEdgePoint(Vector2 start, float sign, float deg) {
    const float a = sign * deg * Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    Vector2 d(start.x * c - start.y * s, start.x * s + start.y * c);
    // Scaling the larger component to 1 pushes the direction from the circle out to the square's
    // edge. From the top (0, 1), 45 degrees clockwise gives (0.71, 0.71), which becomes (1, 1),
    // the top-right corner.
    d /= std::max(std::fabs(d.x), std::fabs(d.y));
    return (d + Vector2(1, 1)) * 0.5f;
}

void EmitRadial360(std::vector<DrawQuad>& out, const QuadMapper& m, float amount, int origin,
                   bool clockwise) {
    // Starting directions by origin: 0 bottom, 1 right, 2 top, 3 left. Other values are clamped to
    // this range.
    static const Vector2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Vector2 start = kStarts[std::clamp(origin, 0, 3)];
    const float sign = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    const Vector2 centre(0.5f, 0.5f);
    // One quad a quadrant: the centre, the quadrant's first mid-edge, its corner once passed, and
    // where the sweep stops.
    for (int k = 0; k < 4; ++k) {
        const float from = 90.0f * static_cast<float>(k);
        // An amount of 0.6 sweeps 216 degrees: two full quadrants, then 36 degrees in the third;
        // the fourth comes out negative and ends the loop.
        const float covered = std::min(sweep - from, 90.0f);
        if (covered <= 0) break;
        Vector2 pts[4];
        int n = 0;
        pts[n++] = centre;
        pts[n++] = RadialEdgePoint(start, sign, from);
        // The square's corner lies 45 degrees into the quadrant. Without this point a larger sweep
        // would be cut straight across and lose the corner.
        if (covered > 45.0f) pts[n++] = RadialEdgePoint(start, sign, from + 45.0f);
        pts[n++] = RadialEdgePoint(start, sign, from + covered);
        // The sweep runs clockwise or not; quads go clockwise.
        if (!clockwise) std::reverse(pts, pts + n);
        // Up to 45 degrees there are only three points; repeating the last one makes the triangle
        // a valid four-corner quad.
        while (n < 4) {
            pts[n] = pts[n - 1];
            ++n;
        }
        const Vector2 f[4] = {pts[0], pts[1], pts[2], pts[3]};
        m.Emit(out, f);
    }
}

} // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !hasSprite()) return;
    // A multiplier of 0 or less would divide by zero or flip the size, so it counts as 1.
    const float ppu = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    rt->SetSizeWithCurrentAnchors(0, sprite.w / ppu);
    rt->SetSizeWithCurrentAnchors(1, sprite.h / ppu);
}

Vector2 Image::PreferredSize() {
    if (!hasSprite()) return Graphic::PreferredSize();
    const float ppu = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    return {sprite.w / ppu, sprite.h / ppu};
}

void Image::Populate(std::vector<DrawQuad>& out, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = DrawColor(groupAlpha);
    if (c.a <= 0) return;

    QuadMapper m{transform().localToWorldMatrix(), rt->rect(), &sprite, sprite.texture, c};
    // Also protects the divisions by width and height further down.
    if (m.area.width <= 0 || m.area.height <= 0) return;

    // Sliced images are left out, since their middle parts are meant to stretch.
    if (preserveAspect && hasSprite() && type != ImageType::Sliced && sprite.w > 0 && sprite.h > 0) {
        const float spriteAspect = sprite.w / sprite.h;
        const float rectAspect = m.area.width / m.area.height;
        if (rectAspect > spriteAspect) {
            const float w = m.area.height * spriteAspect;
            // The pivot decides where the spare width goes: a square sprite in a 200 x 100
            // rectangle is drawn 100 wide, and a pivot of 0.5 moves it 50 to the right.
            m.area.x += (m.area.width - w) * rt->pivot.x;
            m.area.width = w;
        } else {
            const float h = m.area.width / spriteAspect;
            m.area.y += (m.area.height - h) * rt->pivot.y;
            m.area.height = h;
        }
    }

    if (type == ImageType::Sliced && hasSprite()) {
        const float ppu = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
        float l = sprite.borderLeft / ppu, r = sprite.borderRight / ppu;
        float b = sprite.borderBottom / ppu, t = sprite.borderTop / ppu;
        // A rectangle smaller than its borders shrinks them in proportion.
        if (l + r > m.area.width) {
            // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, leaving no
            // middle column.
            const float k = m.area.width / (l + r);
            l *= k, r *= k;
        }
        if (b + t > m.area.height) {
            const float k = m.area.height / (b + t);
            b *= k, t *= k;
        }
        const float W = m.area.width, H = m.area.height;
        const float xs[4] = {0, l / W, 1 - r / W, 1};
        const float ys[4] = {0, b / H, 1 - t / H, 1};
        // Texture fractions of the same grid, from the sprite's borders in texels.
        const float us[4] = {0, sprite.borderLeft / sprite.w, 1 - sprite.borderRight / sprite.w, 1};
        // Taken from the unscaled borders, so that shrunken borders still show their whole part of
        // the sprite.
        const float vs[4] = {0, sprite.borderBottom / sprite.h, 1 - sprite.borderTop / sprite.h, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !fillCenter) continue;
                // Skips parts without area, such as a border of 0 or a middle squeezed out by the
                // borders.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                const Vector2 f[4] = {
                    {xs[i], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, {xs[i + 1], ys[j]}};
                const Vector2 uvf[4] = {
                    {us[i], vs[j]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}};
                DrawQuad q;
                for (int k = 0; k < 4; ++k) {
                    // Corners and uv come from different grids here, which is why Emit, with its
                    // single set of fractions, is not used.
                    q.corners[k] = m.World(m.Local(f[k]));
                    q.uv[k] = m.Uv(uvf[k]);
                }
                q.color = c;
                q.texture = m.texture;
                out.push_back(std::move(q));
            }
        return;
    }

    if (type == ImageType::Filled) {
        const float a = Mathf::Clamp01(fillAmount);
        // Nothing is filled, so no empty quad is added.
        if (a <= 0) return;
        switch (fillMethod) {
        case FillMethod::Horizontal:
            // From the right, an amount of 0.25 covers the fractions 0.75 to 1 and shows that same
            // quarter of the sprite.
            if (fillOrigin == static_cast<int>(OriginHorizontal::Right))
                m.EmitBox(out, {1 - a, 0}, {1, 1});
            else
                m.EmitBox(out, {0, 0}, {a, 1});
            return;
        case FillMethod::Vertical:
            if (fillOrigin == static_cast<int>(OriginVertical::Top))
                m.EmitBox(out, {0, 1 - a}, {1, 1});
            else
                m.EmitBox(out, {0, 0}, {1, a});
            return;
        case FillMethod::Radial360:
            EmitRadial360(out, m, a, fillOrigin, fillClockwise);
            return;
        }
    }
    // Plain images end here, and so does a sliced image without a sprite, which has no borders to
    // cut by.
    m.EmitBox(out, {0, 0}, {1, 1});
}
