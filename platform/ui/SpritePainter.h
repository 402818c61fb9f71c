#pragma once
// Draws anti-aliased shapes into a Texture, for the UI's generated sprites and the game's icons.
// Coordinates are texels with the origin at the texture's top-left and y down (as its rows); a
// shape covers a texel by how far the texel's centre is inside it, over a one-texel edge. Paint
// goes over what is there (source-over, straight alpha); Erase takes coverage away.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Texture.h"

class SpritePainter {
public:
    explicit SpritePainter(Texture& target) : _target(target) {}

    // A signed distance in texels: negative inside the shape, positive outside.
    using Distance = std::function<float(Vector2)>;
    // Paints the shape within the texel box [lo, hi) (clipped to the texture).
    void Fill(const Distance& shape, Vector2 lo, Vector2 hi, const Color& color);
    void Erase(const Distance& shape, Vector2 lo, Vector2 hi);

    void Clear(const Color& color);
    void FillCircle(Vector2 centre, float radius, const Color& color);
    void FillRing(Vector2 centre, float outerRadius, float innerRadius, const Color& color);
    // x, y: the top-left corner.
    void FillRoundedRect(float x, float y, float w, float h, float radius, const Color& color);
    void StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, const Color& color);
    // Filled by the non-zero rule, so the points may go either way round.
    void FillPolygon(const std::vector<Vector2>& points, const Color& color);
    // A line of round-capped segments through the points.
    void StrokePolyline(const std::vector<Vector2>& points, float width, const Color& color,
                        bool closed = false);
    // A star of `points` tips; the first tip points up, turned by `degrees` clockwise.
    void FillStar(Vector2 centre, float outerRadius, float innerRadius, int points, const Color& color,
                  float degrees = 0);
    void EraseCircle(Vector2 centre, float radius);

    // The shapes' distances, for combining into new ones.
    static float CircleDistance(Vector2 p, Vector2 centre, float radius);
    static float RoundedRectDistance(Vector2 p, float x, float y, float w, float h, float radius);
    static float SegmentDistance(Vector2 p, Vector2 a, Vector2 b);
    static float PolygonDistance(Vector2 p, const std::vector<Vector2>& points);
    static std::vector<Vector2> StarPoints(Vector2 centre, float outerRadius, float innerRadius, int points,
                                           float degrees);

private:
    Texture& _target;
};
