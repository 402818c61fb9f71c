// The box row: layout and drag clamp, which product goes into which box (assigned, prioritised,
// random without repeats, none left), boxes' order of taking products, and the jumble inside.
#include "ShelfFixture.h"
#include "game/shelf/ItemManager.h"

#include <set>

namespace {
// A row of `masters` in an empty world with a catalogue whose active and prioritised lists are
// given; the row lays itself out on the first frame.
struct RowRig {
    // Both pointers refer to components living in the world, so a test that resets the world
    // builds a new rig afterwards.
    CardBoardManager* row = nullptr;
    ItemManager* items = nullptr;
};

// Builds the catalogue before the row, because the boxes look for products when the row lays
// itself out on the first frame. Entries of assigned match the boxes by index; a null entry, or an
// empty list, leaves the box to choose for itself. A product may stand in both the active and the
// prioritised list.
RowRig MakeRow(const std::vector<BoxPlan>& boxes, const std::vector<GameObject*>& assigned,
               const std::vector<GameObject*>& active, const std::vector<GameObject*>& prioritized) {
    RowRig rig;
    GameObject* catalogue = GameObject::Create("ItemManager");
    rig.items = catalogue->AddComponent<ItemManager>();
    for (GameObject* p : active)
        rig.items->activeItemsList.emplace_back(p->GetComponent<Item>());
    for (GameObject* p : prioritized)
        rig.items->prioritizeItemsList.emplace_back(p->GetComponent<Item>());
    ShelfLevel level;
    level.boxes = boxes;
    rig.row = &BuildCardBoardRow(level, assigned, nullptr);
    return rig;
}

// The null check lets a box that found no product be compared by name like the others.
std::string ProductIn(const CardBoard& box) {
    return box.prfItem ? box.prfItem->name : "";
}

// Reads the badge object's own active flag, so the answer does not depend on whether its parents
// are active.
bool Badge(const CardBoard& box) {
    return box.compNewItemSPR->gameObject().activeSelf();
}
} // namespace

TEST_F(ShelfTest, FiveBoxesSitOneUnitApartAroundTheRowAndTheDragIsClampedToTwo) {
    GameObject& p = Product("A", {1, 1, 1});
    RowRig rig =
        MakeRow(std::vector<BoxPlan>(5, BoxPlan{{1, 1, 1}, 1}), std::vector<GameObject*>(5, &p), {}, {});
    Frames(1);
    CardBoardManager& row = *rig.row;
    EXPECT_FLOAT_EQ(row.CardBoardsOffset(), 2.0f);
    EXPECT_FLOAT_EQ(row.clampMax, 2.0f);
    ASSERT_EQ(row.cardBoards.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        // Positions are taken in the space of the row's body, so they hold wherever the row itself
        // stands. With five boxes, k - 2 runs from -2 to 2, and the outermost box's distance is
        // also the drag limit of 2.
        const Vector3 local = row.compCardBoardsBody->InverseTransformPoint(
            row.cardBoards[static_cast<size_t>(k)]->transform().position());
        EXPECT_NEAR(local.x, static_cast<float>(k - 2), 1e-5f);
        EXPECT_EQ(row.cardBoards[static_cast<size_t>(k)]->gameObject().name, "CardBoard" + std::to_string(k));
    }

    row.sideSpeed = 8;
    // Drags between two fractions of the screen width at a given height. The press gets a frame of
    // its own so that the next frame sees the movement as a drag, and the release gets one so that
    // the following drag starts fresh.
    auto drag = [&](float fromX, float toX, float y) {
        InputFeed::MovePointer({fromX * Screen::width(), y * Screen::height()});
        InputFeed::PressPointer();
        Frames(1);
        InputFeed::MovePointer({toX * Screen::width(), y * Screen::height()});
        Frames(1);
        InputFeed::ReleasePointer();
        Frames(1);
    };
    // A tenth of the width times the side speed of 8 moves the row by 0.8.
    drag(0.5f, 0.6f, 0.1f);
    EXPECT_NEAR(row.transform().localPosition.x, 0.8f, 1e-4f);
    // 0.7 of the width asks for 5.6 more, 6.4 in all, and is cut to 2.
    drag(0.2f, 0.9f, 0.1f);
    EXPECT_NEAR(row.transform().localPosition.x, 2.0f, 1e-4f) << "clamped";
    // Leftwards 0.9 of the width asks for -7.2, which from 2 would reach -5.2 and is cut to -2.
    drag(0.9f, 0.0f, 0.1f);
    EXPECT_NEAR(row.transform().localPosition.x, -2.0f, 1e-4f);
    // This drag and the last one go to the right from the left limit, so either would visibly move
    // the row if it were accepted.
    drag(0.1f, 0.9f, 0.5f);
    EXPECT_NEAR(row.transform().localPosition.x, -2.0f, 1e-4f) << "only the bottom of the screen drags";
    row.isActive = false;
    drag(0.1f, 0.9f, 0.1f);
    EXPECT_NEAR(row.transform().localPosition.x, -2.0f, 1e-4f) << "an inactive row stays";
}

