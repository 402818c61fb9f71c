/*
 * Turns a shelf level's description into a playable scene: a rack of closed shelves, a counter
 * where one opens, a row of boxes in front, the HUD controls and the cameras. Control starts in
 * BuildShelfLevel, which builds the level frame, loads the catalog, resolves each box's product
 * and hands the results to BuildShelfLevelContent. ExtentOf and LayOutShelves are the shared
 * source of sizes and places, so room, colliders, bodies and camera views agree because they all
 * ask the same functions. Cells, boxes and coins come from templates kept by name in the current
 * World and reused after the first request.
 */
#include "game/scenes/ShelfLevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <glm/gtc/matrix_transform.hpp>

#include "game/flow/LevelManager.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/LevelFrame.h"
#include "game/scenes/UiLabel.h"
#include "game/services/CameraObject.h"
#include "game/shelf/CardBoard.h"
#include "game/shelf/CardBoardManager.h"
#include "game/shelf/CircularNodeManager.h"
#include "game/shelf/ColorPicker.h"
#include "game/shelf/InGamePanel.h"
#include "game/shelf/Item.h"
#include "game/shelf/ItemPropertiesHolder.h"
#include "game/shelf/Node.h"
#include "game/shelf/NodeManager.h"
#include "game/shelf/NodeMaster.h"
#include "game/shelf/Player.h"
#include "game/shelf/ProductCatalog.h"
#include "game/shelf/ShelfBody.h"
#include "game/shelf/StandartTutorial.h"
#include "game/shelf/UIDoneButton.h"
#include "game/shelf/UIGoodText.h"
#include "game/shelf/UIRemoveButton.h"
#include "game/shelf/UpwardsNodeManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpritePainter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprites.h"

