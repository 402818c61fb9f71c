#pragma once
// The authored description of one box of a level's row: which footprint its product must have, how
// many copies it holds and, optionally, the product it must hold.
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

struct CardBoardMaster {
    CS_FIELDS(assignedItem, amount, gridSpace)
    Ref<GameObject> assignedItem; // a product template, or none: the row chooses
    int amount = 1;               // copies in the box
    Vector3 gridSpace{1, 1, 1};   // the footprint the box's product must have
};
