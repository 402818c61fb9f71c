/*
 * Tests buttons and sliders by feeding pointer moves, presses and releases through InputFeed and
 * by calling the components directly. Each fixture builds its widgets on a canvas at fixed
 * coordinates, so the expected hits and rectangles can be worked out by hand. Fed input is
 * followed by Frames before a result is read, while direct calls such as Click and SetValue are
 * checked at once. Listeners added by the fixtures record the clicks and value changes that the
 * tests compare.
 */
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// The button pointers have no initial value and are set in SetUp. The game objects own the
// buttons; the counts are raised by their click listeners.
struct Buttons {
    Button* a;
    Button* b;
    int clicksA = 0, clicksB = 0;
};

} // namespace

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RectTransform& canvas = MakeCanvas();
        // A at x 100..300, B at x 400..600, both at y 900..1000; B's label is its child.
        for (int i = 0; i < 2; ++i) {
            // With anchors and pivot at the corner, position and size give the rectangle directly:
            // 100 + 300 * 1 = 400 is B's left edge.
            RectTransform& rt = Element(canvas, i == 0 ? "A" : "B", {0, 0}, {0, 0}, {0, 0},
                                        {100.0f + 300.0f * static_cast<float>(i), 900}, {200, 100});
            rt.gameObject().AddComponent<Image>();
            Button* b = rt.gameObject().AddComponent<Button>();
            (i == 0 ? buttons.a : buttons.b) = b;
        }
        // The label stretches over the whole of B, so a tap on B lands on a child graphic and has
        // to find its way up to the button.
        RectTransform& label = Element(*RectTransform::Of(buttons.b->gameObject()), "Label");
        label.StretchToParent();
        label.gameObject().AddComponent<Text>()->text = "Continue";
        // These listeners add to counts in the fixture, so tests reset the counts between steps
        // instead of adding listeners of their own.
        buttons.a->onClick.AddListener([this] { ++buttons.clicksA; });
        buttons.b->onClick.AddListener([this] { ++buttons.clicksB; });
    }
    Buttons buttons;
    // 350 lies in the gap between A's right edge at 300 and B's left edge at 400.
    const Vector2 overA{200, 950}, overB{500, 950}, outside{350, 950};
};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    struct Case {
        const char* what;
        Vector2 down, up;
        int a, b;
    };
    const Case cases[] = {
        {"on A", overA, overA, 1, 0},
        {"on B's label", overB, overB, 0, 1},
        {"down on A, up on B", overA, overB, 0, 0},
        {"down on A, up outside", overA, outside, 0, 0},
        {"down outside, up on A", outside, overA, 0, 0},
    };
    for (const Case& c : cases) {
        buttons.clicksA = buttons.clicksB = 0;
        Tap(c.down, c.up);
        EXPECT_EQ(buttons.clicksA, c.a) << c.what;
        EXPECT_EQ(buttons.clicksB, c.b) << c.what;
        // The pressed button must be forgotten even when the release made no click, or it would
        // carry over into the next case.
        EXPECT_EQ(EventSystem::pressed(), nullptr) << c.what;
    }

    // Dragging off and back before the release still clicks.
    buttons.clicksA = 0;
    // Each move gets its own frame, so the button does see the pointer outside while it is held.
    // The press stays with A during that time.
    InputFeed::MovePointer(overA);
    InputFeed::PressPointer();
    Frames();
    EXPECT_EQ(EventSystem::pressed(), buttons.a);
    InputFeed::MovePointer(outside);
    Frames();
    InputFeed::MovePointer(overA);
    Frames();
    InputFeed::ReleasePointer();
    Frames();
    EXPECT_EQ(buttons.clicksA, 1);
}

TEST_F(ButtonTest, NonInteractableButtonsIgnoreThePointerAndShowIt) {
    Graphic* g = buttons.a->TargetGraphic();
    buttons.a->interactable = false;
    Tap(overA);
    EXPECT_EQ(buttons.clicksA, 0);
    // Click reports through its result whether the click went through. The count is not reset
    // before the next check of it, so a listener run from here would show up there too.
    EXPECT_FALSE(buttons.a->Click());
    EXPECT_EQ(g->tint(), buttons.a->disabledColor);

    // Becoming non-interactable while held cancels the click.
    buttons.a->interactable = true;
    InputFeed::MovePointer(overA);
    InputFeed::PressPointer();
    Frames();
    EXPECT_EQ(g->tint(), buttons.a->pressedColor);
    // The flag changes between press and release, so it has to be looked at again on release, not
    // just when the press begins.
    buttons.a->interactable = false;
    InputFeed::ReleasePointer();
    Frames();
    EXPECT_EQ(buttons.clicksA, 0);

    buttons.a->interactable = true;
    // The tint is checked after a frame has run, since that is when the button's state reaches its
    // graphic.
    Frames();
    EXPECT_EQ(g->tint(), buttons.a->normalColor);
    EXPECT_TRUE(buttons.a->Click());
    EXPECT_EQ(buttons.clicksA, 1);
    // The tint is not the colour: a colour tween and the press look never overwrite each other.
    EXPECT_EQ(g->color, Color::White());
}

