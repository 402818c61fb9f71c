/*
 * Plays the fanfare, swaps in the product's picture and queues the confetti.
 */
#include "game/economy/NewItemPanel.h"

#include "game/economy/Feedback.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

void NewItemPanel::SetItem(const Sprite& sprite) {
    PlaySound("WinLong");
    if (newItemImage) newItemImage->sprite = sprite;
    Ref<ParticleSystem> confetti = compConfetti;
    // The delay is linked to the panel's object, and the particle system is tested again when it
    // ends.
    Tweens::MakeSequence().AppendInterval(0.3f).SetLink(gameObject()).AppendCallback([confetti] {
        if (confetti) confetti->Play();
    });
}
