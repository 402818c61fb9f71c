#pragma once
// One cardboard box of the row at the bottom of the screen, holding several copies of one product.
// Its object carries a collider tagged "CardBoard". Products are taken out from the end of `items`
// (the last one inserted), and a product returned from a shelf goes to the end, so it is the next
// one taken. Boxes and their products are made once, when the row first becomes active.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

class GameObject;
class Item;
class Transform;

class CardBoard : public Component {
    CS_COMPONENT(CardBoard, Component, itemGridSpace, numberOfItem, isShaking, startScale, compItemParent,
                 compNewItemSPR, compThumbsUpEffect, prfItem, items, selectedPulse)
public:
    Vector3 itemGridSpace{0, 0, 0}; // authored; not used by the box's logic
    int numberOfItem = 0;
    bool isShaking = false;
    Vector3 startScale{1, 1, 1};        // recorded when first active; not read
    Ref<Transform> compItemParent;      // parent and centre of the products inside
    Ref<Transform> compNewItemSPR;      // the badge of a box holding a newly unlocked product
    Ref<GameObject> compThumbsUpEffect; // authored; not used by the box's logic
    Ref<GameObject> prfItem;            // the product template the box is filled with
    std::vector<Ref<Item>> items;       // still in the box, in insertion order
    // The pulse played while the box is selected and paused otherwise: its local scale grows by
    // this factor and back, 0.35 s each way.
    float selectedPulse = 1.08f;

    void Start() override;

    void Init(GameObject& prfItem, bool isNew, int numberOfItem);
    void CreateItems();
    void SetItem(GameObject& selectedItem);
    // A random point around compItemParent for a product lying in the box.
    Vector3 GetRandomPosition(const Item& item) const;
    Vector3 GetRandomRotation() const { return {0, 0, 0}; }
    void AdjustScaleItem(Item& item);
    void ItemPosAndRotationScale(Item& item);
    // A product taken back off a shelf; nothing when it is already in a box.
    void ReturnedItem(Item& item);
    void RemoveItem(Item& item);
    // The shake of an empty box; repeats while it runs are ignored.
    void Shake();
    void Select();
    void UnSelect();
    // The box is not empty.
    bool CheckItemLeft() const { return !items.empty(); }
    // The last product in `items`, or null when empty.
    Item* GetLastItem() const;

private:
    struct RunState {
        Tween scaleAnimation; // the selected pulse, made on first selection
        RunState() = default;
        RunState(const RunState&) {}
        RunState& operator=(const RunState&) { return *this; }
    } _run;
};
