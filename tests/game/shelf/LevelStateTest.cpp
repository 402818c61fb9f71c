// The level state of a shelf level: its cell count, the next-level button from 75 %, and the end
// of the level two seconds after the last cell is filled.
#include "ShelfFixture.h"
#include "game/shelf/UINextLevelButton.h"

TEST_F(ShelfTest, TheNextLevelButtonFollowsThreeQuartersAndTheFullLevelEndsOnce) {
    ShelfLevel level = OneShelf(4, 1, {{{1, 1, 1}, 4}});
    Launch(level);
    GameManager& game = Game();
    EXPECT_EQ(game.nodesCount, 4);
    UINextLevelButton& next = *game.compUINextLevelButton;
    StartLevel();
    OpenShelf();
    Place(0, {{0, 0}, {1, 0}});
    EXPECT_FALSE(next.isOpen);
    Place(0, {{2, 0}});
    EXPECT_FLOAT_EQ(game.percentage, 0.75f);
    EXPECT_TRUE(next.isOpen);

    // Below three quarters the button goes again.
    parts.player->compInGamePanel->compUIRemoveButton->BTN_RemoveButton();
    TouchCell(2, 0);
    EXPECT_FALSE(next.isOpen);
    Place(0, {{2, 0}});
    EXPECT_TRUE(next.isOpen);

    Place(0, {{3, 0}});
    EXPECT_FLOAT_EQ(game.percentage, 1.0f);
    EXPECT_FALSE(next.isOpen) << "the full level hides the button";
    Seconds(0.55f);
    EXPECT_FALSE(parts.player->isActive);
    EXPECT_FALSE(game.isFinished);
    Seconds(1.5f);
    EXPECT_TRUE(game.isFinished);
    EXPECT_FALSE(parts.row->isActive) << "the win stops the row";
    Seconds(1.1f);
    EXPECT_TRUE(BaseCanvasManager::Ins()->FindPanel(CanvasId::Win)->isOpen);
    EXPECT_EQ(game.GetPercentageOfAccuracy(), 100);
}
