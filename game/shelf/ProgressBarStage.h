#pragma once
// A progress bar with stage marks: each stage puts an unreached mark along the bar and a reached
// mark under the fill, at its rate along the bar.
#include <vector>

#include "game/shelf/ProgressBar.h"
#include "platform/core/Fields.h"

class GameObject;

// One stage of the bar.
struct StageObject {
    float rate = 0; // 0 to 1 along the bar
    Ref<Image> icon;
    CS_FIELDS(rate, icon)
};

class ProgressBarStage : public ProgressBar {
    CS_COMPONENT(ProgressBarStage, ProgressBar, prefStageActivate, prefStageDeactivate, stageObjectList)
public:
    Ref<GameObject> prefStageActivate, prefStageDeactivate; // templates of the two marks
    std::vector<StageObject> stageObjectList;

    // Measures the bar, then places the marks: unreached ones under the bar's first child, reached
    // ones under the slider image.
    void SetStages();
};
