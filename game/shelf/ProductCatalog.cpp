/*
 * Turns a JSON catalogue into checked records, and those records into world templates. ReadCatalog
 * copies node after node into records and fails at the offending node, so LoadProductCatalog hands
 * out either a complete catalogue or an error text. ProductCatalogueTemplate drives the whole
 * path: look for the finished template, load the content, then let ItemManagerTemplate have
 * BuildProductTemplates call ProductTemplate for the listed names. Results are kept under their
 * names, templates in the World and properties in PropertiesCache, so the first record built under
 * a name is the one later calls get.
 */
#include "game/shelf/ProductCatalog.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "game/flow/SaveKeys.h"
#include "game/scenes/ContentFolder.h"
#include "game/scenes/JsonContent.h"
#include "game/shelf/Item.h"
#include "game/shelf/ItemManager.h"
#include "game/shelf/ProductIcons.h"
#include "game/shelf/ProductModel.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace {
const std::string Shown = "content/catalog.json";

// stoul alone would accept a sign or leading blanks and stop quietly at the first bad digit, so
// the whole form is tested first. "#FF8000" passes, and "FF8000" read in base 16 gives 16744448.
// The parse relies on Fail not returning.
Color ReadColor(const ContentNode& n) {
    const std::string s = n.String();
    const bool ok = s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
                        return std::isxdigit(static_cast<unsigned char>(c));
                    });
    if (!ok) n.Fail("a colour \"#RRGGBB\"");
    return Color::Hex(static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16)));
}

// A word's index is cast straight to the enum, so the values of E must run from 0 to count - 1
// without gaps. The third word has index 2 and becomes the value 2.
template <class E, class F> E ReadEnum(const ContentNode& n, int count, F nameOf) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i)
        words.emplace_back(nameOf(static_cast<E>(i)));
    const std::string w = n.OneOf(words);
    return static_cast<E>(std::find(words.begin(), words.end(), w) - words.begin());
}

