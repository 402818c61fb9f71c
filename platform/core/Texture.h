#pragma once
// A picture in memory: RGBA, 8 bits a channel, rows from the top. Sprites, glyph atlases and icons
// are generated into these; the renderer uploads a texture when its revision changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class Texture {
public:
    Texture(int width, int height, std::string name = "");
    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& name() const { return _name; }
    // Pixel (x, y), y from the top; asserts inside the picture.
    uint32_t* Row(int y) { return _pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(_width); }
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    const std::vector<uint32_t>& Pixels() const { return _pixels; }
    std::vector<uint32_t>& MutablePixels() {
        ++_revision;
        return _pixels;
    }
    // Bumped by every change; the renderer re-uploads when it differs from what it has.
    uint64_t Revision() const { return _revision; }
    void Touch() { ++_revision; }
    // A unique id for caches, never reused in a run.
    uint64_t Id() const { return _id; }
    bool smooth = true; // linear filtering, else nearest

private:
    int _width, _height;
    std::string _name;
    std::vector<uint32_t> _pixels; // 0xAABBGGRR in memory order R, G, B, A
    uint64_t _revision = 1;
    uint64_t _id;
};

// A part of a texture, in texels from the top left, with the border a nine-slice keeps unscaled.
struct Sprite {
    std::shared_ptr<Texture> texture;
    float x = 0, y = 0, w = 0, h = 0;
    float borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    std::string name;
    static Sprite Whole(std::shared_ptr<Texture> t, std::string name = "");
};

// One textured, coloured quad of the 2D overlay (UI), in screen pixels with the origin bottom-left.
// Corners go bottom-left, top-left, top-right, bottom-right; uv in 0..1 with v from the top.
struct DrawQuad {
    Vector2 corners[4];
    Vector2 uv[4];
    Color color;
    std::shared_ptr<Texture> texture; // null: plain colour
    // Scissor in screen pixels (x, y, w, h); w < 0 means none.
    glm::vec4 clip{0, 0, -1, -1};
};
