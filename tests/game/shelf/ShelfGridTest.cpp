// Shelves: where the generated and hand-placed cells are, the fill check with its colours and its
// Done, the themed bonus paid once, the first opening of a bonus shelf, and the bonus sign.
#include "ShelfFixture.h"
#include "game/economy/ConstPanel.h"
#include "game/shelf/CircularNodeManager.h"
#include "game/shelf/InGamePanel.h"
#include "game/shelf/UIBonusDrawer.h"
#include "game/shelf/UIRemoveButton.h"
#include "game/shelf/UpwardsNodeManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldText.h"

namespace {
// The tests compare slot 1 of the renderer's shared materials with normalColor and filledColor, so
// this helper reads that slot and no other.
Color TopColour(const NodeManager& shelf) {
    return shelf.compRenderer->sharedMaterial(1)->color;
}

// An object already marked for destruction may still be in the world's list, so it is skipped.
// Without that check a coin that has just arrived could still be counted.
int LiveCount(const std::string& name) {
    int n = 0;
    for (auto& o : World::Current().Objects())
        if (o->name == name && !o->IsDestroyPending()) ++n;
    return n;
}

// Cell positions are floating point sums, so each component gets a small tolerance instead of an
// exact comparison.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
} // namespace

TEST_F(ShelfTest, GeneratedCellsLieOneUnitApartInsideTheShelfsCorner) {
    // The shelf is built alone, without a level or a scene. Its corner is at (10, 1, 4) and each
    // cell sits half a unit in from its own corner, so cell (2, 1) is at x = 10 + 2 + 0.5 = 12.5
    // and z = 4 + 1 + 0.5 = 5.5.
    NodeManager& shelf =
        BuildShelf({ShelfLayout::Grid, 3, 2, ItemType::Sleeve}, 0, {{10, 1, 4}, {0, 0, 0}}, {}, nullptr);
    ASSERT_EQ(shelf.CellCount(), 6);
    ExpectNear(shelf.GetNode({0, 0, 0})->transform().position(), {10.5f, 1, 4.5f});
    ExpectNear(shelf.GetNode({2, 0, 1})->transform().position(), {12.5f, 1, 5.5f});
    Node& corner = *shelf.GetNode({2, 0, 1});
    EXPECT_EQ(corner.nodePosition, Vector3Int(2, 0, 1));
    EXPECT_EQ(corner.itemType, ItemType::Sleeve);
    EXPECT_EQ(corner.gameObject().name, "Node_2_1");
    // The four probes step one cell past each edge of the 3 by 2 grid. A position outside must
    // give null and not wrap round to a cell in another row.
    for (Vector3Int outside :
         {Vector3Int{-1, 0, 0}, Vector3Int{0, 0, -1}, Vector3Int{3, 0, 0}, Vector3Int{0, 0, 2}})
        EXPECT_EQ(shelf.GetNode(outside), nullptr) << outside.x << "," << outside.z;
    // y is not part of the grid.
    EXPECT_EQ(shelf.GetNode({2, 7, 1}), &corner);
}

TEST_F(ShelfTest, HandPlacedShelvesShareOneCellPerRowAndTheTowerRevealsItsCellsWhenOpened) {
    ShelfLevel level;
    level.shelves = {{ShelfLayout::Circular, 4, 1, ItemType::S_Cups},
                     {ShelfLayout::Upwards, 3, 1, ItemType::Coffee}};
    level.boxes = {{{1, 1, 1}, 4}};
    Launch(level);
    auto& round = dynamic_cast<CircularNodeManager&>(Shelf(0));
    ASSERT_EQ(round.myNodes.size(), 4u);
    // A hand-placed shelf is a single row: x is the index into myNodes and z is 0.
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(round.GetNode({x, 0, 0}), round.myNodes[static_cast<size_t>(x)].Get());
        EXPECT_EQ(round.GetNode({x, 0, 0})->itemType, ItemType::S_Cups);
    }
    // The game manager's total covers the cells of both shelves, including the tower's, which are
    // still hidden at this point.
    EXPECT_EQ(Game().nodesCount, 4 + 3);

    auto& tower = dynamic_cast<UpwardsNodeManager&>(Shelf(1));
    for (auto& cell : tower.myNodes)
        EXPECT_FALSE(cell->gameObject().activeSelf());
    // Touches count only once the level has started, so the start button comes before the shelf is
    // opened.
    StartLevel();
    OpenShelf(1);
    // The check is stronger than the one before opening: activeInHierarchy also needs every parent
    // of the cell to be active, not just the cell itself.
    for (auto& cell : tower.myNodes)
        EXPECT_TRUE(cell->gameObject().activeInHierarchy());
    EXPECT_EQ(tower.myNodes[2]->myNodeManager.Get(), &tower);
}