namespace {
// The box row, seen at the bottom of the overview and of every opened shelf's view.
const Vector3 RowPosition{0, 0.25f, -5.9f};
// Height of the row's anchor as a fraction of the viewport, measured from the bottom. FitView
// derives its camera rays from it, so changing it moves the row on screen in every view fitted
// here.
constexpr float RowViewportY = 0.17f;
constexpr float ViewFieldOfView = 60; // vertical, degrees
// Z of the middle of an opened shelf and of the counter beneath it, between the box row (z = -5.9)
// and the front of the rack (z = 1.5).
constexpr float OpenCentreZ = -1.0f;
constexpr float FloorY = -0.9f;

const Color Wood = Color::Hex(0xE9C99A);
const Color RackWood = Color::Hex(0xB98B5E);
const Color Cardboard = Color::Hex(0xC99A6B);
const Color Ink = Color::Hex(0x3D2C2E);

// Holds Awake back while a piece is assembled outside a scene build (tests), so that each
// component wakes with its fields set.
struct BuildScope {
    BuildScope() { World::Current().BeginBuild(); }
    ~BuildScope() { World::Current().EndBuild(); }
    // A copy would call EndBuild a second time for a single BeginBuild, so the scope cannot be
    // copied.
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

void AddBoxCollider(GameObject& object, Vector3 size, Vector3 center) {
    auto* collider = object.AddComponent<BoxCollider>();
    collider->size = size;
    collider->center = center;
}

glm::mat4 At(Vector3 p) {
    return glm::translate(glm::mat4(1), p);
}

std::shared_ptr<Material> Lit(Color c) {
    return Material::Create(ShaderKind::Lit, c);
}

// Sets one shared material and so suits meshes with a single slot. The shelf top has two slots and
// is given its materials one by one in BuildShelf.
MeshRenderer& AddMesh(GameObject& o, std::shared_ptr<Mesh> mesh, Color color) {
    auto* r = o.AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetSharedMaterial(Lit(color));
    return *r;
}

GameObject& Child(const std::string& name, Transform& parent, Vector3 localPosition = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().localPosition = localPosition;
    return *o;
}

// The local box a shelf's cells and body take, relative to its root (x and z), and its height.
struct ShelfExtent {
    float minX, maxX, minZ, maxZ, height;
};

// Gives each cell 1.1 units of circumference, but never a radius below 0.95. Eight cells give 8 *
// 1.1 / (2 * pi), about 1.40; five would give 0.88 and are raised to 0.95.
float CircleRadius(int cells) {
    return std::max(0.95f, static_cast<float>(cells) * 1.1f / (2 * Mathf::PI));
}

constexpr float StepRise = 0.7f, StepDepth = 1.0f; // an upwards shelf's stairs

// The root is not always the middle of the shelf: a grid's root is its min corner, a circle's is
// its centre, and a stair's is the middle of its lowest step. Callers therefore work with the
// centre of the returned box and never with the root itself.
ShelfExtent ExtentOf(const ShelfPlan& s) {
    switch (s.layout) {
    case ShelfLayout::Grid:
        return {0, static_cast<float>(s.sizeX), 0, static_cast<float>(s.sizeZ), 0.4f};
    case ShelfLayout::Circular: {
        // The 0.6 margin takes in the half cell that reaches beyond the ring of cell centres.
        // BuildShelf takes 0.1 of it off again for the disc's radius.
        const float r = CircleRadius(s.sizeX) + 0.6f;
        return {-r, r, -r, r, 0.4f};
    }
    case ShelfLayout::Upwards:
        // Steps run back and up from the root. With four steps the last stands at z = 3 and y =
        // 2.1, so maxZ is 3.55 and the height 2.5. sizeX is the number of steps; sizeZ plays no
        // part.
        return {-0.65f, 0.65f, -0.55f, (s.sizeX - 1) * StepDepth + 0.55f, (s.sizeX - 1) * StepRise + 0.4f};
    }
    return {0, 1, 0, 1, 0.4f};
}

// Where each cell of a hand-placed shelf stands, relative to the shelf's root, and its turn.
Vector3 HandPlacedCell(const ShelfPlan& s, int k, float& yawDegrees) {
    if (s.layout == ShelfLayout::Circular) {
        // Round from the front (facing the camera), clockwise seen from above.
        const float a = -Mathf::PI / 2 + 2 * Mathf::PI * static_cast<float>(k) / static_cast<float>(s.sizeX);
        const float r = CircleRadius(s.sizeX);
        // Turns the cell with its place on the ring. Cell 0 has a = -90 degrees, so it stands at
        // (0, 0, -r) with yaw 0; a quarter of the way round a = 0, giving (r, 0, 0) and yaw -90.
        yawDegrees = -a * Mathf::Rad2Deg - 90;
        return {r * std::cos(a), 0, r * std::sin(a)};
    }
    yawDegrees = 0;
    return {0, k * StepRise, k * StepDepth};
}

// A part of the viewport, in viewport units.
struct ViewRegion {
    float minX, maxX, minY, maxY;
};

// The view (looking down along +z from the x = 0 plane, pitched at most 58 degrees so that products
// show their fronts) in which `points` take as much of `region` as they can while the box row sits
// at RowViewportY with four boxes across the screen, for the portrait reference screen.
CameraView FitView(CameraKey key, std::vector<Vector3> points, ViewRegion region) {
    // Taken before the two row points are appended. Indices below this count belong to the
    // caller's points, and the later ones are tested against the row's own region.
    const size_t regionPoints = points.size();
    // The two near upper corners of a stretch of row four units wide. On this portrait screen x =
    // 2 stays inside the frame only from a depth of about 6.2, so these points keep the camera
    // from coming too close.
    for (float x : {-2.0f, 2.0f})
        points.push_back(RowPosition + Vector3(x, 0.6f, -0.45f));
    const float tanHalf = std::tan(ViewFieldOfView * 0.5f * Mathf::Deg2Rad);
    const float aspect = 1080.0f / 1920.0f;
    const Vector3 anchor = RowPosition + Vector3(0, 0.35f, 0);
    // This framing is returned unchanged when no candidate fits every point.
    CameraView best{key, {0, 11, -12}, {40, 0, 0}, ViewFieldOfView, {0, 0, 0}};
    float bestSpan = -1;
    // Exhaustive search over whole degrees of pitch and, inside it, distances from 4.0 to 30.0 in
    // steps of 0.1. The cost grows with the number of points, which is eight per shelf plus the
    // two row points.
    for (int pitch = 30; pitch <= 58; ++pitch) {
        const float p = static_cast<float>(pitch) * Mathf::Deg2Rad;
        const Vector3 forward(0, -std::sin(p), std::cos(p)), up(0, std::cos(p), std::sin(p));
        // Direction from the eye to the row's anchor. At depth 1 a viewport height of 0.17 lies (2
        // * 0.17 - 1) * tan(30 degrees), about -0.38, along `up`. Moving the eye back along this
        // ray keeps the anchor at that height, which leaves only pitch and distance to search.
        const Vector3 toAnchor = glm::normalize(forward + up * ((2 * RowViewportY - 1) * tanHalf));
        for (int step = 40; step <= 300; ++step) {
            const Vector3 eye = anchor - toAnchor * (static_cast<float>(step) * 0.1f);
            // Inverted start values, so that the first point replaces both ends. With no caller
            // points they stay as they are and each fitting candidate scores (-1) * (-1) = 1,
            // which leaves the first one found in place.
            float lo = 1, hi = 0, left = 1, right = 0;
            bool fits = true;
            for (const Vector3& point : points) {
                const Vector3 d = point - eye;
                const float z = glm::dot(d, forward);
                // Points behind the eye or very near it would make the divisions below
                // meaningless, so such a candidate is dropped before projecting.
                if (z < 0.5f) {
                    fits = false;
                    break;
                }
                // Perspective projection to 0..1 across the screen. At depth 10 the half width is
                // 10 * 0.577 * 0.5625, about 3.25, so a point at x = 2 lands near 0.81.
                const float vx = 0.5f + 0.5f * d.x / (z * tanHalf * aspect);
                const float vy = 0.5f + 0.5f * glm::dot(d, up) / (z * tanHalf);
                // The index comes from the address of `point`, which works only while the loop
                // takes the elements by reference. Row points may use the whole width but must
                // stay in the lowest 40 percent of the screen.
                const ViewRegion r = &point - points.data() < static_cast<std::ptrdiff_t>(regionPoints)
                                         ? region
                                         : ViewRegion{0.0f, 1.0f, 0.0f, 0.4f};
                if (vx < r.minX || vx > r.maxX || vy < r.minY || vy > r.maxY) {
                    fits = false;
                    break;
                }
                // Row points can reject a candidate but do not count towards its score; otherwise
                // a view could win by spreading the row rather than the shelf.
                if (&point - points.data() >= static_cast<std::ptrdiff_t>(regionPoints)) continue;
                lo = std::min(lo, vy);
                hi = std::max(hi, vy);
                left = std::min(left, vx);
                right = std::max(right, vx);
            }
            // The score is the area of the screen rectangle round the caller's points. The strict
            // comparison keeps the earlier candidate on a tie, which means the lower pitch and
            // then the shorter distance.
            if (fits && (hi - lo) * (right - left) > bestSpan) {
                bestSpan = (hi - lo) * (right - left);
                best.position = eye;
                best.eulerAngles = {static_cast<float>(pitch), 0, 0};
            }
        }
    }
    return best;
}

// The corners of a box, for fitting views.
void AddCorners(std::vector<Vector3>& out, Vector3 lo, Vector3 hi) {
    // Each bit of i picks the low or high end of one axis: i = 5 (binary 101) gives hi.x, lo.y,
    // hi.z.
    for (int i = 0; i < 8; ++i)
        out.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
}

// The theme pictures of a themed shelf, drawn once: a wrapped sweet, a pretzel, a drop.
const Sprite& ThemeSprite(int theme) {
    // `theme` indexes this array directly and must be 0, 1 or 2. The order also has to match the
    // theme names and colours given to NodeMaster in BuildShelfLevelContent.
    static const char* names[] = {"ThemeSweet", "ThemeSalty", "ThemeDrink"};
    if (const Sprite* s = UiSprites::Find(names[theme])) return *s;
    auto t = UiSprites::NewTexture(128, 128, names[theme]);
    SpritePainter p(*t);
    if (theme == 0) {
        p.FillPolygon({{10, 40}, {40, 64}, {10, 88}}, Color::Hex(0xFF5D8F));
        p.FillPolygon({{118, 40}, {88, 64}, {118, 88}}, Color::Hex(0xFF5D8F));
        p.FillCircle({64, 64}, 34, Color::Hex(0xFF8FB1));
        p.FillRing({64, 64}, 22, 14, Color::Hex(0xFFFFFF, 0.8f));
    } else if (theme == 1) {
        p.FillRing({44, 56}, 30, 18, Color::Hex(0xB5651D));
        p.FillRing({84, 56}, 30, 18, Color::Hex(0xB5651D));
        p.StrokePolyline({{30, 100}, {64, 70}, {98, 100}}, 13, Color::Hex(0xB5651D));
        for (Vector2 d : {Vector2{40, 32}, Vector2{88, 34}, Vector2{64, 84}})
            p.FillCircle(d, 4, Color::White());
    } else {
        p.FillCircle({64, 80}, 34, Color::Hex(0x3FA9F5));
        p.FillPolygon({{64, 10}, {34, 66}, {94, 66}}, Color::Hex(0x3FA9F5));
        p.FillCircle({52, 84}, 9, Color::Hex(0xFFFFFF, 0.7f));
    }
    UiSprites::Add(names[theme], Sprite::Whole(t, names[theme]));
    // Returns the registry's sprite rather than a local one, so the reference outlives this call.
    return *UiSprites::Find(names[theme]);
}

// The shelf top: a rim (slot 0) round the surface (slot 1) whose colour tells filled from not.
std::shared_ptr<Mesh> ShelfTopMesh(float w, float d) {
    auto mesh = std::make_shared<Mesh>();
    // The mesh is centred on its own origin, with the surface's upper face at y = 0 and the rim
    // rising to 0.08. The long front and back strips cover the corners, so the side strips span
    // only the depth d.
    const float rim = 0.1f, h = 0.12f;
    mesh->Append(*Meshes::RoundedBox({w + 2 * rim, h, rim}, 0.04f), At({0, h / 2 - 0.04f, -(d + rim) / 2}));
    mesh->Append(*Meshes::RoundedBox({w + 2 * rim, h, rim}, 0.04f), At({0, h / 2 - 0.04f, (d + rim) / 2}));
    mesh->Append(*Meshes::RoundedBox({rim, h, d}, 0.04f), At({-(w + rim) / 2, h / 2 - 0.04f, 0}));
    mesh->Append(*Meshes::RoundedBox({rim, h, d}, 0.04f), At({(w + rim) / 2, h / 2 - 0.04f, 0}));
    // Closes slot 0; what is appended afterwards falls into slot 1. All three top meshes keep this
    // order, because BuildShelf gives slot 0 the wood and slot 1 the shelf's fill colour.
    mesh->EndSubMesh();
    mesh->Append(*Meshes::Box({w, 0.06f, d}), At({0, -0.03f, 0}));
    return mesh;
}

// Centred on the shelf's root, as the circular cells are. The surface is again level with y = 0,
// with the ring standing a little above it.
std::shared_ptr<Mesh> DiscTopMesh(float r) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*Meshes::Torus(r, 0.07f, 40, 10), At({0, 0.02f, 0}));
    mesh->EndSubMesh();
    mesh->Append(*Meshes::Cylinder(r, 0.06f, 40), At({0, -0.03f, 0}));
    return mesh;
}

