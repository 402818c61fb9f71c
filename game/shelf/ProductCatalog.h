#pragma once
// The authored product catalogue (content/catalog.json): every product with its shape category,
// theme, footprint and look, the lists that say how each product becomes available (the default
// set, the prize meter's, the daily rewards', the timed event's and the locked products of the
// shop), and the shelf designs of the market. Loading checks what the game relies on and reports
// the file, the field and what was expected; building turns the records into product templates
// (World templates named after the products) and the catalogue service's template.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/shelf/ItemDB.h"
#include "game/shelf/ItemProperties.h"
#include "game/shelf/ItemTheme.h"
#include "game/shelf/ItemType.h"
#include "platform/core/Math.h"

// How a product is drawn: a model shape with two colours and a short label printed on its front.
struct ProductLook {
    std::string shape; // one of ProductShapes()
    Color body, accent;
    std::string label; // may be empty
};

struct ProductRecord {
    std::string name;  // unique; the template's name and the key of its unlock flag
    std::string title; // shown to the player
    ItemType type = ItemType::Default;
    ItemTheme theme = ItemTheme::Default;
    // Footprint in cells: x along a shelf's x, z along its z; y only takes part in matching boxes
    // (products of one shape category share a y, so a box never mixes categories).
    int gridX = 1, gridY = 1, gridZ = 1;
    Vector3 cardboardScale{0.5f, 0.5f, 0.5f}; // local scale while lying in a box
    ProductLook look;

    Vector3 gridSpace() const {
        return {static_cast<float>(gridX), static_cast<float>(gridY), static_cast<float>(gridZ)};
    }
};

// A shelf design of the market.
struct ShelfDesignRecord {
    std::string name, title;
    ItemType type = ItemType::Default;
    ItemTheme theme = ItemTheme::Default;
    Color body, accent;
};

struct CatalogContent {
    std::vector<ProductRecord> products;
    // Product names, in the order designers gave them.
    std::vector<std::string> defaultList, giftList, dailyList, timedEventList, lockedList;
    std::vector<ShelfDesignRecord> shelfDesigns;

    const ProductRecord* Find(std::string_view name) const;
};

// The model shapes a look may name.
const std::vector<std::string>& ProductShapes();

// Reads and checks a catalogue: unique names (products and shelf designs together) that are none
// of the fixed save keys, known types, themes and shapes, footprints of 1 to 3 cells a side, every
// list entry a product and every product in exactly one list, distinct looks. On failure the
// answer is false and `error` names the file, the field and what was expected.
bool LoadProductCatalog(const std::filesystem::path& file, CatalogContent& out, std::string& error);
// content/catalog.json of the content folder.
bool LoadProductCatalog(CatalogContent& out, std::string& error);

// The template of one product, made once per run and found again afterwards: a root named after
// the product, tagged "Item", with a box collider over its footprint and the product's Item; under
// it "Model" (the part the placement bounce scales) and its first child "Body" holding the
// procedural model. The root's origin is the centre of the footprint's lowest-x, lowest-z cell, at
// the shelf's surface.
GameObject& ProductTemplate(const ProductRecord& product);
// The catalogue record of a product or shelf design, with its icon, shared by everything that
// shows it.
ItemPropertiesRef ProductProperties(const ProductRecord& product);
ItemPropertiesRef ShelfDesignProperties(const ShelfDesignRecord& design);

// The product lists as templates, in catalogue order.
struct ProductTemplates {
    ItemDB defaultItemDB, giftItemDB, dailyItemDB, STEItemDB, lockedItems;
    std::vector<ItemPropertiesRef> shelfDesigns;
};
ProductTemplates BuildProductTemplates(const CatalogContent& catalog);

// "prfItemManager": the catalogue service with its product lists and locked list filled in from
// the catalogue; made once per run.
GameObject& ItemManagerTemplate(const CatalogContent& catalog);

// The run's "prfItemManager" from content/catalog.json: loaded and built by the first call, found
// afterwards. Bad content is reported on stderr (file, field, what was expected) and answers null,
// so that the level still builds without a catalogue.
GameObject* ProductCatalogueTemplate();
