#pragma once
// An OpenGL 3.3 core context with no window and no display, on Mesa's surfaceless EGL platform:
// frames go only into the renderer's own framebuffers (screenshots, tests, benchmarks). Current on
// the creating thread for its whole life.
#include <memory>
#include <string>

class OffscreenContext {
public:
    // Null, with the reason in `error`, when EGL or the surfaceless platform is missing.
    static std::unique_ptr<OffscreenContext> Create(std::string& error);
    ~OffscreenContext();

private:
    struct Impl;
    explicit OffscreenContext(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};
