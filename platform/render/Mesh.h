#pragma once
// Geometry in memory: vertices with position, normal, uv and colour, and triangles as index
// triples. Positions are in the object's local space (world units). Triangles wind clockwise seen
// from their front side (the side the normal points to), the engine's left-handed convention. The
// renderer uploads a mesh when its revision changes; sub-meshes pair with a renderer's material slots.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct Vertex {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0, 0}; // 0..1, v from the top of the texture
    Color color = Color::White();
};

// An axis-aligned box around a mesh or a renderer, by its corners; empty (min > max) until something
// is added. (Physics has its own Bounds, by centre and extents.)
struct MeshBounds {
    Vector3 min{1e30f, 1e30f, 1e30f};
    Vector3 max{-1e30f, -1e30f, -1e30f};
    bool IsEmpty() const { return min.x > max.x; }
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return IsEmpty() ? Vector3(0) : max - min; }
    void Encapsulate(const Vector3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The box around this one after `m` (a local-to-world matrix).
    MeshBounds Transformed(const glm::mat4& m) const;
};

class Mesh {
public:
    // A run of `count` indices from `start`: the triangles one material slot draws.
    struct SubMesh {
        uint32_t start = 0;
        uint32_t count = 0;
    };

    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Sub-meshes closed by EndSubMesh, then one more for the triangles added since (the whole index
    // list when none was closed).
    int subMeshCount() const;
    SubMesh GetSubMesh(int index) const;
    // Closes the current sub-mesh: triangles added after this belong to the next one.
    void EndSubMesh();

    // Adds another mesh's triangles, moved by `transform` and tinted, into the current sub-mesh.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1),
                const Color& tint = Color::White());
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    uint32_t AddVertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        vertices.push_back({p, n, uv, Color::White()});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void SetColor(const Color& c);
    void Clear();

    // Recomputed by RecalculateBounds; generators and Append keep it current.
    const MeshBounds& bounds() const { return _bounds; }
    void RecalculateBounds();

    // A unique id for caches, never reused in a run, and a counter bumped by every change that
    // the renderer must see (call Touch after editing vertices or indices directly).
    uint64_t Id() const { return _id; }
    uint64_t Revision() const { return _revision; }
    void Touch() { ++_revision; }

private:
    uint32_t ClosedEnd() const;
    std::vector<SubMesh> _subMeshes;
    MeshBounds _bounds;
    uint64_t _id;
    uint64_t _revision = 1;
};
