/*
 * Draws a ribbon behind a moving object. LateUpdate records timestamped positions, oldest first,
 * and drops expired ones. Spine turns them into positions with ages from 0 (new) to 1 (expired),
 * along which Collect and BuildOverlayQuads blend width and colour. Collect builds a camera-facing
 * mesh and skips overlay trails; BuildOverlayQuads makes flat quads from x and y alone.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderResources.h"

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Runs before the `emitting` check, so a trail that has stopped emitting still shrinks away.
    std::erase_if(_run.points, [&](const Point& p) { return now - p.born >= time; });
    if (!emitting) return;
    const Vector3 here = transform().position();
    if (_run.points.empty() || glm::distance(_run.points.back().position, here) >= minVertexDistance)
        _run.points.push_back({here, now});
}

void TrailRenderer::Spine(std::vector<Vector3>& positions, std::vector<float>& ages) const {
    const float now = Time::time();
    // Keeps the division below finite when `time` is 0.
    const float life = std::max(time, 1e-4f);
    for (const Point& p : _run.points) {
        positions.push_back(p.position);
        ages.push_back(Mathf::Clamp01((now - p.born) / life));
    }
    if (emitting) {
        const Vector3 here = transform().position();
        // Joins the ribbon to the object between recorded points; the tolerance avoids a
        // zero-length last segment.
        if (positions.empty() || glm::distance(positions.back(), here) > 1e-5f) {
            positions.push_back(here);
            ages.push_back(0);
        }
    }
}

void TrailRenderer::Collect(RenderList& list) {
    if (overlay) return;
    std::vector<Vector3> spine;
    std::vector<float> ages;
    Spine(spine, ages);
    // A single point has no direction, and `u` below divides by the size minus one.
    if (spine.size() < 2) return;
    if (!_run.drawMesh) _run.drawMesh = std::make_shared<Mesh>();
    Mesh& out = *_run.drawMesh;
    out.Clear();
    for (size_t i = 0; i < spine.size(); ++i) {
        // Spans both neighbours to smooth corners; an end point uses its one segment.
        const Vector3 along = spine[std::min(i + 1, spine.size() - 1)] - spine[i > 0 ? i - 1 : 0];
        const Vector3 toCamera = glm::normalize(list.cameraPosition - spine[i]);
        Vector3 side = glm::cross(along, toCamera);
        const float len = glm::length(side);
        // The cross product vanishes where the trail runs straight at or away from the camera, so
        // the camera's right axis stands in.
        side = len > 1e-6f ? side / len : list.cameraRight;
        const float halfWidth = Mathf::LerpUnclamped(startWidth, endWidth, ages[i]) * 0.5f;
        const Color c = Lerp(startColor, endColor, ages[i]);
        const float u = static_cast<float>(i) / static_cast<float>(spine.size() - 1);
        out.vertices.push_back({spine[i] + side * halfWidth, toCamera, {u, 0}, c});
        out.vertices.push_back({spine[i] - side * halfWidth, toCamera, {u, 1}, c});
        if (i > 0) {
            // Each point adds two vertices, so point 1 has b = 2 and closes its segment with
            // triangles (0, 1, 2) and (2, 1, 3).
            const uint32_t b = static_cast<uint32_t>(2 * i);
            out.AddTriangle(b - 2, b - 1, b);
            out.AddTriangle(b, b - 1, b + 1);
        }
    }
    out.RecalculateBounds();
    out.Touch();
    DrawItem item;
    item.kind = DrawKind::Trail;
    item.mesh = _run.drawMesh;
    item.material = material ? material.get() : RenderResources::Of(list).spriteMaterial.get();
    item.twoSided = true;
    item.sortingOrder = sortingOrder;
    list.Add(std::move(item));
}

void TrailRenderer::BuildOverlayQuads(std::vector<DrawQuad>& out) const {
    std::vector<Vector3> spine;
    std::vector<float> ages;
    Spine(spine, ages);
    if (spine.size() < 2) return;
    auto sideAt = [&](size_t i) {
        const Vector3 d = spine[std::min(i + 1, spine.size() - 1)] - spine[i > 0 ? i - 1 : 0];
        // The direction turned a quarter left: (1, 0) gives (0, 1).
        Vector2 s(-d.y, d.x);
        const float len = glm::length(s);
        return len > 1e-6f ? s / len : Vector2(0, 1);
    };
    for (size_t i = 0; i + 1 < spine.size(); ++i) {
        const Vector2 a(spine[i]), b(spine[i + 1]);
        // Adjoining quads compute the same side and width at their shared point, so their edges
        // meet without a gap.
        const Vector2 sa = sideAt(i) * (Mathf::LerpUnclamped(startWidth, endWidth, ages[i]) * 0.5f);
        const Vector2 sb = sideAt(i + 1) * (Mathf::LerpUnclamped(startWidth, endWidth, ages[i + 1]) * 0.5f);
        // A quad has one colour: the mean of its two ends.
        DrawQuad q;
        q.corners[0] = a - sa;
        q.corners[1] = a + sa;
        q.corners[2] = b + sb;
        q.corners[3] = b - sb;
        q.uv[0] = {0, 1};
        q.uv[1] = {0, 0};
        q.uv[2] = {1, 0};
        q.uv[3] = {1, 1};
        q.color = Lerp(startColor, endColor, (ages[i] + ages[i + 1]) * 0.5f);
        out.push_back(q);
    }
}
