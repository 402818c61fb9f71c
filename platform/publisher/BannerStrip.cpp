/*
 * Shows a strip of fixed pixel height at the bottom of its own canvas; Open builds it and calls
 * Fit, which LateUpdate repeats so that the height follows the canvas scale.
 */
#include "platform/publisher/BannerStrip.h"

#include "platform/core/GameObject.h"
#include "platform/publisher/OverlayUi.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

BannerStrip& BannerStrip::Open(int heightPixels) {
    using namespace OverlayUi;
    RectTransform& canvas = MakeCanvas("AdBanner", kBannerOrder);
    RectTransform& strip = Element(canvas, "BannerStrip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0});
    AddImage(strip, Color::Hex(0xF4F4F4));
    AddLabel(Fill(strip, "BannerLabel"), "Advertisement", 44, Color::Hex(0x8A8F99));
    BannerStrip* banner = canvas.gameObject().AddComponent<BannerStrip>();
    banner->heightPixels = heightPixels;
    banner->compStrip = &strip;
    banner->Fit();
    return *banner;
}

void BannerStrip::Fit() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !compStrip) return;
    canvas->FitToScreen();
    float scale = canvas->scaleFactor();
    // The size is in canvas units: 150 pixels at scale 0.5 need 300. A scale of 0 gives no height
    // instead of a division by zero.
    compStrip->sizeDelta.y = scale > 0 ? static_cast<float>(heightPixels) / scale : 0;
}
