#pragma once
// The win screen (CanvasId::Win) beside its FixedPanel. When a level is won it lights the stars,
// counts the accuracy up, offers the plain reward (the accuracy in coins) or the multiplied one
// for a rewarded video, advances the prize meter, flies twenty coins into the counter and then
// opens the next screen: the lucky cups on every ninth normal level, else the item shop.
//
// Opening: buttons locked until 0.4 s after OnOpen; continuing locks them again for the 2 s of
// the pay-out, after which the next screen opens.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class ConstPanel;
class GameObject;
class Image;
class PanelBase;
class ParticleSystem;
class Text;
class Transform;
class UIMultiplier;
class UIPrize;
class UIStars;

class WinPanel : public Component {
    CS_COMPONENT(WinPanel, Component, compConstPanel, compUIStars, isLuckyCupLevel, compConfetti1,
                 compConfetti2, compDollarText, compDollarRVBTN_Text, compDollarIcon, compConstDollarIcon,
                 prefDollar, compAccuracyPercentText, compContinueBtn, compMultiplierBtn, compContinueBtnImg,
                 compUIMultiplier, compUIPrize, _fixedPanel)
public:
    static constexpr int CoinCount = 20;
    // Seconds from the continue press to the next screen.
    static constexpr float PayOutSeconds = 2.0f;

    Ref<ConstPanel> compConstPanel;
    Ref<UIStars> compUIStars;
    bool isLuckyCupLevel = false; // the level number is a multiple of 9
    Ref<ParticleSystem> compConfetti1, compConfetti2;
    Ref<Text> compDollarText;           // "Get +" and the accuracy
    Ref<Text> compDollarRVBTN_Text;     // the multiplier button's label
    Ref<Transform> compDollarIcon;      // where each flying coin appears
    Ref<Transform> compConstDollarIcon; // where it goes; its parent holds the coins
    Ref<GameObject> prefDollar;         // one flying coin (a UI template)
    Ref<Text> compAccuracyPercentText;  // "Accuracy : %" and the counted value
    Ref<Button> compContinueBtn, compMultiplierBtn;
    Ref<Image> compContinueBtnImg; // faded in when the buttons become usable
    Ref<UIMultiplier> compUIMultiplier;
    Ref<UIPrize> compUIPrize;

    void Awake() override;

    // At level start, with the stored prize percentage; `increaseCoin` has no effect.
    void SetStartValues(int increaseCoin, float startValue);
    // One second after the win, before the panel opens: `accuracy` is the level's (0 to 100),
    // `prizeIncrease` the prize meter's step in percent.
    void OnOpen(int accuracy, float prizeIncrease);
    // Continue with `moneyValue` coins; 0 takes the plain reward (the level's accuracy) and first
    // offers the level-end interstitial.
    void BTN_Continue(int moneyValue);
    void OpenStars();
    void OpenContinue_BTN(float duration);
    void UpdateAccuracy(int accuracy, float duration);
    void InstantiateCoin(int targetCoin);
    void PlayConfetti();

private:
    void SpawnCoin();
    void SetButtonsInteractable(bool on);
    Ref<PanelBase> _fixedPanel;
};
