#pragma once
// The banner ad's stand-in: a strip along the bottom of the screen, `heightPixels` screen pixels
// tall whatever the canvas scale, on a canvas of its own above the game's.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RectTransform;

class BannerStrip : public Component {
    CS_COMPONENT(BannerStrip, Component, heightPixels, compStrip)
public:
    int heightPixels = 150;
    Ref<RectTransform> compStrip;

    static BannerStrip& Open(int heightPixels);
    // Keeps the strip at its height in pixels for the current screen.
    void Fit();
    void LateUpdate() override { Fit(); }
};
