/*
 * Keeps a name-to-sprite map and fills it with procedurally painted shapes on first use. Find, Add
 * and Names each call EnsureBuilt, which runs Build once; Build paints each texture through
 * SpritePainter, wraps it as a whole or nine-slice sprite and stores it with Put. Sizes inside the
 * icon painters are mostly fractions of the side, so a drawing scales with its texture.
 */
#include "platform/ui/UiSprites.h"

#include <cassert>
#include <cmath>
#include <map>

#include "platform/ui/SpritePainter.h"

namespace {

const Color kWhite = Color::White();

// The transparent comparator std::less<> lets Find search by string_view without building a
// std::string.
struct Library {
    std::map<std::string, Sprite, std::less<>> sprites;
    bool built = false;
};

// Part of the UiSprites singleton.
Library& Lib() {
    static Library lib;
    return lib;
}

Sprite Sliced(std::shared_ptr<Texture> t, const std::string& name, float l, float r, float top,
              float bottom) {
    Sprite s = Sprite::Whole(std::move(t), name);
    s.borderLeft = l;
    s.borderRight = r;
    s.borderTop = top;
    s.borderBottom = bottom;
    return s;
}

void Put(Library& lib, Sprite s) {
    // std::move is only a cast, so s.name is still intact when it is read as the key. An earlier
    // sprite of the same name is replaced.
    lib.sprites[s.name] = std::move(s);
}

// Points are fractions of the side s. As y grows downwards, positive degrees turn clockwise: at 90
// the tip (0.88, 0.50) moves to (0.50, 0.88) and points down.
void PaintArrow(SpritePainter& p, float s, float degrees) {
    // An arrow pointing right, turned about the centre.
    const std::vector<Vector2> right = {{0.16f, 0.40f}, {0.52f, 0.40f}, {0.52f, 0.20f}, {0.88f, 0.50f},
                                        {0.52f, 0.80f}, {0.52f, 0.60f}, {0.16f, 0.60f}};
    const float a = degrees * Mathf::Deg2Rad, c = std::cos(a), sn = std::sin(a);
    std::vector<Vector2> pts;
    for (Vector2 q : right) {
        Vector2 d = q - Vector2(0.5f);
        pts.push_back((Vector2(0.5f) + Vector2(d.x * c - d.y * sn, d.x * sn + d.y * c)) * s);
    }
    p.FillPolygon(pts, kWhite);
}

void Build(Library& lib) {
    // Paints into a fresh texture and returns it. The painter holds only a reference to the
    // texture and is gone by the time the sprite is made.
    auto make = [&](const std::string& name, int w, int h, auto&& paint) {
        auto t = UiSprites::NewTexture(w, h, name);
        SpritePainter p(*t);
        paint(p, static_cast<float>(w), static_cast<float>(h));
        return t;
    };

    // Borders must contain the rounded corners, or stretching would distort them. Here radius 32
    // fits in a border of 40, leaving 96 - 80 = 16 texels in the middle to stretch.
    Put(lib,
        Sliced(make("RoundedRect", 96, 96,
                    [](SpritePainter& p, float w, float h) { p.FillRoundedRect(0, 0, w, h, 32, kWhite); }),
               "RoundedRect", 40, 40, 40, 40));
    Put(lib,
        Sliced(make("RoundedRectSmall", 48, 48,
                    [](SpritePainter& p, float w, float h) { p.FillRoundedRect(0, 0, w, h, 14, kWhite); }),
               "RoundedRectSmall", 20, 20, 20, 20));
    Put(lib, Sliced(make("RoundedOutline", 96, 96,
                         [](SpritePainter& p, float w, float h) {
                             p.StrokeRoundedRect(0, 0, w, h, 32, 6, kWhite);
                         }),
                    "RoundedOutline", 40, 40, 40, 40));
    // The radius is half the height, so the top and bottom borders of 32 use up all 64 rows; only
    // the 64 columns in between are left to stretch.
    Put(lib,
        Sliced(make("Pill", 128, 64,
                    [](SpritePainter& p, float w, float h) { p.FillRoundedRect(0, 0, w, h, h / 2, kWhite); }),
               "Pill", 32, 32, 32, 32));
    // The lip covers rows 8 to 104 and the face, painted second, rows 0 to 96, so 8 rows of lip
    // show. The bottom border is 40 + 8 to keep those rows from stretching.
    Put(lib, Sliced(make("RoundedButton", 96, 104,
                         [](SpritePainter& p, float w, float h) {
                             // The lip is a darker copy of the face, showing below it.
                             p.FillRoundedRect(0, 8, w, h - 8, 32, Color(0.72f, 0.72f, 0.72f, 1));
                             p.FillRoundedRect(0, 0, w, h - 8, 32, kWhite);
                         }),
                    "RoundedButton", 40, 40, 40, 48));

    // Icons are square, so the painter is given just the side, 128.
    auto icon = [&](const std::string& name, auto&& paint) {
        Put(lib, Sprite::Whole(make(name, 128, 128, [&](SpritePainter& p, float w, float) { paint(p, w); }),
                               name));
    };
    // The radius stops one texel short of the border so that the soft edge isn't cut off.
    icon("Circle", [](SpritePainter& p, float s) { p.FillCircle({s / 2, s / 2}, s / 2 - 1, kWhite); });
    icon("Ring", [](SpritePainter& p, float s) {
        p.FillRing({s / 2, s / 2}, s / 2 - 1, s / 2 - 13, kWhite);
    });
    icon("Star", [](SpritePainter& p, float s) {
        // A five-tipped star reaches further up than down from its centre, so the centre sits a
        // little low: the top tip lands at 0.05 of the side and the lower tips near 0.92.
        p.FillStar({s / 2, s * 0.53f}, s * 0.48f, s * 0.22f, 5, kWhite);
    });
    icon("Check", [](SpritePainter& p, float s) {
        p.StrokePolyline({{s * 0.18f, s * 0.52f}, {s * 0.42f, s * 0.76f}, {s * 0.84f, s * 0.28f}}, s * 0.15f,
                         kWhite);
    });
    icon("Cross", [](SpritePainter& p, float s) {
        p.StrokePolyline({{s * 0.22f, s * 0.22f}, {s * 0.78f, s * 0.78f}}, s * 0.15f, kWhite);
        p.StrokePolyline({{s * 0.78f, s * 0.22f}, {s * 0.22f, s * 0.78f}}, s * 0.15f, kWhite);
    });
    icon("Plus", [](SpritePainter& p, float s) {
        p.StrokePolyline({{s * 0.5f, s * 0.18f}, {s * 0.5f, s * 0.82f}}, s * 0.16f, kWhite);
        p.StrokePolyline({{s * 0.18f, s * 0.5f}, {s * 0.82f, s * 0.5f}}, s * 0.16f, kWhite);
    });
    icon("Play", [](SpritePainter& p, float s) {
        p.FillPolygon({{s * 0.30f, s * 0.18f}, {s * 0.84f, s * 0.5f}, {s * 0.30f, s * 0.82f}}, kWhite);
    });
    icon("Lock", [](SpritePainter& p, float s) {
        p.Fill(
            [=](Vector2 q) {
                // The shackle: the upper half of a ring, with straight legs into the body.
                const Vector2 c(s * 0.5f, s * 0.42f);
                // Taking the absolute distance to a circle and subtracting a half-width gives a
                // band, here from 0.14 s to 0.26 s from c.
                const float ring = std::fabs(glm::length(q - c) - s * 0.2f) - s * 0.06f;
                // The legs' distance ignores y, so they would run on down without end; the box
                // passed to Fill cuts them at 0.6 s, behind the body that starts at 0.46 s.
                return q.y <= c.y ? ring : std::fabs(std::fabs(q.x - c.x) - s * 0.2f) - s * 0.06f;
            },
            {0, 0}, {s, s * 0.6f}, kWhite);
        p.FillRoundedRect(s * 0.18f, s * 0.46f, s * 0.64f, s * 0.46f, s * 0.1f, kWhite);
        // The keyhole is a dark circle and bar, painted last to lie on top of the body.
        p.FillCircle({s * 0.5f, s * 0.64f}, s * 0.07f, Color(0.35f, 0.35f, 0.35f, 1));
        p.FillRoundedRect(s * 0.465f, s * 0.64f, s * 0.07f, s * 0.16f, s * 0.03f,
                          Color(0.35f, 0.35f, 0.35f, 1));
    });
    icon("Gear", [](SpritePainter& p, float s) {
        const Vector2 c(s / 2, s / 2);
        p.FillCircle(c, s * 0.34f, kWhite);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 45.0f * Mathf::Deg2Rad;
            const Vector2 d(std::cos(a), std::sin(a));
            // Each tooth starts inside the disc (0.30 s against a radius of 0.34 s), so no gap
            // shows. With its round cap it ends at 0.43 s + 0.07 s = 0.50 s, the texture's edge.
            p.StrokePolyline({c + d * (s * 0.30f), c + d * (s * 0.43f)}, s * 0.14f, kWhite);
        }
        // Erasing must follow the disc and teeth, since it cuts through whatever has been painted
        // so far.
        p.EraseCircle(c, s * 0.14f);
    });
    icon("ArrowRight", [](SpritePainter& p, float s) { PaintArrow(p, s, 0); });
    icon("ArrowDown", [](SpritePainter& p, float s) { PaintArrow(p, s, 90); });
    icon("ArrowLeft", [](SpritePainter& p, float s) { PaintArrow(p, s, 180); });
    icon("ArrowUp", [](SpritePainter& p, float s) { PaintArrow(p, s, 270); });