// Lays a lip along the front edge of each step (z = k - 0.5) in slot 0 and the treads in slot 1.
// The steps follow the same rise and depth as HandPlacedCell, so each cell rests on its own tread.
std::shared_ptr<Mesh> StairsTopMesh(int steps) {
    auto mesh = std::make_shared<Mesh>();
    for (int k = 0; k < steps; ++k)
        mesh->Append(*Meshes::RoundedBox({1.3f, 0.1f, 0.12f}, 0.04f),
                     At({0, k * StepRise + 0.02f, k * StepDepth - 0.5f}));
    mesh->EndSubMesh();
    for (int k = 0; k < steps; ++k)
        mesh->Append(*Meshes::Box({1.2f, 0.06f, 0.96f}), At({0, k * StepRise - 0.03f, k * StepDepth}));
    return mesh;
}

// The body under the top, in a shelf design's colours.
std::shared_ptr<Mesh> ShelfSkinMesh(const ShelfPlan& s, Color body, Color accent) {
    auto mesh = std::make_shared<Mesh>();
    // The mesh is built in the root's coordinates, using the extent's centre. AddSkins undoes the
    // offset of the body object it hangs from.
    const ShelfExtent e = ExtentOf(s);
    const float cx = (e.minX + e.maxX) / 2, cz = (e.minZ + e.maxZ) / 2;
    const float w = e.maxX - e.minX, d = e.maxZ - e.minZ;
    if (s.layout == ShelfLayout::Grid) {
        // The base is 0.2 thick round y = -0.16, so its underside is at -0.26. BuildRoom ends each
        // rack step at that height below the shelf's root.
        mesh->Append(*Meshes::RoundedBox({w + 0.3f, 0.2f, d + 0.3f}, 0.06f), At({cx, -0.16f, cz}), body);
        mesh->Append(*Meshes::RoundedBox({w + 0.34f, 0.08f, 0.06f}, 0.03f), At({cx, -0.16f, e.minZ - 0.17f}),
                     accent);
    } else if (s.layout == ShelfLayout::Circular) {
        const float r = w / 2;
        mesh->Append(*Meshes::Cylinder(r, 0.2f, 40), At({0, -0.16f, 0}), body);
        mesh->Append(*Meshes::Torus(r, 0.05f, 40, 8), At({0, -0.16f, 0}), accent);
    } else {
        for (int k = 0; k < s.sizeX; ++k) {
            // Each block reaches from y = -0.3 up to just under its tread, so the stairs look
            // solid from the side. For k = 2 the top is 1.34 and the block is 1.64 high with its
            // centre at 0.52.
            const float top = k * StepRise - 0.06f;
            mesh->Append(*Meshes::RoundedBox({1.3f, top + 0.3f, 1.0f}, 0.05f),
                         At({0, top - (top + 0.3f) / 2, k * StepDepth}), k % 2 ? accent : body);
        }
    }
    return mesh;
}

