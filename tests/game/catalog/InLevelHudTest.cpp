// The in-level HUD as the level scene builds it: the level label and the completion slider's three
// stars, which follow the fraction up and down one star per update.
#include <cmath>
#include <string>
#include <vector>

#include "game/shelf/LevelText.h"
#include "game/shelf/UILevelPercentage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/shelf/ShelfFixture.h"

namespace {
// The lit stars, first to third, as "101".
std::string Lit(const UILevelPercentage& p) {
    return std::string(p.Percent50 ? "1" : "0") + (p.Percent70 ? "1" : "0") + (p.Percent100 ? "1" : "0");
}
// The stars as their images show them once their tweens are over.
std::string Shown(const UILevelPercentage& p) {
    std::string out;
    for (const Ref<Image>& star : p.stars) {
        const Color c = star->color;
        const bool lit = std::abs(c.r - UILevelPercentage::LitColor.r) < 1e-3f &&
                         std::abs(c.g - UILevelPercentage::LitColor.g) < 1e-3f &&
                         std::abs(c.b - UILevelPercentage::LitColor.b) < 1e-3f;
        const bool unlit = std::abs(c.r - p.startCloseColor.r) < 1e-3f &&
                           std::abs(c.g - p.startCloseColor.g) < 1e-3f &&
                           std::abs(c.b - p.startCloseColor.b) < 1e-3f;
        // A colour between the two, as in a tween still running, gives "?" and so fails against a
        // string of 0s and 1s.
        out += lit ? "1" : unlit ? "0" : "?";
    }
    return out;
}
} // namespace

class InLevelHudTest : public ShelfTest {
protected:
    UILevelPercentage& Percentage() { return *Game().compUILevelPercentage; }
};

TEST_F(InLevelHudTest, TheStarsFollowTheFractionOneStarPerUpdate) {
    struct Case {
        std::vector<float> fractions; // successive updates, each left to settle
        const char* lit;
    };
    // Each update changes at most one star. Going up, the first unlit star whose mark is reached
    // lights: after 0.45, a 0.8 lights only the first star though it is past 0.7, and another 0.8
    // lights the second. The third needs 0.98; 0.97 is not enough. Going down, the first lit star
    // whose mark is above the fraction goes out, so 0.72, 0.72, 0.4 leaves "010".
    const std::vector<Case> cases = {
        {{0.45f}, "000"},
        {{0.4999f}, "000"},
        {{0.5f}, "100"},
        {{0.69f, 0.69f}, "100"},
        {{0.7f}, "100"},
        {{0.7f, 0.7f}, "110"},
        {{0.45f, 0.8f}, "100"},
        {{0.45f, 0.8f, 0.8f}, "110"},
        {{0.97f, 0.97f, 0.97f}, "110"},
        {{0.98f, 0.98f, 0.98f}, "111"},
        {{1, 1, 1, 1}, "111"},
        {{0.72f, 0.72f, 0.4f}, "010"},
        {{0.72f, 0.72f, 0.4f, 0.4f}, "000"},
        // Coming down from the full bar to 0.6 puts out the second star before the third.
        {{1, 1, 1, 0.6f}, "101"},
        {{1, 1, 1, 0.6f, 0.6f}, "100"},
        {{1, 1, 1, 0}, "011"},
        {{1, 1, 1, 0, 0, 0}, "000"},
    };
    for (const Case& c : cases) {
        std::string label;
        for (float f : c.fractions)
            label += std::to_string(f) + " ";
        SCOPED_TRACE(label);
        // A new run per case, so that no star stays lit from the one before; the reference below
        // belongs to the level just launched.
        ResetRun();
        Launch(OneShelf(4, 1, {{{1, 1, 1}, 4}}));
        StartLevel();
        UILevelPercentage& p = Percentage();
        ASSERT_EQ(p.stars.size(), 3u);
        EXPECT_EQ(Shown(p), "000") << "the stars start unlit";
        for (float f : c.fractions) {
            // Read before the update, because SetValue only starts the slide: three frames later
            // the flags must be the same, and 0.75 s more is enough for the slide and the stars'
            // tweens to end.
            const std::string before = Lit(p);
            p.SetValue(f);
            Frames(3);
            EXPECT_EQ(Lit(p), before) << "the stars wait for the end of the slide";
            Seconds(0.75f);
            EXPECT_FLOAT_EQ(p.compPercentageSlider->value(), f);
        }
        EXPECT_EQ(Lit(p), c.lit);
        EXPECT_EQ(Shown(p), c.lit) << "the images' colours";
        for (const Ref<Image>& star : p.stars)
            EXPECT_NEAR(star->transform().localScale.x, 1, 1e-4f) << "every punch ends at its own size";
    }
}

TEST_F(InLevelHudTest, PlacingAndRemovingProductsMovesTheStars) {
    // Ten cells and ten one-cell products, so each placement is worth 0.1: four make 0.4 and light
    // nothing, the fifth reaches 0.5.
    Launch(OneShelf(10, 1, {{{1, 1, 1}, 10}}));
    StartLevel();
    OpenShelf();
    UILevelPercentage& p = Percentage();
    // The 0.3 s lets the slider settle, so that each placement is an update of its own and can
    // move one star.
    auto place = [&](int x) {
        TouchCell(x, 0);
        Seconds(0.3f);
    };
    TouchBox(0);
    for (int x = 0; x < 4; ++x)
        place(x);
    EXPECT_EQ(Lit(p), "000");
    place(4);
    EXPECT_FLOAT_EQ(p.compPercentageSlider->value(), 0.5f);
    EXPECT_EQ(Lit(p), "100");
    place(5);
    place(6);
    EXPECT_EQ(Lit(p), "110");

    // After this button, touching a filled cell takes its product out: 7 of 10 becomes 6 of 10.
    parts.player->compInGamePanel->compUIRemoveButton->BTN_RemoveButton();
    TouchCell(6, 0);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(p.compPercentageSlider->value(), 0.6f);
    EXPECT_EQ(Lit(p), "100") << "the second star goes out below 0.7";
}

TEST_F(InLevelHudTest, TheLevelLabelShowsTheStoredLevelWithItsOffset) {
    // The last argument is the stored level, which the label shows at launch.
    Launch(OneShelf(4, 1, {{{1, 1, 1}, 4}}), {}, 7);
    InGamePanel& hud = *BaseCanvasManager::Ins()->GetPanel<InGamePanel>();
    ASSERT_FALSE(hud.levelTexts().empty());
    LevelText& label = *hud.levelTexts().front();
    EXPECT_EQ(label.compCurLevel->text, "Level 7");

    struct Case {
        const char* prefix;
        int offset, level;
        const char* shown;
    };
    // The number shown is level plus offset: 7 with offset 1 reads 8, and 1 with offset -1 reads
    // 0.
    for (const Case& c : {Case{"Level ", 0, 12, "Level 12"}, Case{"Level ", 1, 7, "Level 8"},
                          Case{"", -1, 1, "0"}, Case{"Day ", 0, 30, "Day 30"}}) {
        label.prefix = c.prefix;
        label.levelOffset = c.offset;
        hud.UpdateTexts(c.level, true);
        EXPECT_EQ(label.compCurLevel->text, c.shown);
    }
}
