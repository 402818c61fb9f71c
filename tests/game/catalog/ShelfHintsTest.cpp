// The hints of a tutorial level, which follow the player's first steps: tap a shelf, tap a box,
// slide over the cells; the slide-the-row hint while a shelf is open and no box is chosen. And the
// first level's tutorial, stored as finished when its level is won.
#include "game/flow/SaveKeys.h"
#include "game/shelf/CardboardSlideTutorial.h"
#include "game/shelf/CardboardTutorial.h"
#include "game/shelf/ClickTutorial.h"
#include "game/shelf/ItemPlaceTutorial.h"
#include "game/shelf/StandartTutorial.h"
#include "game/shelf/UIDoneButton.h"
#include "game/shelf/UINextLevelButton.h"
#include "game/ui/TutorialPanel.h"
#include "platform/core/World.h"
#include "tests/game/shelf/ShelfFixture.h"

class ShelfHintsTest : public ShelfTest {
protected:
    void LaunchTutorialLevel(int storedLevel = 1) {
        ShelfLevel level = OneShelf(3, 2, {{{1, 1, 1}, 3}, {{1, 1, 1}, 3}});
        level.tutorial = true;
        Launch(level, {}, storedLevel);
        GameObject* hints = World::Current().Find("ShelfHints");
        ASSERT_NE(hints, nullptr);
        box = hints->GetComponentInChildren<CardboardTutorial>(true);
        cells = hints->GetComponentInChildren<ItemPlaceTutorial>(true);
        row = hints->GetComponentInChildren<CardboardSlideTutorial>(true);
        ASSERT_TRUE(box && cells && row);
    }
    static bool Shown(const Ref<Transform>& t) { return t && t->gameObject().activeInHierarchy(); }
    // Whether a hint's sequence is playing: pausing and resuming it reports how many there are.
    static bool Playing(const char* id) {
        const int n = Tweens::Pause(id);
        Tweens::Play(id);
        return n > 0;
    }
    // The hints on screen, as "click box cells row" flags: "1100".
    std::string Hints() {
        ClickTutorial* click = Shelf().compClickTutorial.Get();
        const bool clickShown =
            click && click->isOpen && Shown(click->compSprCircle) && Shown(click->compSprCursor);
        const bool boxShown = Shown(box->compCursorSpr) && Shown(box->compSprCircle);
        EXPECT_EQ(Shown(box->compCursorSpr), Shown(box->compSprCircle)) << "the box hint's two sprites";
        std::string out;
        for (bool b : {clickShown, boxShown, Shown(cells->compCursorSpr), Shown(row->compCursorSpr)})
            out += b ? "1" : "0";
        for (auto [shown, id] : {std::pair{clickShown, ClickTutorial::SequenceId},
                                 {boxShown, CardboardTutorial::SequenceId},
                                 {Shown(cells->compCursorSpr), ItemPlaceTutorial::SequenceId},
                                 {Shown(row->compCursorSpr), CardboardSlideTutorial::SequenceId}})
            EXPECT_EQ(Playing(id), shown) << id << ": a hint animates exactly while it is shown";
        return out;
    }
    void TouchDone() { parts.player->compInGamePanel->compUIDoneButton->Done(); }
    // The player holds no box any more (as after a level's first steps the hints must not mind).
    void LetGoOfBox() {
        if (CardBoard* b = parts.player->compSelectedCardBoard.Get()) b->UnSelect();
        parts.player->compSelectedCardBoard = nullptr;
    }

    CardboardTutorial* box = nullptr;
    ItemPlaceTutorial* cells = nullptr;
    CardboardSlideTutorial* row = nullptr;
};

