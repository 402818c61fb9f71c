#pragma once
// A bar of stage icons that can be cleared for a new set.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;

class StageBar : public Component {
    CS_COMPONENT(StageBar, Component, prefStageIcon, stageCount, compStageIconList)
public:
    Ref<GameObject> prefStageIcon;
    int stageCount = 0;
    std::vector<Ref<GameObject>> compStageIconList;

    // Destroys every icon of the list and starts a new, empty one.
    void CreateStages();
};
