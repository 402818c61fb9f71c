#pragma once
// The image behind the banner ad. At most one lives in a run: the first one made survives scene
// loads, and a later copy (every level scene builds one) removes itself. It follows the banner's
// status: each change of the banner's height (pixels) is kept in backgroundLastHeight; the image
// itself stays as it is.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RectTransform;

class BackgroundController : public Component {
    CS_COMPONENT(BackgroundController, Component, backgroundImage, backgroundRect)
public:
    Ref<GameObject> backgroundImage;
    Ref<RectTransform> backgroundRect;
    static inline int backgroundLastHeight = 0;
    static inline Ref<BackgroundController> Instance;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBannerStatus(int height);
    // The banner subscription; a copy of the component starts without one.
    struct Subscription {
        Subscription() = default;
        Subscription(const Subscription&) {}
        Subscription& operator=(const Subscription&) { return *this; }
        int handle = 0;
    };
    Subscription _subscription;
};
