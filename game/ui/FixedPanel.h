#pragma once
// The panel most screens are: a PanelBase with no additions (fade in, fade out). Panels with
// behaviour of their own derive from it and override its operations.
#include "game/ui/PanelBase.h"

class FixedPanel : public PanelBase {
    CS_COMPONENT(FixedPanel, PanelBase)
};