// Only the frame is made here: the picture has no sprite yet and the caption holds a placeholder.
// Picture and caption sit at z = -0.05, in front of the board on the side facing the camera.
// BuildShelf looks both up by these child names.
GameObject& BuildBonusSign(Transform& shelf, Vector3 localPosition) {
    GameObject& sign = Child("BonusSign", shelf, localPosition);
    sign.transform().SetLocalEulerAngles({40, 0, 0});
    AddMesh(sign, Meshes::RoundedBox({2.2f, 0.75f, 0.06f}, 0.12f), Color::Hex(0xFFF3C4));
    GameObject& icon = Child("Picture", sign.transform(), {-0.72f, 0, -0.05f});
    auto* sprite = icon.AddComponent<SpriteRenderer>();
    sprite->size = {0.55f, 0.55f};
    GameObject& caption = Child("Caption", sign.transform(), {0.28f, 0, -0.05f});
    auto* text = caption.AddComponent<WorldText>();
    text->text = "All Sweet";
    text->fontSize = 0.3f;
    text->color = Ink;
    sign.SetActive(false);
    return sign;
}

// Builds every skin at once as siblings and leaves only the first active, so a change of look
// needs no new meshes. ShelfsPropertiesHolder gets the skins' properties in the order of `skins`.
void AddSkins(const ShelfPlan& plan, const std::vector<ShelfSkin>& skins, Transform& body) {
    GameObject& holder = Child("Skins", body);
    auto* shelfBody = holder.AddComponent<ShelfBody>();
    const ShelfExtent e = ExtentOf(plan);
    for (size_t i = 0; i < skins.size(); ++i) {
        // The body's origin is the middle of the shelf while the skin mesh is drawn from the root,
        // so the offset is taken back here. For a grid of 3 by 2 that is (-1.5, 0, -1).
        GameObject& skin = Child("Skin" + std::to_string(i), holder.transform(),
                                 {-(e.minX + e.maxX) / 2, 0, -(e.minZ + e.maxZ) / 2});
        // Body and accent colours are passed into the mesh itself, so the material stays white and
        // does not tint them.
        AddMesh(skin, ShelfSkinMesh(plan, skins[i].body, skins[i].accent), Color::White());
        auto* properties = skin.AddComponent<ItemPropertiesHolder>();
        properties->itemProperties = skins[i].properties;
        shelfBody->ShelfsPropertiesHolder.emplace_back(properties);
        skin.SetActive(i == 0);
    }
}
} // namespace

std::vector<ShelfSkin> ShelfSkins(const CatalogContent& catalog) {
    std::vector<ShelfSkin> out;
    for (const ShelfDesignRecord& d : catalog.shelfDesigns)
        out.push_back({ShelfDesignProperties(d), d.body, d.accent});
    // A catalog without designs still yields one plain skin with null properties, so that each
    // shelf has a body to show.
    if (out.empty()) out.push_back({nullptr, Color::Hex(0xC8976B), Color::Hex(0x8C5E3C)});
    return out;
}

std::vector<ShelfPlaces> LayOutShelves(const std::vector<ShelfPlan>& shelves) {
    std::vector<ShelfPlaces> out;
    // Closed shelves stand on a stepped rack, each higher and further back than the one before,
    // so that every top shows from the overview camera.
    float frontZ = 1.5f, y = 0;
    for (const ShelfPlan& s : shelves) {
        // Each shelf is centred on x = 0 through its extent. For a first grid of 3 by 2, closed is
        // (-1.5, 0, 1.5) and open is (-1.5, 0, -2); the next shelf's front then starts at z = 3.0
        // and y = 1.25.
        const ShelfExtent e = ExtentOf(s);
        const float cx = (e.minX + e.maxX) / 2, cz = (e.minZ + e.maxZ) / 2;
        ShelfPlaces p;
        p.closed = {-cx, y, frontZ - e.minZ};
        p.open = {-cx, 0, OpenCentreZ - cz};
        out.push_back(p);
        // The next front advances by three quarters of this depth, so deep shelves overlap in z
        // and rely on the rise in y to clear each other. The lower limits of 1.4 and 1.25 keep
        // small shelves apart.
        frontZ += std::max((e.maxZ - e.minZ) * 0.75f, 1.4f);
        y += std::max(1.25f, e.height * 0.6f);
    }
    return out;
}

// The cell object that BuildShelf copies for hand-placed layouts and that each shelf also receives
// as prfNodeItem. It is looked up by name first, so a later shelf or scene in the same World
// shares the one template.
GameObject& ShelfNodeTemplate() {
    World& world = World::Current();
    if (GameObject* t = world.FindTemplate("prfNodeItem")) return *t;
    GameObject* t = world.CreateTemplate("prfNodeItem");
    t->tag = "Node";
    t->AddComponent<Node>();
    // Slightly smaller than the one-unit cell, which leaves a gap of 0.02 between the colliders of
    // neighbouring cells.
    AddBoxCollider(*t, {0.98f, 0.08f, 0.98f}, {0, 0.04f, 0});
    // Lifted so that the tile's underside is at 0.002, just clear of the surface at y = 0; on the
    // same plane the two would flicker.
    GameObject& tile = Child("Tile", t->transform(), {0, 0.012f, 0});
    auto* r = tile.AddComponent<MeshRenderer>();
    r->mesh = Meshes::RoundedBox({0.86f, 0.02f, 0.86f}, 0.08f);
    auto m = Material::Create(ShaderKind::Unlit, Color(1, 1, 1, 0.55f));
    m->transparent = true;
    r->SetSharedMaterial(m);
    return *t;
}

