#pragma once
// The UI's part of the frame. Pointer events are handled in FramePhase::Input (after the hook that
// applies the input), so that buttons have clicked before any Update runs; layout runs in
// FramePhase::UiLayout; the renderer asks for the draw list when it draws the overlay.
#include <functional>
#include <vector>

#include "platform/core/Texture.h"
#include "platform/ui/CanvasGroup.h"

class FrameLoop;
class Graphic;

// Adds the UI's hooks. Call it after the hook that applies the frame's input.
void InstallUi(FrameLoop& loop);

// Fits every root canvas to the screen, then walks each tree top-down: rect transforms catch up
// with their parents, layout groups place their children, sliders and buttons show their state.
void RunUiLayout();

// The overlay's quads for this frame in screen pixels, in drawing order (the first drawn first):
// root canvases by sortingOrder, each tree depth-first in sibling order.
std::vector<DrawQuad> BuildUiDrawList();
void AppendUiDrawList(std::vector<DrawQuad>& out);
// What the application hands the renderer as its overlay provider.
std::function<std::vector<DrawQuad>()> UiOverlayProvider();

struct UiGraphicEntry {
    Graphic* graphic;
    GroupState group; // the canvas groups above it, multiplied
};
// Every enabled graphic of the active root canvases that can be seen or hit, in drawing order
// (subtrees whose groups make them invisible and inert are left out).
std::vector<UiGraphicEntry> CollectUiGraphics();
