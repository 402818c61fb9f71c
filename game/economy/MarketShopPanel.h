#pragma once
// The shelf-design market (CanvasId::MarketShopPanel): while it is open the view turns to the
// market's camera.
#include "game/ui/FixedPanel.h"

class MarketShopPanel : public FixedPanel {
    CS_COMPONENT(MarketShopPanel, FixedPanel)
public:
    void OnOpen() override;
    void OnClose() override;
    void OnMarketOpen();
    void OnMarketClose();
};
