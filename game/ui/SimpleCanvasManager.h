#pragma once
// The canvas manager of the level scenes: its panels are the PanelBase components on its object
// and below it when it is created. Panels start in the state the scene gives them.
#include <vector>

#include "game/ui/BaseCanvasManager.h"
#include "platform/core/Ref.h"

class SimpleCanvasManager : public BaseCanvasManager {
    CS_COMPONENT(SimpleCanvasManager, BaseCanvasManager, panels)
public:
    std::vector<Ref<PanelBase>> panels; // in the order of the tree, taken at creation

    void Awake() override;

    void CloseAllPanels() override;
    void ClosePanelById(CanvasId id) override;
    void OpenOnlyOne(CanvasId id, bool closeConst) override;
    void OpenPanelById(CanvasId id) override;
    PanelBase* FindPanel(CanvasId id) override;
    using BaseCanvasManager::FindPanel;
};
