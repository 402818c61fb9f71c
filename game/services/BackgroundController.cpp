/*
 * Keeps a single background object across scene loads and records the banner's height through a
 * subscription made in Awake and ended in OnDestroy.
 */
#include "game/services/BackgroundController.h"

#include "platform/core/GameObject.h"
#include "platform/publisher/Publisher.h"
#include "platform/ui/RectTransform.h"

void BackgroundController::Awake() {
    // A later copy returns before subscribing, so its handle stays 0 and its OnDestroy removes
    // nothing.
    if (Instance && Instance.Get() != this) {
        Destroy(&gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
    if (backgroundImage) backgroundRect = RectTransform::Of(*backgroundImage);
    Ref<BackgroundController> self = this;
    _subscription.handle = PublisherBanners::AddStatusChangeHandler([self](int height) {
        if (self) self->OnBannerStatus(height);
    });
}

void BackgroundController::OnDestroy() {
    if (_subscription.handle != 0) PublisherBanners::RemoveStatusChangeHandler(_subscription.handle);
    _subscription.handle = 0;
}

void BackgroundController::OnBannerStatus(int height) {
    backgroundLastHeight = height;
}
