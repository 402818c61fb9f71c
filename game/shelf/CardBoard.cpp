/*
 * Fills a box with clones of a product template and tracks which of them are still inside. Init
 * stores the template and count, then CreateItems clones, places, scales and registers each
 * product. RemoveItem and ReturnedItem later take entries out and put them back. Selection and
 * shaking are tweens on the box's own transform, with the kept pulse tween and isShaking carrying
 * their state between calls.
 */
#include "game/shelf/CardBoard.h"

#include <algorithm>
#include <cassert>

#include "game/services/HapticManager.h"
#include "game/shelf/Item.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

void CardBoard::Start() {
    // Select multiplies this scale by selectedPulse, so it has to be recorded before the first
    // pulse changes it.
    startScale = transform().localScale;
}

void CardBoard::Init(GameObject& item, bool isNew, int count) {
    prfItem = &item;
    numberOfItem = count;
    if (isNew && compNewItemSPR) compNewItemSPR->gameObject().SetActive(true);
    CreateItems();
}

void CardBoard::CreateItems() {
    for (int i = 0; i < numberOfItem; ++i) {
        GameObject* copy =
            Instantiate(*prfItem, transform().position(), Quaternion(1, 0, 0, 0), compItemParent.Get());
        Item* item = copy->GetComponent<Item>();
        assert(item && "CardBoard: the product template carries no Item");
        // The position depends on the product's gridSpace, which is read from the clone, so the
        // spawn point above is only provisional.
        copy->transform().SetPosition(GetRandomPosition(*item));
        AdjustScaleItem(*item);
        item->SetCardMyCardBoard(*this);
        items.emplace_back(item);
    }
}

void CardBoard::SetItem(GameObject& selectedItem) {
    prfItem = &selectedItem;
}

Vector3 CardBoard::GetRandomPosition(const Item& item) const {
    // Drawn in this order (x, y, z) so that a seeded run lays the boxes out the same way.
    const float a = Random::Range(-0.2f, 0.1f);
    const float b = Random::Range(-0.15f, 0.15f);
    const float c = item.gridSpace.z == 3 ? Random::Range(-0.5f, 0.0f) : Random::Range(-0.3f, 0.3f);
    // The draws are made in separate statements because C++ does not fix the order in which
    // constructor arguments are evaluated.
    return compItemParent->position() + Vector3(a, b, c);
}

void CardBoard::AdjustScaleItem(Item& item) {
    item.transform().localScale = item.cardboardScale;
}

void CardBoard::ItemPosAndRotationScale(Item& item) {
    Transform& t = item.transform();
    t.SetParent(compItemParent.Get(), true);
    t.SetPosition(GetRandomPosition(item));
    t.SetRotation(Quaternion(1, 0, 0, 0));
    t.localScale = item.cardboardScale;
}

void CardBoard::ReturnedItem(Item& item) {
    // A set flag counts as already boxed, which keeps a repeated return from listing the product
    // twice. RemoveItem leaves the flag alone, so it must be cleared elsewhere before a return is
    // accepted.
    if (item.isActive) return;
    item.isActive = true;
    items.emplace_back(&item);
    ItemPosAndRotationScale(item);
}

void CardBoard::RemoveItem(Item& item) {
    auto it = std::find_if(items.begin(), items.end(), [&](const Ref<Item>& r) { return r.Get() == &item; });
    if (it != items.end()) items.erase(it);
}

void CardBoard::Shake() {
    if (isShaking) return;
    isShaking = true;
    if (HapticManager* h = HapticManager::Ins()) h->Vibrate(HapticTypes::HeavyImpact);
    // The callback checks this reference because the box may be gone by the time the sequence
    // ends. The flag stays set for 0.1 + 0.1 + 0.2 = 0.4 s, so the closing pause also blocks a new
    // shake.
    Ref<CardBoard> self = this;
    Tweens::MakeSequence()
        .Append(DOShakeRotation(transform(), 0.1f, 20.0f, 5, 90, true))
        .Append(DOShakeRotation(transform(), 0.1f, 20.0f, 5, 90, true))
        .AppendInterval(0.2f)
        .OnComplete([self] {
            if (self) self->isShaking = false;
        })
        .SetLink(gameObject());
}

void CardBoard::Select() {
    // The endless pulse is only paused by UnSelect, so a later selection resumes it instead of
    // stacking a second scale tween on the box.
    if (_run.scaleAnimation.IsActive())
        _run.scaleAnimation.Play();
    else
        _run.scaleAnimation = DOScale(transform(), startScale * selectedPulse, 0.35f)
                                  .SetEase(Ease::InOutSine)
                                  .SetLoops(-1, LoopType::Yoyo);
    DOLocalMoveY(transform(), 0.25f, 0.1f);
}

void CardBoard::UnSelect() {
    _run.scaleAnimation.Pause();
    DOLocalMoveY(transform(), 0.0f, 0.1f);
}

Item* CardBoard::GetLastItem() const {
    return items.empty() ? nullptr : items.back().Get();
}
