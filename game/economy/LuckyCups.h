#pragma once
// One cup of the lucky-cups game. Before the shuffle it shows what it hides (a product, or a pile
// of 150 to 349 coins); its shell then closes, the cups swap places, and an opened cup pays out:
// the coins fly into the counter, the product is handed to the catalogue (free, unlocked when the
// next level loads). The cup's collider carries the tag "Cup"; it is switched off once the cup is
// opened, so a cup pays once.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Collider;
class ConstPanel;
class GameObject;
class Item;
class Transform;
class WorldText;

class LuckyCups : public Component {
    CS_COMPONENT(LuckyCups, Component, selectedItem, selectedCompBody, coin, moneyValue, itemScale,
                 compCoin_SPR, compCoin_TXT, compRV_SPR, compCollider, compBody, compItemPosition,
                 compMovePos, compStartPos, compConstPanel, compConstDollarIcon, prfDollar, _shownProduct)
public:
    static constexpr const char* Placement = "RV_Cup";
    static constexpr int CoinCount = 20;
    static constexpr float CountSeconds = 2.8f;

    Ref<Item> selectedItem;          // the product under this cup; none for a coin cup
    Ref<Transform> selectedCompBody; // the shown product's body
    bool coin = true;
    int moneyValue = 0;
    Vector3 itemScale{1, 1, 1};
    Ref<GameObject> compCoin_SPR;
    Ref<WorldText> compCoin_TXT;
    Ref<GameObject> compRV_SPR; // the video badge
    Ref<Collider> compCollider; // found at creation
    Ref<Transform> compBody;    // the shell that lifts and lowers
    Ref<Transform> compItemPosition, compMovePos, compStartPos;
    Ref<ConstPanel> compConstPanel;
    Ref<Transform> compConstDollarIcon;
    Ref<GameObject> prfDollar; // a flying coin (a UI template)

    void Awake() override;

    // Hides `item` under the cup, or coins without one, and opens the cup to show it.
    void SetCup(const Ref<Item>& item);
    void OpenCup();
    void CloseCup();
    void GiveReward();
    // Counts the counter up by targetCoin while coins fly into it; `position` is not used.
    void InstantiateCoin(int targetCoin, Vector3 position);
    void OpenRVSPR();
    void CloseRVSPR();
    void OnRewardedAdsButtonClicked();
    void OnRewardedAdsResult(bool isSuccess);
    void Reset();
    // Opened in this game: it has paid out and cannot be picked again.
    bool IsOpened() const;

private:
    void SpawnCoin();
    Ref<GameObject> _shownProduct; // the copy of the product shown in the cup
};
