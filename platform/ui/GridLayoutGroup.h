#pragma once
// Places children in a grid of equal cells of cellSize, filling rows first (startAxis Horizontal)
// or columns first, from startCorner. Without a constraint as many cells fit across the inner
// width (or down the inner height) as there is room for; a constraint fixes the count of columns
// or rows. The block of cells is placed by childAlignment; every child is sized to the cell.
#include "platform/ui/LayoutGroup.h"

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
    CS_COMPONENT(GridLayoutGroup, LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint,
                 constraintCount)
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
    Vector2 PreferredSize() override;

    // Columns and rows the children take in the current rectangle.
    void CellCounts(int childCount, int& columns, int& rows) const;
};
