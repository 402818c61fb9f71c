/*
 * Ties the camera to the panel: the base class handles opening or closing first, then the view
 * switches to CameraMarket or back to Camera1.
 */
#include "game/economy/MarketShopPanel.h"

#include "game/services/CameraManager.h"

void MarketShopPanel::OnOpen() {
    FixedPanel::OnOpen();
    OnMarketOpen();
}

void MarketShopPanel::OnClose() {
    FixedPanel::OnClose();
    OnMarketClose();
}

void MarketShopPanel::OnMarketOpen() {
    if (CameraManager* cameras = CameraManager::Ins()) cameras->OpenCamera(CameraKey::CameraMarket);
}

void MarketShopPanel::OnMarketClose() {
    if (CameraManager* cameras = CameraManager::Ins()) cameras->OpenCamera(CameraKey::Camera1);
}
