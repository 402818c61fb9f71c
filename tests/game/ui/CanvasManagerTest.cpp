/*
 * Drives the canvas manager through opening, closing and switching panels, and checks the result
 * in the flags, canvas groups, positions and tweens. A call sets isOpen and runs the listeners at
 * once, while the animation plays out over the next frames, so the tests step the loop before they
 * look at the final state. Tweens carry the panel's id, and that lets a close stop them and an
 * open resume them. The last tests use a canvas with broken ids and expect a report in release
 * builds and a stop in debug builds.
 */
#include <sstream>

#include "PanelFixture.h"
#include "game/ui/FixedPanel.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

TEST_F(PanelTest, OpeningAnOpenPanelDoesNothingAndClosingAlwaysReplays) {
    Build();
    PanelBase& win = Panel(CanvasId::Win);
    int opened = 0, closed = 0;
    win.onOpenEvents.AddListener([&] { ++opened; });
    win.onCloseEvents.AddListener([&] { ++closed; });
    BaseCanvasManager& m = *canvas.manager;

    m.OpenPanelById(CanvasId::Win);
    Seconds(0.3f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(win.isOpen);
    // Taken after the first opening has settled, so a tween started by the second call would
    // change the count.
    const int live = Tweens::LiveCount();
    Group(CanvasId::Win).alpha = 0.5f; // an animation would move it
    m.OpenPanelById(CanvasId::Win);
    Seconds(0.3f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Tweens::LiveCount(), live);
    EXPECT_FLOAT_EQ(Group(CanvasId::Win).alpha, 0.5f);

    m.ClosePanelById(CanvasId::Win);
    Seconds(0.3f);
    ExpectShown(Group(CanvasId::Win), false, "closed");
    // A second close runs the listeners again and fades from wherever the panel is.
    Group(CanvasId::Win).alpha = 1;
    m.ClosePanelById(CanvasId::Win);
    // Checked before any frame has run: the close listeners run inside the call, not when the fade
    // ends.
    EXPECT_EQ(closed, 2);
    Seconds(0.3f);
    EXPECT_FALSE(win.isOpen);
    EXPECT_FLOAT_EQ(Group(CanvasId::Win).alpha, 0.0f);
}

TEST_F(PanelTest, EachAnimationEndsInItsStateAfterItsDuration) {
    Build();
    // One row gives the state before the call, right after it and after the duration. The middle
    // group matters because some animations place the panel or switch its input at once, and
    // others only at the end.
    struct Case {
        AnimationType type;
        bool from;              // the panel's state before: shown at the centre, or hidden off screen
        bool interactiveAtOnce; // right after the call
        Vector2 placedAt;       // right after the call
        bool shown;             // after the duration
        Vector2 endsAt;
        float scale;
    };
    // Far from the centre and from every slide's starting point, so a panel that was not moved
    // cannot pass for one that was.
    const Vector2 offScreen{3000, 3000};
    // With the centre at (540, 960), a slide covers one full width of 1080 or height of 1920: left
    // is 540 - 1080 = -540 and up is 960 + 1920 = 2880. None hides the panel at once, a fade in
    // moves it to the centre first, and the scale animations leave it where it is.
    const Case cases[] = {
        {AnimationType::None, true, false, centre, false, centre, 1},
        {AnimationType::FadeIn, false, false, centre, true, centre, 1},
        {AnimationType::FadeOut, true, true, centre, false, centre, 1},
        {AnimationType::SlideInLeft, false, true, {-540, 960}, true, centre, 1},
        {AnimationType::SlideInRight, false, true, {1620, 960}, true, centre, 1},
        {AnimationType::SlideInUp, false, true, {540, 2880}, true, centre, 1},
        {AnimationType::SlideInDown, false, true, {540, -960}, true, centre, 1},
        {AnimationType::SlideOutLeft, true, true, centre, false, {-540, 960}, 1},
        {AnimationType::SlideOutRight, true, true, centre, false, {1620, 960}, 1},
        {AnimationType::SlideOutUp, true, true, centre, false, {540, 2880}, 1},
        {AnimationType::SlideOutDown, true, true, centre, false, {540, -960}, 1},
        {AnimationType::ScaleUp, false, true, offScreen, true, offScreen, 1},
        {AnimationType::ScaleDown, true, true, centre, false, centre, 0},
    };
    PanelBase& p = Panel(CanvasId::Settings);
    for (const Case& c : cases) {
        const std::string what(AnimationTypeName(c.type));
        // All cases share one panel, so its visibility, position and scale are set afresh. The end
        // state of one row would otherwise leak into the next.
        PanelBase::PanelSetActive(p, c.from);
        p.transform().SetPosition(c.from ? Vector3(centre, 0) : Vector3(offScreen, 0));
        p.transform().localScale = Vector3(1);
        p.PlayAnimation(p, c.type, 0.2f);
        // Of the animations that show a panel, only the fade in holds input back until it ends.
        // Those that hide it over time leave it interactive at first.
        EXPECT_EQ(Group(CanvasId::Settings).interactable, c.interactiveAtOnce) << what;
        EXPECT_EQ(Vector2(Position(CanvasId::Settings)), c.placedAt) << what;
        Frames(13); // 0.2 s and the frame in which the tween was made
        ExpectShown(Group(CanvasId::Settings), c.shown, what);
        EXPECT_EQ(Vector2(Position(CanvasId::Settings)), c.endsAt) << what;
        EXPECT_FLOAT_EQ(p.transform().localScale.x, c.scale) << what;
    }
}

TEST_F(PanelTest, AFadeInTakesNoTapsUntilItHasFinished) {
    Build();
    int clicks = 0;
    canvas.continueButton->onClick.AddListener([&] { ++clicks; });
    canvas.manager->OpenPanelById(CanvasId::Win);
    // Six frames are about half of the fade, so alpha is strictly between 0 and 1. The seven below
    // bring the total to 13, the number that completes a 0.2 s animation.
    Frames(6);
    EXPECT_GT(Group(CanvasId::Win).alpha, 0.0f);
    EXPECT_LT(Group(CanvasId::Win).alpha, 1.0f);
    // Click itself reports that the press was refused, and the final count of 1 proves that the
    // listener did not run for it.
    EXPECT_FALSE(canvas.continueButton->Click());
    Frames(7);
    EXPECT_TRUE(canvas.continueButton->Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelTest, ClosingKillsThePanelsTweensAndOpeningResumesThePausedOnes) {
    Build();
    PanelBase& start = Panel(CanvasId::Start);
    Transform& pulsed = canvas.startButton->transform();
    // A controller's endless pulse, started on every open as controllers do.
    auto pulse = [&pulsed] { DOScale(pulsed, 1.1f, 1).SetLoops(-1, LoopType::Yoyo).SetId(CanvasId::Start); };
    start.onOpenEvents.AddListener(pulse);
    // Start was already open when the listener was added, so the first pulse has to be started by
    // hand.
    pulse();
    // It runs on the same transform but under another id, which shows that the close picks tweens
    // by id and not by target.
    Tween other = DOMoveX(pulsed, 100, 10).SetId("ClickSequence");
    Seconds(0.5f);
    EXPECT_GT(pulsed.localScale.x, 1.0f);

    canvas.manager->ClosePanelById(CanvasId::Start);
    // The close kills the pulse without finishing or rewinding it, so the scale stays at the value
    // it had reached.
    const float stopped = pulsed.localScale.x;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(pulsed.localScale.x, stopped);
    EXPECT_TRUE(other.IsPlaying()) << "tweens with other ids are not the panel's";

    // Paused while closed, a tween with the panel's id plays again once the panel opens.
    Tween waiting = DOMoveY(pulsed, 50, 10).SetId(CanvasId::Start);
    // Made after the close, so the close could not kill it. Opening must resume it, while the
    // killed pulse returns only through the listener.
    waiting.Pause();
    canvas.manager->OpenPanelById(CanvasId::Start);
    EXPECT_TRUE(waiting.IsPlaying());
    Seconds(0.5f);
    EXPECT_NE(pulsed.localScale.x, stopped) << "the open listener started the pulse again";
}

TEST_F(PanelTest, OpenOnlyOneClosesAllButTheOverlayAndCloseAllResetsToTheStartPanels) {
    Build();
    BaseCanvasManager& m = *canvas.manager;
    EXPECT_EQ(OpenPanels(), "Start,Const");
    // Gives each case the same three extra panels to close, and waits until their fades in are
    // over.
    auto openSome = [&] {
        for (CanvasId id : {CanvasId::InGame, CanvasId::Win, CanvasId::Tutorial})
            m.OpenPanelById(id);
        Seconds(0.3f);
    };
    // The last column lists what is still open after the call. Win was open before it and is
    // closed as well, even when it is the id passed. Const goes only when it is the id and
    // closeConst is true.
    struct Case {
        CanvasId id;
        bool closeConst;
        const char* left;
    } cases[] = {
        {CanvasId::Win, false, "Const"},
        {CanvasId::Win, true, "Const"},
        {CanvasId::Const, false, "Const"},
        {CanvasId::Const, true, ""},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(CanvasIdName(c.id)) + (c.closeConst ? " closing Const" : "");
        // A case may have closed the overlay, and the next one needs it open to tell whether it
        // survives.
        if (!Panel(CanvasId::Const).isOpen) m.OpenPanelById(CanvasId::Const);
        openSome();
        m.OpenOnlyOne(c.id, c.closeConst);
        Seconds(0.3f);
        EXPECT_EQ(OpenPanels(), c.left) << what;
        // A cleared flag is not enough: the canvas group of each closed panel must really be
        // hidden too.
        for (PanelBase* p : canvas.panels)
            if (!p->isOpen)
                ExpectShown(*p->GetComponent<CanvasGroup>(), false, what + ": " + p->gameObject().name);
    }

    int startOpened = 0;
    Panel(CanvasId::Start).onOpenEvents.AddListener([&] { ++startOpened; });
    openSome();
    // Unlike a normal opening, this shows the start panel with no fade: its listener has run and
    // its group is visible before the next frame.
    m.CloseAllPanels();
    EXPECT_EQ(startOpened, 1);
    ExpectShown(Group(CanvasId::Start), true, "a start panel is shown at once");
    Seconds(0.3f);
    EXPECT_EQ(OpenPanels(), "Start,Const");
    ExpectShown(Group(CanvasId::Const), true, "the overlay");
    ExpectShown(Group(CanvasId::Win), false, "Win");
    // Start panels are opened again even when they are open.
    m.CloseAllPanels();
    EXPECT_EQ(startOpened, 2);
}

TEST_F(PanelTest, ReopeningDuringACloseAnimationLeavesThePanelOpen) {
    // The two panels cover both ways a leftover close could do harm: the slide would carry Win
    // away from the centre, the fade would leave Lose transparent.
    CanvasLayout layout;
    layout[CanvasId::Win].openAnimation = AnimationType::SlideInLeft;
    layout[CanvasId::Win].closeAnimation = AnimationType::SlideOutRight;
    layout[CanvasId::Lose].closeAnimation = AnimationType::FadeOut;
    Build(layout);
    BaseCanvasManager& m = *canvas.manager;
    for (CanvasId id : {CanvasId::Win, CanvasId::Lose}) {
        const std::string what(CanvasIdName(id));
        m.OpenPanelById(id);
        Seconds(0.3f);
        m.ClosePanelById(id);
        // Three frames are 0.05 s, so the panel is reopened in the middle of its close animation.
        Frames(3);
        m.OpenPanelById(id);
        // Long enough for the interrupted close to have ended as well. If it were still running,
        // it would have hidden or moved the panel by now.
        Seconds(0.4f);
        EXPECT_TRUE(Panel(id).isOpen) << what;
        ExpectShown(Group(id), true, what);
        EXPECT_EQ(Vector2(Position(id)), centre) << what;
    }
}

TEST_F(PanelTest, APanelReachedBeforeItsFirstFrameStillOpens) {
    // As a component does at creation, in the frame the canvas is built.
    canvas = BuildLevelCanvas();
    // No frame has run since the canvas was built, so the manager must already be reachable and
    // able to find its panels.
    BaseCanvasManager::Ins()->OpenPanelById(CanvasId::DailyReward);
    Seconds(0.3f);
    ExpectShown(Group(CanvasId::DailyReward), true, "DailyReward");
    EXPECT_EQ(Vector2(Position(CanvasId::DailyReward)), centre);
}

TEST_F(PanelTest, TypedLookupsFindComponentsBelowTheManagerEvenWhenHidden) {
    Build();
    // Many panels are of this class, and the lookup returns the first one, which is Start.
    EXPECT_EQ(canvas.manager->GetPanel<FixedPanel>(), &Panel(CanvasId::Start));
    // Hiding the button first shows that the search includes inactive objects.
    canvas.startButton->gameObject().SetActive(false);
    EXPECT_EQ(canvas.manager->FindPanel<Button>(), canvas.startButton);
    Text* label = canvas.manager->FindPanel<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject().transform().IsChildOf(Panel(CanvasId::Start).transform()));
    EXPECT_EQ(canvas.manager->FindPanel(CanvasId::Lose), &Panel(CanvasId::Lose));
    EXPECT_EQ(BaseCanvasManager::Ins(), canvas.manager);
}

// A canvas of hand-made panels with a duplicated id and a missing one.
class BadCanvasTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        GameObject* root = GameObject::Create("Canvas");
        // Win is there twice, Start once and Lose not at all, which gives one duplicated id, one
        // good id and one missing id.
        for (CanvasId id : {CanvasId::Win, CanvasId::Win, CanvasId::Start}) {
            GameObject* o = GameObject::Create(std::string(CanvasIdName(id)), &root->transform());
            o->AddComponent<CanvasGroup>();
            o->AddComponent<FixedPanel>()->panelId = id;
        }
        // Added last, when its panels already exist below it.
        manager = root->AddComponent<SimpleCanvasManager>();
    }
    SimpleCanvasManager* manager = nullptr;
};

