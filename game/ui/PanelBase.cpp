/*
 * Holds the state of one screen panel and turns an AnimationType into a starting pose, a tween and
 * a final state. Requests to open or close go to the canvas manager, which calls back into OnOpen
 * or OnClose and then PlayAnimation. Start and the accessors all pass through SetUp, so the cached
 * components are there whichever is called first. The running animation is kept in _run, where the
 * next one finds it and ends it.
 */
#include "game/ui/PanelBase.h"

#include <cassert>
#include <iostream>

#include "game/ui/BaseCanvasManager.h"
#include "game/ui/UiUtilities.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void PanelBase::Start() {
    SetUp();
}

void PanelBase::SetUp() {
    // The lookups are made once even if they find nothing, so a component added to the object
    // later is not picked up.
    if (_run.setUp) return;
    _run.setUp = true;
    _baseCanvasManager = GetComponentInParent<BaseCanvasManager>();
    if (!_baseCanvasManager) _baseCanvasManager = BaseCanvasManager::Ins();
    ReadScreen();
    _compCanvasGroup = GetComponent<CanvasGroup>();
    _compRectTransform = GetComponent<RectTransform>();
}

void PanelBase::ReadScreen() {
    _screenWidth = static_cast<float>(Screen::width());
    _screenHeight = static_cast<float>(Screen::height());
    // Halved as floats, so an odd width such as 1081 gives 540.5 rather than 540.
    _screenCenter = {_screenWidth / 2, _screenHeight / 2};
}

BaseCanvasManager* PanelBase::canvasManager() {
    SetUp();
    return _baseCanvasManager;
}

CanvasGroup* PanelBase::canvasGroup() {
    SetUp();
    return _compCanvasGroup;
}

RectTransform* PanelBase::rectTransform() {
    SetUp();
    return _compRectTransform;
}

void PanelBase::OnOpen() {
    // Set before the listeners run, so a listener that asks for this same panel finds it open and
    // the manager ignores the request.
    isOpen = true;
    onOpenEvents.Invoke();
    // Comes after the listeners so that it also reaches paused tweens they have just tagged with
    // this id.
    Tweens::Play(panelId);
}

void PanelBase::OnClose() {
    isOpen = false;
    onCloseEvents.Invoke();
    // Comes last, so a tween that a close listener tags with this id is killed as well.
    Tweens::Kill(panelId);
}

void PanelBase::OpenPanelById(CanvasId id) {
    BaseCanvasManager* manager = canvasManager();
    // Where asserts are compiled out, the request is dropped without a manager.
    assert(manager && "a panel outside any canvas manager cannot open panels");
    if (manager) manager->OpenPanelById(id);
}

void PanelBase::ClosePanelById(CanvasId id) {
    BaseCanvasManager* manager = canvasManager();
    assert(manager && "a panel outside any canvas manager cannot close panels");
    if (manager) manager->ClosePanelById(id);
}

void PanelBase::CloseYourSelf() {
    ClosePanelById(panelId);
}

void PanelBase::OpenYourSelf() {
    OpenPanelById(panelId);
}

void PanelBase::PanelSetActive(PanelBase& panel, bool value) {
    CanvasGroup* group = panel.canvasGroup();
    if (!group) return;
    group->interactable = value;
    group->blocksRaycasts = value;
    group->alpha = value ? 1.0f : 0.0f;
}

