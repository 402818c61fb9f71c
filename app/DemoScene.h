#pragma once
// A showcase of the engine's pieces (not part of the game): every primitive mesh, a world label,
// a sprite, a particle burst, and a UI slider and button. `cornershop --demo` plays it.
#include "platform/core/SceneManager.h"

class Display;
class FrameLoop;

SceneInfo DemoScene();
// Hooks the UI, tweens and `display` into `loop` and loads the demo as the only scene, for the
// demo's picture test and benchmark.
void LoadDemoOn(FrameLoop& loop, Display& display);
