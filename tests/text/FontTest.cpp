/*
 * Follows text from font files to glyph pixels: loading and locating faces, their metrics, the
 * choice of raster size, cached glyph pictures and the atlas pages that hold them. The file cases
 * write dummy files to temporary folders, while the metric and glyph cases take real faces from
 * FontLibrary and so depend on those being found. The atlas case needs no font and packs a plain
 * bitmap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"

namespace fs = std::filesystem;

namespace {
// The process id keeps parallel runs apart and the name keeps cases apart. Leftovers of an earlier
// run are removed first; the caller deletes the folder when done.
fs::path TempDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("cs_text_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}
} // namespace

TEST(FontTest, BadFontFilesAreReportedWithTheirPath) {
    fs::path dir = TempDir("bad");
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(dir / "notafont.ttf") << "this is not a font";
    std::string error;
    EXPECT_EQ(Font::Load(dir / "missing.ttf", error), nullptr);
    EXPECT_NE(error.find((dir / "missing.ttf").string()), std::string::npos) << error;
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
    // Without this, text left from the first failure could be mistaken for part of the second.
    error.clear();
    EXPECT_EQ(Font::Load(dir / "notafont.ttf", error), nullptr);
    EXPECT_NE(error.find((dir / "notafont.ttf").string()), std::string::npos) << error;
    fs::remove_all(dir);
}

TEST(FontTest, LocateLooksInEachFolderThenBelowThem) {
    fs::path dir = TempDir("locate");
    fs::create_directories(dir / "a" / "deep" / "er");
    fs::create_directories(dir / "b");
    // One letter is enough content, because Locate goes by file name and does not parse the file.
    std::ofstream(dir / "a" / "deep" / "er" / "Face.ttf") << "x";
    std::ofstream(dir / "b" / "Face.ttf") << "x";
    const std::vector<fs::path> folders = {dir / "a", dir / "b"};
    // A direct hit in a later folder wins over a nested one in an earlier folder.
    EXPECT_EQ(FontLibrary::Locate("Face.ttf", folders, true), dir / "b" / "Face.ttf");
    // The last argument allows the search below the folders: with true the file two levels down is
    // found, with false it is not.
    EXPECT_EQ(FontLibrary::Locate("Face.ttf", {dir / "a"}, true), dir / "a" / "deep" / "er" / "Face.ttf");
    EXPECT_EQ(FontLibrary::Locate("Face.ttf", {dir / "a"}, false), std::nullopt);
    EXPECT_EQ(FontLibrary::Locate("Other.ttf", folders, true), std::nullopt);
    // A folder that does not exist counts as holding nothing and is not an error.
    EXPECT_EQ(FontLibrary::Locate("Face.ttf", {dir / "nowhere"}, true), std::nullopt);
    fs::remove_all(dir);
}

TEST(FontTest, TheGameFacesLoadWithSaneMetrics) {
    // An empty string means the faces were found. This and the next ASSERT stop the case before a
    // null face is dereferenced.
    ASSERT_EQ(FontLibrary::Check(), "");
    auto regular = FontLibrary::Regular(), bold = FontLibrary::Bold();
    ASSERT_TRUE(regular && bold);
    EXPECT_NE(regular->name(), bold->name());
    EXPECT_GT(regular->ascender(), 0.5f);
    EXPECT_LT(regular->descender(), 0);
    // The descender is negative, so subtracting it adds the depth below the baseline. The small
    // slack absorbs float rounding.
    EXPECT_GE(regular->lineHeight(), regular->ascender() - regular->descender() - 1e-4f);
    EXPECT_TRUE(regular->HasGlyph(U'A'));
    EXPECT_FALSE(regular->HasGlyph(0x10FFFD)); // a private-use code point
    EXPECT_GT(bold->Advance(U'W'), regular->Advance(U'i'));
    // DejaVu's digits share one width, so counting labels do not jitter.
    for (char32_t d = U'1'; d <= U'9'; ++d)
        EXPECT_FLOAT_EQ(regular->Advance(d), regular->Advance(U'0'));
    EXPECT_LT(regular->Kerning(U'A', U'V'), 0);
}

TEST(FontTest, RasterSizesClimbALadderNeverFarAboveTheDrawnSize) {
    struct Case {
        float pixels;
        int raster;
    };
    // Sizes between rungs go up: 15.3 to 16, 25 to 26, 61 to 64, 100 to 104. The ends are clamped,
    // 0.2 to the smallest rung 4 and 400 to the largest, 320.
    const Case cases[] = {{0.2f, 4}, {4, 4},   {15, 15},   {15.3f, 16}, {24, 24},  {25, 26},
                          {30, 30},  {61, 64}, {100, 104}, {200, 208},  {400, 320}};
    for (const Case& c : cases)
        EXPECT_EQ(Font::RasterSizeFor(c.pixels), c.raster) << c.pixels;
    // The odd step lands on many fractional sizes. A raster size may fall short by at most 0.05
    // and exceed the drawn size by at most a tenth plus one pixel: for 100, no more than 111.
    for (float px = 4; px <= 320; px += 0.37f) {
        const int r = Font::RasterSizeFor(px);
        EXPECT_GE(static_cast<float>(r) + 0.05f, px);
        EXPECT_LE(static_cast<float>(r), px * 1.1f + 1) << px;
        EXPECT_EQ(Font::RasterSizeFor(static_cast<float>(r)), r) << "a ladder size maps to itself";
    }
}

TEST(FontTest, GlyphsAreRasterisedOnceAtTheirSize) {
    auto font = FontLibrary::Regular();
    ASSERT_TRUE(font);
    const GlyphImage& a = font->Glyph(U'H', 32);
    const GlyphImage& b = font->Glyph(U'H', 32);
    // Compares addresses, not contents: the second call must return the stored picture instead of
    // making another.
    EXPECT_EQ(&a, &b);
    ASSERT_FALSE(a.empty());
    // The cap height of DejaVu Sans is 0.73 em.
    EXPECT_NEAR(a.height, 0.73 * 32, 1.5);
    // An H stands on the baseline, so its top lies about its full height above it.
    EXPECT_NEAR(a.bearingY, a.height, 1);
    EXPECT_TRUE(font->Glyph(U' ', 32).empty());
    const Texture& page = *a.slot.texture;
    int inked = 0;
    for (int y = a.slot.y; y < a.slot.y + a.height; ++y)
        for (int x = a.slot.x; x < a.slot.x + a.width; ++x)
            inked += page.GetPixel(x, y).a > 0.5f;
    EXPECT_GT(inked, a.height * 4); // two stems and a bar
    // The middle of the top row lies between the stems, where there is no ink, and is still white.
    EXPECT_EQ(page.GetPixel(a.slot.x + a.width / 2, a.slot.y).r, 1.0f)
        << "glyph pages are white, ink in alpha";
}

TEST(GlyphAtlasTest, FullPagesOpenNewOnesAndSlotsNeverOverlap) {
    GlyphAtlas atlas("test", 64);
    // A 20 x 20 block of one value; the row stride stays 20 below, so smaller slots read its top
    // left part.
    std::vector<uint8_t> bitmap(20 * 20, 200);
    struct Placed {
        const Texture* page;
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < 12; ++i) {
        // Widths cycle through 10, 15 and 20 while heights alternate between 20 and 14, so all six
        // combinations occur twice.
        int w = 10 + i % 3 * 5, h = 20 - i % 2 * 6;
        AtlasSlot s = atlas.Insert(w, h, bitmap.data(), 20);
        ASSERT_TRUE(s.texture);
        EXPECT_LE(s.x + w, 64);
        EXPECT_LE(s.y + h, 64);
        EXPECT_EQ(s.texture->GetPixel(s.x, s.y).a, 200 / 255.0f);
        for (const Placed& p : placed)
            if (p.page == s.texture.get()) {
                // Two slots on one page are apart if at least one of the four sides leaves a gap
                // of kPadding; slots on different pages cannot collide.
                EXPECT_TRUE(s.x + w + GlyphAtlas::kPadding <= p.x ||
                            p.x + p.w + GlyphAtlas::kPadding <= s.x ||
                            s.y + h + GlyphAtlas::kPadding <= p.y || p.y + p.h + GlyphAtlas::kPadding <= s.y)
                    << "slot " << i << " overlaps";
            }
        placed.push_back({s.texture.get(), s.x, s.y, w, h});
    }
    // The twelve slots cover 3060 of a page's 4096 texels, so the second page comes from padding
    // and packing gaps, not from area alone. A tighter packer could change this count.
    EXPECT_GE(atlas.Pages().size(), 2u);
    std::set<std::string> names;
    for (auto& p : atlas.Pages())
        names.insert(p->name());
    // The set drops duplicates, so equal sizes mean that no two pages share a name.
    EXPECT_EQ(names.size(), atlas.Pages().size());
}
