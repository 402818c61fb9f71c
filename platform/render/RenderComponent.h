#pragma once
// The base of every component that draws in the 3D view: mesh and sprite renderers, world text,
// particle systems, trails and faces. Each frame the renderer asks every active, enabled one to add
// its draws to the frame's list.
#include "platform/core/Component.h"

class RenderList;

class RenderComponent : public Component {
    CS_ABSTRACT_COMPONENT(RenderComponent, Component, sortingOrder)
public:
    // Among transparent draws, lower orders are drawn first (behind) whatever their distance.
    int sortingOrder = 0;

    virtual void Collect(RenderList& list) = 0;
};