TEST_F(ShelfHintsTest, TheHintsFollowTheFirstStepsOfPlayOnceEach) {
    LaunchTutorialLevel();
    EXPECT_EQ(Hints(), "1000") << "before the start: tap a shelf";
    StartLevel();
    EXPECT_EQ(Hints(), "1000");

    OpenShelf();
    EXPECT_EQ(Hints(), "0101") << "a shelf open, no box: tap a box, slide the row";
    TouchBox(0);
    Frames(1);
    EXPECT_EQ(Hints(), "0010") << "a box chosen: slide over the cells";
    TouchCell(0, 0);
    Frames(1);
    EXPECT_TRUE(Cell(0, 0).isFilled);
    EXPECT_EQ(Hints(), "0000") << "the first product placed";

    // None of them comes back in this level: not on a second box, nor when the shelf is shut and
    // opened again without a box.
    TouchBox(1);
    Frames(1);
    EXPECT_EQ(Hints(), "0000");
    TouchDone();
    Seconds(1.2f); // the shelf goes back and the player waits a second
    EXPECT_EQ(Hints(), "1000") << "the shut shelf is still unfilled";
    LetGoOfBox();
    OpenShelf();
    EXPECT_EQ(Hints(), "0000");
}

TEST_F(ShelfHintsTest, ABoxChosenBeforeAnyShelfKeepsTheBoxHintsClosed) {
    LaunchTutorialLevel();
    StartLevel();
    TouchBox(0);
    ASSERT_TRUE(parts.player->compSelectedCardBoard);
    EXPECT_EQ(Hints(), "1000");
    OpenShelf();
    ASSERT_TRUE(parts.player->compSelectedCardBoard) << "the box stays chosen";
    EXPECT_EQ(Hints(), "0010") << "only the slide-over-the-cells hint";

    // Letting go of the box: the box hint opens now, its once in the level.
    LetGoOfBox();
    Frames(2);
    EXPECT_EQ(Hints(), "0110");
    TouchBox(1);
    Frames(1);
    EXPECT_EQ(Hints(), "0010");
}

TEST_F(ShelfHintsTest, SlidingTheRowFarEnoughClosesItsHintForTheLevel) {
    LaunchTutorialLevel();
    StartLevel();
    OpenShelf();
    ASSERT_EQ(Hints(), "0101");
    parts.row->transform().SetPosition({CardboardSlideTutorial::SlidFarEnoughX, 0, 0});
    Frames(2);
    EXPECT_EQ(Hints(), "0100");
    parts.row->transform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(Hints(), "0100") << "it does not reopen";
}

TEST_F(ShelfHintsTest, TheFirstTutorialShowsUntilItsLevelIsWonAndNeverAfter) {
    auto tapToOpenShown = [] {
        StandartTutorial* t = StandartTutorial::ins();
        return t && t->tapToOpen && t->tapToOpen->activeInHierarchy();
    };
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::StandartFinished.name));
    LaunchTutorialLevel();
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::StandartFinished.name, -1), 0) << "created on a fresh install";
    StartLevel();
    EXPECT_TRUE(tapToOpenShown());
    const float y0 = StandartTutorial::ins()->tapAndDragCursor->localPosition.y;
    Seconds(0.5f);
    EXPECT_NE(StandartTutorial::ins()->tapAndDragCursor->localPosition.y, y0) << "the hand slides";

    // Winning by the next-level button, at three quarters.
    OpenShelf();
    Place(0, {{0, 0}, {1, 0}, {2, 0}});
    Place(1, {{0, 1}, {1, 1}});
    ASSERT_TRUE(Game().compUINextLevelButton->isOpen);
    Seconds(0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::StandartFinished.name), 0) << "not before the win";
    std::string error;
    ASSERT_TRUE(ClickButtonNamed("NextLevelButton", error)) << error;
    Frames(2);
    EXPECT_TRUE(Game().isFinished);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::StandartFinished.name), 1);

    // The next launch of the same scene does not show it.
    ResetRun();
    LaunchTutorialLevel();
    StartLevel();
    EXPECT_FALSE(tapToOpenShown());
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::StandartFinished.name), 1);
}

TEST_F(ShelfHintsTest, OnlyTheSceneFlaggedForTheFirstTutorialShowsOrStoresIt) {
    // A level without the tutorial: nothing shows, and its win leaves the flag as it was.
    Launch(OneShelf(2, 1, {{{1, 1, 1}, 2}}));
    StartLevel();
    StandartTutorial* t = StandartTutorial::ins();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->tapToOpen->activeInHierarchy());
    EXPECT_TRUE(t->dont);
    OpenShelf();
    Place(0, {{0, 0}, {1, 0}});
    Seconds(3);
    ASSERT_TRUE(Game().isFinished);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::StandartFinished.name, -1), 0);
}
