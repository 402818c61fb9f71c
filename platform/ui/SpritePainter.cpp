/*
 * Rasterises shapes described by signed distance functions. The named shape methods build a
 * distance function and a padded box and pass both to Fill or Erase, which sample the distance at
 * texel centres, turn it into coverage and change the stored pixels. The painter keeps no state
 * besides the target texture, so the order of calls decides what ends up on top.
 */
#include "platform/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace {

struct Rgba {
    float r, g, b, a;
};

// Red sits in the lowest byte and alpha in the highest, so 0x00FFFFFF unpacks to white with alpha
// 0. Pack must keep the same order.
Rgba Unpack(uint32_t p) {
    return {(p & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, (p >> 24) / 255.0f};
}

// Clamping comes first so that an out-of-range channel can't spill into its neighbour's bits.
// Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128.
uint32_t Pack(const Rgba& c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

} // namespace

// Texels outside the box are never sampled, so the box must take in the half texel of soft edge
// beyond the outline. A box wholly off the texture leaves the loops empty.
void SpritePainter::Fill(const Distance& shape, Vector2 lo, Vector2 hi, const Color& color) {
    const int w = _target.width(), h = _target.height();
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
              y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(hi.x))),
              y1 = std::min(h, static_cast<int>(std::ceil(hi.y)));
    std::vector<uint32_t>& pixels = _target.MutablePixels();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float cov = Coverage(shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
            if (cov <= 0) continue;
            uint32_t& px = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            const Rgba d = Unpack(px);
            const float sa = color.a * cov;
            // Straight alpha has to be weighted before mixing and divided out afterwards. White at
            // half coverage over opaque black: sa 0.5, k 0.5, oa 1, so each colour channel becomes
            // 0.5 and the texel stays opaque.
            const float oa = sa + d.a * (1 - sa);
            // A fully transparent colour over a transparent texel gives 0, which must not reach
            // the division below.
            if (oa <= 0) continue;
            const float k = d.a * (1 - sa);
            px = Pack({(color.r * sa + d.r * k) / oa, (color.g * sa + d.g * k) / oa,
                       (color.b * sa + d.b * k) / oa, oa});
        }
}

// Walks texels as Fill does but scales only alpha: at half coverage 0.8 drops to 0.4. The colour
// channels stay, even where alpha reaches 0.
void SpritePainter::Erase(const Distance& shape, Vector2 lo, Vector2 hi) {
    const int w = _target.width(), h = _target.height();
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
              y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(hi.x))),
              y1 = std::min(h, static_cast<int>(std::ceil(hi.y)));
    std::vector<uint32_t>& pixels = _target.MutablePixels();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float cov = Coverage(shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
            if (cov <= 0) continue;
            uint32_t& px = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            Rgba d = Unpack(px);
            d.a *= 1 - cov;
            px = Pack(d);
        }
}

// Overwrites each texel, alpha included, with no blending, so a transparent colour empties the
// texture.
void SpritePainter::Clear(const Color& color) {
    const uint32_t p = Pack({color.r, color.g, color.b, color.a});
    for (uint32_t& px : _target.MutablePixels())
        px = p;
}

float SpritePainter::CircleDistance(Vector2 p, Vector2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float SpritePainter::RoundedRectDistance(Vector2 p, float x, float y, float w, float h, float radius) {
    const Vector2 half(w * 0.5f, h * 0.5f);
    // Limits the radius to half the shorter side; a larger one would make the corner circles
    // overlap.
    radius = std::min({radius, half.x, half.y});
    // Symmetry folds the four corners into one, and q is measured from that corner's circle
    // centre. For a 10 x 10 rectangle at the origin with radius 2, p = (12, 5) gives q = (4, -3)
    // and a distance of 4 + 0 - 2 = 2.
    const Vector2 q = glm::abs(p - Vector2(x, y) - half) - (half - Vector2(radius));
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SpritePainter::SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping t to the segment's ends is what makes strokes round-capped. Two equal points have
    // no direction to project on, so t stays 0 and the result is the distance to a.
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The size comes from the nearest edge and the sign from the winding number. An empty list returns
// 1e30, far outside.
float SpritePainter::PolygonDistance(Vector2 p, const std::vector<Vector2>& pts) {
    float d = 1e30f;
    int winding = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        const Vector2 a = pts[i], b = pts[(i + 1) % n];
        d = std::min(d, SegmentDistance(p, a, b));
        const float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // Counts edges crossing the ray from p towards +x. One end is tested with <= and the other
        // strictly, so a vertex level with p isn't counted twice and horizontal edges don't count.
        if (a.y <= p.y) {
            if (b.y > p.y && cross > 0) ++winding;
        } else if (b.y <= p.y && cross < 0) {
            --winding;
        }
    }
    return winding != 0 ? -d : d;
}

// Outer and inner points alternate, 180 / points degrees apart: 36 for five tips. Zero or fewer
// points gives an empty list, which FillPolygon ignores.
std::vector<Vector2> SpritePainter::StarPoints(Vector2 c, float outer, float inner, int points,
                                               float degrees) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a =
            (degrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * Mathf::Deg2Rad;
        // y grows downwards, so "up" is -y; angles turn clockwise on the picture.
        pts.push_back(c + Vector2(std::sin(a), -std::cos(a)) * r);
    }
    return pts;
}

