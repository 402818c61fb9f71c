#pragma once
// A text label: UTF-8 text in a font, laid out in the element's rectangle with alignment, wrapping
// and best fit, drawn as glyph quads tinted by the colour. Sizes are in reference units (pixels of
// the 1080 x 1920 reference screen); glyphs are rasterised for the size they take on the screen.
#include <memory>
#include <string>

#include "platform/text/TextAnchor.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

class Font;

class Text : public Graphic {
    CS_COMPONENT(Text, Graphic, text, fontSize, alignment, wrap, bestFit, minSize, maxSize, bold, lineSpacing)
public:
    std::string text;
    int fontSize = 40; // reference units per em
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Shrinks (or grows) to the largest whole size from minSize to maxSize that fits the rectangle.
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool bold = false;
    float lineSpacing = 1;
    // The face to use; null takes DejaVu Sans (or its bold) from the font library.
    std::shared_ptr<Font> font;

    void SetText(std::string t) { text = std::move(t); }
    const std::string& GetText() const { return text; }

    // The face labels are drawn with, or null when it is missing on this machine.
    Font* ResolvedFont() const;
    // The lines as they are laid out in the current rectangle (without glyph pictures).
    LaidOutText Layout() const;
    // The size the text is drawn at: fontSize, or what best fit chose.
    float shownFontSize() const { return Layout().fontSize; }

    void Populate(std::vector<DrawQuad>& out, float groupAlpha) override;
    // The unwrapped text's width and height at fontSize.
    Vector2 PreferredSize() override;

private:
    TextStyle Style(Font& f) const;
    // The last drawn layout and what it was made from: labels rarely change between frames.
    struct Cache {
        std::string text;
        const Font* font = nullptr;
        TextStyle style;
        Vector2 box{-1, -1};
        float pixelsPerUnit = -1;
        LaidOutText laid;
    };
    const LaidOutText& CachedLayout(Font& f, Vector2 box, float pixelsPerUnit);
    Cache _cache;
};
