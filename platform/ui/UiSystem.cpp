/*
 * Connects the UI to the frame loop and produces its draw list. Layout and collection both walk
 * down from each root canvas, handling a parent before its children: the first passes rectangles
 * down, the second passes group state down and gathers graphics. Drawing then asks each gathered
 * graphic for its quads.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace {

// state is passed by value, so a group affects its own object and those below it but not its
// siblings. Entries hold plain pointers and must be used before their graphics are destroyed.
void CollectFrom(GameObject& o, GroupState state, std::vector<UiGraphicEntry>& out) {
    if (!o.activeSelf() || o.IsDestroyPending()) return;
    // Groups are applied in a pass of their own, so a graphic listed before its object's group
    // still gets that group's state.
    for (auto& c : o.Components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) state = g->Apply(state);
    // Groups only ever lower alpha and clear flags further down, so an invisible, inert subtree
    // has nothing to draw or to hit.
    if (state.alpha <= 0 && !(state.blocksRaycasts && state.interactable)) return;
    for (auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back({g, state});
    for (Transform* child : o.transform().Children())
        CollectFrom(child->gameObject(), state, out);
}

// `parent` is the parent's RectTransform (null when it is not a UI element) and `parentRect` its
// rectangle, handed down so that no element looks its ancestors up again.
void LayoutFrom(GameObject& o, RectTransform* parent, const UiRect& parentRect) {
    if (!o.activeSelf() || o.IsDestroyPending()) return;
    RectTransform* rt = nullptr;
    LayoutGroup* group = nullptr;
    for (auto& c : o.Components()) {
        Component* comp = c.get();
        // The first RectTransform and the first LayoutGroup found are the ones used.
        if (!rt)
            if ((rt = dynamic_cast<RectTransform*>(comp))) continue;
        if (!group)
            if ((group = dynamic_cast<LayoutGroup*>(comp))) continue;
        if (auto* s = dynamic_cast<Selectable*>(comp)) {
            // This happens before the children are visited, so changes it makes to them count in
            // the same pass.
            if (auto* slider = dynamic_cast<Slider*>(s)) slider->UpdateVisuals();
            s->UpdateTint();
        }
    }
    // Without a RectTransform, the children receive a null parent and an empty rectangle.
    UiRect rect;
    if (rt) {
        rt->SyncUnder(parent, parentRect);
        rect = rt->RectUnder(parent, parentRect);
    }
    // Runs once this object's rectangle is settled and before the children read theirs.
    if (group && group->enabled()) group->ApplyLayout();
    for (Transform* child : o.transform().Children())
        LayoutFrom(child->gameObject(), rt, rect);
}

} // namespace

void InstallUi(FrameLoop& loop) {
    loop.AddHook(FramePhase::Input, [] { EventSystem::ProcessPointer(); });
    loop.AddHook(FramePhase::UiLayout, [] { RunUiLayout(); });
}

void RunUiLayout() {
    for (Canvas* c : Canvas::RootCanvases()) {
        c->FitToScreen();
        LayoutFrom(c->gameObject(), nullptr, UiRect{});
    }
}

// Fits the canvases itself but doesn't run layout groups, so what those arrange is as the last
// RunUiLayout left it.
std::vector<UiGraphicEntry> CollectUiGraphics() {
    std::vector<UiGraphicEntry> out;
    for (Canvas* c : Canvas::RootCanvases()) {
        c->FitToScreen();
        CollectFrom(c->gameObject(), GroupState{}, out);
    }
    return out;
}

// Collected entries can have zero alpha when they still take input; those are skipped here.
void AppendUiDrawList(std::vector<DrawQuad>& out) {
    for (const UiGraphicEntry& e : CollectUiGraphics())
        if (e.group.alpha > 0) e.graphic->Populate(out, e.group.alpha);
}

std::vector<DrawQuad> BuildUiDrawList() {
    std::vector<DrawQuad> out;
    AppendUiDrawList(out);
    return out;
}

// The returned function captures nothing and builds a fresh list on each call.
std::function<std::vector<DrawQuad>()> UiOverlayProvider() {
    return [] { return BuildUiDrawList(); };
}
