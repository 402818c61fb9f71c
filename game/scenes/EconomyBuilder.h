#pragma once
// Builds what every level scene holds around the level itself into the level's canvas: the coin
// counter with its warning, the win screen with stars, accuracy, multiplier and prize meter, the
// end-of-level shop, the lucky-cups panel, the start, start-game, matchmaking and lose panels, the
// new-item panel, the themed-shelf notice and the shelf-design market; and, in every scene that can
// open the lucky cups (every normal level), the cups' rig with its camera.
//
// Object names that scripts use: StartButton, BonusVideoButton, NoThanksButton, ContinueButton,
// MultiplierButton, BuyButton0..2 (and BuyVideoButton0..2), ShopNextButton, ShuffleButton,
// CupsNextButton, Cup0.., LoseRestartButton, GoButton, ThemeOkButton, MarketButton (on the start
// panel), MarketCloseButton and the market's design buttons Design_<design name>.
#include <vector>

class ConstPanel;
class LosePanel;
class LuckMiniGameManager;
class LuckyCups;
class ShopPanel;
class StartPanel;
class Transform;
class WinPanel;
struct CanvasLayout;
struct LevelCanvas;

struct EconomyScreens {
    ConstPanel* coins = nullptr;
    WinPanel* win = nullptr;
    ShopPanel* shop = nullptr;
    StartPanel* start = nullptr;
    LosePanel* lose = nullptr;
    LuckMiniGameManager* cups = nullptr; // null in a scene without the cups' rig
    std::vector<LuckyCups*> cupList;
};

// Gives the screens that have a panel class of their own (new item, themed-shelf notice, market,
// lucky cups) that class, unless the layout already names one. Call it before BuildLevelCanvas.
void AddEconomyPanels(CanvasLayout& layout);

// Fills the panels of `canvas` (built from a layout that went through AddEconomyPanels) and binds
// their buttons, replacing any binding the canvas came with. With `withCups` the cups' rig and its
// virtual camera are made under `world` (a root when null). Call it inside the scene build.
EconomyScreens BuildEconomy(LevelCanvas& canvas, Transform* world, bool withCups);
