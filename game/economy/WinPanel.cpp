/*
 * Runs the win screen as a chain of timed sequences: SetStartValues resets the texts, OnOpen plays
 * the reveal and unlocks the buttons, and BTN_Continue pays out and opens the next screen. OnOpen
 * must come before BTN_Continue, which relies on the isLuckyCupLevel it sets. Delayed steps hold a
 * Ref to the panel and check it, since the panel may be gone by the time they run.
 */
#include "game/economy/WinPanel.h"

#include <string>

#include "game/economy/CoinFlight.h"
#include "game/economy/ConstPanel.h"
#include "game/economy/Feedback.h"
#include "game/economy/LevelLinks.h"
#include "game/economy/UIMultiplier.h"
#include "game/economy/UIPrize.h"
#include "game/economy/UIStars.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/PanelBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
std::string AccuracyLabel(int value) {
    return "Accuracy : %" + std::to_string(value);
}
} // namespace

void WinPanel::Awake() {
    _fixedPanel = GetComponent<PanelBase>();
}

void WinPanel::SetStartValues(int, float startValue) {
    if (compDollarText) compDollarText->SetText("+0");
    if (compAccuracyPercentText) compAccuracyPercentText->SetText(AccuracyLabel(0));
    if (compUIPrize) compUIPrize->SetValues(startValue);
}

void WinPanel::OnOpen(int accuracy, float prizeIncrease) {
    // True for levels 9, 18 and so on. It is stored here, so the choice of next screen does not
    // depend on the level number at the time of the continue press.
    isLuckyCupLevel = DataManager::Level() % 9 == 0;
    LevelLinks::StopTimedEventCountdown();
    if (compDollarText) compDollarText->SetText("Get +" + std::to_string(accuracy));
    if (compUIMultiplier) compUIMultiplier->moneyValue = accuracy;
    PlaySound("WinLong");

    // Confetti, stars and the one-second accuracy count start at 0.3 s. The buttons unlock and the
    // prize meter starts around 0.4 s, while the accuracy is still counting.
    Ref<WinPanel> self = this;
    Tweens::MakeSequence()
        .AppendInterval(0.3f)
        .AppendCallback([self, accuracy] {
            if (!self) return;
            self->PlayConfetti();
            if (self->compUIStars) self->compUIStars->FindCountOfStars();
            self->UpdateAccuracy(accuracy, 1);
        })
        .AppendInterval(0.1f)
        .AppendCallback([self] {
            if (self) self->OpenContinue_BTN(0);
        })
        .SetLink(gameObject())
        .OnComplete([self, prizeIncrease] {
            if (self && self->compUIPrize) self->compUIPrize->UpdatePrizePercent(prizeIncrease, 0.5f);
        });
}

void WinPanel::OpenStars() {
    if (compUIStars) compUIStars->FindCountOfStars();
}

void WinPanel::UpdateAccuracy(int accuracy, float duration) {
    if (!compAccuracyPercentText) return;
    Text* label = compAccuracyPercentText;
    // The setter captures a plain pointer, so the tween is linked to the label itself and not to
    // the panel.
    DOCount([label](int v) { label->SetText(AccuracyLabel(v)); }, 0, accuracy, duration).SetLink(*label);
}

void WinPanel::SetButtonsInteractable(bool on) {
    if (compContinueBtn) compContinueBtn->interactable = on;
    if (compMultiplierBtn) compMultiplierBtn->interactable = on;
}

void WinPanel::OpenContinue_BTN(float duration) {
    Ref<WinPanel> self = this;
    Sequence s = Tweens::MakeSequence();
    // The duration is spent twice, first waiting and then fading, so 0.5 would unlock the buttons
    // after one second; OnOpen passes 0.
    s.AppendInterval(duration);
    if (compContinueBtnImg) s.Append(DOFade(*compContinueBtnImg, 1, duration));
    s.SetLink(gameObject()).OnComplete([self] {
        if (self) self->SetButtonsInteractable(true);
    });
}

void WinPanel::BTN_Continue(int moneyValue) {
    // Locked before anything is paid, so a second press during the pay-out cannot pay again.
    SetButtonsInteractable(false);
    // Zero means the plain reward: at a completion of 0.8 it becomes 80 coins. Any other amount is
    // paid as given and skips the interstitial.
    if (moneyValue == 0) {
        if (AdsManager* ads = AdsManager::Ins()) ads->ShowInterstitial("LevelEndInter");
        const GameManager* g = GameManager::ins();
        moneyValue = g ? g->GetPercentageOfAccuracy() : 0;
    }
    InstantiateCoin(moneyValue);

    Ref<WinPanel> self = this;
    Tweens::MakeSequence().AppendInterval(PayOutSeconds).SetLink(gameObject()).AppendCallback([self] {
        // The screen change goes through the panel found in Awake; without it neither the cups nor
        // the shop opens.
        if (!self || !self->_fixedPanel) return;
        PanelBase& panel = *self->_fixedPanel;
        panel.ClosePanelById(panel.panelId);
        const GameManager* g = GameManager::ins();
        const bool bonus = g && g->isBonusLevel;
        // A bonus level goes to the shop even when its number is a multiple of 9.
        if (self->isLuckyCupLevel && !bonus) {
            panel.ClosePanelById(CanvasId::ShortTimeEventPanel);
            panel.OpenPanelById(CanvasId::LuckMiniGamePanel);
        } else {
            panel.OpenPanelById(CanvasId::ItemShop);
        }
    });
}

void WinPanel::InstantiateCoin(int targetCoin) {
    if (compConstPanel) {
        // The counter's target is worked out from the balance it shows: 50 on screen plus a reward
        // of 80 animates to 130.
        const int balance = compConstPanel->GetCoinOnScene();
        compConstPanel->UpdateCoinAnimation(PayOutSeconds, balance + targetCoin);
    }
    Ref<WinPanel> self = this;
    Sequence s = Tweens::MakeSequence();
    // The number of flying coins is fixed, whatever the reward. Twenty coins at 0.1 s apart take 2
    // seconds, the same as PayOutSeconds, so changing one of these values alone puts the flight
    // out of step with the counter and the next screen.
    for (int i = 0; i < CoinCount; ++i)
        s.AppendInterval(0.1f).AppendCallback([self] {
            if (self) self->SpawnCoin();
        });
    s.SetLink(gameObject());
}

void WinPanel::SpawnCoin() {
    if (!prefDollar || !compDollarIcon || !compConstDollarIcon) return;
    FlyCoin(*prefDollar, compDollarIcon->position(), compConstDollarIcon->parent(),
            compConstDollarIcon->position());
}

void WinPanel::PlayConfetti() {
    if (compConfetti1) compConfetti1->Play();
    if (compConfetti2) compConfetti2->Play();
}
