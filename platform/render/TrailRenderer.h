#pragma once
// A ribbon left behind by a moving object: points are laid down as the object moves (at least
// `minVertexDistance` apart) and each fades away `time` seconds of game time after it was laid.
// The ribbon faces the camera; width and colour run from start (at the object) to end (the oldest
// point). With `overlay` the object's world position is taken as screen pixels (a UI element's) and
// the UI draws the ribbon through BuildOverlayQuads; the 3D view skips it.
// Turning the component (or `emitting`) off stops new points; enabling it starts a fresh trail.
#include <memory>
#include <vector>

#include "platform/core/Texture.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderComponent.h"

class TrailRenderer : public RenderComponent {
    CS_COMPONENT(TrailRenderer, RenderComponent, time, startWidth, endWidth, startColor, endColor,
                 minVertexDistance, emitting, overlay)
public:
    float time = 0.5f;       // seconds a point lasts
    float startWidth = 0.2f; // world units (overlay: pixels)
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.05f;
    bool emitting = true;
    bool overlay = false;
    std::shared_ptr<Material> material; // null: unlit, transparent

    void Clear() { _run.points.clear(); }
    // The laid points, oldest first (the object's current position is not among them).
    int positionCount() const { return static_cast<int>(_run.points.size()); }
    Vector3 GetPosition(int index) const { return _run.points.at(static_cast<size_t>(index)).position; }

    void BuildOverlayQuads(std::vector<DrawQuad>& out) const;

    void OnEnable() override { Clear(); }
    void LateUpdate() override;
    void Collect(RenderList& list) override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    // The ribbon's centre line, oldest first, ending at the object, with each point's age fraction.
    void Spine(std::vector<Vector3>& positions, std::vector<float>& ages) const;
    struct Run {
        std::vector<Point> points;
        std::shared_ptr<Mesh> drawMesh;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } _run;
};
