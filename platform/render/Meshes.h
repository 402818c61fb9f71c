#pragma once
// Procedural meshes, each centred on its local origin, sizes in world units, with outward normals
// and uvs. Round shapes take a segment count around their axis (at least 3) and rings along it.
// Products, shelves, boxes, jars, cups and figures are built from these.
#include <memory>

#include "platform/render/Mesh.h"

namespace Meshes {
// A box of `size` (x, y, z).
std::shared_ptr<Mesh> Box(const Vector3& size = {1, 1, 1});
// A box of `size` whose edges and corners are rounded with `radius` (clamped to half the smallest
// side), `segments` steps per quarter round.
std::shared_ptr<Mesh> RoundedBox(const Vector3& size = {1, 1, 1}, float radius = 0.1f, int segments = 3);
// Upright along Y: `height` from -height/2 to +height/2, with both caps.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 24);
// Upright along Y: base disc at -height/2, apex at +height/2.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 24);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Upright along Y, `height` from end to end (at least 2 * radius); `rings` per half sphere.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 24, int rings = 8);
// In the XZ plane facing +Y, `subdivisions` cells along each side.
std::shared_ptr<Mesh> Plane(float width = 1, float depth = 1, int subdivisions = 1);
// In the XY plane facing -Z (towards a camera that looks along +Z): the shape of sprites.
std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
// A tray or cardboard box: walls `wall` thick around a hollow, open at +Y, of outer `size`.
std::shared_ptr<Mesh> OpenTopBox(const Vector3& size = {1, 1, 1}, float wall = 0.05f);
// A ring in the XZ plane around Y: `majorRadius` to the tube's centre, `minorRadius` of the tube.
std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int segments = 32,
                            int sides = 16);
} // namespace Meshes
