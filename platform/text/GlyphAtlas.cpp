/*
 * Packs glyph bitmaps into square textures. Insert pads the glyph, offers it to TryPlace page by
 * page, opens a page with NewPage when none has room, then writes the coverage into that page's
 * pixels. _pages and _layout run in parallel, a texture and its shelves sharing one index, so they
 * must grow together.
 */
#include "platform/text/GlyphAtlas.h"

#include <cassert>

GlyphAtlas::GlyphAtlas(std::string name, int pageSize) : _name(std::move(name)), _pageSize(pageSize) {
    assert(pageSize >= 64 && "a glyph page needs room for a glyph");
}

void GlyphAtlas::NewPage() {
    auto page = std::make_shared<Texture>(_pageSize, _pageSize, _name + " " + std::to_string(_pages.size()));
    // White everywhere, so that filtering at a glyph's edge blends towards white, not black.
    for (uint32_t& p : page->MutablePixels())
        p = 0x00FFFFFFu;
    page->smooth = true;
    _pages.push_back(std::move(page));
    _layout.emplace_back();
}

bool GlyphAtlas::TryPlace(Page& page, int w, int h, int& x, int& y) {
    // The lowest shelf that is tall enough without wasting much height.
    Shelf* best = nullptr;
    // For h = 12, shelves 12 to 18 high qualify (12 + 4 + 2); a taller one is left for taller
    // glyphs.
    for (Shelf& s : page.shelves)
        if (s.height >= h && s.height <= h + h / 3 + 2 && _pageSize - s.x >= w)
            if (!best || s.height < best->height) best = &s;
    if (!best) {
        // Returning false leaves the page untouched, so Insert can go on to the next one.
        if (page.nextY + h > _pageSize) return false;
        page.shelves.push_back({page.nextY, h, 0});
        page.nextY += h;
        best = &page.shelves.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

AtlasSlot GlyphAtlas::Insert(int width, int height, const uint8_t* coverage, int pitch) {
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    assert(w <= _pageSize && h <= _pageSize && "a glyph larger than an atlas page");
    int x = 0, y = 0;
    size_t page = 0;
    for (; page < _layout.size(); ++page)
        if (TryPlace(_layout[page], w, h, x, y)) break;
    if (page == _layout.size()) {
        NewPage();
        [[maybe_unused]] bool placed = TryPlace(_layout.back(), w, h, x, y);
        assert(placed);
    }
    Texture& tex = *_pages[page];
    std::vector<uint32_t>& pixels = tex.MutablePixels();
    for (int row = 0; row < height; ++row) {
        uint32_t* dst = pixels.data() +
                        static_cast<size_t>(y + kPadding + row) * static_cast<size_t>(_pageSize) +
                        static_cast<size_t>(x + kPadding);
        const uint8_t* src = coverage + static_cast<ptrdiff_t>(row) * pitch;
        for (int col = 0; col < width; ++col)
            dst[col] = 0x00FFFFFFu | static_cast<uint32_t>(src[col]) << 24;
    }
    // The slot leaves out the padding: a 10 by 12 glyph placed at 0, 0 takes 12 by 14 texels and
    // is reported at 1, 1.
    return {_pages[page], x + kPadding, y + kPadding, width, height};
}
