/*
 * Runs the cup game in phases: OpenMiniGame collects the cups and hides a product under one,
 * StartShuffle closes and swaps them, and StopShuffle sets isActive so that Update accepts picks.
 * While the button is held, Update casts a ray and hands a cup it hits to Pick. The first pick
 * opens for free; later ones go through the rewarded video.
 */
#include "game/economy/LuckMiniGameManager.h"

#include <algorithm>
#include <iostream>

#include "game/economy/Feedback.h"
#include "game/economy/LockedProducts.h"
#include "game/economy/LuckMiniGamesPanel.h"
#include "game/economy/LuckyCups.h"
#include "game/services/CameraManager.h"
#include "game/shelf/Item.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenShortcuts.h"

LuckMiniGameManager* LuckMiniGameManager::Ins() {
    return SceneSingleton<LuckMiniGameManager>::Get();
}

void LuckMiniGameManager::OpenMiniGame(LuckMiniGamesPanel& panel) {
    firstUsed = false;
    luckyCups.clear();
    if (compCupsContainer)
        for (LuckyCups* cup : compCupsContainer->gameObject().GetComponentsInChildren<LuckyCups>())
            luckyCups.emplace_back(cup);
    for (const Ref<LuckyCups>& cup : luckyCups)
        cup->Reset();
    isActive = false;
    _askedThisHold = nullptr;
    // The pool has to be filled before the cups are set below, since the winner's product is drawn
    // from it.
    cloneDeActiveItemsList = LockedProductsOnOffer();
    compLuckMiniGamePanel = &panel;
    if (CameraManager* cameras = CameraManager::Ins()) cameras->OpenCamera(cameraKey);

    // With three cups and winner 1, cups 0 and 2 get an empty reference. The draw happens for the
    // winner alone, so the losing cups use up no product.
    const int winner = Random::Range(0, static_cast<int>(luckyCups.size()));
    for (size_t i = 0; i < luckyCups.size(); ++i)
        luckyCups[i]->SetCup(static_cast<int>(i) == winner ? GetRandomItem() : Ref<Item>());
}

// Draws without repeats while the pool holds two or more, then from the full offer without
// removing anything. With three products the first two draws differ, and from the third on any of
// the three can come up. The result is empty only when nothing is on offer.
Ref<Item> LuckMiniGameManager::GetRandomItem() {
    if (cloneDeActiveItemsList.size() < 2) {
        const std::vector<Ref<Item>> all = LockedProductsOnOffer();
        if (all.empty()) return Ref<Item>();
        return all[static_cast<size_t>(Random::Range(0, static_cast<int>(all.size())))];
    }
    const int i = Random::Range(0, static_cast<int>(cloneDeActiveItemsList.size()));
    Ref<Item> item = cloneDeActiveItemsList[static_cast<size_t>(i)];
    cloneDeActiveItemsList.erase(cloneDeActiveItemsList.begin() + i);
    return item;
}

// Closes the cups, then starts a swap every 0.3 seconds; n swaps finish after 0.3 + 0.3n seconds,
// and only then does picking open. The callbacks test their reference because the manager may be
// gone by then.
void LuckMiniGameManager::StartShuffle() {
    Ref<LuckMiniGameManager> self = this;
    Sequence s = Tweens::MakeSequence();
    s.AppendCallback([self] {
        if (!self) return;
        for (const Ref<LuckyCups>& cup : self->luckyCups)
            if (cup) cup->CloseCup();
    });
    s.AppendInterval(0.3f);
    for (int i = 0; i < ShuffleMoves; ++i)
        s.AppendCallback([self] {
             if (self) self->SwapTwoCups();
         }).AppendInterval(0.3f);
    s.SetLink(gameObject()).OnComplete([self] {
        if (self) self->StopShuffle();
    });
}

void LuckMiniGameManager::SwapTwoCups() {
    if (luckyCups.size() < 2) return;
    const std::vector<Ref<LuckyCups>> pair = GetUniqueRandomElements(luckyCups, 2);
    PlaySound("Woosh");
    Vibrate(HapticTypes::MediumImpact);
    Transform& a = pair[0]->transform();
    Transform& b = pair[1]->transform();
    const Vector3 pa = a.position(), pb = b.position();
    // The moves take 0.2 seconds, less than the 0.3 between swaps, so a cup picked twice in a row
    // starts from its resting place. Longer moves would overlap and let cups drift off their
    // places.
    DOMove(a, pb, 0.2f);
    DOMove(b, pa, 0.2f);
}

void LuckMiniGameManager::StopShuffle() {
    isActive = true;
    if (compLuckMiniGamePanel) compLuckMiniGamePanel->OpenSelectText();
}

void LuckMiniGameManager::OpenAllRV() {
    for (const Ref<LuckyCups>& cup : luckyCups)
        if (cup) cup->OpenRVSPR();
}

bool LuckMiniGameManager::Holds(const LuckyCups& cup) const {
    return std::any_of(luckyCups.begin(), luckyCups.end(),
                       [&cup](const Ref<LuckyCups>& c) { return c.Get() == &cup; });
}

void LuckMiniGameManager::Remove(const LuckyCups& cup) {
    std::erase_if(luckyCups, [&cup](const Ref<LuckyCups>& c) { return c.Get() == &cup; });
}

void LuckMiniGameManager::Update() {
    if (Input::GetKeyDown(KeyCode::R)) {
        const Ref<Item> drawn = GetRandomItem();
        std::clog << "lucky cups: drew " << (drawn ? drawn->gameObject().name : std::string("no product"))
                  << "\n";
    }
    // Cleared ahead of the isActive test, so releasing the button ends the hold even while picking
    // is closed.
    if (!Input::GetMouseButton(0)) _askedThisHold = nullptr;
    if (!isActive || !Input::GetMouseButton(0)) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit) || !hit.collider) return;
    if (!hit.collider->gameObject().CompareTag("Cup")) return;
    // The collider may sit on a child of the cup, so the search goes up through the parents.
    if (LuckyCups* cup = hit.collider->GetComponentInParent<LuckyCups>()) Pick(*cup);
}

void LuckMiniGameManager::Pick(LuckyCups& cup) {
    // Update comes here on each frame of a hold, and this stops the same cup from asking again.
    // Only the latest cup is remembered: sliding from B to C and back asks B twice.
    if (_askedThisHold.Get() == &cup) return;
    _askedThisHold = &cup;
    if (firstUsed) {
        cup.OnRewardedAdsButtonClicked();
        return;
    }
    firstUsed = true;
    cup.OpenCup();
    cup.GiveReward();
    // The opened cup leaves the list before OpenAllRV, so only the remaining cups are shown as
    // video picks.
    Remove(cup);
    OpenAllRV();
    if (compLuckMiniGamePanel) compLuckMiniGamePanel->OpenNext_BNT();
}
