/*
 * Lays children out in a grid of equal cells and reports the size such a grid would like.
 * ApplyLayout gets columns and rows from CellCounts, trims them to the cells really used, aligns
 * that block inside the padding and then places each child by its index. PreferredSize shares the
 * counting only when a constraint is set.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {
int CeilDiv(int a, int b) {
    // Rounds up for positive b: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    return (a + b - 1) / b;
}
} // namespace

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    const int count = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, CeilDiv(n, columns));
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        RectTransform* self = Self();
        Vector2 inner = (self ? self->size() : Vector2(0, 0)) -
                        Vector2(padding.left + padding.right, padding.top + padding.bottom);
        // Cells that fit: k cells take k * cell + (k - 1) * spacing.
        auto fit = [](float room, float cell, float gap) {
            // Cells with no positive step would divide by zero or give a meaningless count, so one
            // is used.
            if (cell + gap <= 0) return 1;
            // A room of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small
            // addition keeps an exact fit from being rounded down to 2 by float error, and at
            // least one cell is given even when none fits.
            return std::max(1, static_cast<int>(std::floor((room + gap + 1e-3f) / (cell + gap))));
        };
        if (startAxis == GridAxis::Horizontal) {
            columns = fit(inner.x, cellSize.x, spacing.x);
            rows = std::max(1, CeilDiv(n, columns));
        } else {
            rows = fit(inner.y, cellSize.y, spacing.y);
            columns = std::max(1, CeilDiv(n, rows));
        }
    }
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* self = Self();
    if (!self) return;
    std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    // Leaving here also keeps the clamps below valid, whose upper bound would otherwise be 0,
    // under their lower bound of 1.
    if (n == 0) return;
    int columns, rows;
    CellCounts(n, columns, rows);
    // The cells in use: a short last row (or column) does not widen the block.
    int usedX, usedY;
    // The start axis decides which count is kept and which follows from it, so a fixed count can
    // end up smaller: 3 fixed columns with 4 children filled vertically give 2 rows, and then only
    // 2 columns are used.
    if (startAxis == GridAxis::Horizontal) {
        usedX = std::clamp(columns, 1, n);
        usedY = std::clamp(rows, 1, CeilDiv(n, usedX));
    } else {
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(columns, 1, CeilDiv(n, usedY));
    }
    const Vector2 inner = self->size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const Vector2 block(static_cast<float>(usedX) * cellSize.x + static_cast<float>(usedX - 1) * spacing.x,
                        static_cast<float>(usedY) * cellSize.y + static_cast<float>(usedY - 1) * spacing.y);
    const Vector2 alignment(HorizontalFraction(childAlignment), 1 - VerticalFraction(childAlignment));
    // The spare room is shared out by the alignment fractions. It is negative when the block is
    // larger than the inner area, and the block then sticks out by the same fractions.
    const Vector2 start = (inner - block) * alignment;
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == GridAxis::Horizontal) {
            x = i % usedX;
            y = i / usedX;
        } else {
            y = i % usedY;
            x = i / usedY;
        }
        // Mirrors the cell within the used block, so a short last row starts at the chosen corner:
        // with 7 children in 3 columns from the right, the last child moves from column 0 to
        // column 2.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        Vector2 offset = start + Vector2(static_cast<float>(x) * (cellSize.x + spacing.x),
                                         static_cast<float>(y) * (cellSize.y + spacing.y));
        Place(*children[static_cast<size_t>(i)], offset, cellSize);
    }
}

Vector2 GridLayoutGroup::PreferredSize() {
    const int n = static_cast<int>(LayoutChildren().size());
    int columns, rows;
    // CellCounts would read the current rectangle here, making the wanted size depend on the size
    // already given. Seven children give ceil(2.65) = 3 columns and 3 rows; no children still
    // count as one cell.
    if (constraint == GridConstraint::Flexible) {
        // Without a constraint the natural shape is about square.
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        rows = std::max(1, CeilDiv(n, columns));
    } else {
        CellCounts(n, columns, rows);
    }
    return {padding.left + padding.right + static_cast<float>(columns) * cellSize.x +
                static_cast<float>(columns - 1) * spacing.x,
            padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
                static_cast<float>(rows - 1) * spacing.y};
}
