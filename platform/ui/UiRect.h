#pragma once
// An axis-aligned rectangle: a rect transform's rectangle in its own space, or a screen rectangle in
// pixels (origin bottom-left).
#include <algorithm>

#include "platform/core/Math.h"

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0; // x, y: the bottom-left corner

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so that a tap on a button's border still hits it.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    static UiRect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};
