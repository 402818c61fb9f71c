#pragma once
// The win screen's multiplier gauge: a needle swings across a slider from -0.5 to 0.5 and back,
// and the claim value under it (5 at the centre, 3 further out, 2 at the ends) multiplies the
// level's coins when the player watches a rewarded video. With ads switched off the multiplied
// coins are granted at once.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Slider;
class Text;
class WinPanel;

class UIMultiplier : public Component {
    CS_COMPONENT(UIMultiplier, Component, moneyValue, finalMoneyValue, compCursorSlider, compCoin_TXT,
                 compMultiplier_TXT, compWinPanel)
public:
    static constexpr const char* Placement = "RV_MultipleMoney";
    // The tween id of the swinging needle.
    static constexpr const char* SwingId = "MoneyMulti";

    int moneyValue = 0;      // the plain reward, set when the win screen opens
    int finalMoneyValue = 0; // the multiplied reward, fixed when the button is pressed
    Ref<Slider> compCursorSlider;
    Ref<Text> compCoin_TXT;       // "+ " and the multiplied coins
    Ref<Text> compMultiplier_TXT; // "Claim " and the claim value and "x"
    Ref<WinPanel> compWinPanel;

    void Awake() override;

    // Starts the needle and reports the offer's impression.
    void OnOpen();
    // One swing out and back; it starts the next one itself until SwingId is killed.
    void SliderMove();
    void OnSliderValueChanged();
    // 5, 3 or 2 from where the needle is now.
    int GetClaimValue() const;
    // The multiplier button.
    void OnRewardedAdsButtonClicked();
    void OnRewardedAdsResult(bool isSuccess);
};
