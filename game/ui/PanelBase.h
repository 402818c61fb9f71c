#pragma once
// A screen panel: a full-screen element of the level's canvas with a canvas group on its object.
// Panels are never created or destroyed while a level runs; a closed panel is only transparent and
// inert (alpha 0, not interactable, not blocking the pointer). Panels move between open and closed
// only through their canvas manager's OpenPanelById and ClosePanelById, which run the panel's
// OnOpen or OnClose and then its open or close animation.
//
// Controllers beside a panel add their reactions to onOpenEvents and onCloseEvents. Tweens that a
// controller tags with the panel's CanvasId belong to the panel: opening it resumes every paused
// one and closing it kills them all, so an endless animation of a panel is started again from an
// open listener.
#include "game/ui/AnimationType.h"
#include "game/ui/CanvasId.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/UiEvent.h"

class BaseCanvasManager;
class CanvasGroup;
class RectTransform;

class PanelBase : public Component {
    CS_ABSTRACT_COMPONENT(PanelBase, Component, _baseCanvasManager, panelId, isOpen, startPanel,
                          openAnimationType, loseAnimationType, _compCanvasGroup, _compRectTransform,
                          _screenWidth, _screenHeight, _screenCenter)
public:
    // Seconds of every open and close animation the manager plays.
    static constexpr float AnimationDuration = 0.2f;

    CanvasId panelId = CanvasId::Start; // unique in the scene
    bool isOpen = false;
    bool startPanel = false; // shown when the manager resets all panels (CloseAllPanels)
    AnimationType openAnimationType = AnimationType::FadeIn;
    AnimationType loseAnimationType = AnimationType::FadeOut; // the close animation
    UiEvent<> onOpenEvents;
    UiEvent<> onCloseEvents;

    // The set-up of the first activation: the manager above the panel (else BaseCanvasManager::Ins),
    // the canvas group and rect transform on the panel's object, the screen size. Operations that
    // need them run it themselves when a caller reaches the panel before its first activation.
    void Start() override;
    // isOpen, the open listeners in the order added, then the panel's paused tweens resume.
    virtual void OnOpen();
    // isOpen cleared, the close listeners, then every tween with the panel's id is killed.
    virtual void OnClose();
    // Forward to the panel's manager.
    virtual void OpenPanelById(CanvasId id);
    virtual void ClosePanelById(CanvasId id);

    // Open: the group's interactable and blocks-pointer flags set and alpha 1; otherwise all cleared
    // and alpha 0. A panel without a canvas group is left as it is.
    static void PanelSetActive(PanelBase& panel, bool value);
    // Plays one of the animations on `selectedPanel` over `duration` seconds (see AnimationType):
    //   None            inert and invisible at once
    //   FadeIn/FadeOut  centred, then the alpha to 1 or 0; active (inactive) when it completes,
    //                   and a fade-in stays non-interactive until then
    //   SlideIn*        active at once, placed one screen width or height off to that side, then
    //                   slid to the centre
    //   SlideOut*       slid one screen width or height off to that side; inactive when done
    //   ScaleUp         active at once, scaled from 0 to 1
    //   ScaleDown       scaled from 1 to 0; inactive when done
    // A new animation of a panel ends the one still running (without its completion step), so that
    // a close followed at once by an open never leaves an open panel inert. A value outside the
    // enumeration is a programming error.
    void PlayAnimation(PanelBase& selectedPanel, AnimationType curAnimation, float duration);
    // Ends the running open or close animation where it is, without its completion step.
    void StopAnimation() { _run.animation.Kill(); }
    void CloseYourSelf();
    void OpenYourSelf();

    BaseCanvasManager* canvasManager();
    CanvasGroup* canvasGroup();
    RectTransform* rectTransform();
    // The screen's size and centre in pixels, as read by the last set-up or animation.
    Vector2 screenCenter() const { return _screenCenter; }

protected:
    void SetUp();

private:
    void ReadScreen();
    Ref<BaseCanvasManager> _baseCanvasManager;
    Ref<CanvasGroup> _compCanvasGroup;
    Ref<RectTransform> _compRectTransform;
    float _screenWidth = 0, _screenHeight = 0;
    Vector2 _screenCenter{0, 0};
    // What belongs to this instance alone and a copy starts without.
    struct RunState {
        bool setUp = false;
        Sequence animation; // the running open or close animation, if any
        RunState() = default;
        RunState(const RunState&) {}
        RunState& operator=(const RunState&) { return *this; }
    };
    RunState _run;
};
