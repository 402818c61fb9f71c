/*
 * Copies the warning template under this object, writes the text into it, slides it to local
 * height 0 and destroys it when the sequence completes.
 */
#include "game/economy/NotAvailable.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Text.h"

GameObject* NotAvailable::Warning(const std::string& warningText) {
    if (!prfNotAvailable) return nullptr;
    GameObject* shown = Instantiate(*prfNotAvailable, &transform());
    if (Text* label = shown->GetComponentInChildren<Text>(true)) label->SetText(warningText);
    // The caller receives the same object and could destroy it early, so the completion step tests
    // a Ref.
    Ref<GameObject> ref = shown;
    // The second move goes nowhere: it holds the label in place before it goes.
    Tweens::MakeSequence()
        .Append(DOLocalMoveY(shown->transform(), 0, 0.25f))
        .Append(DOLocalMoveY(shown->transform(), 0, 0.5f))
        .SetLink(*shown)
        .OnComplete([ref] {
            if (ref) Destroy(ref.Get());
        });
    return shown;
}
