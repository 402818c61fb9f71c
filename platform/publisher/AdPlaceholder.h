#pragma once
// The full-screen stand-in for an interstitial or rewarded video: its own canvas above everything,
// an "Ad" title, a countdown and a close button ("AdCloseButton"). It counts unscaled time, so it
// runs while the game's time scale is 0. The close button can be used once the countdown is over;
// with autoClose the placeholder closes by itself at that moment. Closing destroys it and runs
// `onClosed` once; a placeholder destroyed without being closed (the run ends) never runs it.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class Text;

class AdPlaceholder : public Component {
    CS_COMPONENT(AdPlaceholder, Component, location, remaining, autoClose, compCountdown, compCloseButton)
public:
    std::string location;
    float remaining = 0; // unscaled seconds until it can be closed
    bool autoClose = true;
    Ref<Text> compCountdown;
    Ref<Button> compCloseButton;
    std::function<void()> onClosed;

    // Builds the placeholder on screen. `rewarded` only changes the caption.
    static AdPlaceholder& Open(const std::string& location, bool rewarded, float seconds, bool autoClose,
                               std::function<void()> onClosed);

    bool CanClose() const { return remaining <= 0; }
    bool IsClosed() const { return _closed; }
    // Closes it if the countdown is over; returns whether it did.
    bool Close();
    // Takes it off the screen without running `onClosed`.
    void Abandon();

    void Update() override;

private:
    void ShowCountdown();
    bool _closed = false;
};