// One box of the row, with its origin on the ground at the middle of the base. The component's
// child references are set on the template, alongside the children they point to.
GameObject& CardBoardTemplate() {
    World& world = World::Current();
    if (GameObject* t = world.FindTemplate("prfCardBoard")) return *t;
    GameObject* t = world.CreateTemplate("prfCardBoard");
    t->tag = "CardBoard";
    auto* box = t->AddComponent<CardBoard>();
    AddBoxCollider(*t, {0.92f, 0.75f, 0.92f}, {0, 0.32f, 0});
    GameObject& model = Child("Box", t->transform(), {0, 0.27f, 0});
    AddMesh(model, Meshes::OpenTopBox({0.88f, 0.54f, 0.88f}, 0.05f), Cardboard);
    // One pass per side with mirrored signs: the right flap sits at x = 0.58 turned by -35
    // degrees, the left one at -0.58 turned by 35, so both slope down and outwards from the rim.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& flap =
            Child(side < 0 ? "FlapLeft" : "FlapRight", model.transform(), {side * 0.58f, 0.3f, 0});
        flap.transform().SetLocalEulerAngles({0, 0, side * -35});
        AddMesh(flap, Meshes::Box({0.4f, 0.03f, 0.86f}), Color::Hex(0xD8AE80));
    }
    GameObject& parent = Child("ItemParent", t->transform(), {0, 0.3f, 0});
    GameObject& badge = Child("NewBadge", t->transform(), {0, 0.95f, -0.45f});
    badge.transform().SetLocalEulerAngles({40, 0, 0});
    auto* star = badge.AddComponent<SpriteRenderer>();
    star->sprite = UiSprites::Get("Badge");
    star->size = {0.6f, 0.6f};
    GameObject& label = Child("Label", badge.transform(), {0, 0, -0.02f});
    auto* text = label.AddComponent<WorldText>();
    text->text = "NEW";
    text->fontSize = 0.16f;
    text->color = Color::White();
    // The badge starts hidden and is reached through compNewItemSPR.
    badge.SetActive(false);
    box->compItemParent = &parent.transform();
    box->compNewItemSPR = &badge.transform();
    return *t;
}

GameObject& FlyingCoinTemplate() {
    World& world = World::Current();
    if (GameObject* t = world.FindTemplate("prfDollar")) return *t;
    GameObject* t = world.CreateTemplate("prfDollar");
    auto* rt = t->AddComponent<RectTransform>();
    rt->sizeDelta = {80, 80};
    t->transform().localScale = {0.3f, 0.3f, 1};
    auto* image = t->AddComponent<Image>();
    image->sprite = UiSprites::Get("Coin");
    // A coin in flight must not catch taps meant for the controls beneath it.
    image->raycastTarget = false;
    return *t;
}

// Assembles one shelf closed in the rack, together with its open position and its own camera.
// `places` must be the LayOutShelves entry of the same plan, since both rest on the same extent.
// `index` only forms the object names. The scope holds waking back until the fields below are set.
NodeManager& BuildShelf(const ShelfPlan& plan, int index, const ShelfPlaces& places,
                        const std::vector<ShelfSkin>& skins, Transform* parent) {
    BuildScope scope;
    const std::string name = "Shelf" + std::to_string(index);
    GameObject* root = GameObject::Create(name, parent);
    root->tag = "NodeManager";
    root->transform().SetPosition(places.closed);
    const ShelfExtent e = ExtentOf(plan);
    const float cx = (e.minX + e.maxX) / 2, cz = (e.minZ + e.maxZ) / 2;

    NodeManager* shelf = nullptr;
    std::vector<Ref<Node>> handPlaced;
    if (plan.layout != ShelfLayout::Grid) {
        // The hand-placed cells are part of the scene before the shelf wakes.
        for (int k = 0; k < plan.sizeX; ++k) {
            float yaw = 0;
            const Vector3 at = HandPlacedCell(plan, k, yaw);
            GameObject* cell = Instantiate(ShelfNodeTemplate(), &root->transform());
            cell->name = "Node_" + std::to_string(k) + "_0";
            cell->transform().localPosition = at;
            cell->transform().SetLocalEulerAngles({0, yaw, 0});
            Node* node = cell->GetComponent<Node>();
            node->itemType = plan.type;
            handPlaced.emplace_back(node);
        }
    }
    switch (plan.layout) {
    case ShelfLayout::Grid:
        shelf = root->AddComponent<NodeManager>();
        break;
    case ShelfLayout::Circular:
        shelf = root->AddComponent<CircularNodeManager>();
        break;
    case ShelfLayout::Upwards:
        shelf = root->AddComponent<UpwardsNodeManager>();
        break;
    }
    // Each cast succeeds only for its own layout, so a grid shelf receives no list here and the
    // other two get their cells in the order k = 0, 1, 2.
    if (auto* c = dynamic_cast<CircularNodeManager*>(shelf)) c->myNodes = handPlaced;
    if (auto* u = dynamic_cast<UpwardsNodeManager*>(shelf)) u->myNodes = handPlaced;
    shelf->gridSizeX = plan.sizeX;
    shelf->gridSizeZ = plan.sizeZ;
    shelf->itemType = plan.type;
    shelf->normalColor = Color::Hex(0xF9DDB0);
    shelf->filledColor = Color::Hex(0xA8E6A1);
    shelf->prfNodeItem = &ShelfNodeTemplate();
    shelf->prfDollar = &FlyingCoinTemplate();
    shelf->compNodesTransform = &root->transform();

    // One collider round the whole shelf in root coordinates, with 0.1 to spare on each side. It
    // starts 0.3 below the surface; a flat shelf of height 0.4 is covered from -0.3 to 0.6.
    AddBoxCollider(*root, {e.maxX - e.minX + 0.2f, e.height + 0.5f, e.maxZ - e.minZ + 0.2f},
                   {cx, (e.height + 0.5f) / 2 - 0.3f, cz});

    shelf->compItemTransform = &Child("Items", root->transform()).transform();
    // The body's origin is placed at the middle of the shelf, not at the root, so that turning or
    // scaling it acts about its centre.
    GameObject& body = Child("Body", root->transform(), {cx, 0, cz});
    shelf->compBody = &body.transform();
    GameObject& top = Child("Top", body.transform(), {-cx, 0, -cz});
    std::shared_ptr<Mesh> topMesh =
        plan.layout == ShelfLayout::Grid       ? ShelfTopMesh(e.maxX - e.minX, e.maxZ - e.minZ)
        : plan.layout == ShelfLayout::Circular ? DiscTopMesh((e.maxX - e.minX) / 2 - 0.1f)
                                               : StairsTopMesh(plan.sizeX);
    // The grid's top mesh is already centred on its own origin, as the body is. The disc and the
    // stairs are drawn from the root and keep the offset of -cx, -cz.
    if (plan.layout == ShelfLayout::Grid) top.transform().localPosition = {0, 0, 0};
    auto* topRenderer = top.AddComponent<MeshRenderer>();
    topRenderer->mesh = topMesh;
    topRenderer->SetSharedMaterial(Lit(Wood), 0);
    topRenderer->SetSharedMaterial(Lit(shelf->normalColor), 1);
    topRenderer->castShadows = true;
    shelf->compRenderer = topRenderer;
    AddSkins(plan, skins, body.transform());

    GameObject& sign = BuildBonusSign(root->transform(), {cx, e.height + 0.75f, e.minZ - 0.1f});
    shelf->compBonusSpriteBackground = &sign;
    shelf->compBonusSpriteRenderer = sign.FindChild("Picture")->GetComponent<SpriteRenderer>();
    shelf->compBonusText = sign.FindChild("Caption")->GetComponent<WorldText>();
    BuildClickTutorial(root->transform(), {cx, e.height + 0.5f, cz});

    // The marker is a sibling of the shelf, not a child: as a child it would travel along when the
    // shelf moves towards it.
    GameObject* open = GameObject::Create(name + "_Open", parent);
    open->transform().SetPosition(places.open);
    shelf->compMovePosTransform = &open->transform();
    // Its own view of it open, clear of the HUD's top and of the buttons above the box row.
    std::vector<Vector3> openCorners;
    // Fits the shelf at its open place rather than in the rack, with room above the surface for
    // products. The region starts at 0.42 of the screen height, above the buttons that end at
    // 0.352.
    AddCorners(openCorners, places.open + Vector3(e.minX - 0.2f, -0.3f, e.minZ - 0.2f),
               places.open + Vector3(e.maxX + 0.2f, e.height + 0.6f, e.maxZ + 0.2f));
    shelf->cameraObject = &BuildVirtualCamera(
        "VCam_" + name, FitView(CameraKey::DontChange, openCorners, {0.03f, 0.97f, 0.42f, 0.80f}), parent);
    return *shelf;
}

