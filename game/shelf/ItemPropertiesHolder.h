#pragma once
// Tags a shelf skin object with its catalogue record; the record's itemName is the skin's key.
#include "game/shelf/ItemProperties.h"
#include "platform/core/Component.h"

class ItemPropertiesHolder : public Component {
    CS_COMPONENT(ItemPropertiesHolder, Component)
public:
    ItemPropertiesRef itemProperties;
};
