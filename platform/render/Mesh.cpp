/*
 * Keeps a mesh's geometry, its bounds and its division into sub-meshes in step. Closed sub-meshes
 * are index ranges that follow one another from 0; indices added after the last one form an open
 * sub-mesh until EndSubMesh closes it. Code that changes the vertices directly must call
 * RecalculateBounds itself.
 */
#include "platform/render/Mesh.h"

#include <cassert>

namespace {
uint64_t NextMeshId() {
    // Mesh ids only grow, so a cache keyed by them never confuses two meshes.
    static uint64_t next = 1;
    return next++;
}
} // namespace

MeshBounds MeshBounds::Transformed(const glm::mat4& m) const {
    MeshBounds out;
    if (IsEmpty()) return out;
    // Each bit of i picks min or max on one axis: i = 5 gives max x, min y, max z. All eight
    // corners are needed because a rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
        out.Encapsulate(Vector3(m * glm::vec4(corner, 1)));
    }
    return out;
}

Mesh::Mesh() : _id(NextMeshId()) {}

Mesh::Mesh(const Mesh& o)
    : name(o.name), vertices(o.vertices), indices(o.indices), _subMeshes(o._subMeshes), _bounds(o._bounds),
      _id(NextMeshId()) {}

// _id is not copied: the target keeps its own, so two meshes never share one.
Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    name = o.name;
    vertices = o.vertices;
    indices = o.indices;
    _subMeshes = o._subMeshes;
    _bounds = o._bounds;
    Touch();
    return *this;
}

uint32_t Mesh::ClosedEnd() const {
    return _subMeshes.empty() ? 0 : _subMeshes.back().start + _subMeshes.back().count;
}

// With closed ranges {0, 6} and {6, 3} and 12 indices this gives 3, and GetSubMesh(2) returns {9,
// 3}. A mesh without indices still counts one, empty, sub-mesh.
int Mesh::subMeshCount() const {
    const bool open = indices.size() > ClosedEnd() || _subMeshes.empty();
    return static_cast<int>(_subMeshes.size()) + (open ? 1 : 0);
}

Mesh::SubMesh Mesh::GetSubMesh(int index) const {
    assert(index >= 0 && index < subMeshCount() && "sub-mesh index out of range");
    if (static_cast<size_t>(index) < _subMeshes.size()) return _subMeshes[static_cast<size_t>(index)];
    return {ClosedEnd(), static_cast<uint32_t>(indices.size()) - ClosedEnd()};
}

void Mesh::EndSubMesh() {
    const uint32_t start = ClosedEnd();
    _subMeshes.push_back({start, static_cast<uint32_t>(indices.size()) - start});
    Touch();
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, const Color& tint) {
    // Taken before any vertex is added: with 4 vertices present, the other mesh's index 0 becomes
    // 4.
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling; the transform must
    // be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns clockwise triangles anticlockwise; swap two corners to keep the front.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const Vertex& v : other.vertices) {
        Vertex w = v;
        w.position = Vector3(transform * glm::vec4(v.position, 1));
        w.normal = glm::normalize(normalMatrix * v.normal);
        w.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
        vertices.push_back(w);
        _bounds.Encapsulate(w.position);
    }
    indices.reserve(indices.size() + other.indices.size());
    // Written as i + 2 so an empty list cannot underflow; one or two leftover indices are ignored.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = other.indices[i] + base, b = other.indices[i + 1] + base,
                 c = other.indices[i + 2] + base;
        if (mirrored) std::swap(b, c);
        AddTriangle(a, b, c);
    }
    Touch();
}

void Mesh::SetColor(const Color& c) {
    for (Vertex& v : vertices)
        v.color = c;
    Touch();
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    _subMeshes.clear();
    _bounds = MeshBounds();
    Touch();
}

// Starts from an empty box, so bounds can shrink as well as grow.
void Mesh::RecalculateBounds() {
    _bounds = MeshBounds();
    for (const Vertex& v : vertices)
        _bounds.Encapsulate(v.position);
}
