/*
 * Locates UI elements in the object tree and presses buttons by name. The rectangle queries climb
 * from an element to its root canvas, while ClickButtonNamed relies on FindButton and reports
 * failure as text.
 */
#include "platform/ui/UiQuery.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

std::optional<UiRect> ScreenRectOf(GameObject& o) {
    RectTransform* rt = RectTransform::Of(o);
    if (!rt || !o.activeInHierarchy()) return std::nullopt;
    Canvas* root = nullptr;
    // The climb doesn't stop at the first canvas; later hits overwrite it, leaving the topmost.
    for (Transform* t = &o.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    if (!root || !root->enabled()) return std::nullopt;
    // Fitting comes first so that the rectangle is measured against the current screen.
    root->FitToScreen();
    return rt->WorldRect();
}

std::optional<Vector2> ScreenCenterOf(GameObject& o) {
    if (auto r = ScreenRectOf(o)) return r->center();
    return std::nullopt;
}

Button* FindButton(std::string_view nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (auto& o : World::Current().Objects()) {
        if (o->IsDestroyPending() || !o->activeInHierarchy()) continue;
        bool match;
        if (isPath) {
            std::string path = o->Path();
            // A partial path must start right after a slash: "Panel/Ok" matches "Root/Panel/Ok"
            // but not "Root/WinPanel/Ok". The size test keeps the index from wrapping below zero.
            match = path == nameOrPath || (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
                                           path[path.size() - nameOrPath.size() - 1] == '/');
        } else {
            match = o->name == nameOrPath;
        }
        if (!match) continue;
        // A matching object without an enabled button doesn't end the search.
        if (Button* b = o->GetComponent<Button>(); b && b->enabled()) return b;
    }
    return nullptr;
}

bool ClickButtonNamed(const std::string& nameOrPath, std::string& error) {
    Button* b = FindButton(nameOrPath);
    if (!b) {
        error = "no active button named \"" + nameOrPath + "\"";
        return false;
    }
    if (!b->Click()) {
        error = "button \"" + b->gameObject().Path() + "\" is not interactable";
        return false;
    }
    return true;
}
