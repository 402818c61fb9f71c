#pragma once
// A scalable TrueType face. Layout works in em units (multiply by a font size to get layout units),
// taken from the outlines without hinting, so a text wraps and fits the same at every screen size.
// Pictures of glyphs come from a glyph atlas, rasterised on first use at a pixel size chosen from a
// short ladder of sizes (RasterSizeFor) and drawn scaled from there: at most a tenth smaller than
// their raster, so text stays crisp while scale tweens do not fill the atlas with every size.
// Used on the main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Texture.h"
#include "platform/text/GlyphAtlas.h"

// One glyph as rasterised at `pixelSize`: its place in the atlas and its offset from the pen
// position on the baseline, in pixels of that size (bearingY upwards from the baseline).
struct GlyphImage {
    AtlasSlot slot; // null texture for glyphs without ink (spaces)
    int pixelSize = 0;
    int bearingX = 0, bearingY = 0;
    int width = 0, height = 0;
    bool empty() const { return width == 0 || height == 0; }
};

class Font {
public:
    // Reads a font file. On failure returns null and sets `error` to a line naming the file and
    // what is wrong with it.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The family and style, e.g. "DejaVu Sans Bold".
    const std::string& name() const { return _name; }

    // Vertical metrics in em units: ascender above the baseline (positive), descender below it
    // (negative), and the distance between baselines of consecutive lines.
    float ascender() const { return _ascender; }
    float descender() const { return _descender; }
    float lineHeight() const { return _lineHeight; }

    bool HasGlyph(char32_t c) const;
    // The pen advance of a character, in em units; characters without a glyph advance as the
    // face's missing-glyph box they are drawn with.
    float Advance(char32_t c);
    // The pair adjustment to add between two characters, in em units (usually negative or 0).
    float Kerning(char32_t left, char32_t right);

    // The glyph's picture at a raster size from RasterSizeFor, rasterised into the atlas on first use.
    const GlyphImage& Glyph(char32_t c, int pixelSize);

    // The raster size used for text drawn `pixels` tall per em: from 4 to 320, never below `pixels`
    // except past 320 (drawn enlarged) and below 4.
    static int RasterSizeFor(float pixels);

    const GlyphAtlas& atlas() const { return _atlas; }

private:
    struct Impl;
    Font(std::unique_ptr<Impl> impl, std::string name);
    unsigned GlyphIndex(char32_t c) const;

    std::unique_ptr<Impl> _impl;
    std::string _name;
    float _ascender = 0, _descender = 0, _lineHeight = 0;
    float _unitsPerEm = 1;
    GlyphAtlas _atlas;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<uint64_t, float> _kerning;
    std::unordered_map<uint64_t, GlyphImage> _glyphs;
};
