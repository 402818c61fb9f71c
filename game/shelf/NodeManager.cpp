/*
 * Builds a shelf's grid of cells, keeps the products standing on it and drives its opening,
 * closing, filling and themed bonus. Awake fixes the closed position and the cell offsets first,
 * because CloseUp and the cell creation read them. The player opens the shelf and calls
 * CheckAllFilled after each placement or removal, and a full shelf asks the player to close it.
 * The filled flag and the bonus flags decide what the top colour, the bonus sign and the HUD
 * drawer show. Services, panels and the player are looked up at each use and skipped when absent.
 */
#include "game/shelf/NodeManager.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "game/economy/CoinFlight.h"
#include "game/economy/ConstPanel.h"
#include "game/economy/ThemeDrawerPanel.h"
#include "game/services/AdsManager.h"
#include "game/services/BaseAudioManager.h"
#include "game/services/CameraManager.h"
#include "game/services/CameraObject.h"
#include "game/services/HapticManager.h"
#include "game/shelf/CardBoardManager.h"
#include "game/shelf/ClickTutorial.h"
#include "game/shelf/InGamePanel.h"
#include "game/shelf/Item.h"
#include "game/shelf/Node.h"
#include "game/shelf/NodeMaster.h"
#include "game/shelf/Player.h"
#include "game/shelf/UIBonusDrawer.h"
#include "game/ui/BaseCanvasManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace {
void PlaySound(const char* name) {
    if (BaseAudioManager::ins) BaseAudioManager::ins->Play(name, 1);
}

template <class T> T* InCanvas() {
    BaseCanvasManager* canvas = BaseCanvasManager::Ins();
    return canvas ? canvas->GetPanel<T>() : nullptr;
}

UIBonusDrawer* BonusDrawer() {
    InGamePanel* hud = InCanvas<InGamePanel>();
    return hud ? hud->compUIBonusDrawer.Get() : nullptr;
}
} // namespace

void NodeManager::Awake() {
    const Vector3 position = transform().position();
    startPos = position;
    compCollider = GetComponent<Collider>();
    // Negative grid sizes are clamped to 0, since casting -1 to size_t would ask for a huge
    // vector.
    nodes.assign(static_cast<size_t>(std::max(gridSizeX, 0)),
                 std::vector<Ref<Node>>(static_cast<size_t>(std::max(gridSizeZ, 0))));
    // Must be set before CreateNodes, which adds the cell index to them: a shelf at x = 2 has its
    // first three cell centres at 2.5, 3.5 and 4.5.
    offsetX = position.x + OFFSET_NODES;
    offsetZ = position.z + OFFSET_NODES;
    CreateNodes();
    compClickTutorial = GetComponentInChildren<ClickTutorial>(true);
    itemTheme = ::ItemTheme::Default;
}

void NodeManager::CreateNodes() {
    assert(prfNodeItem && "NodeManager: a generated shelf needs its cell template (prfNodeItem)");
    const float y = transform().position().y;
    for (int x = 0; x < gridSizeX; ++x)
        for (int z = 0; z < gridSizeZ; ++z) {
            GameObject* cell = Instantiate(*prfNodeItem, Vector3(offsetX + x, y, offsetZ + z),
                                           Quaternion(1, 0, 0, 0), compNodesTransform.Get());
            cell->name = "Node_" + std::to_string(x) + "_" + std::to_string(z);
            Node* node = cell->GetComponent<Node>();
            assert(node && "NodeManager: the cell template carries no Node");
            nodes[static_cast<size_t>(x)][static_cast<size_t>(z)] = node;
            node->SetNodePositionValue(x, z);
            node->SetNodesType(itemType);
        }
}

Node* NodeManager::GetNode(Vector3Int position) const {
    // The bounds are the grid sizes, not the vector's own size, so gridSizeX and gridSizeZ must
    // not grow after Awake has sized nodes.
    if (position.x < 0 || position.z < 0 || position.x >= gridSizeX || position.z >= gridSizeZ)
        return nullptr;
    return nodes[static_cast<size_t>(position.x)][static_cast<size_t>(position.z)].Get();
}

void NodeManager::SetNodeManager(int itemThemeInt, const Sprite& themeSprite,
                                 const std::string& itemThemeString, const Color& setColor) {
    isThemed = true;
    itemTheme = static_cast<::ItemTheme>(itemThemeInt);
    if (compBonusSpriteRenderer) compBonusSpriteRenderer->sprite = themeSprite;
    if (compBonusText) compBonusText->text = "All " + itemThemeString;
    normalColor = setColor;
    SetTopMaterial();
    isBonus = true;
    if (ThemeDrawerPanel* panel = InCanvas<ThemeDrawerPanel>()) panel->SetPanel(themeSprite, itemThemeString);
    OpenBonusIndicator();
}

void NodeManager::ShakeItems() {
    for (auto& item : myItems)
        if (item) item->OpenShake();
}

void NodeManager::CloseShakeItems() {
    for (auto& item : myItems)
        if (item) item->CloseShake();
}

void NodeManager::AddToItems(Item& item) {
    myItems.emplace_back(&item);
}

void NodeManager::RemoveFromItems(Item& item) {
    auto it =
        std::find_if(myItems.begin(), myItems.end(), [&](const Ref<Item>& r) { return r.Get() == &item; });
    if (it != myItems.end()) myItems.erase(it);
}

void NodeManager::OpenUp() {
    PlaySound("OpenShelf");
    DOMove(transform(), compMovePosTransform->position(), 0.4f);
    if (CameraManager* cameras = CameraManager::Ins(); cameras && cameraObject)
        cameras->OpenCamera(cameraObject->GetInstanceID());
    // With the shelf's own collider off, the touch ray no longer stops at the shelf and can reach
    // its cells.
    compCollider->SetEnabled(false);
    CloseTutorials();
    CloseBonusIndicator();
}

