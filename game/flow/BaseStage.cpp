/*
 * Control goes down the stage tree through Activate and comes back up through the stored callback.
 * A finished child calls its parent's TriggerOwner, which starts the next child, counts it, or
 * passes the signal to its own owner. At the root that owner is the manager's finish check.
 * Parents merely count signals, so a child must report exactly once.
 */
#include "game/flow/BaseStage.h"

#include <cassert>

#include "game/flow/GameManager.h"
#include "game/flow/IStageStart.h"
#include "platform/core/GameObject.h"

void BaseStage::Activate(std::function<void()> triggerNext) {
    _ownerAction = std::move(triggerNext);
    OnActive();
}

void BaseStage::TriggerOwner() {
    if (_ownerAction) _ownerAction();
}

void BaseStage::OnStart() {
    // Stages without a manager do nothing at level start and wait for their parent's Activate.
    if (!CustomerGameManager) return;
    Ref<GameManager> manager = CustomerGameManager;
    _ownerAction = [manager] {
        if (manager) manager->CheckLevelIsFinished();
    };
    OnActive();
}

namespace {
// A child's callback reaches its parent only while the parent lives.
std::function<void()> TriggerOf(BaseStage* parent) {
    Ref<BaseStage> p = parent;
    return [p] {
        if (p) p->TriggerOwner();
    };
}
} // namespace

void BaseStageManagerQue::OnActive() {
    assert(!stageList.empty() && "a sequence stage needs at least one child");
    if (!stageList.empty() && stageList[0]) stageList[0]->Activate(TriggerOf(this));
}

void BaseStageManagerQue::TriggerOwner() {
    // With three children the signals move the index to 1, 2 and 3; at 3 none is left and the
    // sequence reports to its owner.
    ++_curStageIndex;
    if (_curStageIndex < static_cast<int>(stageList.size())) {
        if (BaseStage* next = stageList[static_cast<size_t>(_curStageIndex)]) next->Activate(TriggerOf(this));
        return;
    }
    BaseStage::TriggerOwner();
}

void BaseStageManagerCount::OnActive() {
    for (auto& s : stageList)
        if (s) s->Activate(TriggerOf(this));
}

void BaseStageManagerCount::TriggerOwner() {
    ++_curDoneCount;
    // Testing for equality reports once, on the signal that completes the count, and not again for
    // later ones.
    if (_curDoneCount == static_cast<int>(stageList.size())) BaseStage::TriggerOwner();
}

void BaseStageObject::OnActive() {
    // Looked up when needed, so that a copied stage never reaches the original's component.
    IStageStart* stage = nullptr;
    for (auto& c : gameObject().Components())
        if ((stage = dynamic_cast<IStageStart*>(c.get()))) break;
    assert(stage && "a stage leaf needs an IStageStart component on its object");
    if (stage) stage->Activate(TriggerOf(this));
}
