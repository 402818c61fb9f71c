#pragma once
// Everything one frame draws, gathered from the world's renderers before any backend runs: the
// view, the light, the surfaces (opaque, then transparent farthest first), the blob shadows and the
// 2D overlay. The GL and the null backend draw (or count) the same list.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Texture.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

struct RenderResources;

enum class DrawKind { Mesh, Sprite, Text, Particles, Trail, Face, Count };

struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;
    const Material* material = nullptr; // null: the list's default material
    std::shared_ptr<Texture> texture;   // when set, used instead of the material's texture
    glm::mat4 model{1};                 // local to world
    Color tint = Color::White();        // multiplies the material colour
    glm::vec4 uvRect{0, 0, 1, 1};       // uv' = uvRect.xy + uv * uvRect.zw
    bool twoSided = false;              // drawn from behind too (sprites, text, particles)
    DrawKind kind = DrawKind::Mesh;
    int sortingOrder = 0;           // transparent draws: lower first, before distance
    std::array<float, 16> params{}; // shader-specific values (a face's expression weights)
    // Filled by RenderList::Add.
    MeshBounds worldBounds;
    float viewDepth = 0; // of the bounds' centre, along the camera's forward
};

// A soft dark ellipse on the horizontal plane at `center`; radii in world units along x and z.
struct ShadowBlob {
    Vector3 center{0, 0, 0};
    Vector2 radii{0.5f, 0.5f};
    float opacity = 0.35f;
};

struct FrameLight {
    Vector3 direction = glm::normalize(Vector3(-0.35f, -1.0f, 0.55f)); // the way the light travels
    Color color = Color::Hex(0xFFF4E6);
    float intensity = 1.0f;
    Color ambient = Color::Hex(0xC4D4EA);
    float shadowStrength = 0.35f;
};

// What the last frame drew, by kind; culled counts surfaces left out as outside the view.
struct RenderStats {
    int draws[static_cast<int>(DrawKind::Count)] = {};
    int particles = 0;
    int shadows = 0;
    int overlayQuads = 0;
    int culled = 0;
    long triangles = 0;
    int Draws(DrawKind k) const { return draws[static_cast<int>(k)]; }
    int TotalDraws() const;
};

class RenderList {
public:
    bool hasCamera = false;
    Color clearColor = Color::Hex(0x9AD0EC);
    glm::mat4 view{1}, projection{1}, viewProjection{1};
    Vector3 cameraPosition{0, 0, 0}, cameraForward{0, 0, 1}, cameraRight{1, 0, 0}, cameraUp{0, 1, 0};
    FrameLight light;
    // The renderer's shared meshes and materials; draws that name no material use its default.
    const RenderResources* resources = nullptr;

    std::vector<DrawItem> opaque, transparent;
    std::vector<ShadowBlob> shadows;
    std::vector<DrawQuad> overlay;
    RenderStats stats;

    void SetView(const glm::mat4& view, const glm::mat4& projection);
    // Keeps the draw unless its world bounds lie wholly outside the view; answers whether it did.
    bool Add(DrawItem item);
    void AddShadow(const ShadowBlob& blob);
    bool IsVisible(const MeshBounds& world) const;
    // Transparent draws by sorting order, then farthest first; opaque ones grouped by material.
    void Sort();

private:
    glm::vec4 _planes[6];
};