// Both ends are allowed: with 1 and 3, the values 1 and 3 pass while 0 and 4 fail.
int ReadCells(const ContentNode& n, int lo, int hi) {
    const int v = n.Int();
    if (v < lo || v > hi) n.Fail("a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v;
}

// A box holds copies side by side; larger footprints lie smaller so that a few still fit.
Vector3 DefaultCardboardScale(int gridX, int gridZ) {
    // The scaled length stays below one cell: 1 x 0.5 = 0.5, 2 x 0.4 = 0.8, 3 x 0.3 = 0.9. Height
    // plays no part.
    const int longest = std::max(gridX, gridZ);
    const float s = longest <= 1 ? 0.5f : (longest == 2 ? 0.4f : 0.3f);
    return {s, s, s};
}

// One set serves products and shelf designs, because both sit in PropertiesCache under the bare
// name and a repeat would hand one of them the other's record. The insert tests and registers in
// one step, so a second check of the same entry would fail.
void CheckName(const ContentNode& n, const std::string& name, std::set<std::string>& names) {
    if (name.empty()) n.Fail("a name");
    if (SaveKeys::IsFixedKey(name)) n.Fail("a name that is not a fixed save key");
    if (!names.insert(name).second) n.Fail("a name used once among products and shelf designs");
}

CatalogContent ReadCatalog(const std::filesystem::path& file) {
    nlohmann::json doc = ContentNode::ReadFile(file, Shown);
    ContentNode root(doc, Shown, "");
    CatalogContent c;
    std::set<std::string> names;
    std::set<std::string> looks;
    for (const ContentNode& p : root["products"].Items()) {
        ProductRecord r;
        r.name = p["name"].String();
        CheckName(p["name"], r.name, names);
        r.title = p.String("title", r.name);
        r.type = ReadEnum<ItemType>(p["type"], ItemTypeCount, ItemTypeName);
        r.theme = ReadEnum<ItemTheme>(p["theme"], ItemThemeCount, ItemThemeName);
        const ContentNode g = p["gridSpace"];
        if (g.Size() != 3) g.Fail("three whole numbers [x, y, z]");
        r.gridX = ReadCells(g.At(0), 1, 3);
        r.gridY = ReadCells(g.At(1), 1, 99);
        r.gridZ = ReadCells(g.At(2), 1, 3);
        // The footprint's default goes in first, and an authored scale then replaces it on all
        // three axes.
        r.cardboardScale = DefaultCardboardScale(r.gridX, r.gridZ);
        if (p.Has("cardboardScale")) {
            const float s = p["cardboardScale"].Float();
            if (s <= 0 || s > 1) p["cardboardScale"].Fail("a scale above 0 and at most 1");
            r.cardboardScale = {s, s, s};
        }
        const ContentNode look = p["look"];
        r.look.shape = look["shape"].OneOf(ProductShapes());
        r.look.body = ReadColor(look["body"]);
        r.look.accent = ReadColor(look["accent"]);
        r.look.label = look.String("label", "");
        if (r.look.label.size() > 10) look["label"].Fail("a label of at most 10 characters");
        // The label comes last because it is free text: shape and colours have been checked by now
        // and cannot blur the separators. Name, title and footprint are left out, so two products
        // that differ just in those still clash.
        const std::string key =
            r.look.shape + "|" + look["body"].String() + "|" + look["accent"].String() + "|" + r.look.label;
        if (!looks.insert(key).second) look.Fail("a look (shape, colours, label) no other product has");
        c.products.push_back(std::move(r));
    }

    // The lists are read after the products, since each entry is looked up among the records
    // gathered so far. listOf maps a product name to the key of the list that claimed it.
    const ContentNode lists = root["lists"];
    std::map<std::string, std::string> listOf;
    auto readList = [&](const char* key, std::vector<std::string>& out) {
        for (const ContentNode& e : lists[key].Items()) {
            const std::string name = e.String();
            if (!c.Find(name)) e.Fail("the name of a product");
            // emplace leaves an existing entry alone, so on a clash it->second still holds the
            // first list's key for the message. A name repeated within one list fails the same
            // way.
            auto [it, fresh] = listOf.emplace(name, key);
            if (!fresh) e.Fail("a product in no other list (it is already in \"" + it->second + "\")");
            out.push_back(name);
        }
    };
    readList("default", c.defaultList);
    readList("gift", c.giftList);
    readList("daily", c.dailyList);
    readList("timedEvent", c.timedEventList);
    readList("locked", c.lockedList);
    // Each product node added one record, so index i names the same product in the records and in
    // the JSON, and the failure can point at the right node.
    for (size_t i = 0; i < c.products.size(); ++i)
        if (!listOf.count(c.products[i].name))
            root["products"].At(i)["name"].Fail("a product that one of the lists names");

    if (root.Has("shelfDesigns")) {
        for (const ContentNode& d : root["shelfDesigns"].Items()) {
            ShelfDesignRecord s;
            s.name = d["name"].String();
            CheckName(d["name"], s.name, names);
            s.title = d.String("title", s.name);
            s.type = ReadEnum<ItemType>(d["type"], ItemTypeCount, ItemTypeName);
            s.theme = ReadEnum<ItemTheme>(d["theme"], ItemThemeCount, ItemThemeName);
            s.body = ReadColor(d["body"]);
            s.accent = ReadColor(d["accent"]);
            c.shelfDesigns.push_back(std::move(s));
        }
    }
    return c;
}

// The product's Item: what the shelf game reads of the product.
void AttachItem(GameObject& root, const ProductRecord& product, const ItemPropertiesRef& properties) {
    auto* item = root.AddComponent<Item>();
    item->itemProperties = properties;
    // The Item carries the title shown to the player, while the shared properties carry the unique
    // name in their own itemName. Code that needs a key must take the latter.
    item->itemName = product.title;
    item->itemSpr = ProductIcon(product);
    item->ItemTheme = product.theme;
    item->ItemType = product.type;
    item->gridSpace = Vector3Int{product.gridX, product.gridY, product.gridZ};
    item->cardboardScale = product.cardboardScale;
}

std::map<std::string, ItemPropertiesRef>& PropertiesCache() {
    // Records live for the run like the templates that refer to them.
    static std::map<std::string, ItemPropertiesRef> cache;
    return cache;
}
} // namespace

// The pointer leads into the products vector, so it is valid until that vector changes or the
// catalogue goes away.
const ProductRecord* CatalogContent::Find(std::string_view name) const {
    for (const ProductRecord& p : products)
        if (p.name == name) return &p;
    return nullptr;
}

const std::vector<std::string>& ProductShapes() {
    return ProductModelShapes();
}