// Works on selectedPanel throughout; the panel it is called on is untouched unless it is the same
// one. The steps are to end the old animation, check the value, set the starting pose, then start
// the tween with its completion step.
void PanelBase::PlayAnimation(PanelBase& selectedPanel, AnimationType curAnimation, float duration) {
    PanelBase& p = selectedPanel;
    p.SetUp();
    // Read now rather than once, so that a resized window still animates to its own centre.
    p.ReadScreen();
    // Done ahead of the early returns below, so None also drops a pending completion step, which
    // could otherwise make the hidden panel active again.
    p.StopAnimation();

    const int value = static_cast<int>(curAnimation);
    // A value out of range leaves the panel as it stands, with its earlier animation already
    // ended.
    if (value < 0 || value >= AnimationTypeCount) {
        std::cerr << "panel \"" << p.gameObject().Path() << "\": curAnimation " << value
                  << " is not an AnimationType (0 to " << AnimationTypeCount - 1 << ")\n";
        assert(false && "curAnimation is out of range");
        return;
    }
    if (curAnimation == AnimationType::None) {
        PanelSetActive(p, false);
        return;
    }

    RectTransform* rt = p.rectTransform();
    CanvasGroup* group = p.canvasGroup();
    assert(rt && group && "a panel needs a RectTransform and a CanvasGroup on its object to animate");
    if (!rt || !group) return;

    Transform& t = p.transform();
    const float w = p._screenWidth, h = p._screenHeight;
    const Vector2 c = p._screenCenter;
    auto place = [&t](float x, float y) { t.SetPosition({x, y, 0}); };
    // The completion steps run up to `duration` seconds later, so they hold a Ref and test it in
    // case the panel is gone by then.
    Ref<PanelBase> self = &p;
    auto activeWhenDone = [self] {
        if (self) PanelSetActive(*self, true);
    };
    auto inactiveWhenDone = [self] {
        if (self) PanelSetActive(*self, false);
    };

    Sequence s;
    switch (curAnimation) {
    case AnimationType::FadeIn:
        place(c.x, c.y);
        // The alpha rises from where it is, but taps wait for the panel to be fully shown.
        group->interactable = false;
        group->blocksRaycasts = false;
        s = UiUtilities::FadeIn(*rt, duration, *group).OnComplete(activeWhenDone);
        break;
    case AnimationType::FadeOut:
        place(c.x, c.y);
        // The interactable and blocks-pointer flags are left alone here, so the panel keeps
        // catching taps until the completion step clears them.
        s = UiUtilities::FadeOut(*rt, duration, *group).OnComplete(inactiveWhenDone);
        break;
    case AnimationType::SlideInLeft:
        // A slide moves the panel without touching its alpha, so a closed panel has to be made
        // visible first or it would slide in unseen.
        PanelSetActive(p, true);
        // On a screen 1080 wide the centre is x 540, so the panel starts at 540 - 1080 = -540 and
        // slides to 540.
        place(c.x - w, c.y);
        s = UiUtilities::SlideInCenter(*rt, duration, c);
        break;
    case AnimationType::SlideInRight:
        PanelSetActive(p, true);
        place(c.x + w, c.y);
        s = UiUtilities::SlideInCenter(*rt, duration, c);
        break;
    case AnimationType::SlideInUp:
        PanelSetActive(p, true);
        place(c.x, c.y + h);
        s = UiUtilities::SlideInCenter(*rt, duration, c);
        break;
    case AnimationType::SlideInDown:
        PanelSetActive(p, true);
        place(c.x, c.y - h);
        s = UiUtilities::SlideInCenter(*rt, duration, c);
        break;
    case AnimationType::SlideOutLeft:
        // The slide-outs have no placing step: they start from wherever the panel is, even
        // part-way through a slide-in that was just ended.
        s = UiUtilities::SlideOutLeft(*rt, duration, c, w).OnComplete(inactiveWhenDone);
        break;
    case AnimationType::SlideOutRight:
        s = UiUtilities::SlideOutRight(*rt, duration, c, w).OnComplete(inactiveWhenDone);
        break;
    case AnimationType::SlideOutUp:
        s = UiUtilities::SlideOutUp(*rt, duration, c, h).OnComplete(inactiveWhenDone);
        break;
    case AnimationType::SlideOutDown:
        s = UiUtilities::SlideOutDown(*rt, duration, c, h).OnComplete(inactiveWhenDone);
        break;
    // The scale animations do not move the panel, and the fades and slides do not reset its scale.
    // Open and close types therefore have to be paired: a panel closed with ScaleDown stays at
    // scale 0 under a later FadeIn.
    case AnimationType::ScaleUp:
        PanelSetActive(p, true);
        s = UiUtilities::ScaleUp(*rt, duration);
        break;
    case AnimationType::ScaleDown:
        s = UiUtilities::ScaleDown(*rt, duration).OnComplete(inactiveWhenDone);
        break;
    case AnimationType::None:
        break;
    }
    p._run.animation = s;
}
