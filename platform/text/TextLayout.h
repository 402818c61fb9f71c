#pragma once
// Lays UTF-8 text out in a box: hard line breaks at '\n', wrapping at spaces (and inside a word
// only when the word alone is wider than the box), alignment, and best fit. Coordinates are layout
// units with the origin at the box's bottom-left and y up; the font size is layout units per em.
// The UI's labels lay out in canvas units, the renderer's world labels in whatever units it picks;
// `pixelsPerUnit` tells how large the glyphs will be on screen, so that their pictures come from
// the right raster size.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Texture.h"
#include "platform/text/TextAnchor.h"

class Font;

struct TextStyle {
    Font* font = nullptr; // required
    float fontSize = 40;  // layout units per em
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wrap lines at the box's width; without it lines only break at '\n' and may be wider than the box.
    bool wrap = true;
    float lineSpacing = 1; // a factor on the font's line height
    // Use the largest whole size from minSize to maxSize whose lines fit the box (fontSize is then
    // ignored); when none fits, minSize, overflowing.
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
};

// One drawn glyph: its rectangle in layout units and its picture, uv with v from the top.
struct GlyphQuad {
    Vector2 min, max;     // bottom-left and top-right
    Vector2 uvMin, uvMax; // uv of the top-left and the bottom-right texel corners
    std::shared_ptr<Texture> texture;
    char32_t codepoint = 0;
    int line = 0;
};

struct TextLine {
    std::u32string text; // the characters shown, without the spaces a wrap ended the line on
    float x = 0;         // left end of the line
    float width = 0;     // pen advance of the shown characters
    float baseline = 0;
};

struct LaidOutText {
    float fontSize = 0; // the size used: fontSize, or the one best fit chose
    int rasterSize = 0; // the glyph pictures' pixel size (0 when laid out without pictures)
    Vector2 size{0, 0}; // widest line, and the block height from the first ascender to the last descender
    bool fits = true;   // every line within the box's width (when wrapping) and the block within its height
    std::vector<TextLine> lines;
    std::vector<GlyphQuad> glyphs; // only with pixelsPerUnit > 0; characters without ink give none
};

namespace TextLayout {
// With pixelsPerUnit <= 0 only the lines are computed (measuring), no glyph is rasterised.
LaidOutText Layout(std::string_view utf8, const TextStyle& style, Vector2 box, float pixelsPerUnit = 0);
// The size text takes at `fontSize` without a box: its widest line and its block height; with
// wrapWidth > 0, wrapped at that width.
Vector2 Measure(std::string_view utf8, Font& font, float fontSize, float wrapWidth = 0,
                float lineSpacing = 1);
} // namespace TextLayout
