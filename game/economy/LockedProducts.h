#pragma once
// The locked products that a reward screen may still offer in this level: the catalogue's locked
// list without the products already won or bought during the level (those are unlocked only when
// the next level loads, and a second unlock of the same product would be refused).
#include <vector>

#include "platform/core/Ref.h"

class Item;

std::vector<Ref<Item>> LockedProductsOnOffer();