void NodeManager::CloseUp() {
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowInterstitial("midLevelInterstitial");
    PlaySound("CloseShelf");
    CloseShakeItems();
    // The steps run one after another, 0.5 s of moving and then 0.2 s of shaking. The collider is
    // back on at once, but Player::Done pauses input for 1 s, longer than these 0.7 s.
    Sequence s = Tweens::MakeSequence();
    s.Append(DOMove(transform(), startPos, 0.5f).SetEase(Ease::InBack));
    if (compBody) s.Append(DOShakeScale(*compBody, 0.2f, Vector3(0, 0.6f, 0), 5, 20, true));
    s.SetLink(gameObject());
    compCollider->SetEnabled(true);
    OpenBonusIndicator();
}

void NodeManager::CheckAllFilled() {
    int filled = 0;
    for (auto& row : nodes)
        for (auto& node : row)
            if (node && node->isFilled) ++filled;
    // A 2 x 3 shelf is full at 6 filled cells. A null entry is never counted, so it keeps the
    // shelf from being full.
    if (filled == CellCount()) {
        // Scheduled on every check that finds the shelf full, even when it already was: the player's
        // Done ignores a call with no shelf open.
        Tweens::MakeSequence()
            .AppendInterval(0.5f)
            .AppendCallback([] {
                if (Player* player = Player::ins()) player->Done();
            })
            .SetLink(gameObject());
        // The colour change and the bonus check belong to the moment the shelf becomes full, so a
        // repeated check of a full shelf stops here.
        if (isFilled) return;
        isFilled = true;
        SetTopMaterial();
        if (itemTheme != ::ItemTheme::Default && !isBonusGived) CheckIsWinningBonus();
    } else if (isFilled) {
        isFilled = false;
        SetTopMaterial();
    }
}

void NodeManager::SetTopMaterial() {
    if (compRenderer) compRenderer->SetColor(1, isFilled ? filledColor : normalColor);
}

// The bonus needs every product on the shelf to have the shelf's theme: with 4 products of which 3
// match, 3 differs from 4 and nothing is paid. A null reference counts as a mismatch.
void NodeManager::CheckIsWinningBonus() {
    const auto matching = std::count_if(myItems.begin(), myItems.end(),
                                        [&](const Ref<Item>& i) { return i && i->ItemTheme == itemTheme; });
    if (static_cast<size_t>(matching) != myItems.size()) return;
    CollectBonus();
}

void NodeManager::CollectBonus() {
    // Has to come before isBonusGived is set, because CloseBonusIndicator does nothing once the
    // bonus is paid.
    CloseBonusIndicator();
    isBonusGived = true;
    InstantiateCoin(BonusCoins);
}

void NodeManager::OpenTutorial() {
    if (compClickTutorial) compClickTutorial->OpenTutorial();
}

void NodeManager::CloseTutorials() {
    if (NodeMaster* master = NodeMaster::ins()) master->CloseOpenTutorials();
}

void NodeManager::OpenBonusIndicator() {
    if (!isBonus) return;
    // The drawer closes for a paid shelf too, while the sign returns only as long as the bonus is
    // still to be won.
    if (UIBonusDrawer* drawer = BonusDrawer()) drawer->CloseUp();
    if (!isBonusGived && compBonusSpriteBackground) compBonusSpriteBackground->SetActive(true);
}

void NodeManager::CloseBonusIndicator() {
    if (!isBonus || isBonusGived) return;
    if (!isFirstTime) {
        isFirstTime = true;
        // Input waits for the panel's OK button, which gives it back to both; a scene without the
        // panel has no button to wait for.
        if (InCanvas<ThemeDrawerPanel>()) {
            BaseCanvasManager::Ins()->OpenPanelById(CanvasId::ThemedDrawerPanel);
            if (Player* player = Player::ins()) player->isActive = false;
            if (CardBoardManager* row = CardBoardManager::ins()) row->isActive = false;
        }
    }
    if (UIBonusDrawer* drawer = BonusDrawer()) drawer->OpenUp();
    if (compBonusSpriteBackground) compBonusSpriteBackground->SetActive(false);
}

void NodeManager::InstantiateCoin(int targetCoin) {
    ConstPanel* counter = InCanvas<ConstPanel>();
    if (!counter || !counter->compCoin_IMG || !prfDollar) return;
    // The counter is given a total, not a difference: with 250 coins showing and a bonus of 100 it
    // runs to 350.
    counter->UpdateCoinAnimation(1.8f, targetCoin + counter->GetCoinOnScene());
    Transform& icon = counter->compCoin_IMG->transform();
    struct Flight {
        Ref<GameObject> coinTemplate;
        Ref<Transform> parent, icon;
        Vector3 start;
    };
    // The callbacks run after this function has returned, so they share ownership of the flight
    // data, which holds no link to the shelf itself.
    auto flight =
        std::make_shared<Flight>(Flight{prfDollar, icon.parent(), &icon, counter->transform().position()});
    Sequence burst = Tweens::MakeSequence();
    // Each coin waits its interval first: the first leaves after 0.05 s and the twentieth after 20
    // x 0.05 = 1 s.
    for (int i = 0; i < FlyingCoinCount; ++i) {
        burst.AppendInterval(FlyingCoinInterval);
        burst.AppendCallback([flight] {
            if (!flight->coinTemplate || !flight->icon) return;
            FlyCoin(*flight->coinTemplate, flight->start, flight->parent.Get(), flight->icon->position());
        });
    }
}
