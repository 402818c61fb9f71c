#pragma once
// The rectangle of a UI element, beside its object's Transform. The Transform stays the truth for
// where the element is: its local position is the pivot's place in the parent's space, so tweens
// that move the Transform (in screen pixels, for a screen canvas's elements) are never fought.
//
// Anchors (0..1 in each axis of the parent's rectangle) give the anchor rectangle; the element's
// size is the anchor rectangle's size plus sizeDelta; anchoredPosition is the Transform's local
// position measured from the anchor reference point (the anchor rectangle's point at the pivot's
// fractions). When the parent is resized or the anchors or pivot change, the element's local
// position follows the reference point, keeping anchoredPosition. When the object is re-parented
// its local position is kept as the Transform left it, and anchoredPosition is read anew against
// the new parent; inside a copied tree (Instantiate) each element keeps its anchoredPosition
// against its parent's copy. Units are the canvas's reference units in an element's own space.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

class RectTransform : public Component {
    CS_COMPONENT(RectTransform, Component, anchorMin, anchorMax, pivot, sizeDelta)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f}; // the point of the rectangle at the Transform's position, 0..1
    Vector2 sizeDelta{100, 100};

    // A new object with a RectTransform, under `parent` when given.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    // The element's RectTransform, or null when the object is not a UI element.
    static RectTransform* Of(const GameObject& o);

    // The element's rectangle in its own space, relative to its pivot.
    UiRect rect() const;
    Vector2 size() const;

    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 p);
    // Sets anchors and sizeDelta to stretch over the parent's whole rectangle, centred on it.
    void StretchToParent();
    // Changes sizeDelta so that the size along x (axis 0) or y (axis 1) is `size`.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The four corners in world space (screen pixels for a screen canvas), bottom-left,
    // top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]);
    // The smallest screen-axis rectangle holding the world corners.
    UiRect WorldRect();
    // Whether a world (screen) point lies in the rectangle, through rotation and scale; false when
    // the element is scaled to nothing.
    bool ContainsWorldPoint(Vector2 p);

    // The anchor reference point in the parent's space, from the parent's current rectangle.
    Vector2 AnchorReference() const;
    // Catches the local position up with the parent's size and the anchors and pivot (keeping
    // anchoredPosition), and notices re-parenting. The layout pass runs it top-down every frame;
    // geometry queries run it for the element and its ancestors.
    void Sync();
    void SyncAncestry();
    // Sync for a pass that walks the tree top-down and already knows the parent's RectTransform
    // (null when the parent is not a UI element) and its rectangle.
    void SyncUnder(const RectTransform* parent, const UiRect& parentRect);
    // rect() for such a pass.
    UiRect RectUnder(const RectTransform* parent, const UiRect& parentRect) const;

private:
    // Identifies an element and every copy made of it, so that an element of a copied tree sees its
    // parent's copy as the same parent: the id of the object it was first asked on, which copies
    // keep. A parent that is not (yet) a UI element goes by its object's id, so gaining a
    // RectTransform later (a canvas woken after its scene was built) is no change of parent.
    static int64_t LineageOf(const Transform* parent);
    int64_t Lineage() const;
    Vector2 ReferenceIn(const UiRect& parentRect) const;
    mutable int64_t _lineage = 0;      // 0 until first asked
    int64_t _syncedParentLineage = -1; // the parent's lineage when last synced; -1 never, 0 no parent
    Vector2 _syncedReference{0, 0};
};
