/*
 * Sizes the bar on the spot, then instantiates up to two marks per stage, both at the same x but
 * under different parents.
 */
#include "game/shelf/ProgressBarStage.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
void PlaceMark(const Ref<GameObject>& prf, Transform* parent, float x) {
    if (!prf || !parent) return;
    GameObject* mark = Instantiate(*prf, parent);
    if (RectTransform* rt = RectTransform::Of(*mark)) rt->SetAnchoredPosition({x, 0});
}
} // namespace

void ProgressBarStage::SetStages() {
    // Width is 0 until measured, and without this call before the first LateUpdate every mark
    // would land at x = 0.
    Measure();
    Transform* firstChild = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    Transform* under = compSlider ? &compSlider->transform() : nullptr;
    for (const StageObject& s : stageObjectList) {
        // On a bar 400 wide, a rate of 0.25 gives x = 100.
        PlaceMark(prefStageDeactivate, firstChild, Width * s.rate);
        PlaceMark(prefStageActivate, under, Width * s.rate);
    }
}
