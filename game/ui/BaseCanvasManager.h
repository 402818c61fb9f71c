#pragma once
// The registry of a level's screen panels: opens and closes them by CanvasId and finds the panels
// and their controllers for the other parts of the game. One per level scene, on the canvas that
// holds every panel; reached through Ins().
#include <cassert>

#include "game/ui/CanvasId.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class PanelBase;

class BaseCanvasManager : public Component {
    CS_ABSTRACT_COMPONENT(BaseCanvasManager, Component)
public:
    // The scene's manager: the cached one, else the first active one found (then cached).
    static BaseCanvasManager* Ins();

    // Every start panel is opened (OnOpen) and made active at once; every other panel is closed.
    virtual void CloseAllPanels() = 0;
    // OnClose and the panel's close animation, also when it is already closed.
    virtual void ClosePanelById(CanvasId id) = 0;
    // Closes every panel but the Const overlay, or every panel when `id` is Const and `closeConst`.
    // Opens nothing.
    virtual void OpenOnlyOne(CanvasId id, bool closeConst) = 0;
    // OnOpen and the panel's open animation; nothing at all when it is already open.
    virtual void OpenPanelById(CanvasId id) = 0;
    // The one panel with this id. None or several is a configuration error: it is reported on
    // stderr with the id and the scene and asserts; without assertions the answer is null.
    virtual PanelBase* FindPanel(CanvasId id) = 0;

    // The first component of type T on the manager's object or below it (inactive objects
    // included, since panels hide parts of themselves), or null.
    template <class T> T* GetPanel() const { return FindPanel<T>(); }
    template <class T> T* FindPanel() const { return gameObject().GetComponentInChildren<T>(true); }
};
