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

void CollectFrom(GameObject& o, GroupState state, std::vector<UiGraphicEntry>& out) {
    if (!o.activeSelf() || o.IsDestroyPending()) return;
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
        if (g->enabled()) state = g->Apply(state);
    for (Graphic* g : o.GetComponents<Graphic>())
        if (g->enabled()) out.push_back({g, state});
    for (Transform* child : o.transform().Children())
        CollectFrom(child->gameObject(), state, out);
}

void LayoutFrom(GameObject& o) {
    if (!o.activeSelf() || o.IsDestroyPending()) return;
    if (RectTransform* rt = RectTransform::Of(o)) rt->Sync();
    if (auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled()) group->ApplyLayout();
    for (Selectable* s : o.GetComponents<Selectable>()) {
        if (auto* slider = dynamic_cast<Slider*>(s)) slider->UpdateVisuals();
        s->UpdateTint();
    }
    for (Transform* child : o.transform().Children())
        LayoutFrom(child->gameObject());
}

} // namespace

void InstallUi(FrameLoop& loop) {
    loop.AddHook(FramePhase::Input, [] { EventSystem::ProcessPointer(); });
    loop.AddHook(FramePhase::UiLayout, [] { RunUiLayout(); });
}

void RunUiLayout() {
    for (Canvas* c : Canvas::RootCanvases()) {
        c->FitToScreen();
        LayoutFrom(c->gameObject());
    }
}

std::vector<UiGraphicEntry> CollectUiGraphics() {
    std::vector<UiGraphicEntry> out;
    for (Canvas* c : Canvas::RootCanvases()) {
        c->FitToScreen();
        CollectFrom(c->gameObject(), GroupState{}, out);
    }
    return out;
}

void AppendUiDrawList(std::vector<DrawQuad>& out) {
    for (const UiGraphicEntry& e : CollectUiGraphics())
        if (e.group.alpha > 0) e.graphic->Populate(out, e.group.alpha);
}

std::vector<DrawQuad> BuildUiDrawList() {
    std::vector<DrawQuad> out;
    AppendUiDrawList(out);
    return out;
}

std::function<std::vector<DrawQuad>()> UiOverlayProvider() {
    return [] { return BuildUiDrawList(); };
}
