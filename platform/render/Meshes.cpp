/*
 * Builds shapes by adding vertices with positions, normals and uvs, then triangles whose winding
 * AddFacing derives from those normals, so the shape code need not care in which turn it lists
 * corners. Curved surfaces go through AddGrid with a callback that places each grid point; flat
 * ones use AddFace and AddCap. Finish comes last, because the bounds it computes must cover all
 * vertices. Segment counts that are too small are raised to a usable minimum instead of being
 * rejected.
 */
#include "platform/render/Meshes.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>

namespace {
using Mathf::PI;

// Adds the triangle wound clockwise about its corners' mean normal (cross(b - a, c - a) along the
// front); slivers with no area are left out.
void AddFacing(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    // The three vertices must already carry their final positions and normals, since both decide
    // the winding.
    const Vector3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
    const Vector3 cr = glm::cross(pb - pa, pc - pa);
    // The squared cross product is four times the squared area. Grids rely on this test: a row
    // collapsed to one point, such as a sphere's pole or a cone's apex, yields empty triangles
    // that are dropped here.
    if (glm::dot(cr, cr) < 1e-14f) return;
    const Vector3 n = m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal;
    // For a = (0, 0, 0), b = (0, 0, 1), c = (1, 0, 0) the cross product is (0, 1, 0): with normals
    // pointing up the order stays, with normals pointing down b and c are swapped.
    if (glm::dot(cr, n) >= 0)
        m.AddTriangle(a, b, c);
    else
        m.AddTriangle(a, c, b);
}

// The corners must follow each other around the outline, in either turn. The quad is split along
// a-c, and each half picks its own winding, so one half may vanish while the other stays.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddFacing(m, a, b, c);
    AddFacing(m, a, c, d);
}

// A flat face: centre, the half extents along u and v, normal; uv (0, 0) at centre - u + v.
void AddFace(Mesh& m, const Vector3& c, const Vector3& u, const Vector3& v, const Vector3& n) {
    // Each face gets four vertices of its own, so faces that meet at an edge keep separate normals
    // and the edge stays sharp.
    uint32_t i0 = m.AddVertex(c - u + v, n, {0, 0});
    uint32_t i1 = m.AddVertex(c + u + v, n, {1, 0});
    uint32_t i2 = m.AddVertex(c + u - v, n, {1, 1});
    uint32_t i3 = m.AddVertex(c - u - v, n, {0, 1});
    AddQuad(m, i0, i1, i2, i3);
}

// A surface over a (cols + 1) x (rows + 1) grid of vertices from `at(i, j, &position, &normal)`;
// uv runs u = i / cols, v = j / rows.
void AddGrid(Mesh& m, int cols, int rows, const std::function<void(int, int, Vector3&, Vector3&)>& at) {
    // Indices are offset by the vertices already present, so several grids and caps can share one
    // mesh.
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    // Both loops include the end value. On a closed shape the last column repeats the first one's
    // positions but has u = 1, so the texture does not run backwards across the seam.
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            Vector3 p, n;
            at(i, j, p, n);
            m.AddVertex(p, n,
                        {static_cast<float>(i) / static_cast<float>(cols),
                         static_cast<float>(j) / static_cast<float>(rows)});
        }
    // Rows are cols + 1 vertices long: with cols = 2, point (1, 1) is base + 1 * 3 + 1 = base + 4.
    auto idx = [&](int i, int j) { return base + static_cast<uint32_t>(j * (cols + 1) + i); };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            AddQuad(m, idx(i, j), idx(i + 1, j), idx(i + 1, j + 1), idx(i, j + 1));
}

// A flat disc facing `up` (+1 or -1 along Y) at height y.
void AddCap(Mesh& m, float radius, float y, float up, int segments) {
    const Vector3 n(0, up, 0);
    const uint32_t centre = m.AddVertex({0, y, 0}, n, {0.5f, 0.5f});
    std::vector<uint32_t> ring;
    // One vertex more than there are segments: the last repeats the first position, so ring[i + 1]
    // below needs no wrap-around.
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
        float x = std::cos(a), z = std::sin(a);
        // The texture is laid flat over the disc: z = 1 gives v = 0 and z = -1 gives v = 1, for a
        // cap facing up or down alike.
        ring.push_back(m.AddVertex({x * radius, y, z * radius}, n, {0.5f + 0.5f * x, 0.5f - 0.5f * z}));
    }
    for (int i = 0; i < segments; ++i)
        AddFacing(m, centre, ring[static_cast<size_t>(i)], ring[static_cast<size_t>(i) + 1]);
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m, const char* name) {
    m->name = name;
    m->RecalculateBounds();
    // The revision is bumped after the direct edits, as the renderer's upload depends on it.
    m->Touch();
    return m;
}

