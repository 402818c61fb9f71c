/*
 * Chooses the prize product on Awake, then animates its fill picture from the level-start
 * percentage to the new one. SetValues has to run before UpdatePrizePercent, because the start
 * value it stores is the base of both the count-up and the win test. UpdatePrizePercent settles at
 * the start whether the prize is won, CountTo drives the fill, the text and the ticks, and
 * GivePrize runs only once the whole sequence has completed.
 */
#include "game/economy/UIPrize.h"

#include <sstream>
#include <string>

#include "game/economy/Feedback.h"
#include "game/flow/SaveKeys.h"
#include "game/shelf/Item.h"
#include "game/shelf/ItemManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// A float as the general number format writes it: 40 as "40", 40.5 as "40.5".
std::string GeneralNumber(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
} // namespace

void UIPrize::Awake() {
    SetPrizeItem();
}

const ItemDB& UIPrize::PrizeList() const {
    // The component's own list takes precedence. With neither a list nor a catalogue the empty own
    // list is returned, so the reference is valid but callers still have to check Count() before
    // indexing.
    if (giftItemDB.Count() > 0) return giftItemDB;
    if (const ItemManager* catalogue = ItemManager::ins()) return catalogue->giftItemDB;
    return giftItemDB;
}

void UIPrize::SetPrizeItem() {
    const ItemDB& list = PrizeList();
    int index = ReadKey(SaveKeys::PrizeItemIndex);
    // An empty list also fails this test for every index, so 0 is stored, prizeItem becomes null
    // and the pictures keep the sprites they had.
    if (index < 0 || index >= list.Count()) {
        index = 0;
        WriteKey(SaveKeys::PrizeItemIndex, 0);
    }
    itemIndex = index;
    prizeItem =
        list.Count() > 0 ? ItemManager::ItemOf(list.items[static_cast<size_t>(index)].Get()) : nullptr;
    for (Image* image : {compPrizePercentImage.Get(), compPrizeSiluetImage.Get()})
        if (image && prizeItem) image->sprite = prizeItem->itemSpr;
}

void UIPrize::SetValues(float prizeValue) {
    _prizeStartValue = prizeValue;
    if (compPrizePercentText) compPrizePercentText->SetText("%" + GeneralNumber(prizeValue));
    ShowFraction(prizeValue);
}

void UIPrize::ShowFraction(float percent) {
    if (compPrizePercentImage) compPrizePercentImage->fillAmount = percent * 0.01f;
}

void UIPrize::CountTo(float end, float duration) {
    const float start = _prizeStartValue;
    // Ticks are measured from the truncated start. Going from 40 to 60, the first value above 40
    // ticks and moves the counter to 42, the next tick needs more than 42, and the last comes
    // above 58: ten at most. One update raises the counter by a single step, however far the value
    // jumped.
    _run.counter = static_cast<int>(start);
    Ref<UIPrize> self = this;
    Tweens::To([start] { return start; },
               [self](float v) {
                   if (!self) return;
                   self->ShowFraction(v);
                   if (self->compPrizePercentText)
                       self->compPrizePercentText->SetText("% " + std::to_string(static_cast<int>(v)));
                   // A tick at most every two points.
                   if (v > static_cast<float>(self->_run.counter)) {
                       self->_run.counter += 2;
                       PlaySound("Blob2");
                       Vibrate(HapticTypes::MediumImpact);
                   }
               },
               end, duration)
        .SetEase(Ease::Linear)
        .SetLink(gameObject());
}

void UIPrize::UpdatePrizePercent(float increase, float duration) {
    // The count ends on a whole percent while the win test uses the untruncated sum: 40.5 plus 20
    // counts to 60 and is compared as 60.5.
    const float end = static_cast<float>(static_cast<int>(_prizeStartValue + increase));
    const bool wins = _prizeStartValue + increase >= 100.0f;
    Ref<UIPrize> self = this;
    Sequence s = Tweens::MakeSequence();
    s.AppendInterval(0.5f);
    if (compPrizeContainer) {
        Transform& box = compPrizeContainer->transform();
        s.Append(DOFade(*compPrizeContainer, 1, 0.2f));
        s.Append(DOScale(box, 1.4f, 0.2f));
        s.Append(DOScale(box, 1.0f, 0.2f));
    }
    // The count runs as a tween of its own, so this sequence does not wait for it. The one-second
    // interval that follows gives it time: a duration above 1 would still be counting when the
    // prize is given.
    s.AppendCallback([self, end, duration] {
        if (self) self->CountTo(end, duration);
    });
    s.AppendInterval(1.0f);
    s.SetLink(gameObject());
    s.OnComplete([self, wins] {
        if (self && wins) self->GivePrize();
    });
}

void UIPrize::GivePrize() {
    // The celebration comes before the lookups, so it plays even when no product can be handed
    // over; prizeGiven() turns true only after BuyItem has been called.
    if (compPrizePercentImage) DOPunchScale(compPrizePercentImage->transform(), {1, 1, 1}, 0.5f, 5, 0.8f);
    PlayConfetti();
    PlaySound("Star_2");
    ItemManager* catalogue = ItemManager::ins();
    const ItemDB& list = PrizeList();
    if (!catalogue || itemIndex < 0 || itemIndex >= list.Count()) return;
    Ref<Item> item = ItemManager::ItemOf(list.items[static_cast<size_t>(itemIndex)].Get());
    if (!item) return;
    catalogue->BuyItem(item, 0, ListType::Prize);
    _run.given = true;
}

void UIPrize::PlayConfetti() {
    if (compConfetti1) compConfetti1->Play();
}
