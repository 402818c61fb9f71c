/*
 * Turns the current world into a render list, passes it to the backend's Draw and keeps the
 * resulting statistics. The view is set before components collect, because culling and
 * camera-facing geometry read it, and sorting waits until they have all added their draws.
 */
#include "platform/render/Renderer.h"

#include <cstdio>

#include "platform/camera/Camera.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderComponent.h"

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

RenderList Renderer::BuildFrame() {
    RenderList list;
    list.resources = &_resources;
    list.clearColor = clearColorWithoutCamera;
    World& world = World::Current();
    if (Camera* cam = Camera::main()) {
        list.clearColor = cam->backgroundColor;
        list.SetView(cam->worldToCameraMatrix(), cam->projectionMatrix());
        // The first enabled light found lights the frame; with none, the list's default light
        // stays.
        for (Light* light : world.FindObjectsOfType<Light>())
            if (light->enabled()) {
                list.light = light->ToFrameLight();
                break;
            }
        for (RenderComponent* rc : world.FindObjectsOfType<RenderComponent>())
            if (rc->enabled()) rc->Collect(list);
        list.Sort();
    }
    // Outside the camera branch, so that a frame without a camera still gets its overlay.
    if (_overlay) _overlay(list.overlay);
    list.stats.overlayQuads = static_cast<int>(list.overlay.size());
    return list;
}

void Renderer::RenderFrame() {
    RenderList list = BuildFrame();
    Draw(list);
    _stats = list.stats;
    ++_frames;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    std::shared_ptr<Texture> frame = CaptureFrame();
    if (!frame) {
        std::fprintf(stderr, "screenshot %s: no frame to write (none drawn yet, or a headless renderer)\n",
                     path.c_str());
        return false;
    }
    std::string error;
    if (!WritePng(*frame, path, error)) {
        std::fprintf(stderr, "screenshot %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

void InstallRenderer(FrameLoop& loop, Renderer& renderer) {
    // The hook captures the renderer by reference, so the renderer must live as long as the loop
    // may run it.
    loop.AddHook(FramePhase::Render, [&renderer] { renderer.RenderFrame(); });
}
