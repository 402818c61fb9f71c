#pragma once
// Turns touches into the shelf game's actions: opening a shelf, choosing a box, placing products
// on the open shelf by touching (or sliding over) its cells, remove mode and taking products back,
// and closing the shelf with Done. Keeps the combo of quick placements and shows the red ghost of a
// product that does not fit. Base of the jar and sandwich players, which replace Update and Done.
//
// States: inactive (before the start, during pauses, after the level is complete) and active; when
// active: no shelf open, a shelf open and not yet accepting (its first 0.5 s), open in add mode, open
// in remove mode. Developer keys, which touch devices never send: P sets the time scale back to 1,
// Q wins the level.
#include <memory>
#include <vector>

#include "game/flow/LevelType.h"
#include "game/flow/Timer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CardBoard;
class Item;
class Material;
class UIRemoveButton;
class Node;
class NodeManager;
class InGamePanel;
struct RaycastHit;

class Player : public Component, public ILevelCanStart {
    CS_COMPONENT(Player, Component, isActive, canPlace, itemAdd, comboTime, placeTime, combo, ignoreItemLayer,
                 compSelectedCardBoard, compSelectedNodeManager, compInGamePanel)
public:
    // Longest ray of a touch into the level, world units.
    static constexpr float RayLength = 150;

    bool isActive = false;  // input is processed
    bool canPlace = false;  // the open shelf accepts placements (0.5 s after it opened)
    bool itemAdd = true;    // add mode, else remove mode
    float comboTime = 0.2f; // seconds: the longest gap between placements that continues a combo
    float placeTime = 0;    // game time of the last placement
    int combo = 0;
    std::shared_ptr<Material> transparentRedMaterial; // the wrong-placement ghost
    int ignoreItemLayer = 0;                          // layer mask the main ray ignores (the products)
    Ref<CardBoard> compSelectedCardBoard;
    Ref<NodeManager> compSelectedNodeManager; // the open shelf
    Ref<InGamePanel> compInGamePanel;         // the HUD, found when first active
    Timer tmrWrongItem{0.6f};                 // throttles the ghost

    static Player* ins();

    void OnStart() override;
    void Start() override;
    void Update() override;

    // The per-frame steps, each given the frame's ray-cast hit.
    void RemoveItem();
    void SelectCardBoard(const RaycastHit& hit);
    void SelectNodeManager(const RaycastHit& hit);
    void AddItem(const RaycastHit& hit);
    // Between add and remove mode.
    void SetAdding();
    void WrongItemShow(Item& item, Node& node);
    void ComboTimer();
    void OpenText();
    // Closes the open shelf.
    virtual void Done();
    // Input pauses for `second` seconds of game time.
    void StopPlayerForFewSeconds(float second);

private:
    UIRemoveButton* RemoveButton() const;
    void ShowShelfButtons(bool show);
};
