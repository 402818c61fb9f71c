#include "UiFixture.h"

namespace {

struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    UiRect before, after; // world rectangles in a 400 x 200 and then a 600 x 300 parent
};

// A 400 x 200 parent centred on the 1080 x 1920 screen spans x 340..740 and y 860..1060; grown to
// 600 x 300 it spans x 240..840 and y 810..1110.
const Placement kPlacements[] = {
    {"centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 100},
     {490, 910, 100, 100},
     {490, 910, 100, 100}},
    {"top-right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {50, 40},
     {680, 1010, 50, 40},
     {780, 1060, 50, 40}},
    {"stretched, inset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -20},
     {350, 870, 380, 180},
     {250, 820, 580, 280}},
    {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {340, 865, 400, 30}, {240, 815, 600, 30}},
    {"pivot at its corner",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {100, 100},
     {540, 960, 100, 100},
     {540, 960, 100, 100}},
    {"left edge, offset",
     {0, 0.5f},
     {0, 0.5f},
     {0, 0.5f},
     {20, -30},
     {60, 60},
     {360, 900, 60, 60},
     {260, 900, 60, 60}},
};

} // namespace

TEST_F(UiTest, AnchorsAndPivotPlaceElementsAndFollowTheirParentsResize) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& parent =
        Element(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    std::vector<RectTransform*> children;
    for (const Placement& p : kPlacements)
        children.push_back(
            &Element(parent, p.name, p.anchorMin, p.anchorMax, p.pivot, p.anchored, p.sizeDelta));
    for (size_t i = 0; i < children.size(); ++i) {
        const UiRect& r = kPlacements[i].before;
        ExpectRect(children[i]->WorldRect(), r.x, r.y, r.width, r.height, kPlacements[i].name);
    }

    // Geometry queries catch up at once; the layout pass does it for everything else.
    parent.sizeDelta = {600, 300};
    for (size_t i = 0; i < children.size(); ++i) {
        const UiRect& r = kPlacements[i].after;
        ExpectRect(children[i]->WorldRect(), r.x, r.y, r.width, r.height, kPlacements[i].name);
    }
    parent.sizeDelta = {400, 200};
    Frames();
    parent.sizeDelta = {600, 300};
    Frames(2);
    for (size_t i = 0; i < children.size(); ++i) {
        const UiRect& r = kPlacements[i].after;
        ExpectRect(children[i]->WorldRect(), r.x, r.y, r.width, r.height, kPlacements[i].name);
        Vector2 ap = children[i]->anchoredPosition();
        EXPECT_NEAR(ap.x, kPlacements[i].anchored.x, 1e-3f) << kPlacements[i].name;
        EXPECT_NEAR(ap.y, kPlacements[i].anchored.y, 1e-3f) << kPlacements[i].name;
    }
}

TEST_F(UiTest, TheTransformStaysTheTruthOfWhereAnElementIs) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& e = Element(canvas, "Coin", {0, 1}, {0, 1}, {0.5f, 0.5f}, {100, -100}, {80, 80});
    ExpectRect(e.WorldRect(), 60, 1780, 80, 80);
    // A tween moves the Transform in screen pixels; layout never pulls it back.
    e.transform().SetPosition({300, 400, 0});
    Frames(3);
    EXPECT_NEAR(e.transform().position().x, 300, 1e-3f);
    EXPECT_NEAR(e.transform().position().y, 400, 1e-3f);
    EXPECT_NEAR(e.anchoredPosition().x, 300, 1e-3f);
    EXPECT_NEAR(e.anchoredPosition().y, 400 - 1920, 1e-3f);

    // New anchors or pivot keep anchoredPosition, so the element moves with them.
    e.SetAnchoredPosition({10, 20});
    e.anchorMin = e.anchorMax = {1, 0};
    e.pivot = {1, 0};
    Frames();
    ExpectRect(e.WorldRect(), 1080 + 10 - 80, 20, 80, 80);
}