#ifdef NDEBUG
// With NDEBUG defined the lookup writes to the error stream and returns null, and opening or
// closing such an id carries on without a crash.
TEST_F(BadCanvasTest, AMissingOrDuplicatedIdIsReportedWithTheIdAndTheScene) {
    for (CanvasId id : {CanvasId::Win, CanvasId::Lose}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(manager->FindPanel(id), nullptr);
        manager->OpenPanelById(id);
        manager->ClosePanelById(id);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string(CanvasIdName(id))), std::string::npos) << err;
        EXPECT_NE(err.find("scene"), std::string::npos) << err;
    }
    // A bad id spoils only its own lookup; the others on the same canvas still work.
    EXPECT_NE(manager->FindPanel(CanvasId::Start), nullptr);
}

TEST_F(PanelTest, AnAnimationOutsideTheEnumerationIsReportedAndChangesNothing) {
    Build();
    PanelBase& p = Panel(CanvasId::Start);
    testing::internal::CaptureStderr();
    // The animation table above has thirteen types, so counted from 0 the value 13 is the first
    // one past them.
    p.PlayAnimation(p, static_cast<AnimationType>(13), 0.2f);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("curAnimation"), std::string::npos) << err;
    Seconds(0.3f);
    // The panel was open before the call and must still be fully shown, with no half-applied
    // change.
    ExpectShown(Group(CanvasId::Start), true, "Start");
}
#else
// EXPECT_DEATH runs the call in a child process, so the stop does not end the test run. The
// pattern accepts the message and the scene in either order.
TEST_F(BadCanvasTest, AMissingOrDuplicatedIdStopsWithTheIdAndTheScene) {
    EXPECT_DEATH(manager->FindPanel(CanvasId::Win),
                 "2 panels with CanvasId Win.*scene|scene.*2 panels with CanvasId Win");
    EXPECT_DEATH(manager->OpenPanelById(CanvasId::Lose), "no panel with CanvasId Lose");
}

TEST_F(PanelTest, AnAnimationOutsideTheEnumerationStops) {
    Build();
    PanelBase& p = Panel(CanvasId::Start);
    // Only the debug build stops here; the release test above passes the same value and expects a
    // report that names curAnimation too.
    EXPECT_DEATH(p.PlayAnimation(p, static_cast<AnimationType>(13), 0.2f), "curAnimation");
}
#endif
