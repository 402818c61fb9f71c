/*
 * Checks where row, column and grid groups put their children. The fixture builds one group of
 * known size and its children, and a test then changes the group's fields, steps a frame so that
 * the layout pass runs, and compares world rectangles. Settings carry over from one step to the
 * next within a test, so the order of the steps matters. World y runs upward, so a layout from the
 * top counts down from y 400.
 */
#include "platform/ui/LayoutGroup.h"
#include "UiFixture.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"

class LayoutTest : public UiTest {
protected:
    // A 600 x 300 group with its bottom-left at (100, 100) and children of the given sizes.
    template <class G> G& Group(std::vector<Vector2> childSizes) {
        // Meant for one call per test: each call makes another canvas and appends to the same list
        // of children, so the indexes given to R would no longer start at the newest group.
        RectTransform& canvas = MakeCanvas();
        group = &Element(canvas, "Group", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {600, 300});
        for (size_t i = 0; i < childSizes.size(); ++i)
            children.push_back(&Element(*group, "Child" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                        {0.5f, 0.5f}, {0, 0}, childSizes[i]));
        // The group component is added last, when the children already exist. Their centred
        // anchors and zero positions are only a starting point for the layout to replace.
        return *group->gameObject().AddComponent<G>();
    }
    UiRect R(size_t i) { return children[i]->WorldRect(); }
    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, HorizontalGroupsRowChildrenWithPaddingSpacingAndAlignment) {
    auto& h = Group<HorizontalLayoutGroup>({{100, 50}, {150, 80}});
    // The order is left, right, top, bottom. That leaves 600 - 10 - 20 = 570 across and 300 - 30 -
    // 40 = 230 up.
    h.padding = {10, 20, 30, 40};
    h.spacing = 5;
    h.childForceExpandWidth = h.childForceExpandHeight = false;
    h.childAlignment = TextAnchor::UpperLeft;
    Frames();
    // Inner area: x 110..680, y 140..370 (top 30 and bottom 40 of padding).
    ExpectRect(R(0), 110, 370 - 50, 100, 50, "first");
    ExpectRect(R(1), 215, 370 - 80, 150, 80, "second");

    h.childAlignment = TextAnchor::MiddleRight;
    Frames();
    // The row is packed against x 680 as a whole, keeping its order and its gap of 5, while each
    // child is centred in the 230 height by its own size: 215 for the taller one and 230 for the
    // other.
    ExpectRect(R(1), 680 - 150, 140 + (230 - 80) / 2.0f, 150, 80, "right-aligned last");
    ExpectRect(R(0), 680 - 150 - 5 - 100, 140 + (230 - 50) / 2.0f, 100, 50, "right-aligned first");

    // Expanding shares the spare width between the slots; controlling the size fills them.
    h.childAlignment = TextAnchor::UpperLeft;
    h.childForceExpandWidth = true;
    Frames();
    // The children and the gap take 100 + 150 + 5 = 255 of the 570, so each slot grows by 157.5.
    // The second child starts at 372.5; neither child is resized, as the group does not control
    // sizes yet.
    const float extra = (570 - 255) / 2.0f;
    ExpectRect(R(0), 110, 320, 100, 50, "in its slot");
    ExpectRect(R(1), 110 + 100 + extra + 5, 290, 150, 80, "second slot");
    // Children that prefer no size get equal slots.
    const float slot = (570 - 5) / 2.0f;
    // Once the group controls sizes, the children's own 100 and 150 no longer count. Each slot is
    // (570 - 5) / 2 = 282.5 wide.
    h.childControlWidth = h.childControlHeight = true;
    h.childForceExpandHeight = true;
    Frames();
    ExpectRect(R(0), 110, 140, slot, 230, "filling its slot");
    ExpectRect(R(1), 110 + slot + 5, 140, slot, 230, "filling the second");

    // Inactive and ignoring children are left out.
    children[0]->gameObject().SetActive(false);
    Frames();
    // The gap goes along with the missing child, so the remaining one gets the full 570 and not
    // 565.
    ExpectRect(R(1), 110, 140, 570, 230, "alone");
    children[0]->gameObject().SetActive(true);
    children[0]->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    Frames();
    ExpectRect(R(1), 110, 140, 570, 230, "the other ignores layout");
}

