#pragma once
// Gives its object's mesh a material that changes with the level number: materials[level mod n].
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Material;
class MeshRenderer;

class ColorPicker : public Component {
    CS_COMPONENT(ColorPicker, Component, _compRenderer)
public:
    std::vector<std::shared_ptr<Material>> materials; // authored, at least one

    void Start() override;

private:
    Ref<MeshRenderer> _compRenderer;
};
