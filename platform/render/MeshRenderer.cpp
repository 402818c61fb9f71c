/*
 * Holds one material pointer per slot beside a parallel list of ownership flags, and turns the
 * mesh and those materials into draw items when Collect runs. Writes go through material(), which
 * swaps a shared entry for a private clone first, so SetColor leaves other renderers alone. The
 * two lists must stay equally long, which the setters and the copy constructor see to.
 */
#include "platform/render/MeshRenderer.h"

#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/render/RenderList.h"

// The flags start false even for slots the source owned, so the first write here clones the
// material instead of changing the source's.
MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : RenderComponent(o), mesh(o.mesh), castShadows(o.castShadows), _materials(o._materials),
      _owned(o._materials.size(), false) {}

std::shared_ptr<Material> MeshRenderer::sharedMaterial(int slot) const {
    assert(slot >= 0 && "negative material slot");
    return static_cast<size_t>(slot) < _materials.size() ? _materials[static_cast<size_t>(slot)] : nullptr;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m, int slot) {
    assert(slot >= 0 && "negative material slot");
    const size_t s = static_cast<size_t>(slot);
    if (s >= _materials.size()) {
        _materials.resize(s + 1);
        _owned.resize(s + 1, false);
    }
    _materials[s] = std::move(m);
    _owned[s] = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _owned.assign(_materials.size(), false);
}

Material& MeshRenderer::material(int slot) {
    assert(slot >= 0 && "negative material slot");
    const size_t s = static_cast<size_t>(slot);
    // Grows both lists first, so that _owned[s] below is a valid index.
    if (s >= _materials.size()) SetSharedMaterial(nullptr, slot);
    if (!_owned[s]) {
        _materials[s] = _materials[s] ? _materials[s]->Clone() : Material::Create();
        _owned[s] = true;
    }
    return *_materials[s];
}

Color MeshRenderer::GetColor() const {
    return !_materials.empty() && _materials[0] ? _materials[0]->color : Color::White();
}

void MeshRenderer::SetColor(int slot, const Color& c) {
    material(slot).color = c;
}

MeshBounds MeshRenderer::worldBounds() const {
    if (!mesh) return {};
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::Collect(RenderList& list) {
    if (!mesh || mesh->indices.empty()) return;
    const glm::mat4 model = transform().localToWorldMatrix();
    const int subMeshes = mesh->subMeshCount();
    // At least one pass, so a mesh without materials is still listed once, with a null material.
    const int slots = std::max(1, static_cast<int>(_materials.size()));
    for (int slot = 0; slot < slots; ++slot) {
        DrawItem item;
        item.mesh = mesh;
        // With 2 sub-meshes and 3 slots, slot 2 gives min(2, 1) = 1 and repeats the last sub-mesh.
        item.subMesh = std::min(slot, subMeshes - 1);
        item.material = static_cast<size_t>(slot) < _materials.size()
                            ? _materials[static_cast<size_t>(slot)].get()
                            : nullptr;
        item.model = model;
        item.sortingOrder = sortingOrder;
        // A liquid's cut surface shows its inside, so it is drawn from both sides.
        item.twoSided = item.material && item.material->shader == ShaderKind::Liquid;
        list.Add(std::move(item));
    }
    if (castShadows) {
        const MeshBounds b = mesh->bounds().Transformed(model);
        const Vector3 size = b.size();
        ShadowBlob blob;
        // Slightly wider than the object and nudged away from the light, as a real shadow falls.
        const Vector3 away = Vector3(list.light.direction.x, 0, list.light.direction.z) * (size.y * 0.25f);
        // The small lift keeps the blob off the plane of the bounds' bottom. For an object 2 high
        // and a light direction x of 0.5, the centre moves 0.5 * (2 * 0.25) = 0.25 along x.
        blob.center = {b.center().x + away.x, b.min.y + 0.004f, b.center().z + away.z};
        blob.radii = {size.x * 0.75f + 0.03f, size.z * 0.75f + 0.03f};
        blob.opacity = list.light.shadowStrength;
        list.AddShadow(blob);
    }
}