// `assigned` runs parallel to level.boxes. It may be shorter or hold nulls; those boxes simply get
// no assigned item. The masters keep the order of the level's boxes and are complete before the
// row wakes at the end of the scope.
CardBoardManager& BuildCardBoardRow(const ShelfLevel& level, const std::vector<GameObject*>& assigned,
                                    Transform* parent) {
    BuildScope scope;
    GameObject* rowObject = GameObject::Create("CardBoardRow", parent);
    rowObject->transform().SetPosition(RowPosition);
    auto* row = rowObject->AddComponent<CardBoardManager>();
    row->sideSpeed = level.sideSpeed;
    row->prfCardBoard = &CardBoardTemplate();
    row->compCardBoardsBody = &Child("Boxes", rowObject->transform()).transform();
    for (size_t k = 0; k < level.boxes.size(); ++k) {
        CardBoardMaster m;
        m.amount = level.boxes[k].amount;
        m.gridSpace = level.boxes[k].gridSpace.ToVector3();
        if (k < assigned.size() && assigned[k]) m.assignedItem = assigned[k];
        row->cardBoardMasters.push_back(m);
    }
    return *row;
}

namespace {
void BuildRoom(const ShelfLevel& level, const std::vector<ShelfPlan>& shelves,
               const std::vector<ShelfPlaces>& places, Transform& world) {
    GameObject& floor = Child("Floor", world, {0, FloorY, 4});
    AddMesh(floor, Meshes::Plane(40, 40), Color::Hex(0xF3E3C8));
    // Without floor colours the plain floor made above stays and no picker is added.
    if (!level.floorColors.empty()) {
        auto* picker = floor.AddComponent<ColorPicker>();
        for (const Color& c : level.floorColors)
            picker->materials.push_back(Lit(c));
    }
    float backZ = 6;
    for (size_t i = 0; i < shelves.size(); ++i) {
        const ShelfExtent e = ExtentOf(shelves[i]);
        const Vector3 c = places[i].closed + Vector3((e.minX + e.maxX) / 2, 0, (e.minZ + e.maxZ) / 2);
        // Height of the rack step from the floor to 0.26 below the shelf's root. The first shelf,
        // at y = 0, gets 0.64; the next, at least 1.25 higher, gets 1.89 or more.
        const float h = places[i].closed.y - 0.26f - FloorY;
        GameObject& step = Child("RackStep" + std::to_string(i), world, {c.x, FloorY + h / 2, c.z});
        AddMesh(step, Meshes::RoundedBox({e.maxX - e.minX + 0.8f, h, e.maxZ - e.minZ + 0.5f}, 0.08f),
                i % 2 ? Color::Hex(0xE7C39A) : Color::Hex(0xF0D2AC));
        GameObject& trim = Child("RackTrim" + std::to_string(i), world,
                                 {c.x, FloorY + h - 0.04f, c.z - (e.maxZ - e.minZ) / 2 - 0.27f});
        AddMesh(trim, Meshes::RoundedBox({e.maxX - e.minX + 0.84f, 0.12f, 0.06f}, 0.03f), RackWood);
        // Pushes the wall behind the deepest shelf so that the rack never runs through it; short
        // racks keep it at z = 6.
        backZ = std::max(backZ, places[i].closed.z + e.maxZ + 1.2f);
    }
    GameObject& wall = Child("BackWall", world, {0, 4, backZ});
    AddMesh(wall, Meshes::Box({30, 14, 0.4f}), Color::Hex(0xFFE5D0));
    GameObject& stripe = Child("WallStripe", world, {0, 0.6f, backZ - 0.25f});
    AddMesh(stripe, Meshes::Box({30, 0.5f, 0.1f}), Color::Hex(0x8ED1C6));
    // The counter the opened shelves stand on, as large as the largest of them.
    float width = 3, depth = 2;
    for (const ShelfPlan& plan : shelves) {
        const ShelfExtent e = ExtentOf(plan);
        width = std::max(width, e.maxX - e.minX);
        depth = std::max(depth, e.maxZ - e.minZ);
    }
    // Fills the space from the floor at -0.9 up to -0.3. An opened shelf has its root at y = 0, so
    // its base comes to rest at the counter top.
    GameObject& counter = Child("Counter", world, {0, (FloorY - 0.3f) / 2, OpenCentreZ});
    AddMesh(counter, Meshes::RoundedBox({width + 1.4f, -0.3f - FloorY, depth + 1.0f}, 0.1f),
            Color::Hex(0x6FB7B5));
    GameObject& counterTop = Child("CounterTop", world, {0, -0.3f, OpenCentreZ});
    AddMesh(counterTop, Meshes::RoundedBox({width + 1.6f, 0.1f, depth + 1.2f}, 0.05f), Color::Hex(0xF4D9B4));
    // The mat's upper face is exactly at RowPosition.y, the level on which the boxes stand.
    GameObject& mat = Child("RowMat", world, {0, RowPosition.y - 0.05f, RowPosition.z});
    AddMesh(mat, Meshes::RoundedBox({40, 0.1f, 1.6f}, 0.05f), Color::Hex(0x9C7A5B));
}

// The shelf game's own HUD controls, set on the in-level panel.
void BuildShelfControls(GameObject& inGamePanel, const ShelfLevel& level) {
    GameObject* controls = inGamePanel.FindChild("Controls");
    // Without a "Controls" child the elements go straight onto the panel.
    Transform& root = controls ? controls->transform() : inGamePanel.transform();
    auto element = [&](const std::string& name, Vector2 lo, Vector2 hi) -> RectTransform& {
        RectTransform* rt = RectTransform::Create(name, &root);
        rt->anchorMin = lo;
        rt->anchorMax = hi;
        // With a zero sizeDelta the element fills the rectangle between its anchors, so positions
        // are fractions of the parent and follow the screen size.
        rt->sizeDelta = {0, 0};
        rt->SetAnchoredPosition({0, 0});
        return *rt;
    };
    auto label = [&](RectTransform& parent, const std::string& text, int size, Color color) -> Text& {
        RectTransform* rt = RectTransform::Create("Label", &parent.transform());
        rt->anchorMin = {0.05f, 0.08f};
        rt->anchorMax = {0.95f, 0.92f};
        rt->sizeDelta = {0, 0};
        rt->SetAnchoredPosition({0, 0});
        return AddLabel(rt->gameObject(), text, size, color);
    };
    auto button = [&](const std::string& name, Vector2 lo, Vector2 hi, Color face, const std::string& text) {
        RectTransform& rt = element(name, lo, hi);
        Image* image = rt.gameObject().AddComponent<Image>();
        image->sprite = UiSprites::Get("RoundedButton");
        image->type = ImageType::Sliced;
        image->color = face;
        label(rt, text, 64, Color::White());
        return rt.gameObject().AddComponent<Button>();
    };

    // Just above the box row's drag area, clear of the open shelf.
    Button* done = button("DoneButton", {0.58f, 0.292f}, {0.95f, 0.352f}, Color::Hex(0x3CB371), "Done");
    auto* doneControl = done->gameObject().AddComponent<UIDoneButton>();
    // The listener holds a Ref and tests it, so a press after the control is gone does nothing.
    Ref<UIDoneButton> doneRef = doneControl;
    done->onClick.AddListener([doneRef] {
        if (doneRef) doneRef->Done();
    });
    // Both buttons start hidden. They share a height and mirror each other, Remove in the left
    // half and Done in the right.
    done->gameObject().SetActive(false);

    Button* remove = button("RemoveButton", {0.05f, 0.292f}, {0.42f, 0.352f}, Color::Hex(0xE76F51), "Remove");
    auto* removeControl = remove->gameObject().AddComponent<UIRemoveButton>();
    Ref<UIRemoveButton> removeRef = removeControl;
    remove->onClick.AddListener([removeRef] {
        if (removeRef) removeRef->BTN_RemoveButton();
    });
    remove->gameObject().SetActive(false);

    RectTransform& praise = element("GoodText", {0.1f, 0.68f}, {0.9f, 0.76f});
    // Starts empty and with zero alpha, so nothing shows until a praise is given.
    Text& praiseText = label(praise, "", 120, Color::Hex(0xFFB703, 0));
    auto* goodText = praise.gameObject().AddComponent<UIGoodText>();
    goodText->compComboText = &praiseText;
    goodText->ComboTexts =
        level.praise.empty() ? std::vector<std::string>{"Great!", "Awesome!", "Super!", "Nice Combo!", "Wow!"}
                             : level.praise;

    // The panel learns of the three controls only if it carries an InGamePanel; otherwise they
    // exist without being linked to it.
    if (auto* hud = inGamePanel.GetComponent<InGamePanel>()) {
        hud->compUIDoneButton = doneControl;
        hud->compUIRemoveButton = removeControl;
        hud->compUIGoodText = goodText;
    }
}

// Fills `assigned` with one entry per box, in the same order. A box that names no product stays
// null, which is allowed. The first unknown name stops the search, sets `error` with the
// zero-based box index and returns false, so `assigned` must not be used then.
bool ResolveProducts(const ShelfLevel& level, const std::string& sceneName, const CatalogContent& catalog,
                     std::vector<GameObject*>& assigned, std::string& error) {
    assigned.assign(level.boxes.size(), nullptr);
    for (size_t k = 0; k < level.boxes.size(); ++k) {
        const std::string& name = level.boxes[k].product;
        if (name.empty()) continue;
        const ProductRecord* record = catalog.Find(name);
        if (!record) {
            error = "content/levels/" + sceneName + ".json: boxes[" + std::to_string(k) +
                    "].product: expected a product of content/catalog.json, found \"" + name + "\"";
            return false;
        }
        assigned[k] = &ProductTemplate(*record);
    }
    return true;
}
} // namespace

