// The shelf setup of a level: the themed shelf's theme and chance, the tap hints, the chosen shelf
// skin and the level's colour.
#include "ShelfFixture.h"
#include "game/flow/SaveKeys.h"
#include "game/shelf/ClickTutorial.h"
#include "game/shelf/ColorPicker.h"
#include "game/shelf/ItemPropertiesHolder.h"
#include "game/shelf/ShelfBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {
int ThemedShelves(const ShelfLevelParts& parts) {
    int n = 0;
    for (NodeManager* s : parts.shelves)
        n += s->isThemed ? 1 : 0;
    return n;
}

// Three grid shelves of two cells each, so six products fill the level and two fill a shelf.
ShelfLevel ThreeShelves(std::vector<BoxPlan> boxes) {
    ShelfLevel level;
    for (int i = 0; i < 3; ++i)
        level.shelves.push_back({ShelfLayout::Grid, 2, 1, ItemType::Default});
    level.boxes = std::move(boxes);
    return level;
}
} // namespace

TEST_F(ShelfTest, TheThemeIsTheMostCommonAmongTheBoxesTiesGoingToTheLowerTheme) {
    struct Case {
        const char* what;
        std::vector<ItemTheme> boxes;
        ItemTheme theme;
    };
    // Default products do not vote. With nothing but Default boxes, every theme has zero votes and
    // the tie rule gives Sweet. In the first case Salty and Drink have two each, and Salty is the
    // lower.
    const std::vector<Case> cases = {
        {"a tie of Salty and Drink",
         {ItemTheme::Salty, ItemTheme::Salty, ItemTheme::Drink, ItemTheme::Drink, ItemTheme::Default},
         ItemTheme::Salty},
        {"no themed box at all", {ItemTheme::Default, ItemTheme::Default}, ItemTheme::Sweet},
        {"Drink in most boxes", {ItemTheme::Drink, ItemTheme::Sweet, ItemTheme::Drink}, ItemTheme::Drink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one test, so the scene and the publisher state left by the one before
        // are cleared first.
        ResetRun();
        ShelfLevel level = ThreeShelves(std::vector<BoxPlan>(c.boxes.size(), BoxPlan{{1, 1, 1}, 1}));
        level.themedDrawer = true;
        std::vector<GameObject*> products;
        // Product hands back an existing template when the name is known, whatever theme is asked
        // for. The case's text in the name keeps one case from getting another's products.
        for (size_t k = 0; k < c.boxes.size(); ++k)
            products.push_back(&Product(std::string(c.what) + std::to_string(k), {1, 1, 1}, c.boxes[k]));
        // Stored level 2 is the lowest that can have a themed shelf, and the themedDrawer flag
        // takes chance out of the result.
        Launch(level, products, 2);
        ASSERT_EQ(ThemedShelves(parts), 1);
        for (NodeManager* s : parts.shelves)
            if (s->isThemed) {
                EXPECT_EQ(s->itemTheme, c.theme);
                EXPECT_TRUE(s->isBonus);
                EXPECT_EQ(s->normalColor, parts.master->colors[static_cast<size_t>(c.theme)]);
            }
    }
}

TEST_F(ShelfTest, OnlyLevelsFromTwoOnGetAThemedShelfAboutOneInThreeUnlessFlagged) {
    ShelfLevel level = ThreeShelves({{{1, 1, 1}, 1}});
    Launch(level, {}, 1);
    level.themedDrawer = true;
    // The flag forces a themed shelf on later levels but does not lift the rule for level 1.
    Launch(level, {}, 1);
    EXPECT_EQ(ThemedShelves(parts), 0) << "never on level 1";
    level.themedDrawer = false;
    level.coffeeLevel = true;
    // Level 5 is otherwise eligible, so the coffee flag is what rules out the theme.
    Launch(level, {}, 5);
    EXPECT_EQ(ThemedShelves(parts), 0) << "never on a coffee level";

    // The draw itself: 36 in 100 on average over the eligible levels.
    level.coffeeLevel = false;
    Launch(level, {}, 3);
    int themed = 0;
    for (int run = 0; run < 400; ++run) {
        // The draw is repeated on the same shelves. A mark left from an earlier run would be
        // counted again, so all are cleared first.
        for (NodeManager* s : parts.shelves)
            s->isThemed = false;
        parts.master->SelectNodeManagerForType();
        themed += ThemedShelves(parts);
    }
    // With 400 draws at 36 in 100 the mean is 144 and the standard deviation about 9.6. The limits
    // of 104 and 184 lie about four deviations out, so a chance failure is very rare.
    EXPECT_GT(themed, 400 * 26 / 100);
    EXPECT_LT(themed, 400 * 46 / 100);
}

TEST_F(ShelfTest, TheTapHintSitsOnTheFirstUnfilledShelfAndClosesWhenAShelfOpens) {
    ShelfLevel level = ThreeShelves({{{1, 1, 1}, 6}});
    Launch(level);
    // A shelf may have no hint component, which counts as a closed hint.
    auto hintOpen = [&](int i) { return Shelf(i).compClickTutorial && Shelf(i).compClickTutorial->isOpen; };
    // The hint is already up while the start panel waits.
    EXPECT_TRUE(hintOpen(0));
    EXPECT_FALSE(hintOpen(1));
    StartLevel();
    OpenShelf(0);
    EXPECT_FALSE(hintOpen(0));
    Place(0, {{0, 0}, {1, 0}});
    Seconds(0.6f); // the full shelf closes by itself
    EXPECT_FALSE(hintOpen(0));
    EXPECT_TRUE(hintOpen(1)) << "the next unfilled shelf";
}

TEST_F(ShelfTest, TheShelfShowsTheChosenSkinAndTheFloorTheLevelsColour) {
    auto skin = [](const std::string& name) {
        auto p = std::make_shared<ItemProperties>();
        p->itemName = name;
        return ShelfSkin{p, Color::White(), Color::Black()};
    };
    const std::vector<ShelfSkin> skins = {skin("Wood"), skin("Mint"), skin("Pink")};
    auto shown = [&](const std::string& stored) {
        ResetWorld();
        if (!stored.empty()) PlayerPrefs::SetString(SaveKeys::SelectedShelf.name, stored);
        NodeManager& shelf = BuildShelf({ShelfLayout::Grid, 2, 1, ItemType::Default}, 0, {}, skins, nullptr);
        Frames(1);
        // The names of all active holders are joined, so two skins shown together would give
        // "WoodMint" and fail the comparison as well.
        std::string out;
        for (auto& holder : shelf.GetComponentInChildren<ShelfBody>(true)->ShelfsPropertiesHolder)
            if (holder->gameObject().activeSelf()) out += holder->itemProperties->itemName;
        return out;
    };
    EXPECT_EQ(shown(""), "Wood");
    EXPECT_EQ(shown("Pink"), "Pink");
    EXPECT_EQ(shown("Gold"), "") << "a stored name that matches no skin shows none";

    ResetWorld();
    PlayerPrefs::SetInt("PLevel", 6);
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<MeshRenderer>();
    auto* picker = floor->AddComponent<ColorPicker>();
    // The materials are added after the component, so the picker has to choose in its first frame
    // and not at creation. Level 6 with four materials wraps round to index 6 - 4 = 2.
    for (int i = 0; i < 4; ++i)
        picker->materials.push_back(Material::Create(ShaderKind::Lit, Color(0.1f * i, 0, 0)));
    Frames(1);
    EXPECT_EQ(floor->GetComponent<MeshRenderer>()->sharedMaterial(0), picker->materials[2]);
}
