#pragma once
// Shows the shelf skin the player chose in the market ("P_Selected_Shelf"): one of the skin objects
// below it, the first being the default. Every skin but the first is inactive as authored.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ItemPropertiesHolder;

class ShelfBody : public Component {
    CS_COMPONENT(ShelfBody, Component, ShelfsPropertiesHolder)
public:
    std::vector<Ref<ItemPropertiesHolder>> ShelfsPropertiesHolder;

    void Start() override { SetSelectedShelf(); }
    // A stored name that matches no skin shows none.
    void SetSelectedShelf();
    void SetColor() {}
};
