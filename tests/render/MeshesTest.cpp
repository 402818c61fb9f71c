/*
 * Builds every shape in a table and checks what the renderer relies on: valid indices, triangles
 * wound to match their normals, unit normals, texture coordinates from 0 to 1 and the expected
 * size around the origin. CheckSurface does the winding and normal counts for single shapes and
 * for combined meshes. Separate cases cover the hollow of the open box and what Append does to
 * mirrored parts, index ranges and the revision number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Meshes.h"

namespace {
// One row of the table. The mesh is built by a function, so construction happens inside the test,
// where a failure is reported under the shape's name.
struct Shape {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size; // expected bounds
    bool convex;  // every normal points away from the centre
};

// Sizes follow from the arguments: a torus with ring radius 1 and tube radius 0.25 is 2 * 1.25 =
// 2.5 across and 2 * 0.25 = 0.5 high. A capsule's height includes its round ends.
const Shape kShapes[] = {
    {"Box",
     [] {
         return Meshes::Box({2, 1, 0.5f});
     },
     {2, 1, 0.5f},
     true},
    {"RoundedBox",
     [] {
         return Meshes::RoundedBox({1, 2, 1}, 0.2f, 3);
     },
     {1, 2, 1},
     true},
    {"RoundedBoxFullyRound",
     [] {
         // A radius of 5 is far more than half the box; the size must still come out as 1, so the
         // radius has to be limited to what fits.
         return Meshes::RoundedBox({1, 1, 1}, 5.0f, 3);
     },
     {1, 1, 1},
     true},
    {"Cylinder", [] { return Meshes::Cylinder(0.5f, 2, 12); }, {1, 2, 1}, true},
    {"Cone", [] { return Meshes::Cone(0.5f, 1, 12); }, {1, 1, 1}, true},
    {"Sphere", [] { return Meshes::Sphere(1, 16, 10); }, {2, 2, 2}, true},
    {"Capsule", [] { return Meshes::Capsule(0.25f, 1.5f, 12, 4); }, {0.5f, 1.5f, 0.5f}, true},
    {"Plane", [] { return Meshes::Plane(3, 2, 4); }, {3, 0, 2}, false},
    {"Quad", [] { return Meshes::Quad(2, 1); }, {2, 1, 0}, false},
    {"OpenTopBox",
     [] {
         return Meshes::OpenTopBox({1, 0.5f, 1}, 0.1f);
     },
     {1, 0.5f, 1},
     false},
    {"Torus", [] { return Meshes::Torus(1, 0.25f, 16, 8); }, {2.5f, 0.5f, 2.5f}, false},
};

// Counts triangles wound against their corners' normals, and normals that are not unit length.
void CheckSurface(const Mesh& m, int& wrongWinding, int& badNormals) {
    wrongWinding = badNormals = 0;
    for (const Vertex& v : m.vertices)
        if (std::abs(glm::length(v.normal) - 1) > 1e-3f) ++badNormals;
    // Writing the limit as i + 2 avoids subtracting from an unsigned size, which would wrap round
    // for an empty list.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &c = m.vertices[m.indices[i + 2]];
        // The cross product of two edges points to the side the winding faces. It is compared with
        // the sum of the corner normals, because on a smooth surface each of them leans a little
        // differently.
        const Vector3 front = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has a zero cross product, so it is counted as wrong too.
        if (glm::dot(front, a.normal + b.normal + c.normal) <= 0) ++wrongWinding;
    }
}
} // namespace

TEST(Meshes, EveryShapeIsAClosedListOfClockwiseTrianglesWithUnitNormalsAndItsSize) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        auto m = s.make();
        ASSERT_FALSE(m->indices.empty());
        ASSERT_EQ(m->indices.size() % 3, 0u);
        // Must come before CheckSurface, which uses the indices without checking them; ASSERT
        // leaves the test at the first bad one.
        for (uint32_t i : m->indices)
            ASSERT_LT(i, m->vertices.size());
        int wrong = 0, bad = 0;
        CheckSurface(*m, wrong, bad);
        EXPECT_EQ(wrong, 0) << "triangles wound against their normals would be culled as back faces";
        EXPECT_EQ(bad, 0);
        const Vector3 size = m->bounds().size();
        EXPECT_NEAR(size.x, s.size.x, 1e-3f);
        EXPECT_NEAR(size.y, s.size.y, 1e-3f);
        EXPECT_NEAR(size.z, s.size.z, 1e-3f);
        EXPECT_NEAR(glm::length(m->bounds().center()), 0, 1e-3f) << "shapes are centred on their origin";
        if (s.convex) {
            int inward = 0;
            // The shapes are centred on the origin, so a vertex's position also serves as its
            // direction from the centre.
            for (const Vertex& v : m->vertices)
                if (glm::dot(v.normal, v.position) < -1e-4f) ++inward;
            EXPECT_EQ(inward, 0) << "normals must point out of the shape";
        }
        for (const Vertex& v : m->vertices) {
            EXPECT_GE(v.uv.x, -1e-4f);
            EXPECT_LE(v.uv.x, 1 + 1e-4f);
            EXPECT_GE(v.uv.y, -1e-4f);
            EXPECT_LE(v.uv.y, 1 + 1e-4f);
        }
    }
}

TEST(Meshes, OpenTopBoxHasAHollowAndNoLid) {
    auto m = Meshes::OpenTopBox({1, 1, 1}, 0.1f);
    int facingUpInside = 0, facingUpAtTop = 0;
    for (const Vertex& v : m->vertices) {
        const bool up = v.normal.y > 0.99f;
        // The box is 1 tall, so its bottom is at -0.5 and the floor of the hollow at -0.5 + 0.1 =
        // -0.4.
        if (up && std::abs(v.position.y - (-0.4f)) < 1e-4f) ++facingUpInside;
        // The inner walls stand at 0.5 - 0.1 = 0.4. A limit of 0.39 leaves out the rim's own
        // vertices, which do face up at the top.
        if (up && std::abs(v.position.y - 0.5f) < 1e-4f && std::abs(v.position.x) < 0.39f &&
            std::abs(v.position.z) < 0.39f)
            ++facingUpAtTop;
    }
    EXPECT_EQ(facingUpInside, 4) << "the inner floor lies one wall above the bottom";
    EXPECT_EQ(facingUpAtTop, 0) << "nothing covers the hollow";
}

TEST(Meshes, AppendKeepsFrontsUnderMirroringAndSubMeshesSplitTheIndexList) {
    Mesh combined;
    combined.Append(*Meshes::Box({1, 1, 1}));
    combined.EndSubMesh();
    // The scale of -1 in x reverses the winding, so Append must turn the triangles back. The
    // stretch of 2 in y would also leave slanted normals at the wrong length if they were not
    // normalised again.
    combined.Append(*Meshes::Cone(0.5f, 1, 8),
                    glm::scale(glm::translate(glm::mat4(1), {3, 0, 0}), {-1, 2, 1}), Color(1, 0, 0, 1));
    int wrong = 0, bad = 0;
    CheckSurface(combined, wrong, bad);
    EXPECT_EQ(wrong, 0) << "a mirrored part came out inside out";
    EXPECT_EQ(bad, 0);
    ASSERT_EQ(combined.subMeshCount(), 2);
    EXPECT_EQ(combined.GetSubMesh(0).start, 0u);
    // Six faces of two triangles with three indices each make 36.
    EXPECT_EQ(combined.GetSubMesh(0).count, 36u);
    EXPECT_EQ(combined.GetSubMesh(1).start, 36u);
    EXPECT_EQ(combined.GetSubMesh(1).count, combined.indices.size() - 36);
    // The cone's radius of 0.5 around x = 3 reaches 3.5; its height of 1, doubled and centred,
    // reaches y = 1.
    EXPECT_NEAR(combined.bounds().max.x, 3.5f, 1e-4f);
    EXPECT_NEAR(combined.bounds().max.y, 1.0f, 1e-4f);
    // The last vertex belongs to the cone, so it carries the colour given to Append.
    EXPECT_EQ(combined.vertices.back().color, Color(1, 0, 0, 1));
    const uint64_t before = combined.Revision();
    combined.Append(*Meshes::Quad());
    EXPECT_GT(combined.Revision(), before) << "the renderer would keep drawing the old triangles";
}
