/*
 * Answers what a layout group asks of each child: whether it takes part, and what size it prefers.
 * Components are looked up afresh on every call, and a disabled one counts as absent.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

Vector2 LayoutElement::PreferredSizeOf(RectTransform& rt) {
    GameObject& o = rt.gameObject();
    Vector2 size;
    if (auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled())
        size = group->PreferredSize();
    else if (auto* g = o.GetComponent<Graphic>(); g && g->enabled())
        size = g->PreferredSize();
    else
        size = {0, 0};
    // Each axis is overridden on its own: preferredWidth 80 with preferredHeight -1 turns a
    // graphic's 120 by 30 into 80 by 30.
    if (auto* e = o.GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

bool LayoutElement::TakesPartInLayout(RectTransform& rt) {
    GameObject& o = rt.gameObject();
    if (!o.activeSelf()) return false;
    auto* e = o.GetComponent<LayoutElement>();
    return !(e && e->enabled() && e->ignoreLayout);
}
