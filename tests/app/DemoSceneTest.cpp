#include <gtest/gtest.h>

#include <cmath>

#include "app/DemoScene.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Texture.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"

namespace {
float Distance(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}
} // namespace

// The demo drawn offscreen shows its sky, its floor, the button and the slider where they belong.
TEST(DemoSceneTest, DrawsOffscreenWithTheExpectedColours) {
    std::string error;
    auto display = Display::OpenOffscreen(540, 960, error);
    ASSERT_TRUE(display) << error;
    FrameLoop loop;
    LoadDemoOn(loop, *display);
    for (int i = 0; i < 3; ++i)
        loop.Step(1.0f / 60);
    auto frame = display->renderer().CaptureFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), 540);
    ASSERT_EQ(frame->height(), 960);

    struct Probe {
        int x, y; // pixels from the top left
        Color expected;
        const char* what;
    } probes[] = {
        {20, 200, Color::Hex(0x9AD0EC), "the sky"},
        {160, 870, Color::Hex(0xFF8A3D), "the button"},
        {150, 750, Color::Hex(0x4DD4AC), "the slider's fill"},
        {420, 750, Color::Hex(0xE6E0F5), "the slider's track"},
    };
    for (auto& p : probes)
        EXPECT_LT(Distance(frame->GetPixel(p.x, p.y), p.expected), 0.25f) << p.what;
    // Something lit stands on the floor in the middle of the picture.
    int coloured = 0;
    for (int y = 400; y < 650; y += 5)
        for (int x = 40; x < 500; x += 5) {
            Color c = frame->GetPixel(x, y);
            if (std::fabs(c.r - c.g) + std::fabs(c.g - c.b) > 0.3f) ++coloured;
        }
    EXPECT_GT(coloured, 200);
    World::Current().DestroyScene(true);
    SceneManager::Reset();
}
