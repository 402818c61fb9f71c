/*
 * Opens a font face through FreeType, answers layout questions in em units and rasterises glyphs
 * in pixels on demand. Load checks the file and hands the open face to the constructor, which
 * derives the vertical metrics. Advance, Kerning and Glyph each look in their own map first and
 * ask FreeType only on a miss. They store failed lookups too, as zero or an empty picture, so
 * these are not tried again.
 */
#include "platform/text/Font.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <system_error>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int currentPixelSize = 0;
    // The face must go first, since FT_Done_FreeType also destroys the faces that belong to the
    // library.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {
std::string FreeTypeError(FT_Error e) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(e));
    return std::string("FreeType error ") + hex;
}
} // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "font file " + file.string() + ": no such file";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (FT_Error e = FT_Init_FreeType(&impl->library)) {
        error = "font file " + file.string() + ": FreeType did not start (" + FreeTypeError(e) + ")";
        return nullptr;
    }
    if (FT_Error e = FT_New_Face(impl->library, file.c_str(), 0, &impl->face)) {
        // Keeps the destructor from releasing a face that never opened.
        impl->face = nullptr;
        error = "font file " + file.string() + ": not a font FreeType can read (" + FreeTypeError(e) + ")";
        return nullptr;
    }
    FT_Face face = impl->face;
    // The constructor divides by units_per_EM, so a face where it is zero has to be refused here.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        error = "font file " + file.string() + ": not a scalable outline font";
        return nullptr;
    }
    // "Regular" and "Book" count as the plain style and are left off the name. A face without a
    // family name goes by its file's stem.
    std::string name = face->family_name ? face->family_name : file.stem().string();
    if (face->style_name && std::string(face->style_name) != "Regular" &&
        std::string(face->style_name) != "Book")
        name += std::string(" ") + face->style_name;
    auto font = std::shared_ptr<Font>(new Font(std::move(impl), std::move(name)));
    return font;
}

// _atlas takes its name from the member _name, so _name must stay declared before _atlas in the
// class.
Font::Font(std::unique_ptr<Impl> impl, std::string name)
    : _impl(std::move(impl)), _name(std::move(name)), _atlas(_name + " glyphs") {
    FT_Face face = _impl->face;
    _unitsPerEm = static_cast<float>(face->units_per_EM);
    _ascender = static_cast<float>(face->ascender) / _unitsPerEm;
    _descender = static_cast<float>(face->descender) / _unitsPerEm;
    _lineHeight = static_cast<float>(face->height) / _unitsPerEm;
    // The descender is negative, so subtracting it adds its depth: 0.9 and -0.2 give a line height
    // of 1.1.
    if (_lineHeight <= 0) _lineHeight = _ascender - _descender;
}

Font::~Font() = default;

unsigned Font::GlyphIndex(char32_t c) const {
    return FT_Get_Char_Index(_impl->face, static_cast<FT_ULong>(c));
}

bool Font::HasGlyph(char32_t c) const {
    return GlyphIndex(c) != 0;
}

float Font::Advance(char32_t c) {
    auto it = _advances.find(c);
    if (it != _advances.end()) return it->second;
    FT_Fixed advance = 0;
    float em = 0;
    // FT_LOAD_NO_SCALE yields font units, independent of the pixel size set by Glyph: 1024 units
    // in a face of 2048 per em are 0.5 em.
    if (FT_Get_Advance(_impl->face, GlyphIndex(c), FT_LOAD_NO_SCALE, &advance) == 0)
        em = static_cast<float>(advance) / _unitsPerEm;
    _advances.emplace(c, em);
    return em;
}

float Font::Kerning(char32_t left, char32_t right) {
    if (!FT_HAS_KERNING(_impl->face)) return 0;
    // The left character fills the upper 32 bits, so the pairs AV and VA have separate entries.
    const uint64_t key = static_cast<uint64_t>(left) << 32 | right;
    auto it = _kerning.find(key);
    if (it != _kerning.end()) return it->second;
    FT_Vector v{0, 0};
    float em = 0;
    if (FT_Get_Kerning(_impl->face, GlyphIndex(left), GlyphIndex(right), FT_KERNING_UNSCALED, &v) == 0)
        em = static_cast<float>(v.x) / _unitsPerEm;
    _kerning.emplace(key, em);
    return em;
}

int Font::RasterSizeFor(float pixels) {
    // The 0.05 slack keeps a tiny excess from climbing a step: 20.03 still gives 20. Above 24 the
    // steps widen, so 50 becomes 52, 100 becomes 104 and 200 becomes 208. Each size on the ladder
    // maps to itself, which the assert in Glyph depends on.
    int n = static_cast<int>(std::ceil(pixels - 0.05f));
    if (n <= 4) return 4;
    if (n <= 24) return n;
    auto roundUp = [](int v, int step) { return (v + step - 1) / step * step; };
    if (n <= 48) return roundUp(n, 2);
    if (n <= 96) return roundUp(n, 4);
    if (n <= 192) return roundUp(n, 8);
    return std::min(roundUp(n, 16), 320);
}

const GlyphImage& Font::Glyph(char32_t c, int pixelSize) {
    assert(pixelSize == RasterSizeFor(static_cast<float>(pixelSize)) &&
           "glyphs are rasterised at ladder sizes");
    const uint64_t key = static_cast<uint64_t>(pixelSize) << 32 | c;
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;

    GlyphImage img;
    img.pixelSize = pixelSize;
    FT_Face face = _impl->face;
    // The face holds one pixel size at a time, so it is set again only when a different one is
    // asked for.
    if (_impl->currentPixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        _impl->currentPixelSize = pixelSize;
    }
    // Light hinting snaps outlines vertically only, which keeps the unhinted advances that layout
    // uses in step with the pictures.
    if (FT_Load_Glyph(face, GlyphIndex(c), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        if (bm.width > 0 && bm.rows > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            img.width = static_cast<int>(bm.width);
            img.height = static_cast<int>(bm.rows);
            img.bearingX = face->glyph->bitmap_left;
            img.bearingY = face->glyph->bitmap_top;
            img.slot = _atlas.Insert(img.width, img.height, bm.buffer, bm.pitch);
        }
    }
    // References to unordered_map elements survive later insertions, so the returned picture stays
    // valid as more glyphs are added.
    return _glyphs.emplace(key, img).first->second;
}
