/*
 * Fills a cup with a product or coins, animates its shell, and pays out what it holds. A round
 * runs Reset, SetCup (which also opens the cup), CloseCup, and then a payout with a second
 * OpenCup. The collider doubles as the opened flag: GiveReward disables it, IsOpened reads it and
 * Reset enables it again. In the video path the manager's list of unopened cups decides whether a
 * finished video still pays.
 */
#include "game/economy/LuckyCups.h"

#include <algorithm>
#include <string>

#include "game/economy/CoinFlight.h"
#include "game/economy/ConstPanel.h"
#include "game/economy/Feedback.h"
#include "game/economy/LuckMiniGameManager.h"
#include "game/services/AdsManager.h"
#include "game/shelf/Item.h"
#include "game/shelf/ItemManager.h"
#include "game/ui/BaseCanvasManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/publisher/Publisher.h"
#include "platform/render/WorldText.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"

namespace {
void SetShown(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
} // namespace

void LuckyCups::Awake() {
    compCollider = GetComponent<Collider>();
}

// Neither branch clears what an earlier fill left behind, such as the shown copy or the coin cup's
// selectedItem, so Reset has to run before a cup is filled again.
void LuckyCups::SetCup(const Ref<Item>& item) {
    if (BaseCanvasManager* canvas = BaseCanvasManager::Ins()) compConstPanel = canvas->GetPanel<ConstPanel>();
    if (compConstPanel && compConstPanel->compCoin_IMG)
        compConstDollarIcon = &compConstPanel->compCoin_IMG->transform();

    // A product without a compItemPosition to stand on falls through to the coin branch, so the
    // cup still gets content.
    if (item && compItemPosition) {
        selectedItem = item;
        coin = false;
        SetShown(compCoin_SPR, false);
        if (compCoin_TXT) compCoin_TXT->gameObject().SetActive(false);
        moneyValue = 0;
        GameObject* copy = Instantiate(item->gameObject(), compItemPosition->position(),
                                       Quaternion(1, 0, 0, 0), compItemPosition);
        // The cup keeps both objects: selectedItem is the original that gets bought, while this
        // copy is for display and is destroyed by Reset.
        _shownProduct = copy;
        Item* shown = copy->GetComponent<Item>();
        selectedCompBody = shown ? shown->compBody : Ref<Transform>();
        const Vector3Int grid = shown ? shown->gridSpace : Vector3Int{1, 1, 1};
        // The body of a product wider or deeper than one cell is moved to the copy's origin.
        if ((grid.x > 1 || grid.z > 1) && selectedCompBody) selectedCompBody->localPosition = {0, 0, 0};
        // The longer floor side sets the scale and the height is ignored. A 2 by 3 product has
        // largest 3, so it is shown at 1/3 * 0.9 = 0.3 of its own scale; a 1 by 1 product at 0.9.
        const int largest = std::max(1, std::max(grid.x, grid.z));
        itemScale = copy->transform().localScale / static_cast<float>(largest) * 0.9f;
        copy->transform().localScale = itemScale;
    } else {
        coin = true;
        SetShown(compCoin_SPR, true);
        moneyValue = Random::Range(150, 350);
        if (compCoin_TXT) {
            compCoin_TXT->gameObject().SetActive(true);
            compCoin_TXT->text = std::to_string(moneyValue);
        }
    }
    OpenCup();
}

void LuckyCups::OpenCup() {
    // CloseCup switched the product's body off, so it must come back before the shell lifts.
    if (!coin && selectedCompBody) selectedCompBody->gameObject().SetActive(true);
    if (!compBody || !compMovePos) return;
    // The turn runs from 0.2 s to 0.5 s, inside the 0.8 s lift.
    Tweens::MakeSequence()
        .Insert(0, DOMove(*compBody, compMovePos->position(), 0.8f))
        .Insert(0.2f, DORotate(*compBody, compMovePos->eulerAngles(), 0.3f))
        .SetLink(*compBody);
}

// Lowers the shell for 0.2 s, then turns it for 0.1 s. The 0.3 s total matches the closing time
// counted in ShuffleSeconds, so the two must change together.
void LuckyCups::CloseCup() {
    if (!compBody || !compStartPos) return;
    Ref<LuckyCups> self = this;
    Tweens::MakeSequence()
        .Insert(0, DOMove(*compBody, compStartPos->position(), 0.2f))
        .Insert(0.2f, DORotate(*compBody, compStartPos->eulerAngles(), 0.1f))
        .SetLink(*compBody)
        .OnComplete([self] {
            // The product is hidden on completion, not at the start, so it does not vanish while
            // the shell is still coming down.
            if (self && !self->coin && self->selectedCompBody)
                self->selectedCompBody->gameObject().SetActive(false);
        });
}

void LuckyCups::GiveReward() {
    // This marks the cup as opened, whichever reward follows.
    if (compCollider) compCollider->SetEnabled(false);
    PlaySound("FinishLevel");
    if (coin) {
        InstantiateCoin(moneyValue, transform().position());
    } else if (ItemManager* catalogue = ItemManager::ins()) {
        catalogue->BuyItem(selectedItem, 0, ListType::LuckGame);
    }
}

void LuckyCups::InstantiateCoin(int targetCoin, Vector3) {
    if (!compConstPanel) return;
    // The counter is given a final total, not an increase: a win of 200 with 1000 on the counter
    // counts up to 1200.
    compConstPanel->UpdateCoinAnimation(CountSeconds, targetCoin + compConstPanel->GetCoinOnScene());
    Ref<LuckyCups> self = this;
    Sequence s = Tweens::MakeSequence();
    // One coin leaves every 0.1 s, the first at 0.1 s and the twentieth at 2.0 s, before the 2.8 s
    // count is over.
    for (int i = 0; i < CoinCount; ++i)
        s.AppendInterval(0.1f).AppendCallback([self] {
            if (self) self->SpawnCoin();
        });
    s.SetLink(gameObject());
}

void LuckyCups::SpawnCoin() {
    if (!prfDollar || !compConstPanel || !compConstDollarIcon) return;
    FlyCoin(*prfDollar, compConstPanel->transform().position(), compConstDollarIcon->parent(),
            compConstDollarIcon->position());
}

void LuckyCups::OpenRVSPR() {
    AdsManager::rvImpression(Placement);
    SetShown(compRV_SPR, true);
}

void LuckyCups::CloseRVSPR() {
    SetShown(compRV_SPR, false);
}

void LuckyCups::OnRewardedAdsButtonClicked() {
    AdsManager::rvCliked(Placement);
    AdsManager* ads = AdsManager::Ins();
    // Without a manager, or when it turns the request down, the player sees a short warning and
    // the cup stays unopened.
    if (!ads || !ads->OnRewardedAdsButtonClicked()) {
        AdsManager::AdNotAvailable("Ad Not Available !!", 0.7f);
        return;
    }
    Ref<LuckyCups> self = this;
    PublisherRewardedAds::Show(Placement, [self](bool isSuccess) {
        if (self) {
            self->OnRewardedAdsResult(isSuccess);
        } else {
            // The cup may be gone when the video ends; the time scale still has to return to 1.
            Time::SetTimeScale(1);
        }
    });
}

void LuckyCups::OnRewardedAdsResult(bool isSuccess) {
    if (!isSuccess) {
        Time::SetTimeScale(1);
        return;
    }
    // Both reports come before the Holds test, so a finished video is counted even when the cup
    // has already paid.
    AdsManager::rvWatched(Placement);
    AdsManager::rvImpression(Placement);
    LuckMiniGameManager* game = LuckMiniGameManager::Ins();
    // A cup pays once, however many videos finished for it.
    if (!game || !game->Holds(*this)) return;
    CloseRVSPR();
    GiveReward();
    OpenCup();
    game->Remove(*this);
}

// Returns the cup to an empty, pickable state. The copy is destroyed before its reference is
// dropped, and the shell is not moved here.
void LuckyCups::Reset() {
    if (_shownProduct) Destroy(_shownProduct.Get());
    _shownProduct = nullptr;
    selectedItem = nullptr;
    selectedCompBody = nullptr;
    CloseRVSPR();
    coin = false;
    SetShown(compCoin_SPR, false);
    if (compCoin_TXT) compCoin_TXT->gameObject().SetActive(false);
    moneyValue = 0;
    if (compCollider) compCollider->SetEnabled(true);
}

// A cup without a collider reports false, even after it has paid.
bool LuckyCups::IsOpened() const {
    return compCollider && !compCollider->enabled();
}
