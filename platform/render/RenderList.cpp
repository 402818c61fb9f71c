/*
 * Gathers a frame's draws and drops those outside the camera's view. SetView must come before Add
 * and AddShadow, since both cull against the planes it derives and keep nothing while there is no
 * camera. Add fills in bounds, depth and a missing material, then files the draw as opaque or
 * transparent. Sort orders both lists once everything is in.
 */
#include "platform/render/RenderList.h"

#include <algorithm>
#include <cassert>

#include "platform/render/RenderResources.h"

int RenderStats::TotalDraws() const {
    int n = 0;
    for (int d : draws)
        n += d;
    return n;
}

void RenderList::SetView(const glm::mat4& v, const glm::mat4& p) {
    hasCamera = true;
    view = v;
    projection = p;
    viewProjection = p * v;
    // The inverse of the view matrix is the camera's pose: its columns hold the right, up and
    // forward (+Z) axes, then the position.
    const glm::mat4 pose = glm::inverse(v);
    cameraPosition = Vector3(pose[3]);
    cameraRight = glm::normalize(Vector3(pose[0]));
    cameraUp = glm::normalize(Vector3(pose[1]));
    cameraForward = glm::normalize(Vector3(pose[2]));
    // Frustum planes from the clip matrix's rows (Gribb and Hartmann); a point is inside when
    // dot(plane, (p, 1)) >= 0 for all six.
    const glm::mat4 m = glm::transpose(viewProjection);
    _planes[0] = m[3] + m[0];
    _planes[1] = m[3] - m[0];
    _planes[2] = m[3] + m[1];
    _planes[3] = m[3] - m[1];
    _planes[4] = m[3] + m[2];
    _planes[5] = m[3] - m[2];
}

bool RenderList::IsVisible(const MeshBounds& b) const {
    // Without a camera nothing is visible; with one, empty bounds pass because there is no box to
    // test.
    if (!hasCamera || b.IsEmpty()) return hasCamera;
    for (const glm::vec4& pl : _planes) {
        // The box corner farthest along the plane's normal.
        Vector3 far(pl.x >= 0 ? b.max.x : b.min.x, pl.y >= 0 ? b.max.y : b.min.y,
                    pl.z >= 0 ? b.max.z : b.min.z);
        // If even this corner is behind one plane, the whole box is. A box just outside a frustum
        // corner can still pass, which only costs a draw.
        if (pl.x * far.x + pl.y * far.y + pl.z * far.z + pl.w < 0) return false;
    }
    return true;
}

bool RenderList::Add(DrawItem item) {
    if (!item.mesh || item.mesh->indices.empty()) return false;
    item.worldBounds = item.mesh->bounds().Transformed(item.model);
    if (!IsVisible(item.worldBounds)) {
        ++stats.culled;
        return false;
    }
    item.viewDepth = glm::dot(item.worldBounds.center() - cameraPosition, cameraForward);
    if (!item.material) {
        assert(resources && "a render list needs the renderer's resources");
        item.material = resources->defaultMaterial.get();
    }
    ++stats.draws[static_cast<int>(item.kind)];
    stats.triangles += static_cast<long>(item.mesh->GetSubMesh(item.subMesh).count / 3);
    // One of the three is enough: an opaque material tinted to alpha 0.5 must be sorted by
    // distance too.
    const bool blended = item.material->transparent || item.tint.a < 1.0f || item.material->color.a < 1.0f;
    (blended ? transparent : opaque).push_back(std::move(item));
    return true;
}

void RenderList::AddShadow(const ShadowBlob& blob) {
    MeshBounds b;
    b.Encapsulate(blob.center - Vector3(blob.radii.x, 0.01f, blob.radii.y));
    b.Encapsulate(blob.center + Vector3(blob.radii.x, 0.01f, blob.radii.y));
    if (!IsVisible(b)) return;
    shadows.push_back(blob);
    ++stats.shadows;
}

void RenderList::Sort() {
    // Stable, so draws that tie keep the order in which they were added.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.viewDepth > b.viewDepth;
    });
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->shader != b.material->shader) return a.material->shader < b.material->shader;
        return a.viewDepth < b.viewDepth;
    });
}
