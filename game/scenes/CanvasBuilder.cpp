/*
 * Assembles a level's UI in code from a CanvasLayout. For each id BuildLevelCanvas creates a
 * stretched object, has BuildPanel give it a backing and title, adds the panel component, sets its
 * opening state and adds a button where one is needed. The objects are held by the transform tree
 * under the root; LevelCanvas only keeps raw pointers into it, with the panels indexed by
 * CanvasId.
 */
#include "game/scenes/CanvasBuilder.h"

#include <array>
#include <cassert>
#include <vector>

#include "game/scenes/UiLabel.h"
#include "game/ui/FixedPanel.h"
#include "game/ui/SimpleCanvasManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprites.h"

namespace {
// Where a panel's backing sits, in fractions of the screen. Overlays stay out of the way of the
// level behind them and let taps through; screens are cards that take the taps on them.
struct Backing {
    Vector2 min, max;
    bool overlay;
};

// InGame and Const share one band, 0.925 to 0.985, and sit side by side with a gap from 0.60 to
// 0.63, so widening one can make them overlap. Ids without a case get the centred card.
Backing BackingOf(CanvasId id) {
    switch (id) {
    case CanvasId::InGame:
        return {{0.03f, 0.925f}, {0.60f, 0.985f}, true};
    case CanvasId::Const:
        return {{0.63f, 0.925f}, {0.97f, 0.985f}, true};
    case CanvasId::Tutorial:
        return {{0.10f, 0.10f}, {0.90f, 0.17f}, true};
    case CanvasId::Start:
    case CanvasId::StartGame:
        return {{0.08f, 0.06f}, {0.92f, 0.34f}, false};
    default:
        return {{0.07f, 0.18f}, {0.93f, 0.82f}, false};
    }
}

RectTransform& Element(const std::string& name, RectTransform& parent, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform* rt = RectTransform::Create(name, &parent.transform());
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    // With no extra size and no offset the rectangle is exactly the one between the anchors: 0.22
    // to 0.78 of a parent 1080 wide is about 605 units.
    rt->sizeDelta = {0, 0};
    rt->SetAnchoredPosition({0, 0});
    return *rt;
}

Text& Label(RectTransform& parent, const std::string& text, int fontSize, Color color) {
    return AddLabel(Element("Label", parent, {0, 0}, {1, 1}).gameObject(), text, fontSize, color);
}

// A button under the panel's object, placed by its anchors in the panel (the screen).
Button* AddButton(RectTransform& panel, const std::string& name, const std::string& text, Vector2 anchorMin,
                  Vector2 anchorMax, Color face) {
    RectTransform& rt = Element(name, panel, anchorMin, anchorMax);
    Image* image = rt.gameObject().AddComponent<Image>();
    image->sprite = UiSprites::Get("RoundedButton");
    image->type = ImageType::Sliced;
    image->color = face;
    Button* button = rt.gameObject().AddComponent<Button>();
    Label(rt, text, 64, Color::White());
    return button;
}

void BuildPanel(RectTransform& panelRt, CanvasId id, const PanelLayout& layout) {
    const Backing b = BackingOf(id);
    RectTransform& backing = Element("Backing", panelRt, b.min, b.max);
    Image* image = backing.gameObject().AddComponent<Image>();
    image->sprite = UiSprites::Get("RoundedRect");
    image->type = ImageType::Sliced;
    image->color = b.overlay ? Color::Hex(0x2B2D42, 0.55f) : Color::Hex(0xFFF8EE, 0.97f);
    image->raycastTarget = !b.overlay;

    // The title is a child of the backing, so these are fractions of the backing, not of the
    // screen. On the default card, 0.64 of 1920 or about 1229 units high, 0.78 to 0.96 leaves
    // about 221 units for the title.
    RectTransform& titleArea = b.overlay ? Element("Title", backing, {0.04f, 0}, {0.96f, 1})
                                         : Element("Title", backing, {0.05f, 0.78f}, {0.95f, 0.96f});
    Label(titleArea, layout.title.empty() ? DefaultPanelTitle(id) : layout.title, b.overlay ? 48 : 80,
          b.overlay ? Color::White() : Color::Hex(0x3D2C2E));
}
} // namespace

