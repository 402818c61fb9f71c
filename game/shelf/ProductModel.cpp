/*
 * Builds a product's model out of simple meshes. A single table pairs shape names with functions;
 * BuildProductModel runs the one whose name the look gives, and ProductModelShapes lists the same
 * names, so a new table entry is at once a shape the catalogue accepts. The functions work through
 * a Builder, which hangs parts under the body object and tracks the highest top as it goes. That
 * height is returned and sizes the product's collider.
 */
#include "game/shelf/ProductModel.h"

#include <algorithm>
#include <functional>
#include <map>

#include "game/shelf/ProductCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/WorldText.h"

namespace {
// Sized so that neighbouring products on a shelf leave a small gap between them.
constexpr float CellFill = 0.86f;

// The key packs the channels as 8 bits each, so (1, 0.5, 0) becomes 0xFF7F00. Channels must lie
// between 0 and 1, or they would spill into their neighbours' bits. Alpha is not part of the key:
// colours that differ just there, or by less than a step, get the material made first. Changing a
// returned material recolours the other parts that use it.
std::shared_ptr<Material> Paint(const Color& c) {
    // One material per colour for the whole run, so that products share what they can.
    static std::map<uint32_t, std::shared_ptr<Material>> cache;
    const uint32_t key = (static_cast<uint32_t>(c.r * 255) << 16) | (static_cast<uint32_t>(c.g * 255) << 8) |
                         static_cast<uint32_t>(c.b * 255);
    auto& slot = cache[key];
    if (!slot) slot = Material::Create(ShaderKind::Lit, c);
    return slot;
}

// A t of 0 returns the colour unchanged and 1 gives white.
Color Lighter(const Color& c, float t) {
    return Lerp(c, Color::White(), t);
}

// The workspace of one BuildProductModel call, which fills the first four members by position, so
// their order matters. Coordinates are local to the body: y = 0 is the underside, x runs along the
// width, and the front faces negative z.
struct Builder {
    GameObject& body;
    const ProductRecord& product;
    float width, depth; // the footprint's extent in world units, after the gap
    float height = 0;

    // pos is where the mesh's own origin goes, so an upright part of height h that stands on the
    // surface is placed at y = h / 2. Sizes belong in the mesh, and scale serves to squash it.
    MeshRenderer& Part(const char* name, std::shared_ptr<Mesh> mesh, const Color& color, Vector3 pos,
                       Vector3 euler = {0, 0, 0}, Vector3 scale = {1, 1, 1}) {
        GameObject* o = GameObject::Create(name, &body.transform());
        o->transform().localPosition = pos;
        o->transform().SetLocalEulerAngles(euler);
        o->transform().localScale = scale;
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = std::move(mesh);
        r->SetSharedMaterial(Paint(color));
        r->castShadows = true;
        // The bounds are read through the renderer because the mesh argument was moved into it and
        // is empty by now. For the can, the body reaches 0.39 + 0.39 = 0.78 and the rim 0.8 +
        // 0.025 = 0.825, so 0.825 is kept.
        MeshBounds b = r->mesh->bounds();
        height = std::max(height, pos.y + b.max.y * scale.y);
        return *r;
    }

