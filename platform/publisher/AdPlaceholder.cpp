#include "platform/publisher/AdPlaceholder.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/publisher/OverlayUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

AdPlaceholder& AdPlaceholder::Open(const std::string& location, bool rewarded, float seconds, bool autoClose,
                                   std::function<void()> onClosed) {
    using namespace OverlayUi;
    RectTransform& canvas = MakeCanvas("AdPlaceholder", kAdOrder);
    // Opaque and a ray target, so that nothing of the game below can be touched.
    AddImage(Fill(canvas, "AdBackground"), Color::Hex(0x15171F));
    const Vector2 mid{0.5f, 0.5f};
    AddLabel(Element(canvas, "AdTitle", mid, mid, mid, {0, 360}, {900, 260}), "Ad", 200, Color::White(),
             true);
    AddLabel(Element(canvas, "AdKind", mid, mid, mid, {0, 160}, {900, 100}),
             rewarded ? "Rewarded video" : "Interstitial", 60, Color::Hex(0xB8C0D0));
    Text& countdown = AddLabel(Element(canvas, "AdCountdown", mid, mid, mid, {0, -120}, {600, 220}), "", 150,
                               Color::White(), true);

    RectTransform& closeRect =
        Element(canvas, "AdCloseButton", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {150, 150});
    AddImage(closeRect, Color::Hex(0x2A2E3A), "Circle");
    Button* close = closeRect.gameObject().AddComponent<Button>();
    AddImage(Element(closeRect, "Cross", mid, mid, mid, {0, 0}, {70, 70}), Color::White(), "Cross");

    AdPlaceholder* ad = canvas.gameObject().AddComponent<AdPlaceholder>();
    ad->location = location;
    // A negative or NaN length fails the comparison and becomes 0, so it can be closed at once.
    ad->remaining = seconds > 0 ? seconds : 0;
    ad->autoClose = autoClose;
    ad->compCountdown = &countdown;
    ad->compCloseButton = close;
    ad->onClosed = std::move(onClosed);
    // The listener tests this Ref on each click, so a click that finds it empty does nothing.
    Ref<AdPlaceholder> self = ad;
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
    ad->ShowCountdown();
    return *ad;
}

void AdPlaceholder::ShowCountdown() {
    // Rounding up keeps a digit on screen until the end: 1.2 seconds left reads 2, 0.1 reads 1.
    if (compCountdown)
        compCountdown->text = CanClose() ? "" : std::to_string(static_cast<int>(std::ceil(remaining)));
    if (compCloseButton) compCloseButton->interactable = CanClose();
}

bool AdPlaceholder::Close() {
    if (_closed || !CanClose()) return false;
    _closed = true;
    if (compCloseButton) compCloseButton->interactable = false;
    // The latch is set and the callback moved out before it runs, so a callback that calls Close
    // again gets false.
    std::function<void()> callback = std::move(onClosed);
    onClosed = nullptr;
    Destroy(&gameObject());
    if (callback) callback();
    return true;
}

void AdPlaceholder::Abandon() {
    if (_closed) return;
    _closed = true;
    onClosed = nullptr;
    Destroy(&gameObject());
}

void AdPlaceholder::Update() {
    if (_closed) return;
    remaining -= Time::unscaledDeltaTime();
    if (remaining < 0) remaining = 0;
    ShowCountdown();
    if (autoClose && CanClose()) Close();
}