const char* DefaultPanelTitle(CanvasId id) {
    // The order must follow the values of CanvasId, since the id is the index. Too many titles do
    // not compile, but too few leave null pointers at the end.
    static constexpr std::array<const char*, CanvasIdCount> Titles = {
        "Tap Start to Play", "Level",         "Shelf Designs", "Settings",          "Level Complete!",
        "Level Failed",      "Coins",         "Throw",         "Finding Opponents", "Ready?",
        "Tutorial",          "Shop",          "Daily Reward",  "Café Upgrades",     "New Item!",
        "Themed Shelf",      "Today's Offer", "Market",        "Lucky Cups",        "Orders",
        "Rate Us",
    };
    const int i = static_cast<int>(id);
    // An id outside the range gets an empty title instead of reading past the table.
    return i >= 0 && i < CanvasIdCount ? Titles[static_cast<size_t>(i)] : "";
}

PanelBase& LevelCanvas::Panel(CanvasId id) const {
    // An id out of range makes at() throw; the assertion catches a LevelCanvas that
    // BuildLevelCanvas did not fill.
    PanelBase* p = panels.at(static_cast<size_t>(id));
    assert(p && "LevelCanvas::Panel: the canvas was not built");
    return *p;
}

GameObject& LevelCanvas::PanelObject(CanvasId id) const {
    return Panel(id).gameObject();
}

LevelCanvas BuildLevelCanvas(const CanvasLayout& layout, Transform* parent) {
    LevelCanvas out;
    RectTransform* root = RectTransform::Create("Canvas", parent);
    Canvas* canvas = root->gameObject().AddComponent<Canvas>();
    canvas->referenceResolution = {1080, 1920};
    out.canvas = &root->gameObject();

    // The Const overlay comes last among the siblings, so that it draws over every screen.
    std::vector<CanvasId> order;
    for (int i = 0; i < CanvasIdCount; ++i)
        if (static_cast<CanvasId>(i) != CanvasId::Const) order.push_back(static_cast<CanvasId>(i));
    order.push_back(CanvasId::Const);

    for (CanvasId id : order) {
        const PanelLayout& pl = layout[id];
        RectTransform* rt = RectTransform::Create(std::string(CanvasIdName(id)), &root->transform());
        rt->StretchToParent();
        GameObject& o = rt->gameObject();
        CanvasGroup* group = o.AddComponent<CanvasGroup>();
        // The backing goes in before the button below, because later siblings draw over earlier
        // ones and the button would otherwise be hidden.
        BuildPanel(*rt, id, pl);

        PanelBase* panel = pl.addPanel ? pl.addPanel(o) : o.AddComponent<FixedPanel>();
        // The canvas group set up below belongs to this object, so a panel placed on another
        // object would not match it.
        assert(panel && &panel->gameObject() == &o &&
               "addPanel must add the panel to the object it is given");
        // These assignments come after addPanel and replace whatever it put in the same fields;
        // such settings belong in the layout.
        panel->panelId = id;
        panel->openAnimationType = pl.openAnimation;
        panel->loseAnimationType = pl.closeAnimation;
        const bool open = id == layout.startPanel || id == CanvasId::Const;
        panel->startPanel = open;
        panel->isOpen = open;
        // The group must agree with isOpen from the start: a closed panel stays in the tree, and
        // only these values keep it unseen and stop it taking taps meant for the open one.
        group->alpha = open ? 1.0f : 0.0f;
        group->interactable = open;
        group->blocksRaycasts = open;
        // Stored by id and not by creation order, which differs because Const is created last.
        out.panels[static_cast<size_t>(id)] = panel;

        const Color green = Color::Hex(0x3CB371), orange = Color::Hex(0xF39C34);
        // Buttons hang from the panel and not from its backing, so their anchors are screen
        // fractions and must be kept within the backing by hand: Start's 0.10 to 0.18 lies in 0.06
        // to 0.34, and 0.24 to 0.32 for Win and Lose lies in 0.18 to 0.82.
        if (id == CanvasId::Start)
            out.startButton = AddButton(*rt, "StartButton", "Start", {0.22f, 0.10f}, {0.78f, 0.18f}, green);
        else if (id == CanvasId::Win)
            out.continueButton =
                AddButton(*rt, "ContinueButton", "Continue", {0.22f, 0.24f}, {0.78f, 0.32f}, green);
        else if (id == CanvasId::Lose)
            out.loseRestartButton =
                AddButton(*rt, "LoseRestartButton", "Restart", {0.22f, 0.24f}, {0.78f, 0.32f}, orange);
    }
    out.manager = root->gameObject().AddComponent<SimpleCanvasManager>();
    return out;
}
