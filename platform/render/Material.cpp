/*
 * Stores a material's named floats and colours as two lists of name and value pairs, searched from
 * the front. The setters overwrite an existing entry before they would add one, so a name occurs
 * at most once per list. The lists are separate: a float and a colour may share a name.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace {
// V deduces as const in the getters, so one template serves both reading and writing. Names must
// match exactly, including case.
template <class V> auto FindProperty(V& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
} // namespace

Material::Material(ShaderKind kind, const Color& c, std::string n)
    : name(std::move(n)), shader(kind), color(c) {}

void Material::SetFloat(std::string_view property, float value) {
    auto it = FindProperty(_floats, property);
    if (it != _floats.end())
        it->second = value;
    else
        _floats.emplace_back(std::string(property), value);
}

// A miss adds nothing, so HasFloat still reports the property as unset afterwards.
float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = FindProperty(_floats, property);
    return it != _floats.end() ? it->second : fallback;
}

bool Material::HasFloat(std::string_view property) const {
    return FindProperty(_floats, property) != _floats.end();
}

void Material::SetColor(std::string_view property, const Color& value) {
    auto it = FindProperty(_colors, property);
    if (it != _colors.end())
        it->second = value;
    else
        _colors.emplace_back(std::string(property), value);
}

Color Material::GetColor(std::string_view property, const Color& fallback) const {
    auto it = FindProperty(_colors, property);
    return it != _colors.end() ? it->second : fallback;
}

bool Material::HasColor(std::string_view property) const {
    return FindProperty(_colors, property) != _colors.end();
}
