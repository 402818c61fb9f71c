#pragma once
// Builds a shelf level scene from its level file: the level frame with the HUD and the economy
// screens, then the level's own objects under the frame's World:
//   Shelf0, Shelf1, ...  the shelves in the file's order, closed on a stepped rack; their cells are
//                        Node_X_Z directly under them; each has a camera VCam_ShelfN and an open
//                        place ShelfN_Open on the counter in front of the rack
//   CardBoardRow         the row of boxes CardBoard0, ... at the bottom of the screen
//   NodeMaster           the shelf setup (made after the row, which it reads)
//   Player               the touch input; the HUD gets DoneButton, RemoveButton and GoodText
// World units: one shelf cell is one unit; the shelves' tops and the counter are at y = 0 when
// open.
#include <vector>

#include "game/scenes/SceneDescription.h"
#include "game/scenes/ShelfLevelFile.h"
#include "game/shelf/ItemProperties.h"
#include "platform/core/Math.h"

struct CatalogContent;
class CardBoardManager;
class GameObject;
class NodeManager;
class Player;
class Transform;

// Where a shelf stands closed and where it goes when opened: the world positions of its root.
struct ShelfPlaces {
    Vector3 closed{0, 0, 0};
    Vector3 open{0, 0, -2};
};

// The stepped rack: the closed and open places of every shelf of the level, in order.
std::vector<ShelfPlaces> LayOutShelves(const std::vector<ShelfPlan>& shelves);

// Templates shared by every shelf level of the run (made once, found again).
GameObject& ShelfNodeTemplate();  // "prfNodeItem": one cell, tagged "Node"
GameObject& CardBoardTemplate();  // "prfCardBoard": one box, tagged "CardBoard"
GameObject& FlyingCoinTemplate(); // "prfDollar": one coin of the themed bonus (a UI element)

// A shelf design of the market as a shelf wears it: its catalogue record and colours.
struct ShelfSkin {
    ItemPropertiesRef properties; // null: a design the market does not offer
    Color body, accent;
};
// The market's designs, the default first (a plain wooden one when the catalogue has none).
std::vector<ShelfSkin> ShelfSkins(const CatalogContent& catalog);

// One shelf named ShelfN under `parent`, closed at places.closed, with its camera, its open place
// and one body per skin (ShelfBody shows the one the player chose).
NodeManager& BuildShelf(const ShelfPlan& plan, int index, const ShelfPlaces& places,
                        const std::vector<ShelfSkin>& skins, Transform* parent);

// The row of boxes of the level's boxes (products resolved by the caller into `assigned`, one per
// box, null where the row chooses).
CardBoardManager& BuildCardBoardRow(const ShelfLevel& level, const std::vector<GameObject*>& assigned,
                                    Transform* parent);

struct LevelFrame;
struct LevelFrameOptions;
class NodeMaster;

// What a shelf level adds to its frame.
struct ShelfLevelParts {
    std::vector<NodeManager*> shelves;
    CardBoardManager* row = nullptr;
    NodeMaster* master = nullptr;
    Player* player = nullptr;
};

// The frame options of a shelf level: its overview camera, framing the level's rack.
LevelFrameOptions ShelfFrameOptions(const ShelfLevel& level);
// The level's own objects into a frame being built; `assigned` holds one product template (or
// null: the row chooses) per box.
ShelfLevelParts BuildShelfLevelContent(LevelFrame& frame, const ShelfLevel& level,
                                       const std::vector<GameObject*>& assigned,
                                       const std::vector<ShelfSkin>& skins);

// The whole scene; `level` is the loaded level file. A product name that the catalogue lacks
// stops the run with a message naming the file and the box.
void BuildShelfLevel(const SceneDescription& scene, const ShelfLevel& level);
