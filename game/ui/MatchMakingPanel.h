#pragma once
// A short screen that pretends to find an opponent team (CanvasId::MatchMaking): the progress bar
// stops part-way, the opponents pop up with a team name, the bar completes, and after 5 s in all
// the start-game panel takes over.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PanelBase;
class Slider;
class Text;
class Transform;

class MatchMakingPanel : public Component {
    CS_COMPONENT(MatchMakingPanel, Component, compMatchMakingSlider, compBotName, compEnemies, _fixedPanel)
public:
    static constexpr std::array<const char*, 3> TeamNames{"Shelf Sharks", "Aisle Aces", "Till Titans"};
    // Seconds the whole search takes.
    static constexpr float SearchSeconds = 5.0f;

    Ref<Slider> compMatchMakingSlider; // 0 to 1
    Ref<Text> compBotName;
    std::vector<Ref<Transform>> compEnemies; // the opponent figures, scaled in when found

    void Start() override;
    // Runs the search; the scene starts it (the builder binds it to the panel's opening).
    void UpdateSliderValue();

private:
    void ShowOpponents();
    PanelBase* Panel();
    Ref<PanelBase> _fixedPanel;
};