TEST_F(LayoutTest, VerticalGroupsUsePreferredSizesWhenTheyControlThem) {
    auto& v = Group<VerticalLayoutGroup>({{100, 50}, {100, 50}, {100, 50}});
    v.spacing = 10;
    v.childControlHeight = true;
    v.childForceExpandHeight = false;
    v.childForceExpandWidth = false;
    v.childAlignment = TextAnchor::UpperCenter;
    // These heights replace the 50 the children were made with. Widths are not controlled, so they
    // stay 100 and centre at 100 + (600 - 100) / 2 = 350.
    children[0]->gameObject().AddComponent<LayoutElement>()->preferredHeight = 80;
    children[1]->gameObject().AddComponent<LayoutElement>()->preferredHeight = 50;
    children[2]->gameObject().AddComponent<LayoutElement>()->preferredHeight = 20;
    Frames();
    // A column from the top (y 400) down, each centred across x 100..700.
    ExpectRect(R(0), 350, 400 - 80, 100, 80, "tall");
    ExpectRect(R(1), 350, 400 - 80 - 10 - 50, 100, 50, "middle");
    ExpectRect(R(2), 350, 400 - 80 - 10 - 50 - 10 - 20, 100, 20, "short");
    // The heights add up along the column with two gaps of 10, giving 170. Across it, the
    // preferred width is that of one child, not the sum.
    EXPECT_NEAR(v.PreferredSize().y, 80 + 50 + 20 + 20, 1e-3f);
    EXPECT_NEAR(v.PreferredSize().x, 100, 1e-3f);
}

TEST_F(LayoutTest, GridsFillRowsOrColumnsFromTheirStartCorner) {
    auto& g = Group<GridLayoutGroup>({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    // The cell size overrides the children's own 1 x 1. Five columns take 540 of the 600, and a
    // sixth would need 650.
    g.cellSize = {100, 50};
    g.spacing = {10, 20};
    Frames();
    // Flexible: five columns fit in 600 (5 x 100 + 4 x 10), so one row across the top.
    for (size_t i = 0; i < 5; ++i)
        ExpectRect(R(i), 100 + 110.0f * static_cast<float>(i), 350, 100, 50, "row");

    g.constraint = GridConstraint::FixedColumnCount;
    g.constraintCount = 2;
    g.startCorner = GridCorner::UpperRight;
    g.childAlignment = TextAnchor::UpperRight;
    Frames();
    // Two columns at the right edge (x 490..700), three rows from the top, filled right to left.
    ExpectRect(R(0), 600, 350, 100, 50, "first at the top-right");
    ExpectRect(R(1), 490, 350, 100, 50, "second to its left");
    ExpectRect(R(2), 600, 280, 100, 50, "next row");
    // The short last row still starts from the right, as the start corner asks. Rows are 50 + 20 =
    // 70 apart: y 350, 280, 210.
    ExpectRect(R(4), 600, 210, 100, 50, "last row, short");

    g.startAxis = GridAxis::Vertical;
    g.constraint = GridConstraint::FixedRowCount;
    g.constraintCount = 2;
    g.startCorner = GridCorner::LowerLeft;
    g.childAlignment = TextAnchor::LowerLeft;
    // With two rows and a vertical start axis, five children fill up two by two and need three
    // columns, the last holding one child.
    Frames();
    ExpectRect(R(0), 100, 100, 100, 50, "bottom-left first");
    ExpectRect(R(1), 100, 170, 100, 50, "then up the column");
    ExpectRect(R(2), 210, 100, 100, 50, "next column");
    EXPECT_NEAR(g.PreferredSize().x, 3 * 100 + 2 * 10, 1e-3f);
}
