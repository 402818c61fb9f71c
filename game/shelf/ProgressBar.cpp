/*
 * Turns a progress of 0 to 1 into a fill amount and a cursor position, using the sizes that
 * Measure stores in the first LateUpdate.
 */
#include "game/shelf/ProgressBar.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void ProgressBar::LateUpdate() {
    if (_measured) return;
    _measured = true;
    Measure();
}

void ProgressBar::Measure() {
    if (compSlider)
        if (RectTransform* rt = RectTransform::Of(compSlider->gameObject())) Width = rt->rect().width;
    if (compCursor) OffsetX = compCursor->rect().width * 0.5f;
}

void ProgressBar::UpdateProgress(float progress) {
    if (compSlider) compSlider->fillAmount = progress;
    // With Width 200 and a cursor 20 wide, progress 0.5 puts it at 200 * 0.5 - 10 = 90.
    if (compCursor) compCursor->SetAnchoredPosition({Width * progress - OffsetX, 0});
}
