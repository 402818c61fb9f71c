#pragma once
// One shelf: a grid of cells (gridSizeX x gridSizeZ, one world unit each, spanning world x and z
// from the shelf's position) that products are placed into. The shelf knows which cells are filled,
// which products stand on it, whether it is completely filled and whether it is the level's themed
// bonus shelf. It owns its presentation: the move forward when opened and back when closed, the
// colour of its top (material slot 1 of compRenderer), the bonus sign of a closed themed shelf and
// the burst of coins when a themed shelf is won.
//
// Its object carries a collider tagged "NodeManager", the touch target while the shelf is closed.
// A shelf is closed (at startPos, collider on) or open (at the move position, its own camera on,
// collider off); OpenUp and CloseUp are the only transitions. A bonus shelf goes from themed
// (isBonus) to explained (isFirstTime, on its first opening) to paid (isBonusGived, once only).
#include <string>
#include <vector>

#include "game/shelf/ItemTheme.h"
#include "game/shelf/ItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/core/Vector3Int.h"

class CameraObject;
class ClickTutorial;
class Collider;
class GameObject;
class Item;
class MeshRenderer;
class Node;
class SpriteRenderer;
class Transform;
class WorldText;

class NodeManager : public Component {
    CS_COMPONENT(NodeManager, Component, nodes, isThemed, gridSizeX, gridSizeZ, offsetX, offsetZ, isFilled,
                 isBonus, isBonusGived, isFirstTime, cameraObject, startPos, filledColor, normalColor,
                 itemTheme, itemType, compCollider, compNodesTransform, compItemTransform,
                 compMovePosTransform, compClickTutorial, compRenderer, compBody, compBonusSpriteBackground,
                 compBonusSpriteRenderer, compBonusText, prfNodeItem, prfDollar, myItems)
public:
    // Half a cell: cell centres lie half a unit inside the shelf's corner.
    static constexpr float OFFSET_NODES = 0.5f;
    // The themed bonus in coins and how it flies to the counter.
    static constexpr int BonusCoins = 100;
    static constexpr int FlyingCoinCount = 20;
    static constexpr float FlyingCoinInterval = 0.05f; // seconds between two coins

    // nodes[x][z]; made at creation.
    std::vector<std::vector<Ref<Node>>> nodes;
    bool isThemed = false;
    int gridSizeX = 1, gridSizeZ = 1;
    float offsetX = 0, offsetZ = 0; // world x and z of cell (0, 0)'s centre
    bool isFilled = false;          // every cell was filled at the last fill check
    bool isBonus = false;
    bool isBonusGived = false;
    bool isFirstTime = false;       // the theme explanation has been shown
    Ref<CameraObject> cameraObject; // frames the opened shelf
    Vector3 startPos{0, 0, 0};      // world position at creation (the closed position)
    Color filledColor = Color::Hex(0x7BD389), normalColor = Color::Hex(0xF6E7C8);
    ::ItemTheme itemTheme = ::ItemTheme::Default;
    ::ItemType itemType = ::ItemType::Default; // what the generated cells accept
    Ref<Collider> compCollider;
    Ref<Transform> compNodesTransform;    // parent of the generated cells
    Ref<Transform> compItemTransform;     // parent of the placed products
    Ref<Transform> compMovePosTransform;  // where the shelf moves when opened
    Ref<ClickTutorial> compClickTutorial; // found among the children at creation
    Ref<MeshRenderer> compRenderer;       // the shelf model; slot 1 is its top
    Ref<Transform> compBody;              // the visible body, shaken on closing
    Ref<GameObject> compBonusSpriteBackground;
    Ref<SpriteRenderer> compBonusSpriteRenderer;
    Ref<WorldText> compBonusText;
    Ref<GameObject> prfNodeItem;    // one cell
    Ref<GameObject> prfDollar;      // one flying coin, a UI element
    std::vector<Ref<Item>> myItems; // in placement order

    // The creation step: the closed position, the grid, the tap hint, no theme yet.
    void Awake() override;
    virtual void CreateNodes();
    // The cell at (x, z) of `position` (y ignored), or null outside the grid.
    virtual Node* GetNode(Vector3Int position) const;

    // Makes this the themed bonus shelf. `itemThemeInt` is an ItemTheme value.
    void SetNodeManager(int itemThemeInt, const Sprite& themeSprite, const std::string& itemThemeString,
                        const Color& setColor);

    void ShakeItems();
    void CloseShakeItems();
    void AddToItems(Item& item);
    void RemoveFromItems(Item& item);
    virtual void OpenUp();
    void CloseUp();
    // Counts the filled cells; a full shelf closes 0.5 s later through the player's Done, and a
    // themed shelf may pay its bonus.
    void CheckAllFilled();
    void SetTopMaterial();
    void CheckIsWinningBonus();
    void CollectBonus();
    void OpenTutorial();
    void CloseTutorials();
    void OpenBonusIndicator();
    void CloseBonusIndicator();
    // Animates the coin counter up by targetCoin and flies FlyingCoinCount coins to it.
    void InstantiateCoin(int targetCoin);

    int CellCount() const { return gridSizeX * gridSizeZ; }
};
