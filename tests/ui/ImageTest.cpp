/*
 * Checks the quads an image produces when it is filled, sliced or fitted to its aspect ratio. A
 * test makes an image with a known world rectangle, sets its fields, asks for the quads and
 * measures them by total area, bounds and uv. Area and bounds go together because neither is
 * enough alone: a quarter sweep on the wrong side still has the right area, and a triangle can
 * have the same bounds as a full square.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSprites.h"

namespace {

// Signed area by the shoelace formula: negative for the clockwise order quads use.
float SignedArea(const DrawQuad& q) {
    // The unit square (0,0), (0,1), (1,1), (1,0) runs clockwise and sums to -2, so the result is
    // -1. The modulo joins the last corner back to the first.
    float a = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = q.corners[i], n = q.corners[(i + 1) % 4];
        a += p.x * n.y - n.x * p.y;
    }
    return a / 2;
}

float TotalArea(const std::vector<DrawQuad>& quads) {
    float a = 0;
    for (const DrawQuad& q : quads) {
        // The small allowance lets a quad with no area pass. One wound the other way fails here,
        // but its area is still added as a positive number, so it cannot cancel out another quad.
        EXPECT_LE(SignedArea(q), 1e-3f) << "quads go clockwise";
        a += std::fabs(SignedArea(q));
    }
    return a;
}

UiRect Bounds(const std::vector<DrawQuad>& quads) {
    // These seeds lie far outside the screen, so the first corner replaces both. An empty list
    // would leave them inverted and give a rectangle of negative size.
    Vector2 lo(1e9f), hi(-1e9f);
    for (const DrawQuad& q : quads)
        for (const Vector2& c : q.corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
    return UiRect::MinMax(lo, hi);
}

} // namespace

class ImageTest : public UiTest {
protected:
    Image& MakeImage(Vector2 size) {
        RectTransform& canvas = MakeCanvas();
        // Zero anchors and pivot put the bottom-left corner at (100, 100). The fixture's screen
        // keeps one unit to one pixel, so the expected numbers can be read straight off the size.
        RectTransform& rt = Element(canvas, "Image", {0, 0}, {0, 0}, {0, 0}, {100, 100}, size);
        return *rt.gameObject().AddComponent<Image>();
    }
    std::vector<DrawQuad> Quads(Image& img) {
        std::vector<DrawQuad> out;
        // The quads are asked for directly, with no frame stepped in between, so a changed field
        // must show in the very next call.
        img.Populate(out, 1);
        return out;
    }
};

TEST_F(ImageTest, LinearFillsGrowFromTheirOrigin) {
    Image& img = MakeImage({200, 100}); // x 100..300, y 100..200
    img.type = ImageType::Filled;
    img.fillAmount = 0.3f;
    struct Case {
        FillMethod method;
        int origin;
        UiRect drawn;
    };
    // With 0.3 filled, 60 of the 200 width or 30 of the 100 height remains. A fill from the far
    // side starts at 300 - 60 = 240 across, or 200 - 30 = 170 up.
    const Case cases[] = {
        {FillMethod::Horizontal, static_cast<int>(OriginHorizontal::Left), {100, 100, 60, 100}},
        {FillMethod::Horizontal, static_cast<int>(OriginHorizontal::Right), {240, 100, 60, 100}},
        {FillMethod::Vertical, static_cast<int>(OriginVertical::Bottom), {100, 100, 200, 30}},
        {FillMethod::Vertical, static_cast<int>(OriginVertical::Top), {100, 170, 200, 30}},
    };
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        auto quads = Quads(img);
        ASSERT_EQ(quads.size(), 1u);
        ExpectRect(Bounds(quads), c.drawn.x, c.drawn.y, c.drawn.width, c.drawn.height);
    }
    // The picture is cut, not squeezed: uv follows the kept part.
    img.fillMethod = FillMethod::Horizontal;
    img.fillOrigin = 0;
    auto q = Quads(img)[0];
    // Corner 2 is the top-right one. A fill from the left keeps the picture's first 30%, so its uv
    // stops at 0.3; a squeezed picture would still reach 1 there.
    EXPECT_NEAR(q.uv[2].x, 0.3f, 1e-5f);
    img.fillAmount = 0;
    EXPECT_TRUE(Quads(img).empty());
    img.fillAmount = 7; // drawn as full
    EXPECT_NEAR(TotalArea(Quads(img)), 200 * 100, 1e-2f);
}

TEST_F(ImageTest, RadialFillSweepsFromItsOriginInEitherDirection) {
    Image& img = MakeImage({200, 200}); // x, y 100..300, centre (200, 200)
    img.type = ImageType::Filled;
    img.fillMethod = FillMethod::Radial360;
    struct Case {
        float amount;
        Origin360 origin;
        bool clockwise;
        float area;
        UiRect bounds;
    };
    // The whole square is 40000, so a quarter is 10000. An eighth turns 45 degrees and leaves the
    // triangle (200,200), (200,100), (100,100): its area is 100 x 100 / 2 = 5000, but its bounds
    // are those of the quarter.
    const Case cases[] = {
        {0.25f, Origin360::Bottom, true, 10000, {100, 100, 100, 100}}, // bottom, then round to the left
        {0.25f, Origin360::Bottom, false, 10000, {200, 100, 100, 100}},
        {0.125f, Origin360::Bottom, true, 5000, {100, 100, 100, 100}}, // up to the corner
        {0.5f, Origin360::Top, true, 20000, {200, 100, 100, 200}},     // the right half
        {0.5f, Origin360::Left, false, 20000, {100, 100, 200, 100}},   // the bottom half
        {0.75f, Origin360::Right, true, 30000, {100, 100, 200, 200}},
        {1, Origin360::Bottom, true, 40000, {100, 100, 200, 200}},
    };
    for (const Case& c : cases) {
        img.fillAmount = c.amount;
        img.fillOrigin = static_cast<int>(c.origin);
        img.fillClockwise = c.clockwise;
        auto quads = Quads(img);
        EXPECT_NEAR(TotalArea(quads), c.area, 0.5f) << c.amount << " from " << static_cast<int>(c.origin);
        ExpectRect(Bounds(quads), c.bounds.x, c.bounds.y, c.bounds.width, c.bounds.height, "bounds", 1e-2f);
    }
    // The area grows steadily with the amount, and uv follows the positions.
    img.fillOrigin = static_cast<int>(Origin360::Top);
    float previous = 0;
    // Adding 0.05 repeatedly may not land exactly on 1, so the full circle is left to the table
    // above. The direction is still clockwise from its last case.
    for (float a = 0.05f; a <= 1.0f; a += 0.05f) {
        img.fillAmount = a;
        auto quads = Quads(img);
        float area = TotalArea(quads);
        EXPECT_GT(area, previous) << a;
        previous = area;
        for (const DrawQuad& q : quads)
            for (int i = 0; i < 4; ++i) {
                // The uv must be linear in position, with v running down while y runs up: the
                // corner (100, 100) maps to (0, 1) and the centre to (0.5, 0.5).
                EXPECT_NEAR(q.uv[i].x, (q.corners[i].x - 100) / 200, 1e-4f);
                EXPECT_NEAR(q.uv[i].y, 1 - (q.corners[i].y - 100) / 200, 1e-4f);
            }
    }
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAndPreserveAspectFits) {
    Image& img = MakeImage({400, 100});         // x 100..500, y 100..200
    img.sprite = UiSprites::Get("RoundedRect"); // 96 x 96, borders of 40
    img.type = ImageType::Sliced;
    auto quads = Quads(img);
    // Three columns of 40, 320 and 40 cross three rows of 40, 20 and 40. The checks below rely on
    // the order of the quads, with the bottom-left corner at 0 and the middle at 4.
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_NEAR(TotalArea(quads), 400 * 100, 1e-2f);
    ExpectRect(Bounds({quads[0]}), 100, 100, 40, 40, "bottom-left corner at its own size");
    EXPECT_NEAR(quads[0].uv[0].y, 1, 1e-5f);
    EXPECT_NEAR(quads[0].uv[2].x, 40.0f / 96, 1e-5f);
    EXPECT_NEAR(quads[0].uv[2].y, 1 - 40.0f / 96, 1e-5f);
    ExpectRect(Bounds({quads[4]}), 140, 140, 320, 20, "middle");
    img.fillCenter = false;
    EXPECT_EQ(Quads(img).size(), 8u);
    img.fillCenter = true;
    // Too short for both borders: they shrink in proportion, and the middle row vanishes.
    RectTransform::Of(img.gameObject())->sizeDelta = {400, 60};
    // Two borders of 40 need 80 but have 60, so both scale by 0.75 to 30. Nothing is left for the
    // middle row, and its three quads are dropped. The width has room, so the corners stay 40
    // wide.
    quads = Quads(img);
    EXPECT_EQ(quads.size(), 6u);
    ExpectRect(Bounds({quads[0]}), 100, 100, 40, 30, "shrunk corner");
    EXPECT_NEAR(TotalArea(quads), 400 * 60, 1e-2f);

    RectTransform* rt = RectTransform::Of(img.gameObject());
    // The frame is now x and y 100..300. A 2:1 picture fills the width of 200 and needs a height
    // of 100; the centred pivot splits the spare 100 evenly, so it starts at y 150.
    rt->sizeDelta = {200, 200};
    rt->pivot = {0.5f, 0.5f};
    rt->SetAnchoredPosition({200, 200});
    img.sprite = UiSprites::Get("Pill"); // 128 x 64
    img.type = ImageType::Simple;
    img.preserveAspect = true;
    ExpectRect(Bounds(Quads(img)), 100, 150, 200, 100, "fitted by its pivot");
}
