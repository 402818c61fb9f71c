// Touch input on a shelf level: sliding over cells, combos with their praise and pitches, the
// wrong-placement ghost, remove mode, empty boxes, and the pauses after Done and after opening.
#include "ShelfFixture.h"
#include "game/services/BaseAudioManager.h"
#include "game/shelf/InGamePanel.h"
#include "game/shelf/UIGoodText.h"
#include "game/shelf/UIRemoveButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace {
// Reads the pitch left on the sound's source by the latest placement, so call it right after the
// touch. If the sound is absent, the test is marked as failed but runs on with a pitch of 0.
float Blob2Pitch() {
    for (const Sound& s : BaseAudioManager::ins->sounds)
        if (s.name == "Blob2") return s.source->pitch;
    ADD_FAILURE() << "no Blob2";
    return 0;
}

// Skips objects already marked for destruction, since these can still be listed in the world until
// they are actually removed.
int Copies(const std::string& name) {
    int n = 0;
    for (auto& o : World::Current().Objects())
        if (o->name == name && !o->IsDestroyPending()) ++n;
    return n;
}
} // namespace

TEST_F(ShelfTest, QuickPlacementsChainACombo) {
    Launch(OneShelf(5, 1, {{{1, 1, 1}, 5}}));
    StartLevel();
    OpenShelf();
    TouchBox(0);
    Text& praise = *parts.player->compInGamePanel->compUIGoodText->compComboText;
    // A copy, because praise refers to the live text component, whose string changes when praise
    // is shown.
    const std::string before = praise.text;
    // Each touch takes two frames (about 0.03 s): well inside the 0.2 s of a combo.
    std::vector<int> combos;
    std::vector<float> pitches;
    for (int x = 0; x < 4; ++x) {
        TouchCell(x, 0);
        combos.push_back(parts.player->combo);
        pitches.push_back(Blob2Pitch());
        if (x < 3) EXPECT_EQ(praise.text, before) << "no praise before the fourth placement";
    }
    // The combo counts placements after the first, so the fourth placement has combo 3, and that
    // is the first to bring praise. The pitch rises by 0.2 a step: 1.0, 1.2, 1.4, 1.6.
    EXPECT_EQ(combos, (std::vector<int>{0, 1, 2, 3}));
    for (size_t i = 0; i < pitches.size(); ++i)
        EXPECT_NEAR(pitches[i], 1.0f + 0.2f * static_cast<float>(i), 1e-5f);
    EXPECT_NE(praise.text, before);
    const auto& words = parts.player->compInGamePanel->compUIGoodText->ComboTexts;
    // Any word from the list will do, so the test does not depend on which one is picked.
    EXPECT_NE(std::find(words.begin(), words.end(), praise.text), words.end());

    // A gap longer than the combo time starts over.
    Seconds(0.25f);
    TouchCell(4, 0);
    EXPECT_EQ(parts.player->combo, 0);
    EXPECT_NEAR(Blob2Pitch(), 1.0f, 1e-5f);
}

TEST_F(ShelfTest, AHeldFingerPlacesOnceAndASlidingOnePlacesOnEveryCell) {
    ShelfLevel level = OneShelf(4, 1, {{{1, 1, 1}, 6}});
    // The second shelf stays empty so that filling the first one does not complete the level,
    // which would stop the player's input.
    level.shelves.push_back({ShelfLayout::Grid, 2, 1, ItemType::Default});
    Launch(level);
    StartLevel();
    OpenShelf();
    TouchBox(0);
    // One long touch on a single cell. Only one of the six products may leave the box, however
    // many frames the finger stays down.
    TouchCell(0, 0, 0, 20);
    EXPECT_EQ(Box(0).items.size(), 5u) << "the covered cell takes nothing more";
    EXPECT_EQ(Game().currentNodesCount, 1);

    // The pointer is moved to cell 1 before the press, so the slide starts there and not on the
    // cell that is already covered.
    InputFeed::MovePointer(ScreenOf(Cell(1, 0).transform().position()));
    InputFeed::PressPointer();
    for (int x = 1; x < 4; ++x) {
        InputFeed::MovePointer(ScreenOf(Cell(x, 0).transform().position()));
        Frames(2);
    }
    InputFeed::ReleasePointer();
    Frames(1);
    // The slide crosses three cells without lifting the finger and takes one product for each,
    // from 5 down to 2.
    EXPECT_EQ(Box(0).items.size(), 2u);
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(Cell(x, 0).isFilled) << x;
    EXPECT_EQ(Shelf().myItems.size(), 4u);
}

TEST_F(ShelfTest, TouchingCellsNeedsABoxAndAnEmptyBoxShakes) {
    // One product for three cells, so the box is empty after the first placement and the next
    // touch has nothing to place.
    ShelfLevel level = OneShelf(3, 1, {{{1, 1, 1}, 1}});
    level.shelves.push_back({ShelfLayout::Grid, 1, 1, ItemType::Default});
    Launch(level);
    StartLevel();
    OpenShelf();
    // The shelf is open but no box has been touched yet, so the tap must leave the cell free.
    TouchCell(0, 0);
    EXPECT_FALSE(Cell(0, 0).isFilled) << "no box selected";
    Place(0, {{0, 0}});
    EXPECT_TRUE(Cell(0, 0).isFilled);
    EXPECT_FALSE(Box(0).isShaking);
    TouchCell(1, 0);
    EXPECT_TRUE(Box(0).isShaking) << "the box is empty";
    EXPECT_FALSE(Cell(1, 0).isFilled);
    // Longer than the 0.4 s a shake lasts.
    Seconds(0.5f);
    EXPECT_FALSE(Box(0).isShaking);
}

