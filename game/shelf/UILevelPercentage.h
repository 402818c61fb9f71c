#pragma once
// The HUD's completion slider with its three stars. The stars follow the completion fraction up
// and down, at most one lit and one put out per update: a jump across several thresholds lights one
// star now and the others on later updates.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Image;
class Slider;

class UILevelPercentage : public Component {
    CS_COMPONENT(UILevelPercentage, Component, Percent50, Percent70, Percent100, startCloseColor,
                 compPercentageSlider, stars)
public:
    // Thresholds of the first, second and third star.
    static constexpr float FirstStar = 0.5f, SecondStar = 0.7f, ThirdStar = 0.98f;
    static constexpr float SlideDuration = 0.1f; // seconds
    static constexpr Color LitColor{1, 0.92156863f, 0.015686275f, 1};

    bool Percent50 = false, Percent70 = false, Percent100 = false; // star lit
    Color startCloseColor{0.45f, 0.45f, 0.5f, 1};                  // an unlit star
    Ref<Slider> compPercentageSlider;                              // 0 to 1
    std::vector<Ref<Image>> stars;                                 // three, in order

    // In a café customer level the slider is hidden for good.
    void Start() override;
    // Slides to `percantage` (0 to 1), then updates the stars.
    void SetValue(float percantage);
    void CheckStartWillOpen();
    void OpenStar(int starListPos);
    void CloseStar(int starListPos);
};
