/*
 * Builds the level canvas and checks its structure against the panel ids: one panel for each id,
 * named after it, with the default fades, and only the start panel and the Const overlay open. A
 * CanvasLayout passed to Build can change the start panel, a panel's animations and its class. The
 * last test sends pointer input through the frame loop to see that a button answers only while its
 * panel is open. Each test calls Build first, since the canvas is empty before that.
 */
#include "PanelFixture.h"
#include "game/ui/FixedPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"

namespace {
// A panel with behaviour of its own, as later screens are.
class CountingPanel : public FixedPanel {
    CS_COMPONENT(CountingPanel, FixedPanel)
public:
    int opens = 0;
    // The base handler runs first, so the panel keeps its normal behaviour and the count only adds
    // to it.
    void OnOpen() override {
        FixedPanel::OnOpen();
        ++opens;
    }
};
} // namespace

TEST_F(PanelTest, TheLevelCanvasHasOnePanelPerIdNamedAfterIt) {
    Build();
    ASSERT_EQ(canvas.manager->panels.size(), static_cast<size_t>(CanvasIdCount));
    for (int i = 0; i < CanvasIdCount; ++i) {
        const CanvasId id = static_cast<CanvasId>(i);
        const std::string name(CanvasIdName(id));
        // Id to name and back must give the same id, which also proves that no two ids share a
        // name.
        EXPECT_EQ(CanvasIdFromName(name), id);
        PanelBase* p = canvas.manager->FindPanel(id);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->gameObject().name, name);
        EXPECT_EQ(p->openAnimationType, AnimationType::FadeIn) << name;
        EXPECT_EQ(p->loseAnimationType, AnimationType::FadeOut) << name;
        const bool open = id == CanvasId::Start || id == CanvasId::Const;
        EXPECT_EQ(p->isOpen, open) << name;
        ExpectShown(Group(id), open, name);
        EXPECT_EQ(Vector2(p->transform().position()), centre) << name;
    }
    // Names are matched with their case, so "win" is not Win.
    EXPECT_FALSE(CanvasIdFromName("win"));
    // Buttons live directly under their panel, so scripts name them by panel.
    EXPECT_EQ(FindButton("Start/StartButton"), canvas.startButton);
    EXPECT_EQ(FindButton("Win/ContinueButton"), canvas.continueButton);
    EXPECT_EQ(FindButton("Lose/LoseRestartButton"), canvas.loseRestartButton);
}

TEST_F(PanelTest, TheLayoutChoosesTheStartPanelAnimationsAndPanelClasses) {
    CanvasLayout layout;
    layout.startPanel = CanvasId::MatchMaking;
    layout[CanvasId::Win].openAnimation = AnimationType::ScaleUp;
    layout[CanvasId::Win].closeAnimation = AnimationType::ScaleDown;
    // The hook chooses which component is added. The builder still fills in the panelId, as
    // checked below.
    layout[CanvasId::Settings].addPanel = [](GameObject& o) { return o.AddComponent<CountingPanel>(); };
    Build(layout);
    // Moving the start panel leaves Start closed, while Const is open with either layout.
    EXPECT_EQ(OpenPanels(), "Const,MatchMaking");
    EXPECT_TRUE(Panel(CanvasId::MatchMaking).startPanel);
    EXPECT_FALSE(Panel(CanvasId::Start).startPanel);
    EXPECT_EQ(Panel(CanvasId::Win).openAnimationType, AnimationType::ScaleUp);

    auto* settings = dynamic_cast<CountingPanel*>(&Panel(CanvasId::Settings));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->panelId, CanvasId::Settings);
    // The manager knows the panel only as its base class, so the count shows that the override is
    // reached.
    canvas.manager->OpenPanelById(CanvasId::Settings);
    EXPECT_EQ(settings->opens, 1);
}

TEST_F(PanelTest, AClosedPanelsButtonsCannotBeTappedAndAnOpenOnesCan) {
    Build();
    int starts = 0, continues = 0;
    canvas.startButton->onClick.AddListener([&] { ++starts; });
    canvas.continueButton->onClick.AddListener([&] { ++continues; });
    // The press and the release fall in separate frames and go through the input feed, so the tap
    // is stopped by whatever would stop a finger. Calling Click would skip the hit test.
    auto tap = [&](Button* b) {
        auto at = ScreenCenterOf(b->gameObject());
        ASSERT_TRUE(at);
        InputFeed::MovePointer(*at);
        InputFeed::PressPointer();
        Frames(1);
        InputFeed::ReleasePointer();
        Frames(1);
    };
    tap(canvas.continueButton);
    tap(canvas.startButton);
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(starts, 1);
    canvas.manager->ClosePanelById(CanvasId::Start);
    canvas.manager->OpenPanelById(CanvasId::Win);
    // Lets both fades finish, since a panel that is still fading in takes no taps.
    Seconds(0.3f);
    tap(canvas.continueButton);
    tap(canvas.startButton);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(starts, 1);
}
