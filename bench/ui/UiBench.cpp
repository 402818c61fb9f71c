// The UI's share of a frame on a level's canvas: about twenty panels, most of them closed, each
// with a background, a few icons, labels and buttons.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiSystem.h"

namespace {

// Builds 21 panels of identical content and opens the first openPanels of them; 3 leaves 18
// closed, 21 leaves none. Closed panels are still created in full, so the benchmarks include
// whatever the UI spends on passing over them.
void BuildLevelCanvas(int openPanels) {
    World::Current().DestroyScene(true);
    Screen::SetSize(1080, 1920);
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    for (int p = 0; p < 21; ++p) {
        RectTransform* panel = RectTransform::Create("Panel" + std::to_string(p), &canvas->transform());
        panel->StretchToParent();
        auto* group = panel->gameObject().AddComponent<CanvasGroup>();
        const bool open = p < openPanels;
        group->alpha = open ? 1.0f : 0.0f;
        // A closed panel gives up input as well as its alpha, so it cannot answer the pointer
        // while it is invisible.
        group->interactable = group->blocksRaycasts = open;
        RectTransform* box = RectTransform::Create("Box", &panel->transform());
        box->sizeDelta = {900, 1200};
        auto* bg = box->gameObject().AddComponent<Image>();
        bg->sprite = UiSprites::Get("RoundedRect");
        bg->type = ImageType::Sliced;
        RectTransform* row = RectTransform::Create("Row", &box->transform());
        row->sizeDelta = {800, 120};
        // Five icons of 100 with four gaps of 10 need 540 units, which fits the row's 800.
        row->gameObject().AddComponent<HorizontalLayoutGroup>()->spacing = 10;
        for (int i = 0; i < 5; ++i) {
            RectTransform* icon = RectTransform::Create("Icon", &row->transform());
            icon->sizeDelta = {100, 100};
            icon->gameObject().AddComponent<Image>()->sprite = UiSprites::Get("Star");
        }
        for (int i = 0; i < 3; ++i) {
            RectTransform* label = RectTransform::Create("Label", &box->transform());
            label->sizeDelta = {800, 100};
            // The three labels sit at heights 300, 150 and 0.
            label->SetAnchoredPosition({0, 300.0f - 150.0f * static_cast<float>(i)});
            auto* t = label->gameObject().AddComponent<Text>();
            t->text = i == 0 ? "Accuracy : %87" : (i == 1 ? "Get +120" : "Level 42");
            t->fontSize = 60;
            t->alignment = TextAnchor::MiddleCenter;
        }
        RectTransform* button = RectTransform::Create("Button", &box->transform());
        button->sizeDelta = {400, 140};
        button->SetAnchoredPosition({0, -450});
        button->gameObject().AddComponent<Image>()->sprite = UiSprites::Get("RoundedButton");
        button->gameObject().AddComponent<Button>();
    }
    // Layout goes first so that the draw list is built from placed rectangles. Doing both here
    // also keeps first-time work out of the timed loops.
    RunUiLayout();
    BuildUiDrawList(); // glyphs rasterised once, as after the first frame
}

// Nothing on the canvas changes between iterations, so this times a layout pass over a canvas that
// has already been laid out.
void BM_UiLayout(benchmark::State& state) {
    BuildLevelCanvas(3);
    for (auto _ : state)
        RunUiLayout();
}
BENCHMARK(BM_UiLayout);

// Compares a usual level, with 3 panels open, to the worst case with all 21 open. The list comes
// back by value, so creating and freeing it belongs to the measured time.
void BM_UiDrawList(benchmark::State& state) {
    BuildLevelCanvas(static_cast<int>(state.range(0)));
    size_t quads = 0;
    for (auto _ : state) {
        std::vector<DrawQuad> q = BuildUiDrawList();
        // The count has to be kept outside the loop because the list dies with each iteration; the
        // counter reports the last one.
        quads = q.size();
        benchmark::DoNotOptimize(q.data());
    }
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_UiDrawList)->Arg(3)->Arg(21);

// Times one pointer query at a fixed point, halfway across the 1080-wide screen, with 3 panels
// open.
void BM_PointerOverUi(benchmark::State& state) {
    BuildLevelCanvas(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::IsPointerOverUI({540, 500}));
}
BENCHMARK(BM_PointerOverUi);

// Lays out one string without a canvas or scene. Argument 0 keeps the font size at 60; argument 1
// turns on best fit with bounds of 20 and 90, so the two results show what fitting costs.
void BM_TextLayoutLabel(benchmark::State& state) {
    TextStyle s;
    s.font = FontLibrary::Regular().get();
    s.fontSize = 60;
    s.bestFit = state.range(0) != 0;
    s.minSize = 20;
    s.maxSize = 90;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout::Layout("Claim 5x, get + 500 coins!", s, {600, 200}, 0.5f));
}
BENCHMARK(BM_TextLayoutLabel)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
