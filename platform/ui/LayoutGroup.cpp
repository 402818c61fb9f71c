/*
 * Measures the children of a group, shares out the room inside the padding, and writes each
 * child's anchors, size and position. ApplyLayout and PreferredSize take the same LayoutChildren
 * list and the same ChildSize, so the size a group asks for matches what it later places. Row and
 * column share one body: Axis() picks the index, 0 for x and 1 for y, used for the length and its
 * complement for the other direction.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

RectTransform* LayoutGroup::Self() const {
    return GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().Children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>())
            if (LayoutElement::TakesPartInLayout(*rt)) out.push_back(rt);
    return out;
}

// Anchors go in first, because SetAnchoredPosition measures from the reference point they give,
// and equal anchors make sizeDelta the whole size. Offsets run down but y runs up, hence the minus
// signs: with padding 10, offset 0, a centred pivot and size 100 by 40, the position is (60, -30).
void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) const {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.SetAnchoredPosition({padding.left + offset.x + child.pivot.x * size.x,
                               -(padding.top + offset.y) - (1 - child.pivot.y) * size.y});
}

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child) const {
    const bool control[2] = {childControlWidth, childControlHeight};
    Vector2 current = child.size();
    if (!control[0] && !control[1]) return current;
    Vector2 preferred = LayoutElement::PreferredSizeOf(child);
    return {control[0] ? preferred.x : current.x, control[1] ? preferred.y : current.y};
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    RectTransform* self = Self();
    if (!self) return;
    const int along = Axis(), across = 1 - along;
    const Vector2 inner = self->size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // Fractions of the spare room before the block: x from the left, y from the top.
    const Vector2 alignment(HorizontalFraction(childAlignment), 1 - VerticalFraction(childAlignment));

    std::vector<RectTransform*> children = LayoutChildren();
    // Also keeps size() - 1 below from wrapping round to a huge unsigned count.
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    // All sizes are read before the first Place, since the total is needed up front and Place
    // replaces the anchors an uncontrolled size may depend on.
    for (RectTransform* c : children) {
        Vector2 s = ChildSize(*c);
        if (control[across] && expand[across]) s[across] = inner[across];
        sizes.push_back(s);
        total += s[along];
    }

    // With inner length 300, two children of 100 and spacing 10, the spare is 90: expanding gives
    // slots of 145, otherwise an alignment of 0.5 starts the block at 45. A negative spare counts
    // as 0, so children that don't fit start at the padding and run over the far end.
    float spare = inner[along] - total;
    float extraPerSlot = 0, pos = 0;
    if (expand[along] && spare > 0) {
        extraPerSlot = spare / static_cast<float>(children.size());
    } else {
        pos = std::max(spare, 0.0f) * alignment[along];
    }
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        float slot = size[along] + extraPerSlot;
        float inSlot = 0;
        if (control[along])
            size[along] = slot;
        else
            inSlot = (slot - size[along]) * alignment[along];
        Vector2 offset;
        offset[along] = pos + inSlot;
        offset[across] = (inner[across] - size[across]) * alignment[across];
        Place(*children[i], offset, size);
        pos += slot + spacing;
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    const int along = Axis(), across = 1 - along;
    std::vector<RectTransform*> children = LayoutChildren();
    Vector2 size(0, 0);
    for (RectTransform* c : children) {
        Vector2 s = ChildSize(*c);
        size[along] += s[along];
        size[across] = std::max(size[across], s[across]);
    }
    if (!children.empty()) size[along] += spacing * static_cast<float>(children.size() - 1);
    return size + Vector2(padding.left + padding.right, padding.top + padding.bottom);
}
