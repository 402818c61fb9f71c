/*
 * Fits root canvases to the screen and keeps the list of enabled canvases that the UI passes draw
 * from. Waking makes sure there is a RectTransform and fits a root at once; FitToScreen then turns
 * the scale factor into the object's size, position and scale. OnEnable and OnDisable maintain the
 * shared list, and RootCanvases filters and sorts it anew on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

float Canvas::scaleFactor() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    const float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    // Blends the two ratios as powers of two. With a 1080 x 1920 reference, a 2160 x 1920 screen
    // gives logs 1 and 0; at 0.5 the scale is 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

RectTransform& Canvas::rectTransform() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    assert(rt && "a canvas needs a RectTransform on its object");
    return *rt;
}

void Canvas::Awake() {
    // Must come before the fit, because rectTransform() asserts that the component exists.
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (IsRoot()) FitToScreen();
}

bool Canvas::IsRoot() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::FitToScreen() {
    RectTransform& rt = rectTransform();
    const float s = scaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    Transform& t = transform();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = screen / s;
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    t.SetRotation(Quaternion(1, 0, 0, 0));
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3(1);
    // Divides out the parent's scale so that the canvas ends up at s in the world: with s = 3
    // under a parent scaled by 2, the local scale is 1.5. A parent scale of 0 cannot be divided
    // out, so s is used as it is.
    t.localScale = {parentScale.x != 0 ? s / parentScale.x : s, parentScale.y != 0 ? s / parentScale.y : s,
                    1};
    rt.Sync();
}

void Canvas::OnEnable() {
    if (std::find(s_enabled.begin(), s_enabled.end(), this) == s_enabled.end()) s_enabled.emplace_back(this);
}

void Canvas::OnDisable() {
    // Also sweeps out references whose canvas no longer exists.
    std::erase_if(s_enabled, [this](const Ref<Canvas>& c) { return c.Get() == this || !c; });
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& ref : s_enabled)
        if (Canvas* c = ref.Get();
            c && c->isActiveAndEnabled() && !c->gameObject().IsDestroyPending() && c->IsRoot())
            out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // The sort is not stable by itself, so the instance id settles equal sorting orders the
        // same way every time.
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}