TEST_F(UiTest, CanvasScalesTheReferenceScreenToTheWindow) {
    struct Case {
        int w, h;
        float scale;
    };
    // Matching halfway between width and height, in log space.
    const Case cases[] = {
        {1080, 1920, 1}, {540, 960, 0.5f}, {1080, 1080, 0.75f}, {2160, 1920, std::sqrt(2.0f)}};
    RectTransform& canvas = MakeCanvas();
    RectTransform& panel = Element(canvas, "Panel");
    panel.StretchToParent();
    RectTransform& button = Element(panel, "Button", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 120});
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        Frames();
        const float W = static_cast<float>(c.w), H = static_cast<float>(c.h);
        EXPECT_NEAR(canvas.gameObject().GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
        ExpectRect(canvas.WorldRect(), 0, 0, W, H, "canvas", 1e-2f);
        ExpectRect(panel.WorldRect(), 0, 0, W, H, "panel", 1e-2f);
        EXPECT_NEAR(panel.transform().position().x, W / 2, 1e-2f);
        EXPECT_NEAR(panel.transform().position().y, H / 2, 1e-2f);
        ExpectRect(button.WorldRect(), W / 2 - 150 * c.scale, 100 * c.scale, 300 * c.scale, 120 * c.scale,
                   "button", 1e-2f);
        // A panel slid one screen width to the left, in world pixels, is just off the screen.
        panel.transform().SetPosition({W / 2 - W, H / 2, 0});
        ExpectRect(panel.WorldRect(), -W, 0, W, H, "slid out", 1e-2f);
        panel.transform().SetPosition({W / 2, H / 2, 0});
    }
}

TEST_F(UiTest, ReparentingKeepsThePoseAndCopiedTreesKeepTheirAnchoring) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& a = Element(canvas, "A", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    RectTransform& b = Element(canvas, "B", {1, 1}, {1, 1}, {1, 1}, {-50, -50}, {300, 300});
    RectTransform& item = Element(a, "Item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    item.transform().SetParent(&b.transform(), true);
    Frames();
    ExpectRect(item.WorldRect(), 180, 180, 40, 40, "kept its world place");

    // A card template whose root stretches over whatever holds it, with a price tag in its
    // bottom-right corner. Its copy under a 400 x 200 panel has the panel's size, and the tag
    // keeps its corner.
    GameObject* prf = World::Current().CreateTemplate("prfCard");
    auto* root = prf->AddComponent<RectTransform>();
    root->StretchToParent();
    RectTransform* tag = RectTransform::Create("Price", &prf->transform());
    tag->anchorMin = tag->anchorMax = tag->pivot = {1, 0};
    tag->sizeDelta = {80, 30};
    tag->SetAnchoredPosition({-10, 10});
    RectTransform& panel =
        Element(canvas, "Shop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    GameObject* card = Instantiate(*prf, &panel.transform());
    Frames();
    RectTransform* copyRoot = RectTransform::Of(*card);
    RectTransform* copyTag = RectTransform::Of(*card->FindChild("Price"));
    ExpectRect(copyRoot->WorldRect(), 340, 860, 400, 200, "card");
    ExpectRect(copyTag->WorldRect(), 740 - 10 - 80, 860 + 10, 80, 30, "price tag");
    EXPECT_NEAR(copyTag->anchoredPosition().x, -10, 1e-3f);
}

TEST_F(UiTest, ACanvasWokenAfterItsSceneIsBuiltStillAnchorsItsChildren) {
    // A builder adds the canvas to a plain object; its RectTransform only comes when it wakes.
    World::Current().BeginBuild();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    RectTransform* corner = RectTransform::Create("Coins", &root->transform());
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
    corner->sizeDelta = {200, 80};
    corner->SetAnchoredPosition({-20, -20});
    World::Current().EndBuild();
    Frames();
    ASSERT_TRUE(RectTransform::Of(*root));
    ExpectRect(corner->WorldRect(), 1080 - 20 - 200, 1920 - 20 - 80, 200, 80, "top-right corner");
}