TEST_F(ShelfTest, BoxesTakeAssignedThenPrioritisedThenRandomProductsAndOnlyTheNewOnesWearTheBadge) {
    GameObject &a = Product("A", {1, 1, 1}), &b = Product("B", {1, 1, 1}), &c = Product("C", {1, 1, 1});
    GameObject &d = Product("D", {2, 1, 1}), &e = Product("E", {2, 1, 1});
    // Four boxes, one for each rule. The first is assigned A. The second takes C, the prioritised
    // product of its size. The third finds no prioritised product of its size left and draws from
    // the active ones. The fourth has another size and takes E, passing over D, which is only
    // active.
    RowRig rig = MakeRow({{{1, 1, 1}, 2}, {{1, 1, 1}, 2}, {{1, 1, 1}, 2}, {{2, 1, 1}, 2}},
                         {&a, nullptr, nullptr, nullptr}, {&a, &b, &c, &d, &e}, {&c, &e});
    Frames(1);
    CardBoardManager& row = *rig.row;
    EXPECT_EQ(ProductIn(*row.cardBoards[0]), "A");
    EXPECT_FALSE(Badge(*row.cardBoards[0])) << "an assigned product is never shown as new";
    EXPECT_EQ(ProductIn(*row.cardBoards[1]), "C");
    EXPECT_TRUE(Badge(*row.cardBoards[1]));
    // The assigned product stays free for the random choice.
    const std::string third = ProductIn(*row.cardBoards[2]);
    // C is ruled out because the second box already has it, D and E because of their size. That
    // leaves A or B, so the test accepts both instead of depending on the random draw.
    EXPECT_TRUE(third == "A" || third == "B") << third;
    EXPECT_FALSE(Badge(*row.cardBoards[2]));
    EXPECT_EQ(ProductIn(*row.cardBoards[3]), "E");
    EXPECT_TRUE(Badge(*row.cardBoards[3]));
    // C and E were both used up by the boxes that took them, so a later box would not present them
    // as new again.
    EXPECT_TRUE(rig.items->prioritizeItemsList.empty()) << "each new product is prioritised once";
    EXPECT_EQ(row.cardBoards[1]->items.size(), 2u);
}

TEST_F(ShelfTest, RandomBoxesNeverRepeatAProductAndABoxWithNoneLeftStaysEmpty) {
    // A single draw could avoid repeats by luck, so the choice is repeated with eight seeds, each
    // in a fresh world so that products of an earlier round cannot take part.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        ResetWorld();
        Random::InitState(seed);
        GameObject &a = Product("A", {1, 1, 1}), &b = Product("B", {1, 1, 1}), &c = Product("C", {1, 1, 1});
        RowRig rig = MakeRow(std::vector<BoxPlan>(3, BoxPlan{{1, 1, 1}, 1}), {}, {&a, &b, &c}, {});
        Frames(1);
        std::set<std::string> chosen;
        for (auto& box : rig.row->cardBoards)
            chosen.insert(ProductIn(*box));
        // Three boxes can fill a set of three names only if each drew a different product; a
        // repeat would leave two names.
        EXPECT_EQ(chosen, (std::set<std::string>{"A", "B", "C"}));
    }
    ResetWorld();
    // Two boxes compete for one product. The first takes it, and the second must end without a
    // product and report nothing left rather than use A again.
    RowRig rig = MakeRow(std::vector<BoxPlan>(2, BoxPlan{{1, 1, 1}, 3}), {}, {&Product("A", {1, 1, 1})}, {});
    Frames(1);
    EXPECT_EQ(ProductIn(*rig.row->cardBoards[0]), "A");
    EXPECT_EQ(ProductIn(*rig.row->cardBoards[1]), "");
    EXPECT_FALSE(rig.row->cardBoards[1]->CheckItemLeft());
}

