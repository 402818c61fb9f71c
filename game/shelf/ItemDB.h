#pragma once
// An authored list of product templates (World templates whose root carries an Item), in the
// order designers gave them: the default set, the prize meter's products, the daily rewards' and
// the timed event's. The templates live for the run; the list only refers to them.
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

struct ItemDB {
    std::vector<Ref<GameObject>> items;
    CS_FIELDS(items)

    int Count() const { return static_cast<int>(items.size()); }
};