    icon("Coin", [](SpritePainter& p, float s) {
        const Vector2 c(s / 2, s / 2);
        // Layers go from back to front. This darker disc sits 0.03 s lower than the face, so only
        // a crescent of it shows at the bottom.
        p.FillCircle(c + Vector2(0, s * 0.03f), s * 0.46f, Color::Hex(0xC98A0B));
        p.FillCircle(c, s * 0.46f, Color::Hex(0xF4B41A));
        p.FillRing(c, s * 0.38f, s * 0.33f, Color::Hex(0xD99A12));
        p.FillCircle(c, s * 0.33f, Color::Hex(0xFFCE3A));
        p.FillStar(c + Vector2(0, s * 0.01f), s * 0.2f, s * 0.09f, 5, Color::Hex(0xE8A514));
        // A highlight towards the top-left, where the light comes from.
        p.Fill(
            [=](Vector2 q) {
                // The maximum keeps only what is in both shapes: a band 0.05 s wide around radius
                // 0.41 s, and the half-plane x + y < 0.62 s. The centre has x + y = s, so just the
                // upper-left arc remains.
                return std::max(std::fabs(SpritePainter::CircleDistance(q, c, s * 0.41f)) - s * 0.025f,
                                q.x + q.y - s * 0.62f);
            },
            {0, 0}, {s, s}, Color(1, 1, 1, 0.6f));
    });
    icon("Badge", [](SpritePainter& p, float s) {
        p.FillCircle({s / 2, s / 2}, s / 2 - 1, kWhite);
        // The red disc is 10 texels smaller in radius, leaving a white rim of that width.
        p.FillCircle({s / 2, s / 2}, s / 2 - 11, Color::Hex(0xE8402F));
    });
}

