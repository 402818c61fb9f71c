#pragma once
// The icons of the products and shelf designs, drawn from their looks (no image files): a
// silhouette of the product's shape in its colours on a transparent square. Each is drawn once per
// run and kept among the UI's sprites as "Product/<name>" or "ShelfDesign/<name>".
#include "platform/core/Texture.h"

struct ProductRecord;
struct ShelfDesignRecord;

// Side of an icon's texture in texels.
inline constexpr int ProductIconSize = 128;

Sprite ProductIcon(const ProductRecord& product);
Sprite ShelfDesignIcon(const ShelfDesignRecord& design);
