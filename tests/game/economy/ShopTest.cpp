/*
 * Checks the three-slot shop: which products it offers, and how coins or a video pay for them. A
 * purchase lowers the shown balance and queues the product at once, but the product is unlocked
 * and the balance stored only when the next level starts. So the tests look at the bought lists
 * while the shop is open, and at the preferences and the catalogue after ShopNextButton and two
 * frames.
 */
#include <set>

#include "EconomyFixture.h"
#include "platform/ui/Image.h"

namespace {
// The shop opened on its own, as the win screen's continue opens it.
void OpenShop() {
    BaseCanvasManager::Ins()->OpenPanelById(CanvasId::ItemShop);
}

// Keeps the slot order and writes "none" for a slot without a product, so entry i belongs to
// Offer(i).
std::vector<std::string> Offers() {
    std::vector<std::string> out;
    for (const Ref<IUBuyButton>& b : BaseCanvasManager::Ins()->GetPanel<ShopPanel>()->buyButtons)
        out.push_back(b->compItem ? b->compItem->gameObject().name : "none");
    return out;
}

IUBuyButton& Offer(int i) {
    return *BaseCanvasManager::Ins()->GetPanel<ShopPanel>()->buyButtons[static_cast<size_t>(i)];
}
} // namespace

// Follows 250 coins through two purchases at 100 each: 250, 150, 50. The third offer then costs
// more than is left.
TEST_F(EconomyTest, ThreeDifferentLockedProductsAndPurchasesLowerTheCounter) {
    Launch(2, 250);
    OpenShop();
    Seconds(0.3f);
    const std::vector<std::string> offers = Offers();
    // The set drops duplicates, so a size of 3 means that no product is offered twice.
    EXPECT_EQ(std::set<std::string>(offers.begin(), offers.end()).size(), 3u) << "three different products";
    for (const std::string& o : offers)
        EXPECT_EQ(o[0], 'L') << "only locked products are offered: " << o;
    EXPECT_EQ(Shop().shopTXTs[0]->GetText(), offers[0] + " Snack");

    ASSERT_TRUE(Click("BuyButton0"));
    EXPECT_EQ(Coins().ShownCoins(), 150) << "the price comes off at once";
    EXPECT_TRUE(Offer(0).isSold);
    EXPECT_EQ(Offer(0).compMoneyValueText->GetText(), "SOLD");
    EXPECT_FALSE(Offer(0).compButton->IsInteractable());
    EXPECT_TRUE(Offer(1).compButton->IsInteractable()) << "150 still buys a 100-coin offer";

    ASSERT_TRUE(Click("BuyButton1"));
    EXPECT_EQ(Coins().ShownCoins(), 50);
    // The other offers are looked at after a short wait, while the label is right immediately.
    Seconds(0.2f);
    EXPECT_FALSE(Offer(2).compButton->IsInteractable()) << "an offer that is now too dear is disabled";
    EXPECT_EQ(Offer(2).compDollarIMG->color, Offer(2).deactiveColorValue);
    EXPECT_EQ(Offer(2).compMoneyValueText->color, Offer(2).deactiveColorValue);

    // A sold offer does nothing more, pressed again or paid for by a late video.
    Offer(0).BuyItem();
    // Both calls go past the disabled buttons, so the offer itself has to refuse once it is sold.
    Offer(0).OnRewardedAdsResult(true);
    EXPECT_EQ(Coins().ShownCoins(), 50);
    EXPECT_EQ(Names(Catalogue().boughtItems), (std::vector<std::string>{offers[0], offers[1]}));

    ASSERT_TRUE(Click("ShopNextButton"));
    Frames(2);
    EXPECT_EQ(DataManager::Coin(), 50);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(PlayerPrefs::GetInt(offers[static_cast<size_t>(i)]), 1) << "bought products are unlocked";
        // Exactly 1, so the product was moved into the active list and not added twice. The
        // template is looked up again because the next level has been loaded.
        EXPECT_EQ(ItemManager::CountIn(
                      Catalogue().activeItemsList,
                      ItemManager::ItemOf(World::Current().FindTemplate(offers[static_cast<size_t>(i)]))),
                  1);
    }
}

TEST_F(EconomyTest, ABalanceBelowEveryPriceOpensTheShopDisabled) {
    // One coin below the price of 100.
    Launch(2, 99);
    OpenShop();
    Seconds(0.3f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Offer(i).compButton->IsInteractable()) << i;
        EXPECT_EQ(Offer(i).compDollarIMG->color, Offer(i).deactiveColorValue) << i;
        EXPECT_TRUE(Offer(i).compVideoButton->IsInteractable()) << "a video needs no coins";
    }
    // One event for the whole panel, though three video buttons are shown.
    EXPECT_EQ(EventCount(IUBuyButton::Placement), 1) << "the video offer's impression";
}

