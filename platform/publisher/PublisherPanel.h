#pragma once
// The component's own small dialogs (the consent dialog, the rating prompt): a dimmed screen, a
// box with a title and a text, an OK button ("OkButton") and a close button ("CloseButton"), on a
// canvas of their own above the game's. Either button closes the dialog and runs `onClosed` once;
// OK first runs `onOk`.
#include <functional>
#include <string>

#include "platform/core/Component.h"

class PublisherPanel : public Component {
    CS_COMPONENT(PublisherPanel, Component)
public:
    std::function<void()> onOk;
    std::function<void()> onClosed;

    // The dialog's root object is named `name` ("PrivacyDialog", "RatePrompt").
    static PublisherPanel& Open(const std::string& name, const std::string& title, const std::string& body,
                                std::function<void()> onOk, std::function<void()> onClosed);

    void Ok();
    void Close();
    // Takes it off the screen without running any callback.
    void Abandon();
    bool IsClosed() const { return _closed; }

private:
    bool _closed = false;
};