// The flag is set before Build runs, so a nested call would return at once instead of building
// again.
void EnsureBuilt() {
    Library& lib = Lib();
    if (lib.built) return;
    lib.built = true;
    Build(lib);
}

} // namespace

std::shared_ptr<Texture> UiSprites::NewTexture(int width, int height, std::string name) {
    auto t = std::make_shared<Texture>(width, height, std::move(name));
    // Transparent white, so that filtering at a shape's edge fades to white rather than black.
    for (uint32_t& p : t->MutablePixels())
        p = 0x00FFFFFFu;
    t->smooth = true;
    return t;
}

// The pointer goes into a std::map node, so adding other sprites leaves it valid. Replacing this
// name through Add assigns in place, and the pointer then sees the new sprite.
const Sprite* UiSprites::Find(std::string_view name) {
    EnsureBuilt();
    auto& sprites = Lib().sprites;
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

const Sprite& UiSprites::Get(std::string_view name) {
    const Sprite* s = Find(name);
    assert(s && "no UI sprite of this name");
    return *s;
}

void UiSprites::Add(std::string name, Sprite sprite) {
    // Building first matters: a later build would overwrite a sprite added under a built-in name.
    EnsureBuilt();
    // The map key and the sprite's own name are kept equal, whatever name the sprite came with.
    sprite.name = name;
    Lib().sprites[std::move(name)] = std::move(sprite);
}

// Names come out in the map's sorted order, not in the order they were added.
std::vector<std::string> UiSprites::Names() {
    EnsureBuilt();
    std::vector<std::string> out;
    for (auto& [name, s] : Lib().sprites)
        out.push_back(name);
    return out;
}