TEST_F(ShelfTest, AFullShelfTurnsItsTopAndClosesHalfASecondLaterAndAgainAfterARefill) {
    // A second shelf keeps the level from ending when the first is full.
    ShelfLevel level = OneShelf(2, 1, {{{1, 1, 1}, 4}});
    level.shelves.push_back({ShelfLayout::Grid, 1, 1, ItemType::Default});
    Launch(level);
    StartLevel();
    NodeManager& shelf = Shelf(0);
    EXPECT_EQ(TopColour(shelf), shelf.normalColor);
    OpenShelf(0);
    // Two of the box's four products fill both cells, which leaves two in the box for the later
    // refill.
    Place(0, {{0, 0}, {1, 0}});
    EXPECT_TRUE(shelf.isFilled);
    EXPECT_EQ(TopColour(shelf), shelf.filledColor);
    // The two waits bracket the close, due half a second after the last placement: at 0.4 s the
    // shelf is still selected, at 0.55 s it is not.
    Seconds(0.4f);
    EXPECT_EQ(parts.player->compSelectedNodeManager.Get(), &shelf);
    Seconds(0.15f);
    EXPECT_EQ(parts.player->compSelectedNodeManager.Get(), nullptr) << "Done closes the full shelf";

    // Input comes back a second after Done; take one product off, then put it back.
    Seconds(1.0f);
    OpenShelf(0);
    // The button's handler is called directly, without a touch. It changes what the next touch on
    // an occupied cell does: the product there is taken off.
    parts.player->compInGamePanel->compUIRemoveButton->BTN_RemoveButton();
    TouchCell(1, 0);
    EXPECT_FALSE(shelf.isFilled);
    EXPECT_EQ(TopColour(shelf), shelf.normalColor);
    // The removed product goes back to its box: 4 - 2 placed + 1 returned = 3.
    EXPECT_EQ(Box(0).items.size(), 3u);
    // Place touches the box first, and that is enough to go from removing back to placing.
    Place(0, {{1, 0}});
    EXPECT_TRUE(shelf.isFilled);
    Seconds(0.6f);
    EXPECT_EQ(parts.player->compSelectedNodeManager.Get(), nullptr) << "a refill schedules Done again";
}

TEST_F(ShelfTest, AThemedShelfFilledWithItsThemePaysOnceAsTwentyCoins) {
    ShelfLevel level = OneShelf(2, 1, {{{1, 1, 1}, 3}});
    level.shelves.push_back({ShelfLayout::Grid, 1, 1, ItemType::Default});
    // Stored level 1 draws no themed shelf of its own, so the theme set by hand below is the only
    // one in the scene.
    Launch(level, {&Product("Candy", {1, 1, 1}, ItemTheme::Sweet)}, 1);
    NodeManager& shelf = Shelf(0);
    shelf.SetNodeManager(static_cast<int>(ItemTheme::Sweet), Sprite{}, "Sweet", Color::Hex(0xFFC2D9));
    // The flag is set once the explanation has been given. Left false, the first opening would
    // bring up the theme panel and hold input, and the placements below would not land.
    shelf.isFirstTime = true; // the explanation is another test's
    ConstPanel& coins = *BaseCanvasManager::Ins()->GetPanel<ConstPanel>();
    const int before = coins.GetCoinOnScene();
    StartLevel();
    OpenShelf(0);
    Place(0, {{0, 0}, {1, 0}});
    ASSERT_TRUE(shelf.isBonusGived);
    // The whole bonus is in the balance as soon as the shelf is full. The flying coins counted
    // below only show it and do not add to it one by one.
    EXPECT_EQ(coins.GetCoinOnScene(), before + NodeManager::BonusCoins);
    // One coin each 0.05 s: ten after half a second, all twenty after one.
    Seconds(0.52f);
    // The extra 0.02 s keeps the count clear of the moment a coin appears: 0.52 / 0.05 is just
    // over 10.
    EXPECT_EQ(LiveCount("prfDollar"), 10);
    Seconds(0.5f);
    EXPECT_EQ(LiveCount("prfDollar"), 20);
    Seconds(1.5f);
    EXPECT_EQ(LiveCount("prfDollar"), 0) << "each coin is gone when it has arrived";

    // Emptied and filled again, it pays nothing more.
    OpenShelf(0);
    parts.player->compInGamePanel->compUIRemoveButton->BTN_RemoveButton();
    TouchCell(0, 0);
    Place(0, {{0, 0}});
    EXPECT_TRUE(shelf.isFilled);
    // At one coin each 0.05 s, a second payment would have about six coins in the air by now.
    Seconds(0.3f);
    EXPECT_EQ(LiveCount("prfDollar"), 0);
    EXPECT_EQ(coins.GetCoinOnScene(), before + NodeManager::BonusCoins);
}

