/*
 * Feeds small shelf and box layouts to CanFill and checks which of its three answers comes back. A
 * shelf is given as width, depth and category, and a box as the same plus its number of copies.
 * One test walks a table of layouts with the default step budget, and the other runs one layout
 * under two budgets.
 */
#include <gtest/gtest.h>

#include "tools/validate/ShelfFill.h"

namespace {
constexpr ItemType D = ItemType::Default, T = ItemType::Triangle;

struct Case {
    const char* what;
    std::vector<FillShelf> shelves;
    std::vector<FillBox> boxes;
    FillResult expected;
};
} // namespace

TEST(ShelfFill, AnswersWhetherTheBoxesCanCoverEveryCell) {
    // Area alone does not decide: three 2x1 pieces match the six cells of a 3x2 shelf, yet each
    // row of three is odd, and pieces may not be turned.
    const std::vector<Case> cases{
        {"exact area of singles", {{3, 2, D}}, {{1, 1, D, 6}}, FillResult::Fillable},
        {"one copy short", {{3, 2, D}}, {{1, 1, D, 5}}, FillResult::NotFillable},
        {"spare copies are fine", {{2, 1, D}}, {{1, 1, D, 5}}, FillResult::Fillable},
        {"3x1 pieces tile a 3x2 shelf", {{3, 2, D}}, {{3, 1, D, 2}}, FillResult::Fillable},
        {"2x1 pieces cannot tile odd rows", {{3, 2, D}}, {{2, 1, D, 3}}, FillResult::NotFillable},
        {"2x1 with singles for the odd cells",
         {{3, 2, D}},
         {{2, 1, D, 2}, {1, 1, D, 2}},
         FillResult::Fillable},
        {"2x2 needs two rows", {{4, 1, D}}, {{2, 2, D, 2}}, FillResult::NotFillable},
        {"2x2 and 1x1 on a 3x2", {{3, 2, D}}, {{2, 2, D, 1}, {1, 1, D, 2}}, FillResult::Fillable},
        {"wrong shape category", {{2, 1, T}}, {{1, 1, D, 4}}, FillResult::NotFillable},
        {"categories go to their own shelves",
         {{2, 1, T}, {2, 2, D}},
         {{1, 1, T, 2}, {2, 2, D, 1}},
         FillResult::Fillable},
        {"copies are shared between shelves",
         {{2, 1, D}, {2, 1, D}},
         {{1, 1, D, 3}},
         FillResult::NotFillable},
        {"a 1-deep shelf takes only 1-deep pieces", {{4, 1, D}}, {{1, 2, D, 4}}, FillResult::NotFillable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanFill(c.shelves, c.boxes), c.expected) << c.what;
}

TEST(ShelfFill, ASearchOutOfStepsSaysSoInsteadOfAnswering) {
    // Four 5x3 shelves need exactly the 60 singles on offer, so GaveUp under 10 steps says nothing
    // about the layout.
    const std::vector<FillShelf> shelves(4, FillShelf{5, 3, D});
    EXPECT_EQ(CanFill(shelves, {{1, 1, D, 60}}, 10), FillResult::GaveUp);
    EXPECT_EQ(CanFill(shelves, {{1, 1, D, 60}}), FillResult::Fillable);
}
