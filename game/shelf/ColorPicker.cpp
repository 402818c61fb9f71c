/*
 * Chooses one shared material from the level number, once, at start.
 */
#include "game/shelf/ColorPicker.h"

#include <cassert>

#include "game/flow/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

void ColorPicker::Start() {
    _compRenderer = GetComponent<MeshRenderer>();
    assert(!materials.empty() && "ColorPicker: at least one material is authored");
    if (!_compRenderer || materials.empty()) return;
    const int n = static_cast<int>(materials.size());
    // The second modulo keeps the index in range for a negative level: with n = 3, level -1 gives
    // -1, then 2.
    _compRenderer->SetSharedMaterial(materials[static_cast<size_t>(((DataManager::Level() % n) + n) % n)]);
}
