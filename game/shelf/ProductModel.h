#pragma once
// The procedural 3D models of the products, built from a look: a shape, a body and an accent
// colour, and a short label printed on the front (the side facing the player, -z).
#include <string>
#include <vector>

class GameObject;
struct ProductRecord;

// The shapes a look may name.
const std::vector<std::string>& ProductModelShapes();

// Builds the model under `body`, centred on it in x and z and standing on y = 0, sized to the
// product's footprint (one world unit a cell). Returns the model's height in world units.
float BuildProductModel(GameObject& body, const ProductRecord& product);
