#pragma once
// How a surface is drawn: a shader kind, a colour, transparency, an optional texture and named
// float and colour properties that the shader reads. Materials are shared between renderers
// (std::shared_ptr); a renderer's own copy is made on first write through MeshRenderer::material().
//
// Shader kinds and the properties they read:
//   Lit      colour x texture x vertex colour, lit by the scene's light and ambient light.
//   Unlit    colour x texture x vertex colour, no light.
//   Liquid   Lit, cut at a level surface: "_Fill" (0 empty .. 1 full, of the object's height),
//            "_WobbleX" / "_WobbleZ" (surface slope along world x / z), colour "_TopColor" for the
//            surface seen from above (a lighter colour when unset).
//   Face     the drawn expression of a FaceRenderer; set up by that component.
//   Particle Unlit with a soft round spot when there is no texture.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Texture.h"

enum class ShaderKind { Lit, Unlit, Liquid, Face, Particle };

class Material {
public:
    explicit Material(ShaderKind kind = ShaderKind::Lit, const Color& color = Color::White(),
                      std::string name = "");

    std::string name;
    ShaderKind shader;
    Color color;
    // Blended over what is behind it and drawn after all opaque surfaces, farthest first.
    bool transparent = false;
    std::shared_ptr<Texture> texture; // null: plain colour

    void SetFloat(std::string_view property, float value);
    // The property's value, or `fallback` when it was never set.
    float GetFloat(std::string_view property, float fallback = 0) const;
    bool HasFloat(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property, const Color& fallback = Color::White()) const;
    bool HasColor(std::string_view property) const;

    // A copy with the same properties and texture (the texture itself is shared).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    static std::shared_ptr<Material> Create(ShaderKind kind = ShaderKind::Lit,
                                            const Color& color = Color::White(), std::string name = "") {
        return std::make_shared<Material>(kind, color, std::move(name));
    }

private:
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
};
