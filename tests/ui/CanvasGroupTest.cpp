/*
 * Checks how nested canvas groups combine and what that does to drawing, button state and pointer
 * hits. A button sits inside a box with one group, which sits inside a panel with another. Each
 * case sets both groups, runs a frame, then compares the draw list, the effective group state and
 * the result of a tap.
 */
#include "platform/ui/CanvasGroup.h"
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

TEST_F(UiTest, CanvasGroupsMultiplyDownTheTree) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& panel = Element(canvas, "Panel");
    panel.StretchToParent();
    auto* outer = panel.gameObject().AddComponent<CanvasGroup>();
    RectTransform& box = Element(panel, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto* inner = box.gameObject().AddComponent<CanvasGroup>();
    RectTransform& ok = Element(box, "Ok", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* img = ok.gameObject().AddComponent<Image>();
    img->color = Color(1, 0, 0, 0.8f);
    auto* button = ok.gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const Vector2 centre(540, 960);

    struct Case {
        float outerAlpha, innerAlpha;
        bool outerInteractable, innerBlocks;
        // Drawn alpha is the image's 0.8 times both group alphas: with 0.5 and 0.5 that is 0.2.
        // The disabled tint multiplies in as well, which gives 0.8 * 0.5 and a red of 0.78.
        float drawnAlpha, drawnRed; // a disabled button's graphic shows the disabled tint
        bool interactable, overUi;
    };
    // In the fourth row the outer group alone is non-interactable, and that also stops the pointer
    // from counting as over the UI. In the last row the button stays interactable, but the pointer
    // passes through it.
    const Case cases[] = {
        {1, 1, true, true, 0.8f, 1, true, true},
        {0.5f, 0.5f, true, true, 0.2f, 1, true, true},
        {0, 1, true, true, 0, 1, true, true}, // invisible but still live: a fade-in's first frame
        {1, 1, false, true, 0.8f * 0.5f, 0.78f, false, false},
        {1, 1, true, false, 0.8f, 1, true, false},
    };
    for (const Case& c : cases) {
        outer->alpha = c.outerAlpha;
        inner->alpha = c.innerAlpha;
        outer->interactable = c.outerInteractable;
        inner->blocksRaycasts = c.innerBlocks;
        Frames();
        std::vector<DrawQuad> quads = BuildUiDrawList();
        if (c.drawnAlpha == 0) {
            EXPECT_TRUE(quads.empty());
        } else {
            // Panel and box have no graphic, so the button's image is the only quad. The assert
            // also guards the index below.
            ASSERT_EQ(quads.size(), 1u);
            EXPECT_NEAR(quads[0].color.a, c.drawnAlpha, 1e-5f);
            EXPECT_NEAR(quads[0].color.r, c.drawnRed, 1e-5f);
        }
        GroupState s = CanvasGroup::Effective(ok.gameObject());
        // The effective alpha covers the groups only; the image's own 0.8 comes in when the quad
        // is built.
        EXPECT_NEAR(s.alpha, c.outerAlpha * c.innerAlpha, 1e-6f);
        EXPECT_EQ(button->IsInteractable(), c.interactable);
        EXPECT_EQ(EventSystem::IsPointerOverUI(centre), c.overUi);
        clicks = 0;
        Tap(centre);
        // A click needs both an interactable button and a graphic that the pointer can hit.
        EXPECT_EQ(clicks, c.interactable && c.overUi ? 1 : 0) << c.outerAlpha << " " << c.outerInteractable;
    }
    // A disabled group no longer counts.
    outer->interactable = false;
    outer->SetEnabled(false);
    EXPECT_TRUE(button->IsInteractable());
}
