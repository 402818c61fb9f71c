#pragma once
// A drawing backend. RenderFrame gathers every active, enabled RenderComponent of the current world
// as seen from Camera::main() (cleared with its background colour) and the 2D overlay from the
// installed provider, then draws them: GlRenderer with OpenGL, NullRenderer by counting. Textures and
// meshes are uploaded lazily by id and revision.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Texture.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderResources.h"

class FrameLoop;

class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the current world and the overlay into this backend's frame (Screen::width() x height()).
    void RenderFrame();

    // Appends the overlay's quads (screen pixels, origin bottom-left), drawn in order over the 3D
    // view. The UI canvas installs one.
    using OverlayProvider = std::function<void(std::vector<DrawQuad>& quads)>;
    void SetOverlayProvider(OverlayProvider provider) { _overlay = std::move(provider); }

    // The clear colour of frames with no camera (a scene of UI only).
    Color clearColorWithoutCamera = Color::Hex(0x9AD0EC);

    const RenderStats& lastFrameStats() const { return _stats; }
    long framesRendered() const { return _frames; }

    // Waits until the last frame is fully drawn (GPU work included), for timing.
    virtual void Finish() {}
    // The last frame's pixels, rows from the top, alpha 255; null when the backend draws none.
    virtual std::shared_ptr<Texture> CaptureFrame() = 0;
    // Writes the last frame to a PNG file; false, with what went wrong on stderr, when it cannot.
    bool SaveScreenshot(const std::string& path);

    // Gathers the frame as RenderFrame would, without drawing it (for tests and tools).
    RenderList BuildFrame();

protected:
    virtual void Draw(const RenderList& list) = 0;

private:
    RenderResources _resources;
    OverlayProvider _overlay;
    RenderStats _stats;
    long _frames = 0;
};

// Hooks `renderer` into the loop's render phase.
void InstallRenderer(FrameLoop& loop, Renderer& renderer);