// Fills a frame that is already built. `assigned` follows level.boxes and `skins` are offered to
// every shelf alike. The pointers in the returned parts refer to objects in the scene under
// frame.world.
ShelfLevelParts BuildShelfLevelContent(LevelFrame& frame, const ShelfLevel& level,
                                       const std::vector<GameObject*>& assigned,
                                       const std::vector<ShelfSkin>& skins) {
    ShelfLevelParts parts;
    GameObject& inGamePanel = frame.canvas.PanelObject(CanvasId::InGame);
    if (auto* standart = frame.canvas.canvas->GetComponentInChildren<StandartTutorial>(true))
        standart->isStandart_1_Tutorial = level.tutorial;

    Transform& world = *frame.world;
    const std::vector<ShelfPlaces> places = LayOutShelves(level.shelves);
    BuildRoom(level, level.shelves, places, world);
    for (size_t i = 0; i < level.shelves.size(); ++i)
        parts.shelves.push_back(&BuildShelf(level.shelves[i], static_cast<int>(i), places[i], skins, &world));

    // The row before the shelf setup: the setup's first-active step reads the boxes' products.
    parts.row = &BuildCardBoardRow(level, assigned, &world);
    GameObject* masterObject = GameObject::Create("NodeMaster", &world);
    parts.master = masterObject->AddComponent<NodeMaster>();
    parts.master->isThemedDrawer = level.themedDrawer;
    parts.master->isCoffeeLevel = level.coffeeLevel;
    // Names, pictures and colours are matched by position, so a change to one list needs the same
    // change in the others.
    parts.master->strings = {"Sweet", "Salty", "Drink"};
    parts.master->sprites = {ThemeSprite(0), ThemeSprite(1), ThemeSprite(2)};
    parts.master->colors = {Color::Hex(0xFFC2D9), Color::Hex(0xBFE0FA), Color::Hex(0xFFE9A3)};

    GameObject* playerObject = GameObject::Create("Player", &world);
    parts.player = playerObject->AddComponent<Player>();
    auto red = Material::Create(ShaderKind::Unlit, Color(1, 0.15f, 0.15f, 0.55f));
    red->transparent = true;
    parts.player->transparentRedMaterial = red;
    // The layer number becomes a mask with a single bit set.
    parts.player->ignoreItemLayer = 1 << Item::Layer;
    parts.player->tmrWrongItem.Duration = level.wrongItemSeconds;
    frame.levelManager->compStartObjects.emplace_back(playerObject);
    BuildShelfControls(inGamePanel, level);

    // The hints point at the first shelf's place, so a tutorial level needs at least one shelf.
    if (level.tutorial) {
        // Estimates the x of the leftmost box from the number of boxes: five boxes give -2.0.
        const float firstBox = -static_cast<float>(level.boxes.size()) / 2.5f;
        // On a grid, the target below is the middle of the first cell, half a unit in from the min
        // corner, at the shelf's open place.
        const ShelfExtent e = ExtentOf(level.shelves.front());
        BuildShelfHints(&world, RowPosition + Vector3(firstBox, 0.9f, -0.2f),
                        places.front().open + Vector3(e.minX + 0.5f, 0.6f, e.minZ + 0.5f),
                        RowPosition + Vector3(-1.0f, 1.0f, -0.3f));
    }
    return parts;
}

