#pragma once
// A showcase of the engine's pieces (not part of the game): every primitive mesh, a world label,
// a sprite, a particle burst, and a UI slider and button. `cornershop --demo` plays it.
#include "platform/core/SceneManager.h"

SceneInfo DemoScene();
