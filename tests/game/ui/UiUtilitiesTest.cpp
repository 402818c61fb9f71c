/*
 * Checks the UiUtilities tweens that count a label up and scale, slide or fade an element. The
 * fixture builds the level canvas and hangs a fresh element under it; a test starts a tween and
 * then steps frames, which is what advances it. Some values are read straight after the call, to
 * pin what is set at once, and the end values after enough frames to cover the duration.
 */
#include <string>

#include "PanelFixture.h"
#include "game/ui/UiUtilities.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// The cast to long drops the fraction, so 333.25 becomes 333 and fails while -540 passes. The
// value must fit in a long.
bool IsWhole(float v) {
    return v == static_cast<float>(static_cast<long>(v));
}
} // namespace

class UiUtilitiesTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Build();
        // Needs the canvas from Build(), since the element is parented to its transform.
        element = RectTransform::Create("Element", &canvas.canvas->transform());
    }
    RectTransform* element = nullptr;
};

TEST_F(UiUtilitiesTest, IncreaseNumberShowsWholeNumbersAndEndsOnTheTarget) {
    Text* label = element->gameObject().AddComponent<Text>();
    label->text = "old";
    bool completed = false;
    UiUtilities::IncreaseNumber(*label, 100, 160, 2).OnComplete([&] { completed = true; });
    // No frame has run yet, so the call itself must have replaced "old".
    EXPECT_EQ(label->text, "100");
    int last = 100;
    for (int frame = 0; frame < 130; ++frame) {
        Frames(1);
        const int shown = std::stoi(label->text);
        // stoi stops at the first non-digit, so "130.5" would read as 130; turning it back into
        // text and comparing exposes the fraction.
        ASSERT_EQ(label->text, std::to_string(shown)) << "frame " << frame;
        ASSERT_GE(shown, last) << "frame " << frame;
        ASSERT_LE(shown, 160) << "frame " << frame;
        last = shown;
    }
    EXPECT_EQ(label->text, "160");
    EXPECT_TRUE(completed);
}

TEST_F(UiUtilitiesTest, ScalesSnapToTheirStartFirst) {
    element->transform().localScale = Vector3(1);
    UiUtilities::ScaleUp(*element, 0.2f);
    EXPECT_EQ(element->transform().localScale, Vector3(0));
    Frames(13);
    EXPECT_EQ(element->transform().localScale, Vector3(1));

    // 0.4 is neither end of the tween, so reading 1 after the call proves the snap.
    element->transform().localScale = Vector3(0.4f);
    UiUtilities::ScaleDown(*element, 0.2f);
    EXPECT_EQ(element->transform().localScale, Vector3(1));
    Frames(13);
    EXPECT_EQ(element->transform().localScale, Vector3(0));
}

TEST_F(UiUtilitiesTest, SlidesEndOneScreenAwayAndMoveInWholePixels) {
    using Slide = Sequence (*)(RectTransform&, float, Vector2, float);
    struct Case {
        const char* what;
        Slide slide;
        float size;
        // The centre moved by one size along the slide's axis: left is 540 - 1080 = -540, up is
        // 960 + 1920 = 2880.
        Vector2 end;
    } cases[] = {
        {"left", UiUtilities::SlideOutLeft, 1080, {-540, 960}},
        {"right", UiUtilities::SlideOutRight, 1080, {1620, 960}},
        // Vertical slides leave the horizontal coordinate where it is.
        {"up", UiUtilities::SlideOutUp, 1920, {333.25f, 2880}},
        {"down", UiUtilities::SlideOutDown, 1920, {333.25f, -960}},
    };
    for (const Case& c : cases) {
        element->transform().SetPosition({333.25f, 700.5f, 0});
        c.slide(*element, 0.5f, centre, c.size);
        for (int frame = 0; frame < 31; ++frame) {
            Frames(1);
            const Vector3 p = element->transform().position();
            // The vertical cases keep their fractional x on purpose, so x is checked for whole
            // pixels just in the horizontal ones.
            if (c.end.x != 333.25f) {
                ASSERT_TRUE(IsWhole(p.x)) << c.what << " frame " << frame << " x " << p.x;
            }
            ASSERT_TRUE(IsWhole(p.y)) << c.what << " frame " << frame << " y " << p.y;
        }
        EXPECT_EQ(Vector2(element->transform().position()), c.end) << c.what;
    }
    element->transform().SetPosition({0, 0, 0});
    UiUtilities::SlideInCenter(*element, 0.2f, centre);
    Frames(13);
    EXPECT_EQ(element->transform().position(), Vector3(540, 960, 0));
}

TEST_F(UiUtilitiesTest, FadesStartFromTheCurrentAlphaAndLeaveTheRectAlone) {
    CanvasGroup* group = element->gameObject().AddComponent<CanvasGroup>();
    element->transform().SetPosition({100, 200, 0});
    group->alpha = 0.5f;
    UiUtilities::FadeIn(*element, 0.2f, *group);
    Frames(2);
    EXPECT_GT(group->alpha, 0.5f);
    Frames(11);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    UiUtilities::FadeOut(*element, 0.2f, *group);
    Frames(13);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(element->transform().position(), Vector3(100, 200, 0));
}
