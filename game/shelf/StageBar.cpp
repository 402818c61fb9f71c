/*
 * Destroys the icons that still exist, then drops the references to them.
 */
#include "game/shelf/StageBar.h"

#include "platform/core/GameObject.h"

void StageBar::CreateStages() {
    for (const Ref<GameObject>& icon : compStageIconList)
        if (icon) Destroy(icon.Get());
    compStageIconList.clear();
}
