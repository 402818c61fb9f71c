#pragma once
// Product templates for the catalogue's tests: each a template named after the product whose root
// carries a component that answers to "Item", as the catalogue finds products.
#include <string>
#include <vector>

#include "game/shelf/ItemManager.h"
#include "platform/core/World.h"
#include "tests/game/GameFixture.h"

class ProductStandIn : public Component {
public:
    const char* TypeName() const override { return "Item"; }
    bool IsOfTypeName(std::string_view n) const override { return n == "Item" || Component::IsOfTypeName(n); }
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<ProductStandIn>(*this);
    }
};

class CatalogTest : public GameTest {
protected:
    static GameObject* Product(const std::string& name) {
        if (GameObject* t = World::Current().FindTemplate(name)) return t;
        GameObject* t = World::Current().CreateTemplate(name);
        t->AddComponent<ProductStandIn>();
        return t;
    }
    static ItemDB Db(std::initializer_list<const char*> names) {
        ItemDB db;
        for (const char* n : names)
            db.items.emplace_back(Product(n));
        return db;
    }
    static Ref<Item> ItemNamed(const std::string& name) { return ItemManager::ItemOf(Product(name)); }
    static std::vector<std::string> Names(const std::vector<Ref<Item>>& list) {
        std::vector<std::string> out;
        for (const Ref<Item>& i : list)
            out.push_back(ItemManager::ItemKey(i));
        return out;
    }

    // A catalogue service like the run's: defaults A, B; prizes P0..P4; daily D0, D1; timed T0;
    // locked L0, L1, L2. It starts up on the next frame.
    ItemManager& MakeManager() {
        GameObject* o = GameObject::Create("ItemManager");
        ItemManager* m = o->AddComponent<ItemManager>();
        m->defaultItemDB = Db({"A", "B"});
        m->giftItemDB = Db({"P0", "P1", "P2", "P3", "P4"});
        m->dailyItemDB = Db({"D0", "D1"});
        m->STEItemDB = Db({"T0"});
        for (const char* n : {"L0", "L1", "L2"})
            m->deActiveItemsList.push_back(ItemNamed(n));
        return *m;
    }
};