namespace {
// pts must not be empty; the callers check its size first.
void Bounds(const std::vector<Vector2>& pts, float pad, Vector2& lo, Vector2& hi) {
    lo = hi = pts.front();
    for (const Vector2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    lo -= Vector2(pad);
    hi += Vector2(pad);
}
} // namespace

void SpritePainter::FillCircle(Vector2 c, float r, const Color& color) {
    Fill([=](Vector2 p) { return CircleDistance(p, c, r); }, c - Vector2(r + 1), c + Vector2(r + 1), color);
}

void SpritePainter::FillRing(Vector2 c, float outer, float inner, const Color& color) {
    // The maximum of one distance and another negated subtracts the second shape. With radii 63
    // and 51, a point 57 from the centre gets max(-6, -6) = -6, inside the band.
    Fill([=](Vector2 p) { return std::max(CircleDistance(p, c, outer), -CircleDistance(p, c, inner)); },
         c - Vector2(outer + 1), c + Vector2(outer + 1), color);
}

void SpritePainter::FillRoundedRect(float x, float y, float w, float h, float radius, const Color& color) {
    Fill([=](Vector2 p) { return RoundedRectDistance(p, x, y, w, h, radius); }, {x - 1, y - 1},
         {x + w + 1, y + h + 1}, color);
}

void SpritePainter::StrokeRoundedRect(float x, float y, float w, float h, float radius, float width,
                                      const Color& color) {
    // The stroke grows inwards from the rectangle. Taking width off the inner radius keeps both
    // corner arcs concentric: 32 with a width of 6 gives 26.
    Fill(
        [=](Vector2 p) {
            const float outer = RoundedRectDistance(p, x, y, w, h, radius);
            const float inner = RoundedRectDistance(p, x + width, y + width, w - 2 * width, h - 2 * width,
                                                    std::max(radius - width, 0.0f));
            return std::max(outer, -inner);
        },
        {x - 1, y - 1}, {x + w + 1, y + h + 1}, color);
}

void SpritePainter::FillPolygon(const std::vector<Vector2>& pts, const Color& color) {
    if (pts.size() < 3) return;
    Vector2 lo, hi;
    Bounds(pts, 1, lo, hi);
    Fill([&](Vector2 p) { return PolygonDistance(p, pts); }, lo, hi, color);
}

void SpritePainter::StrokePolyline(const std::vector<Vector2>& pts, float width, const Color& color,
                                   bool closed) {
    if (pts.size() < 2) return;
    Vector2 lo, hi;
    Bounds(pts, width * 0.5f + 1, lo, hi);
    const size_t segments = closed ? pts.size() : pts.size() - 1;
    // Taking the nearest segment paints the whole line as one shape, so a translucent colour
    // doesn't darken at the joints. When closed, the index wraps to join the last point to the
    // first.
    Fill(
        [&](Vector2 p) {
            float d = 1e30f;
            for (size_t i = 0; i < segments; ++i)
                d = std::min(d, SegmentDistance(p, pts[i], pts[(i + 1) % pts.size()]));
            return d - width * 0.5f;
        },
        lo, hi, color);
}

void SpritePainter::FillStar(Vector2 c, float outer, float inner, int points, const Color& color,
                             float degrees) {
    FillPolygon(StarPoints(c, outer, inner, points, degrees), color);
}

void SpritePainter::EraseCircle(Vector2 c, float r) {
    Erase([=](Vector2 p) { return CircleDistance(p, c, r); }, c - Vector2(r + 1), c + Vector2(r + 1));
}