// ReadCatalog returns by value, so on a content error `out` keeps what it held before. Exceptions
// other than ContentError pass through to the caller.
bool LoadProductCatalog(const std::filesystem::path& file, CatalogContent& out, std::string& error) {
    try {
        out = ReadCatalog(file);
        return true;
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
}

bool LoadProductCatalog(CatalogContent& out, std::string& error) {
    return LoadProductCatalog(ContentFolder() / "catalog.json", out, error);
}

ItemPropertiesRef ProductProperties(const ProductRecord& product) {
    // Indexing creates an empty slot for a new name, and the reference stays valid because map
    // entries do not move.
    ItemPropertiesRef& slot = PropertiesCache()[product.name];
    if (!slot) {
        auto p = std::make_shared<ItemProperties>();
        p->itemName = product.name;
        p->itemType = product.type;
        p->itemTheme = product.theme;
        p->itemSpr = ProductIcon(product);
        slot = p;
    }
    return slot;
}

ItemPropertiesRef ShelfDesignProperties(const ShelfDesignRecord& design) {
    ItemPropertiesRef& slot = PropertiesCache()[design.name];
    if (!slot) {
        auto p = std::make_shared<ItemProperties>();
        p->itemName = design.name;
        p->itemType = design.type;
        p->itemTheme = design.theme;
        p->itemSpr = ShelfDesignIcon(design);
        slot = p;
    }
    return slot;
}

GameObject& ProductTemplate(const ProductRecord& product) {
    World& world = World::Current();
    if (GameObject* t = world.FindTemplate(product.name)) return *t;
    GameObject* root = world.CreateTemplate(product.name);
    root->tag = "Item";
    root->layer = Item::Layer;
    GameObject* model = GameObject::Create("Model", &root->transform());
    // The model stands over the middle of the footprint; the root stays on the anchor cell.
    model->transform().localPosition = {(product.gridX - 1) * 0.5f, 0, (product.gridZ - 1) * 0.5f};
    GameObject* body = GameObject::Create("Body", &model->transform());
    // The model is built before the collider because its height is known just afterwards. A 3 x 1
    // product gets a collider 2.7 wide centred at x = 1, from -0.35 to 2.35. The height is at
    // least 0.3, and centring at half of it puts the underside at y = 0.
    const float height = BuildProductModel(*body, product);

    auto* collider = root->AddComponent<BoxCollider>();
    collider->size = {product.gridX * 0.9f, std::max(height, 0.3f), product.gridZ * 0.9f};
    collider->center = {(product.gridX - 1) * 0.5f, collider->size.y * 0.5f, (product.gridZ - 1) * 0.5f};
    AttachItem(*root, product, ProductProperties(product));
    return *root;
}

ProductTemplates BuildProductTemplates(const CatalogContent& catalog) {
    ProductTemplates out;
    // A name without a product is skipped here; in a loaded catalogue each listed name has been
    // matched already.
    auto fill = [&](const std::vector<std::string>& names, ItemDB& db) {
        for (const std::string& n : names)
            if (const ProductRecord* p = catalog.Find(n)) db.items.emplace_back(&ProductTemplate(*p));
    };
    fill(catalog.defaultList, out.defaultItemDB);
    fill(catalog.giftList, out.giftItemDB);
    fill(catalog.dailyList, out.dailyItemDB);
    fill(catalog.timedEventList, out.STEItemDB);
    fill(catalog.lockedList, out.lockedItems);
    for (const ShelfDesignRecord& d : catalog.shelfDesigns)
        out.shelfDesigns.push_back(ShelfDesignProperties(d));
    return out;
}

GameObject& ItemManagerTemplate(const CatalogContent& catalog) {
    World& world = World::Current();
    if (GameObject* t = world.FindTemplate("prfItemManager")) return *t;
    ProductTemplates lists = BuildProductTemplates(catalog);
    GameObject* t = world.CreateTemplate("prfItemManager");
    auto* m = t->AddComponent<ItemManager>();
    m->defaultItemDB = lists.defaultItemDB;
    m->giftItemDB = lists.giftItemDB;
    m->dailyItemDB = lists.dailyItemDB;
    m->STEItemDB = lists.STEItemDB;
    // The manager's locked list holds Item components, not objects, so each locked template is
    // mapped to its Item and left out if there is none.
    for (const Ref<GameObject>& locked : lists.lockedItems.items)
        if (Ref<Item> item = ItemManager::ItemOf(locked.Get()); item) m->deActiveItemsList.push_back(item);
    return *t;
}

// A failed load is not remembered, so a later call reads the file again.
GameObject* ProductCatalogueTemplate() {
    if (GameObject* t = World::Current().FindTemplate("prfItemManager")) return t;
    CatalogContent catalog;
    std::string error;
    if (!LoadProductCatalog(catalog, error)) {
        std::cerr << error << "\n";
        return nullptr;
    }
    return &ItemManagerTemplate(catalog);
}
