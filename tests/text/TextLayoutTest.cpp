/*
 * Lays out short texts in the regular game face and checks line breaks, placement, best fit and
 * glyph quads. Expected values are computed from the font's own metrics through the fixture, so
 * they follow the face instead of being fixed numbers. Layout coordinates have y pointing up from
 * the bottom of the box, so the first line has the highest baseline.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = FontLibrary::Regular();
        // A fatal failure in SetUp makes gtest skip the test body, so the cases can use the font
        // without checking it.
        ASSERT_TRUE(font) << FontLibrary::LastError();
    }
    TextStyle Style(float size, TextAnchor a = TextAnchor::UpperLeft, bool wrap = true) const {
        TextStyle s;
        // The style borrows a raw pointer; the fixture's shared_ptr keeps the font alive while a
        // case runs.
        s.font = font.get();
        s.fontSize = size;
        s.alignment = a;
        s.wrap = wrap;
        return s;
    }
    // Works out a line's width independently of TextLayout. Advances and kerning are per em, so
    // both are scaled by size: "AV" is the advance of A, plus the negative A-V kerning, plus the
    // advance of V. A prev of 0 means there is no pair yet.
    float Width(std::u32string_view text, float size) {
        float w = 0;
        char32_t prev = 0;
        for (char32_t c : text) {
            if (prev) w += font->Kerning(prev, c) * size;
            w += font->Advance(c) * size;
            prev = c;
        }
        return w;
    }
    std::vector<std::u32string> Lines(const LaidOutText& t) {
        std::vector<std::u32string> out;
        for (auto& l : t.lines)
            out.push_back(l.text);
        return out;
    }
    std::shared_ptr<Font> font;
};

} // namespace

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyWordsWiderThanTheBox) {
    const float size = 40;
    const float box = Width(U"Accuracy : %", size) + 1; // room for exactly that much
    struct Case {
        std::string text;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {"Accuracy : % 100", {U"Accuracy : %", U"100"}},
        {"Accuracy : %     100", {U"Accuracy : %", U"100"}}, // spaces at the break are dropped
        {"Get +\nAccuracy : %", {U"Get +", U"Accuracy : %"}},
        {"a\n\nb", {U"a", U"", U"b"}},
        {"Supercalifragilisticexpialidocious", {}}, // checked below: broken inside the word
        {"", {}},
    };
    for (const Case& c : cases) {
        LaidOutText t = TextLayout::Layout(c.text, Style(size), {box, 1000});
        // Where the word breaks depends on the font, so properties are checked instead: every
        // piece fits, and the pieces joined give the word with nothing lost or inserted.
        if (c.text.starts_with("Super")) {
            ASSERT_GE(t.lines.size(), 2u);
            std::u32string joined;
            for (auto& l : t.lines) {
                EXPECT_LE(l.width, box + 1e-3f);
                joined += l.text;
            }
            EXPECT_EQ(joined, U"Supercalifragilisticexpialidocious");
            continue;
        }
        EXPECT_EQ(Lines(t), c.lines) << c.text;
        for (auto& l : t.lines)
            EXPECT_LE(l.width, box + 1e-3f) << c.text;
    }
    // Without wrapping only newlines break, and the line may be wider than the box.
    LaidOutText one =
        TextLayout::Layout("Accuracy : % 100", Style(size, TextAnchor::UpperLeft, false), {box, 1000});
    EXPECT_EQ(one.lines.size(), 1u);
    // The height of 1000 is ample, so it is the width that makes this false; the size is still the
    // full, unclipped line width.
    EXPECT_FALSE(one.fits);
    EXPECT_NEAR(one.size.x, Width(U"Accuracy : % 100", size), 1e-3f);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
    const Vector2 box(600, 300);
    const float size = 50;
    const float w = Width(U"Claim 5x", size);
    // A single line's block is ascender to descender, without the line gap that lineHeight may
    // add.
    const float block = (font->ascender() - font->descender()) * size;
    // `top` is the block's upper edge. With a block 60 high in the 300 box, UpperLeft gives 300,
    // MiddleCenter (300 + 60) / 2 = 180, leaving 120 above and below, and LowerRight 60, so the
    // block rests on 0.
    struct Case {
        TextAnchor a;
        float x, top;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, box.y},
        {TextAnchor::MiddleCenter, (box.x - w) / 2, (box.y + block) / 2},
        {TextAnchor::LowerRight, box.x - w, block},
    };
    for (const Case& c : cases) {
        LaidOutText t = TextLayout::Layout("Claim 5x", Style(size, c.a), box);
        ASSERT_EQ(t.lines.size(), 1u);
        EXPECT_NEAR(t.lines[0].x, c.x, 1e-3f);
        // The baseline lies one ascender below the top of the block.
        EXPECT_NEAR(t.lines[0].baseline, c.top - font->ascender() * size, 1e-3f);
    }
    // Two centred lines of different widths are each centred.
    LaidOutText two = TextLayout::Layout("All Sweet\nBox", Style(size, TextAnchor::MiddleCenter), box);
    ASSERT_EQ(two.lines.size(), 2u);
    for (auto& l : two.lines)
        EXPECT_NEAR(l.x + l.width / 2, box.x / 2, 1e-3f);
    EXPECT_NEAR(two.lines[0].baseline - two.lines[1].baseline, font->lineHeight() * size, 1e-3f);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    TextStyle s = Style(40, TextAnchor::MiddleCenter);
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 120;
    const std::string text = "Ad Not Available !!";
    const Vector2 box(400, 200);
    LaidOutText t = TextLayout::Layout(text, s, box);
    ASSERT_TRUE(t.fits);
    EXPECT_GE(t.fontSize, 10);
    // Strictly below the maximum, so the box and not maxSize sets the result; the check one unit
    // larger relies on that.
    EXPECT_LT(t.fontSize, 120);
    TextStyle bigger = s;
    // Turned off so that the larger size is used as given instead of being shrunk to fit again.
    bigger.bestFit = false;
    bigger.fontSize = t.fontSize + 1;
    EXPECT_FALSE(TextLayout::Layout(text, bigger, box).fits);
    for (auto& l : t.lines)
        EXPECT_LE(l.width, box.x + 1e-3f);
    EXPECT_LE(t.size.y, box.y + 1e-3f);

    // A short label in a roomy box grows to the maximum; nothing fits a box with no height.
    EXPECT_EQ(TextLayout::Layout("5", s, {1000, 1000}).fontSize, 120);
    LaidOutText none = TextLayout::Layout(text, s, {400, 0});
    // When even the minimum is too large, the text is still laid out at minSize and `fits` reports
    // the overflow.
    EXPECT_EQ(none.fontSize, 10);
    EXPECT_FALSE(none.fits);
}

TEST_F(TextLayoutTest, GlyphQuadsMatchTheirPicturesAtTheDrawnSize) {
    // 40 units per em drawn at 0.75 pixels a unit: 30-pixel glyphs, a size of the ladder.
    LaidOutText t = TextLayout::Layout("Hi 160", Style(40), {1000, 100}, 0.75f);
    EXPECT_EQ(t.rasterSize, 30);
    ASSERT_EQ(t.glyphs.size(), 5u); // no quad for the space
    float previousRight = -1;
    for (const GlyphQuad& g : t.glyphs) {
        // Asks for the same cached picture the layout used, so the quad's texture coordinates must
        // point to this very slot.
        const GlyphImage& img = font->Glyph(g.codepoint, 30);
        // A texel of the picture is one pixel on the screen.
        EXPECT_NEAR((g.max.x - g.min.x) * 0.75f, img.width, 1e-3f);
        EXPECT_NEAR((g.max.y - g.min.y) * 0.75f, img.height, 1e-3f);
        const float page = static_cast<float>(img.slot.texture->width());
        // Texture coordinates times the page size give texels. The width serves for v as well,
        // which holds for square pages.
        EXPECT_NEAR(g.uvMin.x * page, img.slot.x, 1e-3f);
        EXPECT_NEAR(g.uvMax.y * page, img.slot.y + img.height, 1e-3f);
        // Neighbouring quads may overlap by up to 2 units, as kerning and side bearings can bring
        // them together, but must still advance from left to right.
        EXPECT_GT(g.min.x, previousRight - 2);
        previousRight = g.max.x;
    }
    // The baseline holds the digits' bottoms.
    const GlyphQuad& one = t.glyphs[2];
    EXPECT_NEAR(one.min.y, t.lines[0].baseline, 0.75f / 0.75f);
    // Measuring agrees with laying out.
    Vector2 m = TextLayout::Measure("Hi 160", *font, 40);
    EXPECT_NEAR(m.x, t.size.x, 1e-3f);
    EXPECT_NEAR(m.y, t.size.y, 1e-3f);
}
