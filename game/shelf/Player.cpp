/*
 * Reads the held touch each frame and turns it into shelf actions. Update casts a ray and passes
 * its hit to the box, shelf and placement steps in turn; each step acts on its own tag only. The
 * selected box and shelf, together with isActive, canPlace and itemAdd, decide which steps may
 * act. A placement or removal makes the shelf count its cells again, and a full shelf calls Done
 * half a second later. Done closes the shelf and clears the shelf selection and the placing flags,
 * while delayed callbacks turn input and placing back on.
 */
#include "game/shelf/Player.h"

#include <algorithm>

#include "game/flow/LevelManager.h"
#include "game/services/BaseAudioManager.h"
#include "game/services/CameraManager.h"
#include "game/services/HapticManager.h"
#include "game/shelf/CardBoard.h"
#include "game/shelf/InGamePanel.h"
#include "game/shelf/Item.h"
#include "game/shelf/Node.h"
#include "game/shelf/NodeManager.h"
#include "game/shelf/NodeMaster.h"
#include "game/shelf/UIDoneButton.h"
#include "game/shelf/UIGoodText.h"
#include "game/shelf/UIRemoveButton.h"
#include "game/ui/BaseCanvasManager.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"

namespace {
void Vibrate(HapticTypes kind) {
    if (HapticManager* h = HapticManager::Ins()) h->Vibrate(kind);
}

} // namespace

UIRemoveButton* Player::RemoveButton() const {
    return compInGamePanel ? compInGamePanel->compUIRemoveButton.Get() : nullptr;
}

void Player::ShowShelfButtons(bool show) {
    if (!compInGamePanel) return;
    if (UIDoneButton* done = compInGamePanel->compUIDoneButton.Get()) done->gameObject().SetActive(show);
    if (UIRemoveButton* remove = RemoveButton()) remove->gameObject().SetActive(show);
}

Player* Player::ins() {
    return SceneSingleton<Player>::Get();
}

void Player::OnStart() {
    Ref<Player> self = this;
    // The Ref is tested when the delay ends, because the player may have been destroyed by then.
    Tweens::MakeSequence().AppendInterval(0.1f).AppendCallback([self] {
        if (self) self->isActive = true;
    });
}

void Player::Start() {
    if (BaseCanvasManager* canvas = BaseCanvasManager::Ins())
        compInGamePanel = canvas->GetPanel<InGamePanel>();
}

void Player::Update() {
    if (Input::GetKeyDown(KeyCode::P)) Time::SetTimeScale(1);
    if (Input::GetKeyDown(KeyCode::Q))
        if (LevelManager* level = LevelManager::Ins()) level->OnWin();

    // Held, not just pressed: every frame of a touch counts, so a finger sliding over the cells
    // places product after product.
    if (!isActive || !Input::GetMouseButton()) return;
    // Products are taken back through a separate ray, since the main ray below masks their layer
    // out. The frame still goes on, so touching a box can switch back to add mode.
    if (!itemAdd && canPlace) RemoveItem();

    Camera* camera = Camera::main();
    if (!camera) return;
    RaycastHit hit;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    // The complement turns the layers to ignore into the layers to hit; the default 0 becomes all
    // bits set and ignores nothing.
    if (!Physics::Raycast(ray, hit, RayLength, ~ignoreItemLayer)) return;
    if (EventSystem::IsPointerOverUI()) return;
    SelectCardBoard(hit);
    SelectNodeManager(hit);
    if (canPlace && compSelectedCardBoard && compSelectedNodeManager) AddItem(hit);
}

void Player::SelectCardBoard(const RaycastHit& hit) {
    if (!hit.collider || !hit.gameObject()->CompareTag("CardBoard")) return;
    if (!itemAdd) SetAdding();
    CardBoard* box = hit.gameObject()->GetComponentInParent<CardBoard>();
    if (!box || compSelectedCardBoard.Get() == box) return;
    if (compSelectedCardBoard) compSelectedCardBoard->UnSelect();
    compSelectedCardBoard = box;
    box->Select();
}

void Player::SelectNodeManager(const RaycastHit& hit) {
    if (!hit.collider || !hit.gameObject()->CompareTag("NodeManager") || compSelectedNodeManager) return;
    NodeManager* shelf = hit.gameObject()->GetComponentInParent<NodeManager>();
    if (!shelf) return;
    if (UIRemoveButton* remove = RemoveButton(); remove && remove->isBTNBig) remove->BTN_UnSelect();
    compSelectedNodeManager = shelf;
    shelf->OpenUp();
    ShowShelfButtons(true);
    // Done leaves add mode off, so it is switched on for the newly opened shelf.
    itemAdd = true;
    Ref<Player> self = this;
    // The shelf needs 0.4 s to move forward, so placing starts 0.1 s after it has arrived.
    Tweens::MakeSequence().AppendInterval(0.5f).AppendCallback([self] {
        if (self) self->canPlace = true;
    });
}