// Both cells are taken, so the shelf counts as full and only the Salty product in the second cell
// can be what withholds the bonus.
TEST_F(ShelfTest, OneProductOfAnotherThemeForfeitsTheBonus) {
    ShelfLevel level = OneShelf(2, 1, {{{1, 1, 1}, 1}, {{1, 1, 1}, 1}});
    level.shelves.push_back({ShelfLayout::Grid, 1, 1, ItemType::Default});
    Launch(level,
           {&Product("Candy", {1, 1, 1}, ItemTheme::Sweet), &Product("Crisps", {1, 1, 1}, ItemTheme::Salty)},
           1);
    NodeManager& shelf = Shelf(0);
    shelf.SetNodeManager(static_cast<int>(ItemTheme::Sweet), Sprite{}, "Sweet", Color::Hex(0xFFC2D9));
    shelf.isFirstTime = true;
    StartLevel();
    OpenShelf(0);
    Place(0, {{0, 0}});
    Place(1, {{1, 0}});
    EXPECT_TRUE(shelf.isFilled);
    EXPECT_FALSE(shelf.isBonusGived);
    Seconds(0.3f);
    EXPECT_EQ(LiveCount("prfDollar"), 0);
}

TEST_F(ShelfTest, TheFirstOpeningOfABonusShelfExplainsTheThemeAndHoldsInput) {
    ShelfLevel level = OneShelf(2, 1, {{{1, 1, 1}, 2}});
    Launch(level, {}, 1);
    NodeManager& shelf = Shelf(0);
    shelf.SetNodeManager(static_cast<int>(ItemTheme::Drink), Sprite{}, "Drink", Color::Hex(0xFFE9A3));
    UIBonusDrawer& drawer = *parts.player->compInGamePanel->compUIBonusDrawer;
    EXPECT_TRUE(shelf.compBonusSpriteBackground->activeSelf()) << "a closed bonus shelf shows its sign";
    // The sign puts "All " before the theme name handed to SetNodeManager.
    EXPECT_EQ(shelf.compBonusText->text, "All Drink");
    StartLevel();
    OpenShelf(0);
    BaseCanvasManager& canvas = *BaseCanvasManager::Ins();
    EXPECT_TRUE(canvas.FindPanel(CanvasId::ThemedDrawerPanel)->isOpen);
    // Both the player and the row of boxes are switched off, so neither shelves nor products
    // answer touches while the explanation is up.
    EXPECT_FALSE(parts.player->isActive);
    EXPECT_FALSE(parts.row->isActive);
    EXPECT_TRUE(shelf.isFirstTime);
    // Sign and drawer swap places: the sign on the shelf shows while it is closed, the drawer in
    // the HUD while it is open. Done swaps them back.
    EXPECT_FALSE(shelf.compBonusSpriteBackground->activeSelf());
    EXPECT_TRUE(drawer.gameObject().activeSelf());

    // The panel's OK gives input back; once explained, a later opening goes straight on.
    std::string error;
    ASSERT_TRUE(ClickButtonNamed("ThemeOkButton", error)) << error;
    Frames(1);
    EXPECT_TRUE(parts.player->isActive);
    EXPECT_TRUE(parts.row->isActive);
    // The panel is closed explicitly here, so at the end it can be open only if the second opening
    // brought it up again.
    canvas.ClosePanelById(CanvasId::ThemedDrawerPanel);
    parts.player->Done();
    EXPECT_TRUE(shelf.compBonusSpriteBackground->activeSelf());
    EXPECT_FALSE(drawer.gameObject().activeSelf());
    // Input returns a second after Done, so a touch before that would not open the shelf.
    Seconds(1.2f);
    OpenShelf(0);
    EXPECT_FALSE(canvas.FindPanel(CanvasId::ThemedDrawerPanel)->isOpen);
    EXPECT_TRUE(parts.player->isActive);
}

TEST_F(ShelfTest, AShelfWithoutAThemeLeavesTheSignAndTheDrawerAlone) {
    Launch(OneShelf(2, 1, {{{1, 1, 1}, 1}}), {}, 1);
    NodeManager& shelf = Shelf(0);
    UIBonusDrawer& drawer = *parts.player->compInGamePanel->compUIBonusDrawer;
    // The drawer is forced on because a hidden one could not reveal an unwanted hide, either on
    // opening or on Done.
    drawer.gameObject().SetActive(true); // whatever the HUD shows, the shelf does not touch it
    StartLevel();
    OpenShelf(0);
    EXPECT_FALSE(shelf.compBonusSpriteBackground->activeSelf());
    EXPECT_TRUE(drawer.gameObject().activeSelf());
    parts.player->Done();
    EXPECT_FALSE(shelf.compBonusSpriteBackground->activeSelf());
    EXPECT_TRUE(drawer.gameObject().activeSelf());
}
