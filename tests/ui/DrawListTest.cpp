/*
 * Checks the list of quads built for the UI: their order across canvases and siblings, and the
 * placement and size of text glyphs. The order test gives each image its own red value, so the
 * reds read from the list show which image was drawn when. The text test changes one label step by
 * step and rebuilds the list after each change, without running a frame.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/text/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// The red value serves as the image's identity in the draw list. The game object owns the image,
// so the reference is good only while that object lives.
Image& Colored(RectTransform& parent, const std::string& name, float red) {
    RectTransform* rt = RectTransform::Create(name, &parent.transform());
    auto* img = rt->gameObject().AddComponent<Image>();
    img->color = Color(red, 0, 0, 1);
    return *img;
}
std::vector<float> Reds(const std::vector<DrawQuad>& quads) {
    std::vector<float> out;
    for (auto& q : quads)
        out.push_back(q.color.r);
    return out;
}
} // namespace

TEST_F(UiTest, DrawingFollowsCanvasOrderThenTheTreeInSiblingOrder) {
    RectTransform& front = MakeCanvas("Front");
    front.gameObject().GetComponent<Canvas>()->sortingOrder = 5;
    RectTransform& back = MakeCanvas("Back");
    Image& panel = Colored(back, "Panel", 0.1f);
    Colored(*panel.rectTransform(), "Icon", 0.2f);
    Image& later = Colored(back, "Later", 0.3f);
    Colored(front, "Popup", 0.9f);
    // The front canvas was made first, yet its sorting order of 5 puts its popup last. Within the
    // back canvas a parent comes before its child, and the child before the parent's next sibling.
    EXPECT_EQ(Reds(BuildUiDrawList()), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.9f}));

    later.transform().SetAsFirstSibling();
    panel.rectTransform()->transform().GetChild(0)->gameObject().SetActive(false);
    EXPECT_EQ(Reds(BuildUiDrawList()), (std::vector<float>{0.3f, 0.1f, 0.9f}));
    // Turning off an image removes its own quad, while turning off a canvas removes everything
    // under it, so only the panel's 0.1 remains.
    later.SetEnabled(false);
    front.gameObject().GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Reds(BuildUiDrawList()), (std::vector<float>{0.1f}));
}

TEST_F(UiTest, LabelsDrawSharpGlyphsInsideTheirRectangle) {
    // At half scale the 600 by 100 rectangle becomes 300 by 50 pixels around the screen centre
    // (270, 480).
    Screen::SetSize(540, 960); // half the reference: 40-unit text is 20 pixels on the screen
    RectTransform& canvas = MakeCanvas();
    RectTransform& rt =
        Element(canvas, "Coins", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
    auto* label = rt.gameObject().AddComponent<Text>();
    label->text = "12345";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleRight;
    label->color = Color(0, 1, 0, 1);
    ASSERT_TRUE(label->ResolvedFont());
    std::vector<DrawQuad> quads = BuildUiDrawList();
    // One quad per digit, in text order, which the index of the second digit below relies on.
    ASSERT_EQ(quads.size(), 5u);
    // The rectangle spans x 120..420 and y 455..505 on this screen.
    float right = 0;
    for (const DrawQuad& q : quads) {
        for (const Vector2& c : q.corners) {
            // One pixel of slack on either side leaves room for glyphs that are moved to whole
            // pixels.
            EXPECT_GE(c.x, 119);
            EXPECT_LE(c.x, 421);
            EXPECT_GT(c.y, 455);
            EXPECT_LT(c.y, 505);
            // Whole pixels, one texel each: nothing is resampled.
            EXPECT_FLOAT_EQ(c.x, std::round(c.x));
            EXPECT_FLOAT_EQ(c.y, std::round(c.y));
        }
        const GlyphImage& g = label->ResolvedFont()->Glyph(U'1', 20);
        (void)g;
        EXPECT_EQ(q.color, Color(0, 1, 0, 1));
        ASSERT_TRUE(q.texture);
        right = std::max(right, q.corners[2].x);
    }
    EXPECT_GT(right, 410) << "right-aligned digits end near the right edge";
    const GlyphImage& two = label->ResolvedFont()->Glyph(U'2', 20);
    // The second quad is the digit 2. Its width on the screen equals the width of the glyph image
    // made at 20 pixels, so it is drawn unscaled.
    EXPECT_FLOAT_EQ(quads[1].corners[2].x - quads[1].corners[0].x, static_cast<float>(two.width));

    // A counting label redraws every new value.
    label->text = "12";
    EXPECT_EQ(BuildUiDrawList().size(), 2u);
    label->alignment = TextAnchor::MiddleLeft;
    // Aligned left, the first glyph starts near the rectangle's left edge at 120.
    EXPECT_LT(BuildUiDrawList()[0].corners[0].x, 130);

    // Best fit shrinks a long label into its box.
    label->text = "Ad Not Available !!";
    label->bestFit = true;
    label->minSize = 10;
    label->maxSize = 80;
    // Without wrapping the text cannot fold onto a second line, so only a smaller font can make it
    // fit the width of 300.
    label->wrap = false;
    rt.sizeDelta = {300, 100};
    LaidOutText laid = label->Layout();
    EXPECT_TRUE(laid.fits);
    EXPECT_LT(laid.fontSize, 40);
    EXPECT_LE(laid.size.x, 300);
}