void Player::AddItem(const RaycastHit& hit) {
    if (!hit.collider || !hit.gameObject()->CompareTag("Node") || !itemAdd) return;
    Node* node = hit.gameObject()->GetComponent<Node>();
    // Cells of other shelves are ignored, and so is a cell just filled, on which the finger may
    // still rest.
    if (!node || node->myNodeManager.Get() != compSelectedNodeManager.Get() || node->isFilled) return;
    CardBoard& box = *compSelectedCardBoard;
    NodeManager& shelf = *compSelectedNodeManager;
    if (!box.CheckItemLeft()) {
        box.Shake();
        return;
    }
    Item& item = *box.GetLastItem();
    // The touched cell being free is not enough, as the product may cover further cells of the
    // shelf.
    if (!item.LookNodesCanFit(*node, shelf)) {
        WrongItemShow(item, *node);
        return;
    }
    item.PlaceItem(shelf, *node, shelf.isThemed);
    Vibrate(HapticTypes::HeavyImpact);
    ComboTimer();
    shelf.CheckAllFilled();
}

void Player::RemoveItem() {
    Camera* camera = Camera::main();
    if (!camera || !compSelectedNodeManager) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit)) return;
    if (!hit.gameObject()->CompareTag("Item")) return;
    Item* item = hit.gameObject()->GetComponentInParent<Item>();
    NodeManager& shelf = *compSelectedNodeManager;
    if (!item || item->isActive) return;
    const auto& onShelf = shelf.myItems;
    // Only products listed on the open shelf can be taken back, so one touched on another shelf
    // stays.
    if (std::none_of(onShelf.begin(), onShelf.end(), [&](const Ref<Item>& r) { return r.Get() == item; }))
        return;
    item->RemoveItem(shelf);
    shelf.CheckAllFilled();
}

void Player::SetAdding() {
    if (itemAdd) {
        if (compSelectedCardBoard) compSelectedCardBoard->UnSelect();
        // Without a selected box Update skips AddItem, so the player has to touch a box again,
        // which also leaves remove mode.
        compSelectedCardBoard = nullptr;
        if (compSelectedNodeManager) compSelectedNodeManager->ShakeItems();
        itemAdd = false;
    } else {
        if (UIRemoveButton* remove = RemoveButton(); remove && remove->isBTNBig) {
            if (compSelectedNodeManager) compSelectedNodeManager->CloseShakeItems();
            remove->BTN_UnSelect();
        }
        itemAdd = true;
    }
}

void Player::WrongItemShow(Item& item, Node& node) {
    // A finger held on a cell that does not fit comes here every frame, so the timer limits the
    // ghosts to one per 0.6 s.
    if (!tmrWrongItem.IsFinished().second) return;
    tmrWrongItem.StartCountDown();
    GameObject* ghost = Instantiate(item.gameObject(), node.transform().position(), Quaternion(1, 0, 0, 0));
    ghost->transform().localScale = {1, 1, 1};
    if (transparentRedMaterial)
        for (MeshRenderer* r : ghost->GetComponentsInChildren<MeshRenderer>(true)) {
            // One red entry per material slot, at least one, so that no slot keeps its own look.
            std::vector<std::shared_ptr<Material>> red(static_cast<size_t>(std::max(1, r->materialCount())),
                                                       transparentRedMaterial);
            r->SetSharedMaterials(std::move(red));
        }
    Vibrate(HapticTypes::HeavyImpact);
    Ref<GameObject> copy = ghost;
    Tweens::MakeSequence().AppendInterval(0.2f).AppendCallback([copy] { Destroy(copy.Get()); });
}

void Player::ComboTimer() {
    const float now = Time::time();
    // After a pause, four placements 0.1 s apart count 0, 1, 2, 3 and pass 1, 1.2, 1.4 and 1.6 to
    // the sound; with the default comboTime a gap above 0.2 s starts again at 0.
    if (now - placeTime > comboTime) {
        combo = 0;
    } else {
        ++combo;
        // Once per chain: on its fourth placement.
        if (combo == 3) OpenText();
    }
    placeTime = now;
    if (BaseAudioManager::ins) BaseAudioManager::ins->Play("Blob2", 1 + 0.2f * static_cast<float>(combo));
}

void Player::OpenText() {
    if (compInGamePanel && compInGamePanel->compUIGoodText) compInGamePanel->compUIGoodText->OpenText();
}

void Player::Done() {
    if (!compSelectedNodeManager) return;
    if (UIRemoveButton* remove = RemoveButton(); remove && remove->isBTNBig) remove->BTN_UnSelect();
    ShowShelfButtons(false);
    StopPlayerForFewSeconds(1);
    if (CameraManager* cameras = CameraManager::Ins()) cameras->OpenCamera(CameraKey::Camera1);
    // Needs the selection, which is therefore cleared only afterwards.
    compSelectedNodeManager->CloseUp();
    compSelectedNodeManager = nullptr;
    if (NodeMaster* master = NodeMaster::ins()) master->OpenRandomNodeManagerTutorial();
    // With canPlace off, the next shelf starts with its own 0.5 s wait, and turning itemAdd off
    // does not start removal.
    canPlace = false;
    itemAdd = false;
}

void Player::StopPlayerForFewSeconds(float second) {
    isActive = false;
    Ref<Player> self = this;
    Tweens::MakeSequence().AppendInterval(second).AppendCallback([self] {
        if (self) self->isActive = true;
    });
}
