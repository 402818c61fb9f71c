/*
 * Lets scripts list the open panels, point at UI elements and press buttons. A click is not simply
 * forwarded to the button: it first passes the checks a real tap would meet, in order, and the
 * first one that fails supplies the error message. The button is pressed only when all of them
 * pass.
 */
#include "app/queries/UiQueries.h"

#include <algorithm>
#include <vector>

#include "app/ScenarioRunner.h"
#include "game/ui/PanelBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiQuery.h"

namespace {
bool ClickLikeATap(const std::string& name, std::string& error) {
    Button* button = FindButton(name);
    if (!button) {
        error = "no active button named \"" + name + "\"";
        return false;
    }
    const std::string path = button->gameObject().Path();
    // The group state is the effective one for this object, so the button's own settings alone
    // don't decide whether it counts as visible.
    const GroupState group = CanvasGroup::Effective(button->gameObject());
    if (group.alpha <= 0 || !button->IsInteractable()) {
        error = "button \"" + path + "\" cannot be clicked: it is " +
                (group.alpha <= 0 ? "invisible (alpha 0" : "visible (alpha " + std::to_string(group.alpha)) +
                (button->IsInteractable() ? ", interactable)" : ", not interactable)");
        return false;
    }
    auto centre = ScreenCenterOf(button->gameObject());
    if (!centre) {
        error = "button \"" + path + "\" is not on the screen";
        return false;
    }
    Graphic* top = EventSystem::RaycastTop(*centre);
    // The topmost graphic need not be the button's own object, so what is compared is the control
    // that would handle a tap on it. A panel covering the centre yields another handler or none,
    // and the click is refused.
    Selectable* handler = top ? Selectable::HandlerFor(top->gameObject()) : nullptr;
    if (handler != button) {
        error = "button \"" + path + "\" cannot be clicked: a tap on its centre lands on " +
                (top ? "\"" + top->gameObject().Path() + "\"" : std::string("nothing that takes taps"));
        return false;
    }
    if (!button->Click()) {
        error = "button \"" + path + "\" is not interactable";
        return false;
    }
    return true;
}
} // namespace

void AddUiQueries(ScenarioRunner& runner) {
    runner.AddQuery("panels", [](const std::vector<std::string>& args, QueryResult& r, std::string& e) {
        if (!args.empty()) return e = "panels takes no argument", false;
        std::vector<int> open;
        for (PanelBase* p : World::Current().FindObjectsOfType<PanelBase>())
            if (p->isOpen) open.push_back(static_cast<int>(p->panelId));
        // Sorting by id makes the joined value independent of the order in which the world returns
        // panels; expect compares that text. With no panel open the value is empty and the JSON
        // holds an empty array.
        std::sort(open.begin(), open.end());
        std::string json, value;
        for (int id : open) {
            const std::string name(CanvasIdName(static_cast<CanvasId>(id)));
            json += (json.empty() ? "\"" : ",\"") + name + "\"";
            value += (value.empty() ? "" : ",") + name;
        }
        r.json = "{\"panels\":[" + json + "]}";
        r.value = value;
        return true;
    });
    runner.AddLocator([](GameObject& o) { return ScreenCenterOf(o); });
    runner.SetClicker(ClickLikeATap);
}
