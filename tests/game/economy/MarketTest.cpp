/*
 * Walks through the market panel of the shelf designs by clicking its buttons and reading back
 * both the stored choice and the look of each button. Ownership decides whether a design can be
 * clicked, and the stored name decides which one carries the mark.
 */
#include "EconomyFixture.h"
#include "game/economy/UIItemBTN.h"
#include "game/economy/UITab.h"
#include "game/flow/SaveKeys.h"
#include "platform/ui/Image.h"

TEST_F(EconomyTest, TheMarketsFirstDesignIsOwnedAndAChoiceIsStoredAndMarkedAlone) {
    // Stored before Launch, so the market opens with a name that matches no design and the first
    // one is owned without being marked.
    PlayerPrefs::SetString(SaveKeys::SelectedShelf.name, "nothing of the kind");
    Launch(3);
    ASSERT_TRUE(Click("MarketButton"));
    Seconds(0.3f);
    ASSERT_TRUE(IsOpen(CanvasId::MarketShopPanel));
    UITab& tab = *Canvas().GetPanel<UITab>();
    ASSERT_GE(tab.UIItemButtons.size(), 2u) << "the catalogue's shelf designs";
    UIItemBTN& first = *tab.UIItemButtons[0];
    UIItemBTN& second = *tab.UIItemButtons[1];
    EXPECT_EQ(first.itemProperties->GetIsOpen(), 1) << "owned from the first showing of the tab";
    EXPECT_TRUE(first.m_BTN->IsInteractable());
    EXPECT_TRUE(first.m_ImageItem->gameObject().activeSelf());
    EXPECT_FALSE(first.m_ImageSelected->gameObject().activeSelf()) << "the stored choice is none of these";
    EXPECT_EQ(second.itemProperties->GetIsOpen(), 0);
    EXPECT_FALSE(second.m_BTN->IsInteractable()) << "a design not owned keeps its locked look";

    ASSERT_TRUE(Click(first.gameObject().name));
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::SelectedShelf.name), first.itemProperties->itemName);
    EXPECT_TRUE(first.m_ImageSelected->gameObject().activeSelf());

    // An owned second design chosen next takes the mark from the first.
    second.SetOpen();
    // SetOpen changes the ownership; this brings the button in line with it, and the click below
    // needs an interactable button.
    second.CheckItemActive();
    ASSERT_TRUE(Click(second.gameObject().name));
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::SelectedShelf.name), second.itemProperties->itemName);
    EXPECT_FALSE(first.m_ImageSelected->gameObject().activeSelf());
    EXPECT_TRUE(second.m_ImageSelected->gameObject().activeSelf());
    // The tab's large picture follows the choice as well.
    EXPECT_EQ(tab.itemImage->sprite.texture, second.itemProperties->itemSpr.texture);

    ASSERT_TRUE(Click("MarketCloseButton"));
    Seconds(0.3f);
    EXPECT_FALSE(IsOpen(CanvasId::MarketShopPanel));
}
