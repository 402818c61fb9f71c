/*
 * Keeps the balance in the label's text and parses it back when asked, except during a count, when
 * the stored target stands in for it. Each method that sets a new balance or starts a new count
 * kills the running one first, so an old count cannot write over the new number.
 */
#include "game/economy/ConstPanel.h"

#include <cassert>
#include <charconv>
#include <iostream>
#include <string>

#include "game/ui/UiUtilities.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void ConstPanel::SetStartValues(int startCoin) {
    _startCoin = startCoin;
    _run.count.Kill();
    Show(startCoin);
}

void ConstPanel::Show(int coins) {
    assert(compCoinProGui && "the coin counter needs its label");
    if (compCoinProGui) compCoinProGui->SetText(std::to_string(coins));
}

int ConstPanel::ShownCoins() const {
    if (!compCoinProGui) return 0;
    const std::string& s = compCoinProGui->GetText();
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Parsing must reach the end of the text: "12a" yields 12 but stops early and is refused.
    if (error != std::errc() || end != s.data() + s.size()) {
        // Only this class writes the label; anything else there is a programming error.
        std::cerr << "coin counter \"" << gameObject().Path() << "\": label \"" << s
                  << "\" is not a whole number\n";
        assert(false && "the coin counter's label must hold a whole number");
        return 0;
    }
    return value;
}

bool ConstPanel::IsCounting() const {
    return _run.count.IsActive();
}

int ConstPanel::GetCoinOnScene() const {
    return IsCounting() ? _run.target : ShownCoins();
}

void ConstPanel::UpdateCoinBy(int coinValue) {
    // The balance is read before the kill. Counting to 150 with 120 on show, a purchase of 30
    // gives 120; read afterwards it would give 90.
    const int balance = GetCoinOnScene() + coinValue;
    _run.count.Kill();
    Show(balance);
}

Tween ConstPanel::UpdateCoinAnimation(float duration, int targetCoin) {
    _run.count.Kill();
    if (!compCoinProGui) return Tween();
    _run.target = targetCoin;
    _run.count = UiUtilities::IncreaseNumber(*compCoinProGui, _startCoin, targetCoin, duration);
    return _run.count;
}
