/*
 * Converts between float colours and packed 32-bit pixels, and wraps whole textures as sprites.
 * SetPixel clamps and rounds each channel to one of 256 levels, so GetPixel may return a slightly
 * different colour from the one written.
 */
#include "platform/core/Texture.h"

#include <algorithm>
#include <cassert>

namespace {
uint64_t g_nextTextureId = 1;
// Adding 0.5 makes the cast round to nearest: 0.5 becomes 127.5 + 0.5 = 128. Clamping first keeps
// the result within a byte.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

Texture::Texture(int width, int height, std::string name)
    : _width(width), _height(height), _name(std::move(name)),
      _pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0u), _id(g_nextTextureId++) {
    assert(width > 0 && height > 0 && "a texture needs a positive size");
}

void Texture::SetPixel(int x, int y, const Color& c) {
    assert(x >= 0 && y >= 0 && x < _width && y < _height);
    // Red sits in the lowest byte, so opaque red is stored as 0xFF0000FF.
    Row(y)[x] = static_cast<uint32_t>(ToByte(c.r)) | static_cast<uint32_t>(ToByte(c.g)) << 8 |
                static_cast<uint32_t>(ToByte(c.b)) << 16 | static_cast<uint32_t>(ToByte(c.a)) << 24;
    ++_revision;
}

Color Texture::GetPixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < _width && y < _height);
    uint32_t p = _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
    return {(p & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, (p >> 24) / 255.0f};
}

Sprite Sprite::Whole(std::shared_ptr<Texture> t, std::string name) {
    Sprite s;
    // The size must be read before t is moved from below; t must not be null.
    s.w = static_cast<float>(t->width());
    s.h = static_cast<float>(t->height());
    s.texture = std::move(t);
    s.name = std::move(name);
    return s;
}
