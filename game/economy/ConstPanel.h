#pragma once
// The coin counter that stays on screen in every level scene. Its label is the level's working
// balance: rewards and purchases change the number shown, and the level manager stores it when the
// player goes on to the next level. The stored balance comes in once, at level start.
//
// Counting up (UpdateCoinAnimation) always starts from the level-start balance and ends on the
// target. While a count runs the label shows passing values, so GetCoinOnScene answers with the
// balance the label is counting to: a reward or purchase read during the count, or the next-level
// step storing the balance, never takes a value from the middle of the count.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

class Image;
class NotAvailable;
class Text;

class ConstPanel : public Component {
    CS_COMPONENT(ConstPanel, Component, compCoinProGui, compCoin_IMG, compNotAvailable, _startCoin)
public:
    Ref<Text> compCoinProGui;           // the balance, decimal digits without separators
    Ref<Image> compCoin_IMG;            // the coin icon; flying coins head for it
    Ref<NotAvailable> compNotAvailable; // where the no-video warning shows

    // The balance at level start: stored as the start of every count and shown at once.
    void SetStartValues(int startCoin);
    // The working balance: the label's number, or the target of a count still running.
    int GetCoinOnScene() const;
    // The label's number as shown now.
    int ShownCoins() const;
    // Sets the balance at once to GetCoinOnScene() + coinValue (a purchase passes a negative value);
    // a running count ends there.
    void UpdateCoinBy(int coinValue);
    // Counts the label from the level-start balance to targetCoin over `duration` seconds of game
    // time, replacing any count still running.
    Tween UpdateCoinAnimation(float duration, int targetCoin);
    int startCoin() const { return _startCoin; }
    bool IsCounting() const;

private:
    void Show(int coins);
    int _startCoin = 0;
    // The running count belongs to this instance; a copy starts with none.
    struct Run {
        Tween count;
        int target = 0;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    };
    Run _run;
};
