#pragma once
// The OpenGL 3.3 core backend. It draws each frame into its own multisampled framebuffer of the
// screen's size, resolves it into a picture that CaptureFrame reads back, and, for a window, copies
// that picture to the window's framebuffer. Needs the GL context to be current on this thread for
// its whole life (Display takes care of this).
#include <memory>
#include <string>

#include "platform/render/Renderer.h"

class GlRenderer : public Renderer {
public:
    struct Options {
        int samples = 4;              // multisampling; 0 turns it off
        bool presentToWindow = false; // copy each frame to framebuffer 0
    };
    // Null, with the reason in `error`, when the current context lacks GL 3.3 or a shader fails.
    static std::unique_ptr<GlRenderer> Create(const Options& options, std::string& error);
    ~GlRenderer() override;

    void Finish() override;
    std::shared_ptr<Texture> CaptureFrame() override;
    // The GL version and renderer strings of the context, for logs.
    std::string Describe() const;

protected:
    void Draw(const RenderList& list) override;

private:
    struct State;
    explicit GlRenderer(std::unique_ptr<State> state);
    std::unique_ptr<State> _gl;
};
