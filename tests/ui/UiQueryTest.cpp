/*
 * Checks finding and clicking buttons by name, and the built-in sprites' pixels. The first test
 * puts two buttons of the same name under an active and an inactive panel, so that lookups,
 * positions and clicks can each be shown to reach the active one. The second reads the sprite
 * textures directly and needs no world or frame loop.
 */
#include "platform/ui/UiQuery.h"
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSprites.h"

TEST_F(UiTest, ButtonsAreFoundByNameOrPathAndClickedAsAPointerOrDirectly) {
    // Half the reference size gives a canvas scale of 0.5, so a result left in reference units
    // would differ from one in screen pixels.
    Screen::SetSize(540, 960);
    RectTransform& canvas = MakeCanvas();
    RectTransform& win = Element(canvas, "WinPanel");
    win.StretchToParent();
    RectTransform& shop = Element(canvas, "ShopPanel");
    shop.StretchToParent();
    shop.gameObject().SetActive(false);
    int winClicks = 0, shopClicks = 0;
    for (RectTransform* panel : {&win, &shop}) {
        RectTransform& b =
            Element(*panel, "ContinueButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {400, 120});
        b.gameObject().AddComponent<Image>();
        // The panel pointer is captured by copy because the loop variable is gone when the click
        // comes. The counters are captured by reference, so clicks show up in this test's
        // variables.
        b.gameObject().AddComponent<Button>()->onClick.AddListener(
            [&, panel] { ++(panel == &win ? winClicks : shopClicks); });
    }

    Button* found = FindButton("ContinueButton");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->gameObject().Path(), "Canvas/WinPanel/ContinueButton");
    EXPECT_EQ(FindButton("WinPanel/ContinueButton"), found);
    EXPECT_EQ(FindButton("ShopPanel/ContinueButton"), nullptr) << "inactive";
    EXPECT_EQ(FindButton("Panel/ContinueButton"), nullptr) << "a path matches whole names";

    // 400 x 120 reference units, bottom edge 200 units up: at half size, (270, 130).
    auto centre = ScreenCenterOf(found->gameObject());
    // The checks below dereference the optional, so the test has to stop here when it is empty.
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 270, 1e-3f);
    EXPECT_NEAR(centre->y, 130, 1e-3f);
    // There is no centre for an object that is inactive, nor for one without a RectTransform.
    EXPECT_EQ(ScreenCenterOf(shop.gameObject()), std::nullopt);
    GameObject* loose = GameObject::Create("NotUi");
    EXPECT_EQ(ScreenCenterOf(*loose), std::nullopt);

    // This goes through the pointer input and the frame loop, while ClickButtonNamed below acts on
    // the button by name. Both must raise the same count, first to 1 and then to 2.
    Tap(*centre);
    EXPECT_EQ(winClicks, 1);
    std::string error;
    EXPECT_TRUE(ClickButtonNamed("WinPanel/ContinueButton", error)) << error;
    EXPECT_EQ(winClicks, 2);
    EXPECT_FALSE(ClickButtonNamed("NoSuchButton", error));
    EXPECT_NE(error.find("NoSuchButton"), std::string::npos);
    // A disabled button is still found, so its error must differ from the one for a missing name,
    // and the count must stay at 2.
    found->interactable = false;
    EXPECT_FALSE(ClickButtonNamed("ContinueButton", error));
    EXPECT_NE(error.find("not interactable"), std::string::npos) << error;
    EXPECT_EQ(winClicks, 2);
    EXPECT_EQ(shopClicks, 0);
}

TEST(UiSpritesTest, EveryNamedSpriteIsDrawnAndSlicesFitTheirPicture) {
    const std::vector<std::string> names = UiSprites::Names();
    for (const char* expected : {"RoundedRect", "RoundedButton", "Pill", "Circle", "Star", "Coin", "Check",
                                 "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Badge", "Lock"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (const std::string& name : names) {
        const Sprite& s = UiSprites::Get(name);
        ASSERT_TRUE(s.texture) << name;
        EXPECT_EQ(s.name, name);
        // Borders wider together than the picture would make the slices overlap.
        EXPECT_LE(s.borderLeft + s.borderRight, s.w) << name;
        EXPECT_LE(s.borderTop + s.borderBottom, s.h) << name;
        int opaque = 0, clear = 0;
        for (int y = 0; y < s.texture->height(); ++y)
            for (int x = 0; x < s.texture->width(); ++x) {
                float a = s.texture->GetPixel(x, y).a;
                // Each comparison adds 0 or 1. Pixels on a soft edge, with alpha between the two
                // limits, count as neither.
                opaque += a > 0.99f;
                clear += a < 0.01f;
            }
        EXPECT_GT(opaque, 0) << name;
        // Icons have a transparent surround; panels fill their corners' outside only.
        EXPECT_GT(clear, 0) << name;
    }
    // Shapes are where they should be: the star's centre is inked, its top corners are not.
    const Sprite& star = UiSprites::Get("Star");
    EXPECT_GT(star.texture->GetPixel(64, 68).a, 0.99f);
    EXPECT_LT(star.texture->GetPixel(8, 8).a, 0.01f);
    // An arrow points where its name says: more ink in its head's half.
    auto inkIn = [](const Sprite& s, int x0, int x1) {
        // Summing alpha counts a partly covered pixel by its share.
        float ink = 0;
        for (int y = 0; y < s.texture->height(); ++y)
            for (int x = x0; x < x1; ++x)
                ink += s.texture->GetPixel(x, y).a;
        return ink;
    };
    const Sprite& right = UiSprites::Get("ArrowRight");
    // The two halves are compared with each other, so the test does not depend on the exact amount
    // of ink.
    EXPECT_GT(inkIn(right, 64, 128), inkIn(right, 0, 64));
    const Sprite& left = UiSprites::Get("ArrowLeft");
    EXPECT_GT(inkIn(left, 0, 64), inkIn(left, 64, 128));
    // Find reports an unknown name with null, which a caller can test for.
    EXPECT_EQ(UiSprites::Find("NoSuchSprite"), nullptr);
}