int AtLeast(int v, int lo) {
    return v < lo ? lo : v;
}
} // namespace

namespace Meshes {

std::shared_ptr<Mesh> Box(const Vector3& size) {
    auto m = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    // On each of the six faces u points to the right as seen from outside, so a picture on the box
    // is not mirrored. Changing the sign of u would mirror it without affecting the winding.
    AddFace(*m, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0});
    AddFace(*m, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, {-1, 0, 0});
    AddFace(*m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, 1, 0});
    AddFace(*m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, {0, -1, 0});
    AddFace(*m, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1});
    AddFace(*m, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1});
    return Finish(m, "Box");
}

std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius, int segments) {
    const Vector3 h = size * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    // With a zero radius the grid point and its nearest core point coincide, and normalizing their
    // difference below would divide by zero.
    if (r <= 0) return Box(size);
    segments = AtLeast(segments, 1);
    // Half extents of the core box: the surface lies at distance r from it everywhere.
    const Vector3 inner = h - Vector3(r);
    // Grid lines along one axis: the flat middle, and the round part spaced by equal angles.
    auto lines = [&](float in) {
        // Each face covers 45 degrees of a rounded edge and its neighbour the other 45. With
        // segments = 3 and r = 0.1 the offsets beyond the flat part are 0, 0.027, 0.058 and 0.1.
        // If the flat part has no width, its two middle lines coincide and AddFacing drops the
        // empty cells.
        std::vector<float> out;
        for (int k = segments; k >= 0; --k)
            out.push_back(
                -(in + r * std::tan(PI / 4 * static_cast<float>(k) / static_cast<float>(segments))));
        for (int k = 0; k <= segments; ++k)
            out.push_back(in + r * std::tan(PI / 4 * static_cast<float>(k) / static_cast<float>(segments)));
        return out;
    };
    const std::vector<float> axisLines[3] = {lines(inner.x), lines(inner.y), lines(inner.z)};
    auto m = std::make_shared<Mesh>();
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // The other two axes in cyclic order: for axis 1 they are 2 and 0.
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            const auto& us = axisLines[ua];
            const auto& vs = axisLines[va];
            AddGrid(*m, static_cast<int>(us.size()) - 1, static_cast<int>(vs.size()) - 1,
                    [&](int i, int j, Vector3& p, Vector3& n) {
                        Vector3 q;
                        q[axis] = side * h[axis];
                        q[ua] = us[static_cast<size_t>(i)];
                        q[va] = vs[static_cast<size_t>(j)];
                        // The nearest core point to q, a point on the sharp box. For size 1 and r
                        // = 0.1, q = (0.5, 0.5, 0) has core (0.4, 0.4, 0), so n is (0.707, 0.707,
                        // 0) and p is about (0.471, 0.471, 0). Over the flat middle n is the
                        // face's axis and p equals q.
                        const Vector3 core = glm::clamp(q, -inner, inner);
                        n = glm::normalize(q - core);
                        p = core + n * r;
                    });
        }
    return Finish(m, "RoundedBox");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    segments = AtLeast(segments, 3);
    auto m = std::make_shared<Mesh>();
    const float hh = height * 0.5f;
    // Row 0 is the top, so v = 0 lies at the upper rim. The caps add their own rim vertices, which
    // keeps the edge sharp between side and cap.
    AddGrid(*m, segments, 1, [&](int i, int j, Vector3& p, Vector3& n) {
        float a = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
        n = {std::cos(a), 0, std::sin(a)};
        p = {n.x * radius, j == 0 ? hh : -hh, n.z * radius};
    });
    AddCap(*m, radius, hh, 1, segments);
    AddCap(*m, radius, -hh, -1, segments);
    return Finish(m, "Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    segments = AtLeast(segments, 3);
    auto m = std::make_shared<Mesh>();
    const float hh = height * 0.5f;
    // The angle by which the side's normals tilt upwards. Radius 0.5 and height 1 give 26.6
    // degrees, so the normal is 0.894 outwards and 0.447 up, at right angles to the side.
    const float slope = std::atan2(radius, height);
    AddGrid(*m, segments, 1, [&](int i, int j, Vector3& p, Vector3& n) {
        // The apex row takes the angle of the middle of each segment so its normals stay smooth.
        float a = 2 * PI * (static_cast<float>(i) + (j == 0 ? 0.5f : 0.0f)) / static_cast<float>(segments);
        n = glm::normalize(
            Vector3(std::cos(a) * std::cos(slope), std::sin(slope), std::sin(a) * std::cos(slope)));
        // The whole apex row sits at one point but keeps a vertex per segment, each with its own
        // normal. Of each cell's two triangles the one with two apex corners is empty and gets
        // dropped.
        p = j == 0 ? Vector3(0, hh, 0) : Vector3(std::cos(a) * radius, -hh, std::sin(a) * radius);
    });
    AddCap(*m, radius, -hh, -1, segments);
    return Finish(m, "Cone");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    segments = AtLeast(segments, 3);
    // A single ring would join the two poles directly and leave no surface.
    rings = AtLeast(rings, 2);
    auto m = std::make_shared<Mesh>();
    AddGrid(*m, segments, rings, [&](int i, int j, Vector3& p, Vector3& n) {
        // Latitude runs from +90 degrees at row 0 to -90 at the last row; with 16 rings, row 8 is
        // the equator.
        float lat = PI / 2 - PI * static_cast<float>(j) / static_cast<float>(rings);
        float lon = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
        n = {std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
        p = n * radius;
    });
    return Finish(m, "Sphere");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
    segments = AtLeast(segments, 3);
    rings = AtLeast(rings, 1);
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below 2 *
    // radius gives 0, so the result is a full sphere, taller than asked.
    const float halfCylinder = std::max(0.0f, height * 0.5f - radius);
    // Latitudes from the top pole down: the upper half sphere, then the lower one.
    std::vector<std::pair<float, float>> rows; // latitude, centre height
    for (int k = 0; k <= rings; ++k)
        rows.push_back({PI / 2 - PI / 2 * static_cast<float>(k) / static_cast<float>(rings), halfCylinder});
    // Latitude 0 appears a second time, now around the lower centre; the band between the two
    // equators is the straight wall. With 8 rings there are 18 rows. Rows share v evenly, whatever
    // their height.
    for (int k = 0; k <= rings; ++k)
        rows.push_back({-PI / 2 * static_cast<float>(k) / static_cast<float>(rings), -halfCylinder});
    auto m = std::make_shared<Mesh>();
    AddGrid(*m, segments, static_cast<int>(rows.size()) - 1, [&](int i, int j, Vector3& p, Vector3& n) {
        auto [lat, cy] = rows[static_cast<size_t>(j)];
        float lon = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
        n = {std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
        p = n * radius + Vector3(0, cy, 0);
    });
    return Finish(m, "Capsule");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions) {
    subdivisions = AtLeast(subdivisions, 1);
    auto m = std::make_shared<Mesh>();
    const float s = static_cast<float>(subdivisions);
    AddGrid(*m, subdivisions, subdivisions, [&](int i, int j, Vector3& p, Vector3& n) {
        n = {0, 1, 0};
        // Row 0 lies at +depth / 2, so the top of the texture is at the +Z edge.
        p = {(static_cast<float>(i) / s - 0.5f) * width, 0, (0.5f - static_cast<float>(j) / s) * depth};
    });
    return Finish(m, "Plane");
}

std::shared_ptr<Mesh> Quad(float width, float height) {
    auto m = std::make_shared<Mesh>();
    // One face only; nothing is built for the side facing +Z.
    AddFace(*m, {0, 0, 0}, {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, {0, 0, -1});
    return Finish(m, "Quad");
}

std::shared_ptr<Mesh> OpenTopBox(const Vector3& size, float wall) {
    const Vector3 h = size * 0.5f;
    // The upper limit keeps the hollow from closing: for size 1 in each direction the wall stops
    // at 0.495.
    wall = std::clamp(wall, 0.001f, std::min({h.x, h.z, size.y}) * 0.99f);
    // The floor is as thick as the walls. With size 1 and wall 0.05, ix is 0.45 and floorY is
    // -0.45, so the inner walls have half height 0.475 around y = 0.025.
    const float ix = h.x - wall, iz = h.z - wall, floorY = -h.y + wall;
    const float innerH = (h.y - floorY) * 0.5f, innerMid = (h.y + floorY) * 0.5f;
    auto m = std::make_shared<Mesh>();
    // Outside: four walls and the bottom.
    AddFace(*m, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0});
    AddFace(*m, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, {-1, 0, 0});
    AddFace(*m, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1});
    AddFace(*m, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1});
    AddFace(*m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, {0, -1, 0});
    // Inside: four walls facing the hollow and its floor.
    AddFace(*m, {ix, innerMid, 0}, {0, 0, iz}, {0, innerH, 0}, {-1, 0, 0});
    AddFace(*m, {-ix, innerMid, 0}, {0, 0, iz}, {0, innerH, 0}, {1, 0, 0});
    AddFace(*m, {0, innerMid, iz}, {ix, 0, 0}, {0, innerH, 0}, {0, 0, -1});
    AddFace(*m, {0, innerMid, -iz}, {ix, 0, 0}, {0, innerH, 0}, {0, 0, 1});
    AddFace(*m, {0, floorY, 0}, {ix, 0, 0}, {0, 0, iz}, {0, 1, 0});
    // The rim: a flat frame between the outer and the inner edge.
    const Vector3 up(0, 1, 0);
    // Both lists go round in the same order, so entry k of one is the corner beside entry k of the
    // other.
    const Vector2 outer[4] = {{-h.x, -h.z}, {h.x, -h.z}, {h.x, h.z}, {-h.x, h.z}};
    const Vector2 in[4] = {{-ix, -iz}, {ix, -iz}, {ix, iz}, {-ix, iz}};
    for (int k = 0; k < 4; ++k) {
        // Side 3 joins corner 3 back to corner 0.
        int n = (k + 1) % 4;
        // The Vector2's y holds a z coordinate. The texture is projected from above over the full
        // outer size, so corner (-h.x, h.z) gets (0, 0) and the four rim pieces join without a
        // break.
        auto uv = [&](Vector2 p) { return Vector2(p.x / size.x + 0.5f, 0.5f - p.y / size.z); };
        uint32_t a = m->AddVertex({outer[k].x, h.y, outer[k].y}, up, uv(outer[k]));
        uint32_t b = m->AddVertex({outer[n].x, h.y, outer[n].y}, up, uv(outer[n]));
        uint32_t c = m->AddVertex({in[n].x, h.y, in[n].y}, up, uv(in[n]));
        uint32_t d = m->AddVertex({in[k].x, h.y, in[k].y}, up, uv(in[k]));
        AddQuad(*m, a, b, c, d);
    }
    return Finish(m, "OpenTopBox");
}

std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int segments, int sides) {
    segments = AtLeast(segments, 3);
    sides = AtLeast(sides, 3);
    auto m = std::make_shared<Mesh>();
    // The grid closes in both directions, so the last row as well as the last column repeats the
    // first one's positions.
    AddGrid(*m, segments, sides, [&](int i, int j, Vector3& p, Vector3& n) {
        float a = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
        float b = 2 * PI * static_cast<float>(j) / static_cast<float>(sides);
        Vector3 radial(std::cos(a), 0, std::sin(a));
        // A unit vector without normalizing, since radial is a unit vector at right angles to Y.
        // With the default radii, b = 0 gives the outer edge at 0.65 from the axis and b = PI the
        // inner edge at 0.35.
        n = radial * std::cos(b) + Vector3(0, std::sin(b), 0);
        p = radial * majorRadius + n * minorRadius;
    });
    return Finish(m, "Torus");
}

} // namespace Meshes