// The number of offers is the smaller of 3 and the locked count, and the slots fill from the
// front. With 2 locked, slots 0 and 1 sell and slot 2 reads SOLD OUT.
TEST_F(EconomyTest, WithFewLockedProductsEveryOfferIsOneThatCanBeUnlocked) {
    struct Case {
        int locked;
        int offered;
    } cases[] = {{4, 3}, {3, 3}, {2, 2}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.locked) + " locked");
        ResetRun();
        PlayerPrefs::DeleteAll();
        UseAds(PublisherSettings::Ads::Ready);
        lockedCount = c.locked;
        // 1000 coins pay for all three slots, so a disabled button can only mean an empty slot.
        Launch(2, 1000);
        OpenShop();
        Seconds(0.3f);
        int bought = 0;
        for (int i = 0; i < 3; ++i) {
            IUBuyButton& offer = Offer(i);
            const bool has = offer.hasOffer();
            EXPECT_EQ(has, i < c.offered) << "slot " << i;
            EXPECT_EQ(offer.compButton->IsInteractable(), has) << "slot " << i;
            if (!has) {
                EXPECT_EQ(offer.compMoneyValueText->GetText(), "SOLD OUT");
                EXPECT_FALSE(Shop().shopImages[static_cast<size_t>(i)]->gameObject().activeSelf());
                // Called directly, since the button of an empty slot cannot be clicked.
                offer.BuyItem();
                offer.OnRewardedAdsResult(true);
                EXPECT_FALSE(offer.isSold) << "an empty slot sells nothing";
                continue;
            }
            ASSERT_TRUE(Click("BuyButton" + std::to_string(i)));
            ++bought;
            EXPECT_TRUE(offer.isSold);
            EXPECT_EQ(Coins().ShownCoins(), 1000 - 100 * bought) << "every sold offer is charged";
        }
        EXPECT_EQ(static_cast<int>(Catalogue().boughtItems.size()), c.offered) << "and passed on";
        ASSERT_TRUE(Click("ShopNextButton"));
        Frames(2);
        // Counted after the level change: 4 locked and 3 bought leave 1, and 3 or fewer leave
        // none.
        EXPECT_EQ(static_cast<int>(Catalogue().deActiveItemsList.size()), c.locked - c.offered)
            << "every purchase unlocks its product";
        lockedCount = 10;
    }
}

TEST_F(EconomyTest, AProductWonEarlierInTheLevelIsNotOfferedAgain) {
    lockedCount = 3;
    Launch(2, 1000);
    // L1 is only queued and would stay locked until the next level, so the shop has to leave out
    // queued products as well as unlocked ones.
    Catalogue().BuyItem(ItemManager::ItemOf(World::Current().FindTemplate("L1")), 0, ListType::LuckGame);
    OpenShop();
    Seconds(0.3f);
    std::vector<std::string> offers = Offers();
    // The draw decides the slot order, so the names are sorted first; capital L comes before the
    // small n of "none".
    std::sort(offers.begin(), offers.end());
    EXPECT_EQ(offers, (std::vector<std::string>{"L0", "L2", "none"}));
}

// Only a watched video sells the offer. With ads off nothing is sold, unlike the bonus level and
// the win multiplier, which go ahead without a video.
TEST_F(EconomyTest, AVideoBuysTheOfferWithoutCoins) {
    struct Case {
        PublisherSettings::Ads ads;
        bool adsOn;
        bool sold;
    } cases[] = {{PublisherSettings::Ads::Ready, true, true},
                 {PublisherSettings::Ads::Unready, true, false},
                 {PublisherSettings::Ads::Fail, true, false},
                 {PublisherSettings::Ads::Ready, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.ads)) + (c.adsOn ? " ads on" : " ads off"));
        ResetRun();
        PlayerPrefs::DeleteAll();
        UseAds(c.ads);
        // 40 coins are below the price, so a sale can come only from the video.
        Launch(2, 40);
        AdsManager::Ins()->isActive = c.adsOn;
        OpenShop();
        Seconds(0.3f);
        ASSERT_TRUE(Click("BuyVideoButton1"));
        // The warning may come with the click or only when a video has failed, and it fades by
        // itself, so the flag is read at both moments.
        bool warned = AdsManager::canShow;
        Seconds(AdSeconds + 0.1f);
        warned = warned || AdsManager::canShow;
        Seconds(0.2f);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(Offer(1).isSold, c.sold);
        EXPECT_EQ(Coins().ShownCoins(), 40) << "no coins are taken for a video";
        EXPECT_EQ(Catalogue().boughtItems.size(), c.sold ? 1u : 0u);
        EXPECT_EQ(warned, !c.sold) << "a missed video shows the warning";
        if (c.sold) {
            EXPECT_FALSE(Offer(1).compVideoButton->IsInteractable());
        }
    }
}