TEST_F(ShelfTest, ProductsLieInTheBoxAroundItsCentreLongOnesOnlyTowardsTheFront) {
    GameObject &shortOne = Product("Short", {1, 1, 1}), &longOne = Product("Long", {1, 1, 3});
    RowRig rig = MakeRow({{{1, 1, 1}, 1}}, {&shortOne}, {}, {});
    Frames(1);
    CardBoard& box = *rig.row->cardBoards[0];
    const Item& s = *shortOne.GetComponent<Item>();
    const Item& l = *longOne.GetComponent<Item>();
    // The lows start at 1, above every z that can pass the checks, so the first draw replaces
    // them.
    float shortLow = 1, longLow = 1, longHigh = -1;
    // The position is random, so many draws are checked against the bounds. Bounds alone would
    // also accept a position that never changes; the extremes collected here show that the draws
    // really spread out.
    for (int i = 0; i < 400; ++i) {
        const Vector3 ds = box.GetRandomPosition(s) - box.compItemParent->position();
        const Vector3 dl = box.GetRandomPosition(l) - box.compItemParent->position();
        for (const Vector3& d : {ds, dl}) {
            EXPECT_GE(d.x, -0.2f - 1e-5f);
            EXPECT_LE(d.x, 0.1f + 1e-5f);
            EXPECT_GE(d.y, -0.15f - 1e-5f);
            EXPECT_LE(d.y, 0.15f + 1e-5f);
        }
        shortLow = std::min(shortLow, ds.z);
        EXPECT_LE(std::abs(ds.z), 0.3f + 1e-5f);
        longLow = std::min(longLow, dl.z);
        longHigh = std::max(longHigh, dl.z);
    }
    EXPECT_LT(shortLow, -0.25f);
    // A product 3 long is never placed behind the centre, while the short one may lie up to 0.3 to
    // either side. In exchange the long one reaches further to the front, beyond -0.45.
    EXPECT_LE(longHigh, 1e-5f);
    EXPECT_LT(longLow, -0.45f);
}

TEST_F(ShelfTest, ABoxGivesItsLastProductFirstAndShakesOnceAtATime) {
    GameObject& p = Product("A", {1, 1, 1});
    RowRig rig = MakeRow({{{1, 1, 1}, 3}}, {&p}, {}, {});
    Frames(1);
    CardBoard& box = *rig.row->cardBoards[0];
    ASSERT_EQ(box.items.size(), 3u);
    for (auto& item : box.items) {
        EXPECT_EQ(item->compCardBoard.Get(), &box);
        EXPECT_EQ(item->transform().localScale, item->cardboardScale);
    }
    // A plain pointer is enough, as taking a product out of the box does not destroy it; the same
    // object is handed back below.
    Item* last = box.items.back().Get();
    EXPECT_EQ(box.GetLastItem(), last);
    box.RemoveItem(*last);
    EXPECT_NE(box.GetLastItem(), last);
    // The product's own active flag decides whether it counts as lying in a box. It is still set
    // here, so the return is ignored and the count stays at 2.
    box.ReturnedItem(*last);
    EXPECT_EQ(box.items.size(), 2u) << "a product still in a box is not returned twice";
    // Clearing the flag marks the product as out of the box. The return then puts it at the end of
    // the list, where it is again the next one taken.
    last->isActive = false;
    box.ReturnedItem(*last);
    EXPECT_EQ(box.GetLastItem(), last);
    EXPECT_EQ(box.items.size(), 3u);

    box.Shake();
    Seconds(0.3f);
    // If this request restarted the shake, it would run until 0.7 s and still be going at the
    // check 0.45 s after the first one.
    box.Shake(); // ignored: the first shake is still running
    EXPECT_TRUE(box.isShaking);
    Seconds(0.15f);
    EXPECT_FALSE(box.isShaking) << "the shake lasts 0.4 s from the first request";
}
