#pragma once
// The backend of headless runs: it gathers every frame exactly as the GL backend does and counts
// what would be drawn (lastFrameStats), but draws no pixels.
#include "platform/render/Renderer.h"

class NullRenderer : public Renderer {
public:
    std::shared_ptr<Texture> CaptureFrame() override { return nullptr; }

protected:
    void Draw(const RenderList&) override {}
};
