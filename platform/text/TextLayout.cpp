/*
 * Turns UTF-8 text into positioned lines and, on request, textured glyph quads. Layout decodes the
 * text, settles the font size (by binary search for best fit), has BreakLines cut the text into
 * index ranges with widths, and then walks those ranges to place baselines and quads. Fits and
 * BlockHeight judge a set of lines for both the search and the final result. Measuring and drawing
 * step the pen with the same advances and kerning, and must go on doing so, or alignment and quads
 * would drift apart.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "platform/text/Font.h"
#include "platform/text/Utf8.h"

namespace {

// Slack for float rounding, so that a box just as wide or as high as the text still takes it.
constexpr float kEpsilon = 1e-3f;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// A half-open range [begin, end) of indices into the decoded text, with its width already scaled
// by the font size.
struct RawLine {
    size_t begin, end;
    float width;
};

// The result is for size 1; callers multiply it by the font size.
float AdvanceOf(Font& font, char32_t c) {
    // A tab is as wide as four spaces; a carriage return has no width.
    if (c == U'\t') return 4 * font.Advance(U' ');
    if (c == U'\r') return 0;
    return font.Advance(c);
}

// Splits into lines at '\n' and, when wrapping, at spaces so that each line is within `maxWidth`.
std::vector<RawLine> BreakLines(const std::u32string& text, Font& font, float size, bool wrap,
                                float maxWidth) {
    std::vector<RawLine> lines;
    if (text.empty()) return lines;
    size_t lineStart = 0;
    float pen = 0;
    char32_t prev = 0;
    // breakAt is the end of the last whole word, resumeAt the first character after the spaces
    // behind it. In "ab  cd" they are 2 and 4, so a wrap inside "cd" ends the line at 2 and starts
    // the next at 4.
    size_t breakAt = std::string::npos, resumeAt = 0;
    float widthAtBreak = 0;
    auto startLine = [&](size_t at) {
        lineStart = at;
        pen = 0;
        // Clearing prev stops kerning from reaching across the line break.
        prev = 0;
        breakAt = std::string::npos;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back({lineStart, i, pen});
            startLine(i + 1);
            continue;
        }
        const float adv = (AdvanceOf(font, c) + (prev ? font.Kerning(prev, c) : 0.0f)) * size;
        if (IsSpace(c)) {
            // Only the first space after a word marks a break. Spaces that open a line mark none,
            // as breaking there would give a blank line.
            if (i > lineStart && !IsSpace(prev)) {
                breakAt = i;
                widthAtBreak = pen;
            }
            pen += adv;
            prev = c;
            resumeAt = i + 1;
            continue;
        }
        // Spaces have been handled above, so they may run past maxWidth without wrapping.
        // Requiring i > lineStart leaves at least one character on each line, which keeps the loop
        // moving even when a single glyph is wider than the box.
        if (wrap && i > lineStart && pen + adv > maxWidth + kEpsilon) {
            // Spaces that end a wrapped line are dropped; the next line starts at the word.
            if (breakAt != std::string::npos) {
                lines.push_back({lineStart, breakAt, widthAtBreak});
                startLine(resumeAt);
            } else {
                lines.push_back({lineStart, i, pen});
                startLine(i);
            }
            // The loop's ++i brings i back to lineStart.
            i = lineStart - 1; // measure the carried-over characters again on the new line
            continue;
        }
        pen += adv;
        prev = c;
    }
    // Text ending in '\n' gets a last, empty line here, which counts towards the block height.
    lines.push_back({lineStart, text.size(), pen});
    return lines;
}

// n lines make n - 1 steps plus one ascender-to-descender span. With line height 1.2, ascender
// 0.8, descender -0.2, size 10 and spacing 1, three lines take 24 + 10 = 34.
float BlockHeight(const Font& font, float size, float lineSpacing, size_t lineCount) {
    if (lineCount == 0) return 0;
    return static_cast<float>(lineCount - 1) * font.lineHeight() * size * lineSpacing +
           (font.ascender() - font.descender()) * size;
}

// Widths are tested with wrapping off too, so an unwrapped line that is too wide also pushes best
// fit to a smaller size.
bool Fits(const std::vector<RawLine>& lines, const Font& font, float size, const TextStyle& style,
          Vector2 box) {
    for (const RawLine& l : lines)
        if (l.width > box.x + kEpsilon) return false;
    return BlockHeight(font, size, style.lineSpacing, lines.size()) <= box.y + kEpsilon;
}

} // namespace

namespace TextLayout {

LaidOutText Layout(std::string_view utf8, const TextStyle& style, Vector2 box, float pixelsPerUnit) {
    assert(style.font && "text layout needs a font");
    Font& font = *style.font;
    const std::u32string text = Utf8::Decode(utf8);

    float size = style.fontSize;
    std::vector<RawLine> lines;
    if (style.bestFit) {
        int lo = std::min(style.minSize, style.maxSize), hi = std::max(style.minSize, style.maxSize);
        // Each try overwrites lines, so afterwards they belong to the last size tried and not
        // necessarily to the best one.
        auto tryLayout = [&](int s) {
            lines = BreakLines(text, font, static_cast<float>(s), style.wrap, box.x);
            return Fits(lines, font, static_cast<float>(s), style, box);
        };
        // Stays at the smallest size when nothing fits.
        int best = lo;
        if (tryLayout(hi)) {
            best = hi;
        } else {
            // Largest fitting size in [lo, hi): wrapping makes fit all but monotonic in the size.
            int a = lo, b = hi - 1;
            // From 10 to 40, 40 is tried first, then 24; if 24 fits, 32 is next, otherwise 16.
            while (a <= b) {
                int mid = a + (b - a) / 2;
                if (tryLayout(mid)) {
                    best = mid;
                    a = mid + 1;
                } else {
                    b = mid - 1;
                }
            }
        }
        size = static_cast<float>(best);
    }
    lines = BreakLines(text, font, size, style.wrap, box.x);

    LaidOutText out;
    out.fontSize = size;
    out.fits = Fits(lines, font, size, style, box);
    const float lineStep = font.lineHeight() * size * style.lineSpacing;
    const float blockHeight = BlockHeight(font, size, style.lineSpacing, lines.size());
    // With y up, a block 40 high in a box 100 high has its top at 40 for a fraction of 0, 70 for
    // 0.5 and 100 for 1.
    const float top = blockHeight + (box.y - blockHeight) * VerticalFraction(style.alignment);
    const float hf = HorizontalFraction(style.alignment);

    const bool draw = pixelsPerUnit > 0;
    const int raster = draw ? Font::RasterSizeFor(size * pixelsPerUnit) : 0;
    // Glyph metrics are in texels of the raster size; at size 20 and raster 40 a texel is half a
    // unit.
    const float unitsPerTexel = draw ? size / static_cast<float>(raster) : 0;
    out.rasterSize = raster;

    for (size_t li = 0; li < lines.size(); ++li) {
        const RawLine& raw = lines[li];
        TextLine line;
        line.text = text.substr(raw.begin, raw.end - raw.begin);
        line.width = raw.width;
        line.x = (box.x - raw.width) * hf;
        line.baseline = top - font.ascender() * size - static_cast<float>(li) * lineStep;
        out.size.x = std::max(out.size.x, raw.width);
        if (draw) {
            float pen = line.x;
            char32_t prev = 0;
            for (char32_t c : line.text) {
                if (prev) pen += font.Kerning(prev, c) * size;
                if (!IsSpace(c) && c != U'\r') {
                    const GlyphImage& g = font.Glyph(c, raster);
                    if (!g.empty()) {
                        GlyphQuad q;
                        // bearingY is the picture's top above the baseline, so subtracting the
                        // height gives its bottom: 30 - 40 puts it 10 texels below.
                        q.min = {pen + static_cast<float>(g.bearingX) * unitsPerTexel,
                                 line.baseline + static_cast<float>(g.bearingY - g.height) * unitsPerTexel};
                        q.max = q.min + Vector2(static_cast<float>(g.width), static_cast<float>(g.height)) *
                                            unitsPerTexel;
                        // One divisor serves both axes, which needs square pages, as GlyphAtlas
                        // makes them.
                        const float page = static_cast<float>(g.slot.texture->width());
                        q.uvMin = {static_cast<float>(g.slot.x) / page, static_cast<float>(g.slot.y) / page};
                        q.uvMax = {static_cast<float>(g.slot.x + g.width) / page,
                                   static_cast<float>(g.slot.y + g.height) / page};
                        q.texture = g.slot.texture;
                        q.codepoint = c;
                        q.line = static_cast<int>(li);
                        out.glyphs.push_back(std::move(q));
                    }
                }
                pen += AdvanceOf(font, c) * size;
                prev = c;
            }
        }
        out.lines.push_back(std::move(line));
    }
    out.size.y = blockHeight;
    return out;
}

Vector2 Measure(std::string_view utf8, Font& font, float fontSize, float wrapWidth, float lineSpacing) {
    TextStyle style;
    style.font = &font;
    style.fontSize = fontSize;
    style.wrap = wrapWidth > 0;
    style.lineSpacing = lineSpacing;
    // Only the size is read, and neither the box's height nor the alignment affects it. With
    // wrapping off, the zero width breaks no line.
    return Layout(utf8, style, {wrapWidth > 0 ? wrapWidth : 0, 0}).size;
}

} // namespace TextLayout