TEST_F(ButtonTest, ListenersRunInOrderAndCopiesStartWithoutThem) {
    std::vector<int> order;
    Button* a = buttons.a;
    // Drops the counting listener from SetUp, so the order holds just the entries added here.
    a->onClick.RemoveAllListeners();
    a->onClick.AddListener([&] { order.push_back(1); });
    // A listener added while the click runs waits for the next one.
    a->onClick.AddListener([&] {
        order.push_back(2);
        a->onClick.AddListener([&] { order.push_back(3); });
    });
    a->Click();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    order.clear();
    // This click runs 1, 2 and the 3 added by the first click. Listener 2 also adds another 3,
    // which again has to wait, so the list grows by one per click.
    a->Click();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    // The handlers capture this test's locals and the original button, so a copy that kept them
    // would act on the wrong object.
    GameObject* copy = Instantiate(a->gameObject(), a->transform().parent());
    Button* b = copy->GetComponent<Button>();
    EXPECT_EQ(b->onClick.listenerCount(), 0u);
    order.clear();
    b->Click();
    EXPECT_TRUE(order.empty()) << "a copy's click must not run the original's handlers";
}

TEST_F(ButtonTest, TheTopmostSiblingTakesTheTap) {
    // B moved over A: the later sibling is drawn on top and takes the tap.
    buttons.b->transform().SetPosition(buttons.a->transform().position());
    Tap(overA);
    EXPECT_EQ(buttons.clicksA, 0);
    EXPECT_EQ(buttons.clicksB, 1);
    // As first sibling B is drawn below A, so the same point now belongs to A. B's count stays at
    // 1 from the tap before.
    buttons.b->transform().SetAsFirstSibling();
    Tap(overA);
    EXPECT_EQ(buttons.clicksA, 1);
    EXPECT_EQ(buttons.clicksB, 1);
    // Graphics that are not ray targets let taps through.
    buttons.clicksA = 0;
    // A is still on top here, but its graphic no longer stops the ray, so B underneath gets its
    // second click.
    buttons.a->TargetGraphic()->raycastTarget = false;
    Tap(overA);
    EXPECT_EQ(buttons.clicksA, 0);
    EXPECT_EQ(buttons.clicksB, 2);
}

// Builds a slider from a track, a fill and a handle, and logs its change notifications in order.
// The track is centred at (540, 920) and 800 wide, so value v lies at x = 140 + 800 * v when the
// slider runs from 0 to 1, left to right.
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RectTransform& canvas = MakeCanvas();
        // A track at x 140..940, y 900..940, with a fill area and a handle area inset by nothing.
        RectTransform& root =
            Element(canvas, "Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {800, 40});
        root.gameObject().AddComponent<Image>();
        slider = root.gameObject().AddComponent<Slider>();
        RectTransform& fillArea = Element(root, "Fill Area");
        fillArea.StretchToParent();
        fill = &Element(fillArea, "Fill");
        fill->gameObject().AddComponent<Image>();
        fill->StretchToParent();
        RectTransform& handleArea = Element(root, "Handle Area");
        handleArea.StretchToParent();
        // The anchors pin the handle to the left edge over the full height, with a width of 40
        // around its centre. The slider then moves it along x.
        handle = &Element(handleArea, "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0});
        handle->gameObject().AddComponent<Image>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> seen;
};

TEST_F(SliderTest, ValuesClampRoundAndNotifyOnlyWhenTheyChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, value;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f},      {0, 1, false, 1.5f, 1}, {0, 1, false, -3, 0},
        {-0.5f, 0.5f, false, 0.3f, 0.3f}, {0, 10, true, 3.6f, 4}, {0, 10, true, 12.2f, 10},
        {1, 3, true, 1.49f, 1},
    };
    // The same slider is used for every row, so range and rounding are set before the value they
    // should act on. Whole numbers are rounded and kept in range: 3.6 becomes 4 and 12.2 becomes
    // 10.
    for (const Case& c : cases) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
    }
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetWholeNumbers(false);
    slider->SetValue(0.5f);
    // Drops the notifications from the setup calls and the table, so the log covers only what
    // follows.
    seen.clear();
    slider->SetValue(0.5f);
    slider->SetValue(7); // clamps to 1
    slider->SetValue(9); // still 1: no news
    // The value changes but the log does not, which leaves the single 1 from the clamped 7.
    slider->SetValueWithoutNotify(0.2f);
    EXPECT_EQ(seen, (std::vector<float>{1}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    // Narrowing the range moves the value into it and says so.
    slider->SetMinValue(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_EQ(seen.back(), 0.4f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueAndThePointerDragsIt) {
    slider->SetValue(0.25f);
    ExpectRect(fill->WorldRect(), 140, 900, 200, 40, "fill");
    EXPECT_NEAR(handle->WorldRect().center().x, 340, 1e-3f);
    slider->direction = SliderDirection::RightToLeft;
    slider->SetValue(0.75f);
    // From the right, 0.75 of 800 is 600 wide, so the fill spans 340 to 940 and its left edge
    // moves instead of its right one.
    ExpectRect(fill->WorldRect(), 140 + 200, 900, 600, 40, "fill from the right");
    slider->direction = SliderDirection::LeftToRight;

    seen.clear();
    InputFeed::MovePointer({340, 920});
    InputFeed::PressPointer();
    Frames();
    // A press jumps to the pointer at once: (340 - 140) / 800 = 0.25.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    InputFeed::MovePointer({2000, 920}); // dragged past the end
    Frames();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    InputFeed::ReleasePointer();
    Frames();
    // x = 540 would mean 0.5 if the drag were still going on.
    InputFeed::MovePointer({540, 1500});
    Frames();
    EXPECT_FLOAT_EQ(slider->value(), 1) << "after the release the pointer no longer drags";
    // One notification for the press and one for the drag to the end; the release and the later
    // move add none.
    ASSERT_EQ(seen.size(), 2u);
    ExpectRect(fill->WorldRect(), 140, 900, 800, 40, "full");

    slider->interactable = false;
    // A working slider would go to (300 - 140) / 800 = 0.2 here.
    Tap({300, 920});
    EXPECT_FLOAT_EQ(slider->value(), 1);
}