TEST_F(ShelfTest, AMisfitShowsARedGhostForAMomentAtMostOncePerTimer) {
    ShelfLevel level = OneShelf(3, 1, {{{1, 1, 1}, 2}});
    level.wrongItemSeconds = 0.6f;
    // The product is a triangle and the shelf takes the default type, so the fit test refuses it
    // on every cell, free or not.
    Launch(level, {&Product("Wedge", {1, 1, 1}, ItemTheme::Salty, ItemType::Triangle)});
    StartLevel();
    OpenShelf();
    TouchBox(0);
    // Past the timer's first run, counted from the run's start.
    Seconds(0.5f);
    TouchCell(1, 0);
    EXPECT_FALSE(Cell(1, 0).isFilled);
    // The box keeps its two; the third "Wedge" is the ghost at the cell, drawn in red.
    ASSERT_EQ(Copies("Wedge"), 3);
    GameObject* ghost = nullptr;
    // The ghost has the same name as the products in the box and is told apart by having no
    // parent.
    for (auto& o : World::Current().Objects())
        if (o->name == "Wedge" && !o->transform().parent()) ghost = o.get();
    ASSERT_NE(ghost, nullptr);
    EXPECT_NEAR(glm::distance(ghost->transform().position(), Cell(1, 0).transform().position()), 0, 1e-4f);
    for (MeshRenderer* r : ghost->GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_EQ(r->sharedMaterial(0), parts.player->transparentRedMaterial);
    // The first misfit started the 0.6 s timer, and this tap falls well inside it. The count of 3
    // is therefore still the two in the box and the first ghost.
    TouchCell(2, 0);
    EXPECT_EQ(Copies("Wedge"), 3) << "a second misfit within the timer shows no ghost";
    // The ghost goes by itself long before the timer ends, leaving the box's two products.
    Seconds(0.25f);
    EXPECT_EQ(Copies("Wedge"), 2);
}

TEST_F(ShelfTest, RemoveModeTakesProductsBackAndTouchingABoxEndsIt) {
    ShelfLevel level = OneShelf(3, 1, {{{1, 1, 1}, 3}});
    level.shelves.push_back({ShelfLayout::Grid, 1, 1, ItemType::Default});
    Launch(level);
    StartLevel();
    OpenShelf();
    Place(0, {{0, 0}, {1, 0}});
    // Held by reference because the shelf's list shifts when this product is taken off; after
    // that, index 0 is the other product.
    Item& first = *Shelf().myItems[0];
    UIRemoveButton& remove = *parts.player->compInGamePanel->compUIRemoveButton;
    // Entering remove mode also drops the selected box, so a touch on a cell now takes a product
    // away instead of placing one.
    remove.BTN_RemoveButton();
    EXPECT_TRUE(remove.isBTNBig);
    EXPECT_FALSE(parts.player->itemAdd);
    EXPECT_EQ(parts.player->compSelectedCardBoard.Get(), nullptr);
    EXPECT_GT(Tweens::Play(first.ShakeId()), 0) << "placed products wobble";

    TouchCell(0, 0);
    // The active flag is what marks a product as lying in a box, so it has to be set again when
    // the product goes back.
    EXPECT_TRUE(first.isActive) << "back in its box";
    EXPECT_FALSE(Cell(0, 0).isFilled);
    EXPECT_EQ(Box(0).GetLastItem(), &first) << "the returned product is the next one taken";
    EXPECT_EQ(Game().currentNodesCount, 1);
    EXPECT_EQ(Shelf().myItems.size(), 1u);

    TouchBox(0);
    EXPECT_TRUE(parts.player->itemAdd);
    EXPECT_FALSE(remove.isBTNBig);
    // This is the product that was placed second and never removed; its wobble must end with
    // remove mode although it was not touched.
    EXPECT_EQ(Tweens::Play(Shelf().myItems[0]->ShakeId()), 0) << "the wobble stops";
    // The cell that was cleared accepts a product again, which shows that removal freed the cell
    // and that adding is back on.
    TouchCell(0, 0);
    EXPECT_TRUE(Cell(0, 0).isFilled);
}

TEST_F(ShelfTest, DonePausesInputForASecondAndAnOpenedShelfWaitsHalfASecond) {
    ShelfLevel level = OneShelf(2, 1, {{{1, 1, 1}, 3}});
    level.shelves.push_back({ShelfLayout::Grid, 1, 1, ItemType::Default});
    Launch(level);
    StartLevel();
    OpenShelf(0);
    // Selected before Done on purpose: the later touches on the second shelf rely on this
    // selection and never touch the box again.
    TouchBox(0);
    parts.player->Done();
    EXPECT_FALSE(parts.player->isActive);
    // 0.8 s lies inside the one-second pause, and the further 0.3 s below brings it to 1.1 s, just
    // past it.
    Seconds(0.8f);
    TouchShelf(1);
    EXPECT_EQ(parts.player->compSelectedNodeManager.Get(), nullptr) << "input is still paused";
    Seconds(0.3f);
    TouchShelf(1);
    EXPECT_EQ(parts.player->compSelectedNodeManager.Get(), &Shelf(1));
    EXPECT_EQ(parts.player->compSelectedCardBoard.Get(), &Box(0)) << "the box stays selected through Done";
    // Counted from opening the second shelf: at 0.3 s a touch places nothing, and at 0.6 s, past
    // the half second, the same touch does.
    Seconds(0.3f);
    TouchCell(0, 0, 1);
    EXPECT_FALSE(Cell(0, 0, 1).isFilled) << "the shelf does not accept placements yet";
    Seconds(0.3f);
    TouchCell(0, 0, 1);
    EXPECT_TRUE(Cell(0, 0, 1).isFilled);
}
