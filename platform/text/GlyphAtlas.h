#pragma once
// Pages of rasterised glyphs. Each page is a square Texture, white with the glyph's coverage in
// alpha (straight alpha, so a quad's colour tints it); glyphs are packed on shelves, and a new page
// opens when a glyph fits on none of the existing ones. Pages are never repacked, so a slot stays
// valid for the atlas's lifetime.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Texture.h"

struct AtlasSlot {
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, width = 0, height = 0; // texels, from the page's top left
};

class GlyphAtlas {
public:
    // `pageSize` in texels; pages are named "<name> <index>".
    explicit GlyphAtlas(std::string name, int pageSize = 1024);

    // Copies a coverage bitmap (one byte a texel, rows `pitch` bytes apart, top row first) into a
    // free place and returns it. The bitmap must fit a page with its padding (asserted).
    AtlasSlot Insert(int width, int height, const uint8_t* coverage, int pitch);

    const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }
    int pageSize() const { return _pageSize; }
    // Empty texels kept around each glyph so that linear filtering never reads a neighbour.
    static constexpr int kPadding = 1;

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    bool TryPlace(Page& page, int w, int h, int& x, int& y);
    void NewPage();

    std::string _name;
    int _pageSize;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<Page> _layout;
};
