#pragma once
// The controller of the in-level overlay (the InGame panel): it holds the HUD's elements, which
// the other parts of the game reach through it, and its own few operations.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LevelManager;
class LevelText;
class UIGoodText;
class UIRemoveButton;
class UIDoneButton;
class UINextLevelButton;
class UILevelPercentage;
class UIBonusDrawer;
class ParticleSystem;

class InGamePanel : public Component {
    CS_COMPONENT(InGamePanel, Component, _levelManager, _levelTexts, compUIGoodText, compUIRemoveButton,
                 compUIDoneButton, compUINextLevelButton, compUILevelPercentage, compUIBonusDrawer,
                 compConfetti1, compConfetti2)
public:
    Ref<UIGoodText> compUIGoodText;
    Ref<UIRemoveButton> compUIRemoveButton;
    Ref<UIDoneButton> compUIDoneButton;
    Ref<UINextLevelButton> compUINextLevelButton;
    Ref<UILevelPercentage> compUILevelPercentage;
    Ref<UIBonusDrawer> compUIBonusDrawer;
    Ref<ParticleSystem> compConfetti1, compConfetti2;

    // Finds the level manager and every level label among the panel's children (hidden ones too).
    void Awake() override;
    // Every level label shows `level`.
    void UpdateTexts(int level, bool isStarterScene);
    void BTN_Level_Restart();
    void SetActiveNextLevel();
    void PlayConfetti();

    const std::vector<Ref<LevelText>>& levelTexts() const { return _levelTexts; }

private:
    Ref<LevelManager> _levelManager;
    std::vector<Ref<LevelText>> _levelTexts;
};
