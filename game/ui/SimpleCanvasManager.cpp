/*
 * Collects the panels of its tree and carries out requests on them by id: find the panel, run its
 * OnOpen or OnClose, then play its own open or close animation. FindPanel accepts an id only when
 * exactly one panel has it, and the open and close operations do nothing otherwise. The two bulk
 * operations walk a copy of the list and close panels through ClosePanelById.
 */
#include "game/ui/SimpleCanvasManager.h"

#include <cassert>
#include <iostream>

#include "game/ui/PanelBase.h"
#include "platform/core/SceneManager.h"

void SimpleCanvasManager::Awake() {
    panels.clear();
    for (PanelBase* p : gameObject().GetComponentsInChildren<PanelBase>())
        panels.emplace_back(p);
}

PanelBase* SimpleCanvasManager::FindPanel(CanvasId id) {
    PanelBase* found = nullptr;
    int count = 0;
    for (const Ref<PanelBase>& ref : panels)
        if (PanelBase* p = ref.Get(); p && p->panelId == id) {
            if (!found) found = p;
            ++count;
        }
    // The loop counts to the end instead of stopping at the first match, so a duplicate id is
    // reported rather than one of the panels being picked by tree order.
    if (count == 1) return found;
    std::cerr << "canvas \"" << gameObject().Path() << "\" of scene \"" << SceneManager::GetActiveScene().name
              << "\": " << (count == 0 ? "no panel" : std::to_string(count) + " panels") << " with CanvasId "
              << CanvasIdName(id) << " (" << static_cast<int>(id)
              << "); each id the game opens must be there once\n";
    assert(false && "FindPanel: a CanvasId is missing or duplicated in the scene");
    return nullptr;
}

void SimpleCanvasManager::OpenPanelById(CanvasId id) {
    PanelBase* panel = FindPanel(id);
    // A repeated request for an open panel neither reruns its listeners nor replays its animation.
    if (!panel || panel->isOpen) return;
    panel->OnOpen();
    panel->PlayAnimation(*panel, panel->openAnimationType, PanelBase::AnimationDuration);
}

void SimpleCanvasManager::ClosePanelById(CanvasId id) {
    PanelBase* panel = FindPanel(id);
    if (!panel) return;
    // isOpen is not tested here: closing a panel that is already closed runs its close listeners
    // and its animation again.
    panel->OnClose();
    panel->PlayAnimation(*panel, panel->loseAnimationType, PanelBase::AnimationDuration);
}

// Closes panels and opens none. The id matters only together with closeConst: (Const, true) closes
// every panel, while (Win, true) or (Const, false) leaves the Const overlay as it is.
void SimpleCanvasManager::OpenOnlyOne(CanvasId id, bool closeConst) {
    const bool all = id == CanvasId::Const && closeConst;
    // A listener may open or close panels; go over the list as it was.
    const std::vector<Ref<PanelBase>> now = panels;
    for (const Ref<PanelBase>& ref : now)
        if (PanelBase* p = ref.Get(); p && (all || p->panelId != CanvasId::Const)) ClosePanelById(p->panelId);
}

void SimpleCanvasManager::CloseAllPanels() {
    const std::vector<Ref<PanelBase>> now = panels;
    for (const Ref<PanelBase>& ref : now) {
        PanelBase* p = ref.Get();
        if (!p) continue;
        if (p->startPanel) {
            p->OnOpen();
            // Start panels appear at once, without their open animation. One still fading out must
            // be stopped first, or its completion step would hide the panel again.
            p->StopAnimation();
            PanelBase::PanelSetActive(*p, true);
        } else {
            ClosePanelById(p->panelId);
        }
    }
}
