/*
 * Turns blend-shape weights and colours into one draw item for a face on a curved patch of a
 * sphere. The setters clamp and store the weights, and Collect hands them to the render list with
 * the mesh, the material and the object's transform. Mesh and material are built on first use and
 * kept, the mesh being rebuilt when the radius changes. Weights and colours are copied out on
 * every Collect, so a change shows the next time the face is collected.
 */
#include "platform/render/FaceRenderer.h"

#include <array>
#include <cassert>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"

namespace {
// Indexed by FaceShape value, so the order must follow the enum; the assertion below checks the
// count but not the order.
const char* const kNames[] = {"EyeBlinkLeft", "EyeBlinkRight", "EyesWide",  "MouthSmile",   "MouthRound",
                              "CheeksBlush",  "EyesHappy",     "MouthOpen", "BrowsWorried", "LookLeft",
                              "LookRight",    "BrowsAngry",    "Sick",      "MouthFrown"};
static_assert(sizeof kNames / sizeof kNames[0] == FaceRenderer::kBlendShapeCount);

// The patch of the head the face is drawn on: u runs from the viewer's left to right, v from the
// top, slightly outside the head so it never sinks into it.
std::shared_ptr<const Mesh> MakePatch(float radius) {
    auto m = std::make_shared<Mesh>();
    m->name = "FacePatch";
    const int cols = 24, rows = 20;
    const float halfYaw = 68 * Mathf::Deg2Rad, top = 52 * Mathf::Deg2Rad, bottom = -58 * Mathf::Deg2Rad;
    const float r = radius * 1.015f;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            const float u = static_cast<float>(i) / cols, v = static_cast<float>(j) / rows;
            // Facing the figure, the viewer's left is the figure's right, +X.
            const float yaw = halfYaw * (1 - 2 * u);
            // Runs from 52 degrees at v = 0 through -3 in the middle to -58 at v = 1.
            const float pitch = top + (bottom - top) * v;
            const Vector3 n(std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                            std::cos(yaw) * std::cos(pitch));
            m->AddVertex(n * r, n, {u, v});
        }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // Corners a and b lie on row j, c and d below them on the next row: for i = 0, j = 1
            // they are 25, 26, 50 and 51.
            const uint32_t a = static_cast<uint32_t>(j * (cols + 1) + i), b = a + 1;
            const uint32_t c = a + static_cast<uint32_t>(cols + 1), d = c + 1;
            for (auto [p, q, t] : {std::array<uint32_t, 3>{a, d, b}, std::array<uint32_t, 3>{a, c, d}}) {
                // Wound clockwise seen from outside, as every mesh.
                const Vector3 cr = glm::cross(m->vertices[q].position - m->vertices[p].position,
                                              m->vertices[t].position - m->vertices[p].position);
                if (glm::dot(cr, m->vertices[p].normal) >= 0)
                    m->AddTriangle(p, q, t);
                else
                    m->AddTriangle(p, t, q);
            }
        }
    m->RecalculateBounds();
    return m;
}
} // namespace

const char* FaceRenderer::BlendShapeName(int index) {
    assert(index >= 0 && index < kBlendShapeCount && "blend shape index out of range");
    return kNames[index];
}

void FaceRenderer::SetBlendShapeWeight(int index, float weight) {
    assert(index >= 0 && index < kBlendShapeCount && "blend shape index out of range");
    _weights[index] = Mathf::Clamp(weight, 0.0f, 100.0f);
}

float FaceRenderer::GetBlendShapeWeight(int index) const {
    assert(index >= 0 && index < kBlendShapeCount && "blend shape index out of range");
    return _weights[index];
}

void FaceRenderer::ResetBlendShapes() {
    for (float& w : _weights)
        w = 0;
}

void FaceRenderer::Collect(RenderList& list) {
    // A new mesh is made instead of editing the old one, since copies of this component may share
    // it.
    if (!_run.patch || _run.patchRadius != radius) {
        _run.patch = MakePatch(radius);
        _run.patchRadius = radius;
    }
    if (!_run.material) {
        _run.material = Material::Create(ShaderKind::Face, Color::White(), "Face");
        _run.material->transparent = true;
    }
    Material& m = *_run.material;
    m.SetColor("_FeatureColor", featureColor);
    m.SetColor("_MouthColor", mouthColor);
    m.SetColor("_BlushColor", blushColor);
    m.SetColor("_SickColor", sickColor);
    DrawItem item;
    item.kind = DrawKind::Face;
    item.mesh = _run.patch;
    // A raw pointer, so _run must keep the material alive until the list has been drawn.
    item.material = _run.material.get();
    item.model = transform().localToWorldMatrix();
    item.sortingOrder = sortingOrder;
    // The params carry fractions: a weight of 50 goes out as 0.5.
    for (int i = 0; i < kBlendShapeCount; ++i)
        item.params[static_cast<size_t>(i)] = _weights[i] / 100.0f;
    list.Add(std::move(item));
}
