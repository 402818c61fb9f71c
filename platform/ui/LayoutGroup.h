#pragma once
// Layout groups place and size their active children (those with a RectTransform and without
// ignoreLayout) inside their own rectangle less the padding, every frame in the UI layout pass.
// The children's anchors are set to the parent's top-left corner; their positions and sizes belong
// to the group, so tween the group, not its children.
//
// Horizontal and vertical groups put children in a row or a column, in sibling order, spacing
// apart. With childControl the child's size along that axis becomes its preferred size (across
// the row, with childForceExpand, the full inner size). With childForceExpand along the row, the
// spare length is shared out equally between the children's slots (and, when the group also
// controls that size, into the children). The block of children is placed by childAlignment.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/text/TextAnchor.h"

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    CS_FIELDS(left, right, top, bottom)
};

class LayoutGroup : public Component {
    CS_ABSTRACT_COMPONENT(LayoutGroup, Component, padding, childAlignment)
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children in the group's current rectangle.
    virtual void ApplyLayout() = 0;
    // The size that holds the children at their sizes with the padding and spacing.
    virtual Vector2 PreferredSize() = 0;

protected:
    RectTransform* Self() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child with its top-left corner at `offset` (x right, y down) from the group's
    // top-left corner, at `size`.
    void Place(RectTransform& child, Vector2 offset, Vector2 size) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    CS_ABSTRACT_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childControlWidth,
                          childControlHeight, childForceExpandWidth, childForceExpandHeight)
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void ApplyLayout() override;
    Vector2 PreferredSize() override;

protected:
    virtual int Axis() const = 0; // 0 a row, 1 a column

private:
    Vector2 ChildSize(RectTransform& child) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    CS_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
protected:
    int Axis() const override { return 0; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    CS_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
protected:
    int Axis() const override { return 1; }
};
