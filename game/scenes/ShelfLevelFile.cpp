/*
 * Turns a level's JSON into a ShelfLevel, checking values as they are read. Both public loaders
 * end in ReadLevel, which takes the shelves, then the boxes, then the optional settings, and hands
 * single nodes to the small readers above it. Those readers count on a node's Fail not to return.
 * LoadShelfLevelFile turns the resulting ContentError into false and a message.
 */
#include "game/scenes/ShelfLevelFile.h"

#include "game/scenes/ContentFolder.h"
#include "game/scenes/JsonContent.h"

namespace {
// Both ends are allowed: with 1 and 5, the values 1 and 5 pass while 0 and 6 fail.
int IntIn(const ContentNode& n, int lo, int hi) {
    const int v = n.Int();
    if (v < lo || v > hi) n.Fail("a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v;
}

// The accepted words come from the enum itself, so a type added below ItemTypeCount needs no
// change here. The dereference relies on ItemTypeFromName knowing each name that ItemTypeName
// gives.
ItemType TypeOf(const ContentNode& n) {
    std::vector<std::string> names;
    for (int i = 0; i < ItemTypeCount; ++i)
        names.emplace_back(ItemTypeName(static_cast<ItemType>(i)));
    return *ItemTypeFromName(n.OneOf(names));
}

Color ColorOf(const ContentNode& n) {
    const std::string s = n.String();
    // What passes is '#' and exactly six hex digits, so stoul below cannot throw or overflow:
    // "#F3E3C8" becomes 0xF3E3C8.
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        n.Fail("a colour \"#RRGGBB\"");
    return Color::Hex(static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16)));
}

ShelfPlan ReadShelf(const ContentNode& n) {
    using namespace ShelfLevelLimits;
    ShelfPlan s;
    const std::string layout = n.Has("layout") ? n["layout"].OneOf({"grid", "circular", "upwards"}) : "grid";
    s.type = TypeOf(n["type"]);
    if (layout == "grid") {
        const ContentNode size = n["size"];
        if (size.Size() != 2) size.Fail("[x, z], two whole numbers");
        s.sizeX = IntIn(size.At(0), 1, MaxGridX);
        s.sizeZ = IntIn(size.At(1), 1, MaxGridZ);
        // A field belonging to the other kind of layout is refused, not silently ignored.
        if (n.Has("cells")) n["cells"].Fail("no \"cells\" on a grid shelf (it has \"size\")");
    } else {
        // OneOf has already limited the word to three, so here anything but "circular" is
        // "upwards".
        s.layout = layout == "circular" ? ShelfLayout::Circular : ShelfLayout::Upwards;
        s.sizeX = IntIn(n["cells"], MinCells, MaxCells);
        // One cell deep, so sizeX * sizeZ is still the number of cells.
        s.sizeZ = 1;
        if (n.Has("size")) n["size"].Fail("no \"size\" on a hand-placed shelf (it has \"cells\")");
    }
    return s;
}

BoxPlan ReadBox(const ContentNode& n) {
    using namespace ShelfLevelLimits;
    BoxPlan b;
    const ContentNode g = n["gridSpace"];
    if (g.Size() != 3) g.Fail("[x, y, z], three whole numbers");
    // Height has its own limit of 99: [1, 5, 1] passes, while [4, 1, 1] fails on MaxFootprint.
    b.gridSpace = {IntIn(g.At(0), 1, MaxFootprint), IntIn(g.At(1), 1, 99), IntIn(g.At(2), 1, MaxFootprint)};
    b.amount = IntIn(n["amount"], 1, MaxAmount);
    b.product = n.String("product", "");
    // An absent product stays empty and lets the row choose; one written as "" is an error.
    if (n.Has("product") && b.product.empty()) n["product"].Fail("a product name");
    return b;
}

ShelfLevel ReadLevel(const std::filesystem::path& file, const std::string& shown) {
    using namespace ShelfLevelLimits;
    const nlohmann::json doc = ContentNode::ReadFile(file, shown);
    const ContentNode root(doc, shown, "");
    ShelfLevel level;
    const ContentNode shelves = root["shelves"];
    if (shelves.Size() < 1 || shelves.Size() > static_cast<size_t>(MaxShelves))
        shelves.Fail("a list of 1 to " + std::to_string(MaxShelves) + " shelves");
    for (const ContentNode& s : shelves.Items())
        level.shelves.push_back(ReadShelf(s));
    const ContentNode boxes = root["boxes"];
    if (boxes.Size() < 1 || boxes.Size() > static_cast<size_t>(MaxBoxes))
        boxes.Fail("a list of 1 to " + std::to_string(MaxBoxes) + " boxes");
    for (const ContentNode& b : boxes.Items())
        level.boxes.push_back(ReadBox(b));

    level.themedDrawer = root.Bool("themedDrawer", false);
    level.coffeeLevel = root.Bool("coffeeLevel", false);
    if (level.themedDrawer && level.coffeeLevel)
        root["coffeeLevel"].Fail("false on a level that always gets a themed shelf (\"themedDrawer\")");
    level.tutorial = root.Bool("tutorial", false);
    if (root.Has("sideSpeed")) {
        level.sideSpeed = root["sideSpeed"].Float();
        // Written as a negated range so that NaN, which fails both comparisons, would be refused
        // too.
        if (!(level.sideSpeed > 0 && level.sideSpeed <= 40))
            root["sideSpeed"].Fail("a number above 0, at most 40");
    }
    // An empty praise list is accepted, but an empty word in it is not.
    if (root.Has("praise"))
        for (const ContentNode& w : root["praise"].Items()) {
            level.praise.push_back(w.String());
            if (level.praise.back().empty()) w.Fail("a word");
        }
    if (root.Has("wrongItemSeconds")) {
        level.wrongItemSeconds = root["wrongItemSeconds"].Float();
        if (!(level.wrongItemSeconds >= 0 && level.wrongItemSeconds <= 5))
            root["wrongItemSeconds"].Fail("seconds from 0 to 5");
    }
    if (root.Has("floorColors")) {
        const ContentNode colors = root["floorColors"];
        // Leaving the field out gives an empty list; writing an empty list is an error.
        if (colors.Size() == 0) colors.Fail("at least one colour");
        for (const ContentNode& c : colors.Items())
            level.floorColors.push_back(ColorOf(c));
    }
    return level;
}
} // namespace

// A 3 x 2 grid, a circular shelf of 6 and an upwards shelf of 4 give 6 + 6 + 4 = 16.
int ShelfLevel::CellCount() const {
    int n = 0;
    for (const ShelfPlan& s : shelves)
        n += s.sizeX * s.sizeZ;
    return n;
}

const char* ShelfLayoutName(ShelfLayout layout) {
    switch (layout) {
    case ShelfLayout::Grid:
        return "grid";
    case ShelfLayout::Circular:
        return "circular";
    case ShelfLayout::Upwards:
        return "upwards";
    }
    // Reached only by a value outside the enum.
    return "";
}

bool LoadShelfLevelFile(const std::filesystem::path& file, const std::string& shownName, ShelfLevel& out,
                        std::string& error) {
    try {
        // The assignment happens after the whole file has been read, so on a ContentError `out`
        // keeps its former contents.
        out = ReadLevel(file, shownName);
        return true;
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
}

bool LoadShelfLevel(const std::string& sceneName, ShelfLevel& out, std::string& error) {
    const std::string name = "levels/" + sceneName + ".json";
    return LoadShelfLevelFile(ContentFolder() / name, "content/" + name, out, error);
}
