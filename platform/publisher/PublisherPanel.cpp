/*
 * Builds a small modal dialog from overlay elements and sees to it that its callbacks run at most
 * once. Open lays out the canvas, attaches the component and wires the two buttons to Ok and
 * Close. Ok runs its callback and then goes through Close, while Abandon ends the dialog silently.
 * The _closed flag ties them together: whichever of Close and Abandon comes first sets it, and
 * later calls return at once.
 */
#include "platform/publisher/PublisherPanel.h"

#include "platform/core/GameObject.h"
#include "platform/publisher/OverlayUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

PublisherPanel& PublisherPanel::Open(const std::string& name, const std::string& title,
                                     const std::string& body, std::function<void()> onOk,
                                     std::function<void()> onClosed) {
    using namespace OverlayUi;
    RectTransform& canvas = MakeCanvas(name, kPanelOrder);
    // The dim layer takes every touch outside the box, as a modal dialog does.
    AddImage(Fill(canvas, "Dim"), Color(0, 0, 0, 0.55f));
    const Vector2 mid{0.5f, 0.5f};
    RectTransform& box = Element(canvas, "Box", mid, mid, mid, {0, 0}, {880, 800});
    AddImage(box, Color::White(), "RoundedRect");
    AddLabel(Element(box, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-120, 120}), title, 64,
             Color::Hex(0x2B2F3A), true);
    Text& text =
        AddLabel(Element(box, "Body", mid, mid, mid, {0, 40}, {740, 360}), body, 44, Color::Hex(0x4A5060));
    text.wrap = true;

    PublisherPanel* panel = canvas.gameObject().AddComponent<PublisherPanel>();
    panel->onOk = std::move(onOk);
    panel->onClosed = std::move(onClosed);
    // The listeners hold this reference and test it before calling, so a click after the panel is
    // gone does nothing.
    Ref<PublisherPanel> self = panel;
    // The buttons are children of the dialog's root, so that "PrivacyDialog/OkButton" names them.
    AddButton(canvas, "OkButton", "OK", {0, -270}, {420, 140}, [self] {
        if (self) self->Ok();
    });
    RectTransform& closeRect = Element(canvas, "CloseButton", mid, mid, mid, {410, 370}, {110, 110});
    AddImage(closeRect, Color::Hex(0xE05A4F), "Circle");
    closeRect.gameObject().AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->Close();
    });
    AddImage(Element(closeRect, "Cross", mid, mid, mid, {0, 0}, {54, 54}), Color::White(), "Cross");
    return *panel;
}

void PublisherPanel::Ok() {
    if (_closed) return;
    // Emptied before the call, so a callback that calls Ok again cannot run itself twice.
    std::function<void()> ok = std::move(onOk);
    onOk = nullptr;
    if (ok) ok();
    Close();
}

void PublisherPanel::Close() {
    if (_closed) return;
    // Set before the callback runs, so calling Close from inside it returns at the guard above.
    _closed = true;
    std::function<void()> closed = std::move(onClosed);
    onClosed = nullptr;
    Destroy(&gameObject());
    if (closed) closed();
}

void PublisherPanel::Abandon() {
    if (_closed) return;
    _closed = true;
    onOk = onClosed = nullptr;
    Destroy(&gameObject());
}