// Needed before the frame exists, because the frame builds the cameras. It calls LayOutShelves on
// its own; that function depends only on the plans, so the view matches the shelves placed later.
LevelFrameOptions ShelfFrameOptions(const ShelfLevel& level) {
    // The overview takes in the whole rack with each closed shelf's sign above it.
    std::vector<Vector3> rack;
    const std::vector<ShelfPlaces> places = LayOutShelves(level.shelves);
    for (size_t i = 0; i < level.shelves.size(); ++i) {
        const ShelfExtent e = ExtentOf(level.shelves[i]);
        const Vector3 at = places[i].closed;
        // The sign's centre is 0.75 above the shelf's height, so the allowance of 1.2 holds its
        // upper edge as well.
        AddCorners(rack, at + Vector3(e.minX - 0.2f, -0.3f, e.minZ - 0.2f),
                   at + Vector3(e.maxX + 0.2f, e.height + 1.2f, e.maxZ + 0.2f));
    }
    LevelFrameOptions options;
    options.cameras = {FitView(CameraKey::Camera1, rack, {0.04f, 0.96f, 0.40f, 0.86f})};
    return options;
}

void BuildShelfLevel(const SceneDescription& scene, const ShelfLevel& level) {
    LevelFrame frame = BuildLevelFrame(scene, ShelfFrameOptions(level));
    CatalogContent catalog;
    std::string error;
    std::vector<GameObject*> assigned;
    // Products are resolved only once the catalog has loaded, and `error` comes from whichever
    // step failed. On failure the return leaves the frame without shelves, row or player while the
    // application quits.
    if (!LoadProductCatalog(catalog, error) ||
        !ResolveProducts(level, scene.name, catalog, assigned, error)) {
        std::cerr << "cornershop: " << error << "\n";
        Application::Quit();
        return;
    }
    // Products are on their own layer, which the player's main ray passes through.
    BuildShelfLevelContent(frame, level, assigned, ShelfSkins(catalog));
}
