#pragma once
// The catalogue record of a product or of a shelf design: its name, shape, theme and icon. Records
// are authored data shared by everything that shows the product (hold them as ItemPropertiesRef).
// The name is also the key of a shelf design's "owned" flag in the preference store, so it must be
// unique and never one of the fixed save keys.
#include <memory>
#include <string>

#include "game/shelf/ItemTheme.h"
#include "game/shelf/ItemType.h"
#include "platform/core/Fields.h"
#include "platform/core/Texture.h"

class ItemProperties {
public:
    std::string itemName;
    ItemType itemType = ItemType::Default;
    ItemTheme itemTheme = ItemTheme::Default;
    Sprite itemSpr; // the icon (shop, prize meter, panels)

    CS_FIELDS(itemName, itemType, itemTheme)

    // 1 when the design is owned, else 0; a missing flag is stored as 0 first.
    int GetIsOpen() const;
    // Stores 1 under itemName.
    void SetIsOpen() const;
};

using ItemPropertiesRef = std::shared_ptr<const ItemProperties>;