    // The label on the front face at height y; `front` is the face's distance from the centre.
    void Label(float y, float front, float size) {
        // An empty label creates no object at all. Labels do not count towards the height.
        if (product.look.label.empty()) return;
        GameObject* o = GameObject::Create("Label", &body.transform());
        // The extra 0.01 lifts the text off the face; in the same plane the two would flicker.
        o->transform().localPosition = {0, y, -front - 0.01f};
        auto* t = o->AddComponent<WorldText>();
        t->text = product.look.label;
        t->fontSize = size;
        t->color = product.look.accent;
        t->bold = true;
    }
    // A plain band of accent colour behind the label.
    void Band(float y, float w, float h, float front) {
        // The strip is 0.02 thick and centred on the face, so 0.01 stands out in front. A label
        // over it needs a larger distance of its own: the bottle has its band at 0.27 and its
        // label at 0.28.
        Part("Band", Meshes::Box({w, h, 0.02f}), Lighter(product.look.accent, 0.0f), {0, y, -front});
    }
};

using ShapeFn = std::function<void(Builder&)>;

// Built on first use and kept for the run, in the order the names are later listed. Some shapes
// stretch with b.width and b.depth while others have fixed sizes, so a fixed shape given a larger
// footprint keeps its size and stays in the middle.
const std::vector<std::pair<std::string, ShapeFn>>& Shapes() {
    static const std::vector<std::pair<std::string, ShapeFn>> shapes = {
        {"can",
         [](Builder& b) {
             const Color body = b.product.look.body, accent = b.product.look.accent;
             b.Part("Can", Meshes::Cylinder(0.32f, 0.78f, 28), body, {0, 0.39f, 0});
             b.Part("Rim", Meshes::Cylinder(0.28f, 0.05f, 28), Color::Hex(0xD9D9D9), {0, 0.8f, 0});
             // A radius 0.005 beyond the can's 0.32 keeps the stripe visible around it; at the
             // same radius the surfaces would coincide.
             b.Part("Stripe", Meshes::Cylinder(0.325f, 0.1f, 28), accent, {0, 0.2f, 0});
             b.Label(0.5f, 0.33f, 0.14f);
         }},
        {"bottle",
         [](Builder& b) {
             b.Part("Bottle", Meshes::Cylinder(0.27f, 0.6f, 24), b.product.look.body, {0, 0.3f, 0});
             // The squashed sphere is centred on the body's top edge, so its lower half is hidden
             // and the upper half rises to 0.6 + 0.27 x 0.6 = 0.762. The neck starts at 0.69,
             // inside it, which leaves no gap.
             b.Part("Shoulder", Meshes::Sphere(0.27f, 24, 12), b.product.look.body, {0, 0.6f, 0}, {},
                    {1, 0.6f, 1});
             b.Part("Neck", Meshes::Cylinder(0.1f, 0.22f, 16), b.product.look.body, {0, 0.8f, 0});
             b.Part("Cap", Meshes::Cylinder(0.12f, 0.1f, 16), b.product.look.accent, {0, 0.95f, 0});
             b.Band(0.32f, 0.42f, 0.22f, 0.27f);
             b.Label(0.32f, 0.28f, 0.11f);
         }},
        {"bottleLying",
         [](Builder& b) {
             // A quarter turn about z lays the upright mesh along x. The centre height of 0.3
             // equals the radius, so the bottle rests on the surface. It is shifted slightly to
             // negative x to make room for the cap at the other end.
             const float len = b.width;
             b.Part("Bottle", Meshes::Capsule(0.3f, len * 0.85f, 24, 8), b.product.look.body,
                    {-len * 0.05f, 0.3f, 0}, {0, 0, 90});
             b.Part("Cap", Meshes::Cylinder(0.13f, 0.14f, 16), b.product.look.accent, {len * 0.42f, 0.3f, 0},
                    {0, 0, 90});
             b.Label(0.3f, 0.31f, 0.2f);
         }},
        {"jar",
         [](Builder& b) {
             b.Part("Jar", Meshes::Cylinder(0.33f, 0.58f, 28), b.product.look.body, {0, 0.29f, 0});
             // The lid spans 0.575 to 0.705 and so bites 0.005 into the jar, whose top is at 0.58.
             b.Part("Lid", Meshes::Cylinder(0.35f, 0.13f, 28), b.product.look.accent, {0, 0.64f, 0});
             b.Band(0.3f, 0.44f, 0.24f, 0.33f);
             b.Label(0.3f, 0.34f, 0.11f);
         }},
        {"cupcake",
         [](Builder& b) {
             b.Part("Wrapper", Meshes::Cylinder(0.27f, 0.32f, 20), b.product.look.accent, {0, 0.16f, 0});
             // Squashed to 0.8, the frosting reaches from 0.136 to 0.664. It swallows the
             // wrapper's top at 0.32, and the cherry, which starts at 0.62, sinks into it.
             b.Part("Frosting", Meshes::Sphere(0.33f, 24, 14), b.product.look.body, {0, 0.4f, 0}, {},
                    {1, 0.8f, 1});
             b.Part("Cherry", Meshes::Sphere(0.08f, 12, 8), Color::Hex(0xD00000), {0, 0.7f, 0});
         }},
        {"bag",
         [](Builder& b) {
             // The width follows the footprint but the depth stays 0.5, which is why the label's
             // face is at 0.25.
             b.Part("Bag", Meshes::RoundedBox({b.width * 0.9f, 0.85f, 0.5f}, 0.16f, 3), b.product.look.body,
                    {0, 0.425f, 0});
             b.Part("Seal", Meshes::Box({b.width * 0.88f, 0.08f, 0.3f}), b.product.look.accent,
                    {0, 0.86f, 0});
             b.Label(0.45f, 0.25f, 0.2f);
         }},
        {"bar",
         [](Builder& b) {
             b.Part("Bar", Meshes::RoundedBox({b.width * 0.92f, 0.42f, 0.3f}, 0.05f, 2), b.product.look.body,
                    {0, 0.21f, 0});
             b.Band(0.21f, b.width * 0.5f, 0.42f, 0.15f);
             b.Label(0.21f, 0.16f, 0.14f);
         }},
        {"box",
         [](Builder& b) {
             // Depth decides first: a 2 x 2 box is 1.3 tall. One cell deep, a 3 x 1 box is 0.5 and
             // a 2 x 1 box 0.85.
             const int longest = std::max(b.product.gridX, b.product.gridZ);
             const float h = b.product.gridZ > 1 ? 1.3f : (longest >= 3 ? 0.5f : 0.85f);
             b.Part("Box", Meshes::RoundedBox({b.width, h, b.depth * 0.6f}, 0.04f, 2), b.product.look.body,
                    {0, h * 0.5f, 0});
             b.Band(h * 0.55f, b.width * 0.8f, h * 0.35f, b.depth * 0.3f);
             // The text shrinks with low boxes: at a height of 0.5 it is 0.14, and at 1.3 the
             // limit of 0.24 applies.
             b.Label(h * 0.55f, b.depth * 0.3f, std::min(0.24f, h * 0.28f));
         }},
        {"flatBox",
         [](Builder& b) {
             // Two slabs of 0.18 are stacked to 0.36. The upper is 4% smaller and the stripe 3%,
             // so the stripe peeps out around the upper slab without passing the edge of the lower
             // one.
             b.Part("Lower", Meshes::Box({b.width, 0.18f, b.depth}), b.product.look.body, {0, 0.09f, 0});
             b.Part("Upper", Meshes::Box({b.width * 0.96f, 0.18f, b.depth * 0.96f}),
                    Lighter(b.product.look.body, 0.15f), {0, 0.27f, 0});
             b.Part("Stripe", Meshes::Box({b.width * 0.97f, 0.05f, b.depth * 0.97f}), b.product.look.accent,
                    {0, 0.27f, 0});
             b.Label(0.18f, b.depth * 0.5f, 0.16f);
         }},
        {"loaf",
         [](Builder& b) {
             b.Part("Loaf", Meshes::Capsule(0.22f, b.width, 20, 8), b.product.look.body, {0, 0.22f, 0},
                    {0, 0, 90});
             // Three slanted cuts sit a quarter of the width apart. Their tops at 0.455 rise just
             // above the loaf's 0.44, so they show as marks on its back.
             for (int i = -1; i <= 1; ++i)
                 b.Part("Cut", Meshes::Box({0.06f, 0.05f, 0.3f}), b.product.look.accent,
                        {i * b.width * 0.25f, 0.43f, 0}, {0, 30, 0});
         }},
        {"tube",
         [](Builder& b) {
             b.Part("Stick", Meshes::Cylinder(0.13f, b.width * 0.95f, 20), b.product.look.body, {0, 0.14f, 0},
                    {0, 0, 90});
             // Five rings at steps of 0.18 of the width put the outer ones at 0.36, well inside
             // the stick's half length of 0.475.
             for (int i = -2; i <= 2; ++i)
                 b.Part("Stripe", Meshes::Cylinder(0.135f, 0.1f, 20), b.product.look.accent,
                        {i * b.width * 0.18f, 0.14f, 0}, {0, 0, 90});
         }},
        {"carton",
         [](Builder& b) {
             const float w = std::min(b.width, 0.62f * b.product.gridX),
                         d = std::min(b.depth, 0.62f * b.product.gridZ);
             const float h = b.product.gridZ > 1 ? 1.1f : 0.62f;
             b.Part("Carton", Meshes::Box({w, h, d}), b.product.look.body, {0, h * 0.5f, 0});
             // A cone with four sides is a pyramid, and the turn of 45 degrees lines its edges up
             // with the walls. A square's corner lies 0.707 of its side from the centre, so 0.72
             // lets the roof overhang a little.
             b.Part("Roof", Meshes::Cone(std::max(w, d) * 0.72f, 0.26f, 4), b.product.look.accent,
                    {0, h + 0.13f, 0}, {0, 45, 0});
             b.Label(h * 0.5f, d * 0.5f, std::min(0.15f, w * 0.22f));
         }},
        {"wedge",
         [](Builder& b) {
             // Three sides turn the cylinder into a triangular prism. The layer is 1% wider so
             // that it shows on the outside.
             const float r = 0.42f * b.product.gridX;
             b.Part("Wedge", Meshes::Cylinder(r, 0.42f, 3), b.product.look.body, {0, 0.21f, 0.05f},
                    {0, 180, 0}, {1, 1, 0.9f});
             b.Part("Layer", Meshes::Cylinder(r * 1.01f, 0.08f, 3), b.product.look.accent, {0, 0.24f, 0.05f},
                    {0, 180, 0}, {1, 1, 0.9f});
             b.Label(0.21f, r * 0.5f, 0.12f);
         }},
        {"sleeve",
         [](Builder& b) {
             b.Part("Sleeve", Meshes::Cylinder(0.26f, b.width * 0.92f, 24), b.product.look.body,
                    {0, 0.26f, 0}, {0, 0, 90});
             // One ring near each end, 0.44 of the width from the middle, where the sleeve itself
             // ends at 0.46.
             for (int s : {-1, 1})
                 b.Part("End", Meshes::Cylinder(0.265f, 0.08f, 24), b.product.look.accent,
                        {s * b.width * 0.44f, 0.26f, 0}, {0, 0, 90});
             b.Label(0.26f, 0.27f, 0.16f);
         }},
        {"cupSmall",
         [](Builder& b) {
             b.Part("Cup", Meshes::Cylinder(0.28f, 0.36f, 24), b.product.look.body, {0, 0.18f, 0});
             b.Part("Foil", Meshes::Cylinder(0.3f, 0.04f, 24), b.product.look.accent, {0, 0.38f, 0});
             b.Label(0.18f, 0.29f, 0.1f);
         }},
        {"cupMedium",
         [](Builder& b) {
             b.Part("Cup", Meshes::Cylinder(0.34f, 0.56f, 24), b.product.look.body, {0, 0.28f, 0});
             b.Part("Lid", Meshes::Cylinder(0.36f, 0.07f, 24), b.product.look.accent, {0, 0.59f, 0});
             b.Part("Band", Meshes::Cylinder(0.345f, 0.12f, 24), b.product.look.accent, {0, 0.1f, 0});
             b.Label(0.33f, 0.35f, 0.11f);
         }},
        {"cupBig",
         [](Builder& b) {
             b.Part("Bucket", Meshes::Cylinder(0.78f, 1.05f, 32), b.product.look.body, {0, 0.525f, 0});
             // 1.047 radians is 60 degrees, so the six stripes go once round the bucket, starting
             // at the front. Each is turned by the same angle to lie flat on the wall: i = 1
             // stands at x = 0.675, z = -0.39, turned by -60. Changing the count means changing
             // both angles.
             for (int i = 0; i < 6; ++i)
                 b.Part("Stripe", Meshes::Box({0.16f, 1.0f, 0.04f}), b.product.look.accent,
                        {0.78f * std::sin(i * 1.047f), 0.53f, -0.78f * std::cos(i * 1.047f)},
                        {0, i * -60.0f, 0});
             // Flattened to 0.35, the sphere rises 0.252 above the rim, to about 1.3.
             b.Part("Top", Meshes::Sphere(0.72f, 24, 12), b.product.look.accent, {0, 1.05f, 0}, {},
                    {1, 0.35f, 1});
             b.Label(0.55f, 0.8f, 0.2f);
         }},
        {"coffee",
         [](Builder& b) {
             b.Part("Cup", Meshes::Cylinder(0.24f, 0.6f, 24), b.product.look.body, {0, 0.3f, 0});
             b.Part("Lid", Meshes::Cylinder(0.26f, 0.08f, 24), Color::Hex(0xF5F5F5), {0, 0.64f, 0});
             // A slightly larger radius than the cup's 0.24 brings the sleeve to the outside.
             b.Part("Sleeve", Meshes::Cylinder(0.245f, 0.22f, 24), b.product.look.accent, {0, 0.3f, 0});
             b.Label(0.3f, 0.25f, 0.08f);
         }},
        {"pouch",
         [](Builder& b) {
             b.Part("Pouch", Meshes::RoundedBox({0.56f, 0.72f, 0.36f}, 0.12f, 3), b.product.look.body,
                    {0, 0.36f, 0});
             b.Part("Fold", Meshes::Box({0.56f, 0.09f, 0.2f}), b.product.look.accent, {0, 0.74f, 0});
             b.Label(0.36f, 0.18f, 0.1f);
         }},
        {"donut",
         [](Builder& b) {
             for (int i = 0; i < b.product.gridX; ++i) {
                 // One ring per cell along x, centred as a row: two cells give x = -0.475 and
                 // 0.475, three give -0.95, 0 and 0.95. A ring is 0.84 across, so the step of 0.95
                 // leaves a gap of 0.11.
                 const float x = (i - (b.product.gridX - 1) * 0.5f) * 0.95f;
                 b.Part("Donut", Meshes::Torus(0.28f, 0.14f, 28, 14), b.product.look.accent, {x, 0.14f, 0});
                 b.Part("Icing", Meshes::Torus(0.28f, 0.12f, 28, 14), b.product.look.body, {x, 0.19f, 0}, {},
                        {1, 0.7f, 1});
             }
         }},
        {"melon",
         [](Builder& b) {
             // Squashed to 0.75, the sphere's half height is 0.6, the same as its centre height,
             // so it rests on the surface and ends at 1.2. The slice reaches 1.23 and stands out
             // on top.
             b.Part("Melon", Meshes::Sphere(0.8f, 28, 18), b.product.look.body, {0, 0.6f, 0}, {},
                    {1, 0.75f, 1});
             b.Part("Slice", Meshes::Cylinder(0.45f, 0.08f, 3), b.product.look.accent, {0, 1.19f, 0},
                    {0, 0, 0});
         }},
        {"lolly",
         [](Builder& b) {
             b.Part("Stick", Meshes::Cylinder(0.03f, 0.45f, 8), Color::White(), {0, 0.225f, 0});
             // The turn about x makes the disc face the front. Its lower edge at 0.38 overlaps the
             // stick, which ends at 0.45.
             b.Part("Candy", Meshes::Cylinder(0.3f, 0.12f, 28), b.product.look.body, {0, 0.68f, 0},
                    {90, 0, 0});
             // Placed at the disc's front face, half its thickness of 0.12 from the centre, so
             // half of the ring stands out.
             b.Part("Swirl", Meshes::Torus(0.17f, 0.04f, 24, 8), b.product.look.accent, {0, 0.68f, -0.06f},
                    {90, 0, 0});
         }},
        {"sack",
         [](Builder& b) {
             // The label's 0.35 of the depth is half of the 0.7 used here; change the two
             // together.
             b.Part("Sack", Meshes::RoundedBox({b.width * 0.85f, 1.0f, b.depth * 0.7f}, 0.35f, 4),
                    b.product.look.body, {0, 0.5f, 0});
             b.Part("Tie", Meshes::Cylinder(0.25f, 0.12f, 16), b.product.look.accent, {0, 1.02f, 0});
             b.Label(0.5f, b.depth * 0.35f, 0.22f);
         }},
        {"wheel",
         [](Builder& b) {
             b.Part("Wheel", Meshes::Cylinder(0.82f, 0.55f, 36), b.product.look.body, {0, 0.275f, 0});
             b.Part("Rind", Meshes::Cylinder(0.835f, 0.12f, 36), b.product.look.accent, {0, 0.275f, 0});
         }},
        {"jug",
         [](Builder& b) {
             b.Part("Jug", Meshes::Cylinder(0.6f, 1.1f, 32), b.product.look.body, {0, 0.55f, 0});
             b.Part("Cap", Meshes::Cylinder(0.2f, 0.15f, 16), b.product.look.accent, {0, 1.17f, 0});
             // The ring is stood upright and centred on the jug's wall at x = 0.6, so one half
             // vanishes inside and the other forms the handle.
             b.Part("Handle", Meshes::Torus(0.25f, 0.06f, 20, 8), b.product.look.accent, {0.6f, 0.7f, 0},
                    {90, 0, 0});
             b.Band(0.5f, 0.8f, 0.3f, 0.6f);
             b.Label(0.5f, 0.61f, 0.13f);
         }},
    };
    return shapes;
}
} // namespace

// Taken from the table once, so the returned reference stays valid for the run and the order
// matches.
const std::vector<std::string>& ProductModelShapes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& s : Shapes())
            n.push_back(s.first);
        return n;
    }();
    return names;
}

// A 2 x 1 product gets a width of 1.72 and a depth of 0.86. A shape missing from the table adds no
// parts and returns 0. Calling this twice on one body would add the parts a second time.
float BuildProductModel(GameObject& body, const ProductRecord& product) {
    Builder b{body, product, product.gridX * CellFill, product.gridZ * CellFill};
    for (const auto& s : Shapes())
        if (s.first == product.look.shape) {
            s.second(b);
            break;
        }
    return b.height;
}
