#pragma once
// Sets up the shelves of a shelf level when it begins: collects them, puts the tap hint on the
// first unfilled shelf, and decides whether one shelf becomes the themed bonus shelf and with which
// theme. Closes and re-opens the tap hints as the player opens and closes shelves.
//
// Its first-active step reads the boxes' products, so the box row must lay out its boxes first:
// the row's object is made before this one.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"

class NodeManager;
class UIBonusDrawer;

class NodeMaster : public Component {
    CS_COMPONENT(NodeMaster, Component, isThemedDrawer, isCoffeeLevel, compUIBonusDrawer, nodeManagers,
                 strings, colors)
public:
    // In percent: the chance that an eligible level gets a themed shelf.
    static constexpr int ThemedChance = 36;

    bool isThemedDrawer = false;          // this level gets a themed shelf whenever one is allowed
    bool isCoffeeLevel = false;           // this level never gets a themed shelf
    Ref<UIBonusDrawer> compUIBonusDrawer; // the HUD's, found when first active
    std::vector<Ref<NodeManager>> nodeManagers;
    // Per theme, indexed by ItemTheme value (Sweet, Salty, Drink): caption, picture, shelf-top colour.
    std::vector<std::string> strings;
    std::vector<Sprite> sprites;
    std::vector<Color> colors;

    static NodeMaster* ins();

    void Start() override;
    // The tap hint on the first shelf that is not filled (in scene order).
    void OpenRandomNodeManagerTutorial();
    void CloseOpenTutorials();
    // From level 2 on, one random shelf in ThemedChance % of levels (always with isThemedDrawer,
    // never with isCoffeeLevel) gets the theme most of the boxes have.
    void SelectNodeManagerForType();
};
