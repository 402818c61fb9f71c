/*
 * Builds the shared meshes and default materials once, on construction, and hands them out through
 * the render list. Draw items hold raw pointers to these materials, so the resources must outlive
 * the lists that refer to them.
 */
#include "platform/render/RenderResources.h"

#include <cassert>

#include "platform/render/Meshes.h"
#include "platform/render/RenderList.h"

RenderResources::RenderResources()
    : quad(Meshes::Quad(1, 1)), cube(Meshes::Box({1, 1, 1})),
      defaultMaterial(Material::Create(ShaderKind::Lit, Color::White(), "Default")),
      spriteMaterial(Material::Create(ShaderKind::Unlit, Color::White(), "Sprite")),
      textMaterial(Material::Create(ShaderKind::Unlit, Color::White(), "Text")),
      particleMaterial(Material::Create(ShaderKind::Particle, Color::White(), "Particle")),
      particleMeshMaterial(Material::Create(ShaderKind::Lit, Color::White(), "ParticleMesh")),
      particleMeshFadeMaterial(Material::Create(ShaderKind::Lit, Color::White(), "ParticleMeshFade")) {
    // Marked transparent so that RenderList::Add puts their draws in the back-to-front list even
    // at full alpha.
    particleMeshFadeMaterial->transparent = true;
    spriteMaterial->transparent = true;
    textMaterial->transparent = true;
    particleMaterial->transparent = true;
}

const RenderResources& RenderResources::Of(const RenderList& list) {
    assert(list.resources && "a render list needs the renderer's resources");
    return *list.resources;
}
