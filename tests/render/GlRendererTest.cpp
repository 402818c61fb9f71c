// Draws small scenes offscreen (no display needed: Mesa's surfaceless EGL, llvmpipe) and checks
// their pixels with a tolerance.
#include "RenderFixture.h"

#include <cstdio>
#include <filesystem>

#include <stb_image.h>

#include "platform/core/Transform.h"
#include "platform/render/Display.h"
#include "platform/render/FaceRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// One pixel's channels as whole numbers from 0 to 255, so tolerances can be given in byte steps.
struct Rgb {
    int r, g, b;
};

// Shares one offscreen display, and so one renderer, among all tests of the suite. Whatever a test
// leaves set on the renderer outlives it, which is why SetUp puts the screen size and the overlay
// back each time.
class GlTest : public RenderTest {
protected:
    static constexpr int kW = 160, kH = 240;
    static void SetUpTestSuite() {
        std::string error;
        // The suite takes ownership from the smart pointer here; TearDownTestSuite deletes the
        // display.
        s_display = Display::OpenOffscreen(kW, kH, error).release();
        ASSERT_NE(s_display, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete s_display;
        s_display = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so renderer() is not called
        // on a null display.
        ASSERT_NE(s_display, nullptr);
        RenderTest::SetUp();
        // Comes after the base class's SetUp so that this size is the one in force.
        Screen::SetSize(kW, kH);
        // An overlay provider from an earlier test may hold references to that test's locals, so
        // it must be gone before the next frame is drawn.
        renderer().SetOverlayProvider(nullptr);
    }
    static Renderer& renderer() { return s_display->renderer(); }

    // Renders first and captures second, so the returned texture shows the scene as it stands at
    // the call. Tests change the scene and call this again to compare.
    std::shared_ptr<Texture> Draw() {
        renderer().RenderFrame();
        auto frame = renderer().CaptureFrame();
        EXPECT_NE(frame, nullptr);
        return frame;
    }
    // The pixel a world point lands on.
    static Rgb At(const Texture& frame, const Camera& cam, const Vector3& world) {
        const Vector3 p = cam.WorldToScreenPoint(world);
        // The cast drops the fraction, which picks the pixel that contains the projected point.
        return Pixel(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Pixel (x, y) with y from the bottom, as screen coordinates run.
    static Rgb Pixel(const Texture& frame, int x, int y) {
        // Texture rows are counted from the top, so y is turned round: in a frame 240 pixels tall,
        // y = 0 reads row 239. Adding 0.5 before the cast rounds to the nearest byte value.
        const Color c = frame.GetPixel(x, frame.height() - 1 - y);
        return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                static_cast<int>(c.b * 255 + 0.5f)};
    }
    // The plain yes-or-no form, for tests that classify a pixel. Is() below compares the same way
    // but reports both colours when it fails.
    static bool Near(Rgb a, Rgb b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    static Rgb Bytes(const Color& c) {
        return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                static_cast<int>(c.b * 255 + 0.5f)};
    }
    // An overlay quad whose lower left corner is `at`. The corners go round from there: lower
    // left, upper left, upper right, lower right.
    static DrawQuad Rect(Vector2 at, Vector2 size, const Color& c) {
        DrawQuad q;
        q.corners[0] = at;
        q.corners[1] = at + Vector2(0, size.y);
        q.corners[2] = at + size;
        q.corners[3] = at + Vector2(size.x, 0);
        q.color = c;
        return q;
    }
    static inline Display* s_display = nullptr;
};

::testing::AssertionResult Is(const Rgb& got, const Rgb& want, int tolerance = 6) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << got.r << ", " << got.g << ", " << got.b << ") instead of (" << want.r << ", "
           << want.g << ", " << want.b << ")";
}
} // namespace

TEST_F(GlTest, ALitBoxTheBackgroundAndTheOverlayLandWhereTheyShould) {
    const Color sky = Color::Hex(0x9AD0EC);
    Camera* cam = MakeCamera({0, 0, -6}, sky);
    MakeMesh("box", Meshes::Box({2, 2, 2}), Color::Hex(0xE53935));
    const Color green = Color::Hex(0x43A047);
    renderer().SetOverlayProvider([&](std::vector<DrawQuad>& quads) {
        // With y running upwards, a 20-pixel square starting at kH - 20 fills the top left corner.
        quads.push_back(Rect({0, kH - 20.0f}, {20, 20}, green));
        DrawQuad clipped = Rect({kW - 20.0f, 0}, {20, 20}, Color::Black());
        clipped.clip = {0, 0, 10, 10}; // the quad lies outside its clip
        quads.push_back(clipped);
    });
    auto frame = Draw();
    ASSERT_EQ(frame->width(), kW);
    ASSERT_EQ(frame->height(), kH);
    // The background is a flat colour without lighting, so a tolerance of 1 is enough.
    EXPECT_TRUE(Is(Pixel(*frame, kW - 3, kH / 2), Bytes(sky), 1)) << "cleared with the camera's background";
    // The centre of the box's near face: the box is 2 deep, so that face lies at z = -1, towards
    // the camera at -6. Lighting changes the exact shade, so the channels are only checked to be
    // clearly red.
    const Rgb box = At(*frame, *cam, {0, 0, -1});
    EXPECT_GT(box.r, 150);
    EXPECT_LT(box.g, 90);
    EXPECT_LT(box.b, 90);
    EXPECT_TRUE(Is(Pixel(*frame, 10, kH - 10), Bytes(green), 1)) << "overlay at the top left";
    EXPECT_TRUE(Is(Pixel(*frame, kW - 10, 10), Bytes(sky), 1))
        << "a clipped overlay quad drew outside its clip";
}

TEST_F(GlTest, OnlyTheFrontOfASurfaceIsDrawn) {
    const Color sky = Color::Hex(0x9AD0EC), grass = Color::Hex(0x7CB342);
    MakeMesh("ground", Meshes::Plane(4, 4), grass, {0, 0, 0}, ShaderKind::Unlit);
    Camera* cam = MakeCamera({0, 5, 0}, sky);
    cam->transform().SetEulerAngles({90, 0, 0}); // looking down at the ground's top
    EXPECT_TRUE(Is(Pixel(*Draw(), kW / 2, kH / 2), Bytes(grass)));
    cam->transform().localPosition = {0, -5, 0};
    cam->transform().SetEulerAngles({-90, 0, 0}); // looking up at its underside
    EXPECT_TRUE(Is(Pixel(*Draw(), kW / 2, kH / 2), Bytes(sky))) << "a back face was drawn";
    // Mirrored by a negative scale, its front is still the top.
    MeshRenderer* ground = FindObjectOfType<MeshRenderer>();
    // The camera is still below the ground, so the sky must show again. A negative scale on one
    // axis reverses the winding of the triangles on screen; unless the renderer allows for that,
    // culling would drop the top and draw the underside.
    ground->transform().localScale = {-1, 1, 1};
    EXPECT_TRUE(Is(Pixel(*Draw(), kW / 2, kH / 2), Bytes(sky)));
}

TEST_F(GlTest, ALiquidIsCutAtItsFillLevelAndTiltsWithItsWobble) {
    const Color sky = Color::Hex(0x9AD0EC);
    Camera* cam = MakeCamera({0, 0, -10}, sky);
    MeshRenderer* coffee = MakeMesh("coffee", Meshes::Cylinder(1.5f, 4, 32), Color::Hex(0x8D5A3B), {0, 0, 0},
                                    ShaderKind::Liquid);
    Material& m = coffee->material();
    // The cylinder is 4 tall and 1.5 in radius, so y runs from -2 to 2 and z = -1.5 is its side
    // nearest the camera. These two points lie well away from the half-full level at y = 0.
    const Vector3 upperHalf{0, 1, -1.5f}, lowerHalf{0, -1, -1.5f};
    // Only 0.15 from the middle, so a tilt decides whether they are covered. Level at half fill,
    // the left one is liquid and the right one is not; with the wobble it is the other way round.
    const Vector3 rightAboveMiddle{0.6f, 0.15f, -1.5f}, leftBelowMiddle{-0.6f, -0.15f, -1.5f};
    struct Case {
        float fill, wobbleX;
        bool upper, lower, right, left; // which sample points show liquid
    };
    const Case cases[] = {
        {1.0f, 0, true, true, true, true},
        {0.5f, 0, false, true, false, true},
        {0.0f, 0, false, false, false, false},
        // Tilted up towards +x: liquid reaches above the middle on the right, not on the left.
        {0.5f, 0.5f, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill << " wobble " << c.wobbleX);
        m.SetFloat("_Fill", c.fill);
        m.SetFloat("_WobbleX", c.wobbleX);
        auto frame = Draw();
        // Whatever differs from the sky counts as liquid, so the test does not depend on how the
        // liquid is shaded.
        auto liquid = [&](const Vector3& p) { return !Near(At(*frame, *cam, p), Bytes(sky), 3); };
        EXPECT_EQ(liquid(upperHalf), c.upper);
        EXPECT_EQ(liquid(lowerHalf), c.lower);
        EXPECT_EQ(liquid(rightAboveMiddle), c.right);
        EXPECT_EQ(liquid(leftBelowMiddle), c.left);
    }
}

TEST_F(GlTest, AChangedTextureIsUploadedAgainBeforeItIsDrawn) {
    Camera* cam = MakeCamera({0, 0, -5});
    auto tex = std::make_shared<Texture>(4, 4, "swatch");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            tex->SetPixel(x, y, Color(1, 0, 0, 1));
    SpriteRenderer* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Whole(tex);
    sprite->size = {2, 2};
    // This first draw matters: it makes the renderer use the red picture before the pixels change.
    EXPECT_TRUE(Is(At(*Draw(), *cam, {0, 0, 0}), {255, 0, 0}));
    // Writes into the same texture object, so the renderer has to notice changed contents, not a
    // new pointer.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            tex->SetPixel(x, y, Color(0, 0, 1, 1));
    EXPECT_TRUE(Is(At(*Draw(), *cam, {0, 0, 0}), {0, 0, 255})) << "the old picture stayed on the GPU";
    // Tinting multiplies the channels: blue (0, 0, 1) times cyan (0, 1, 1) stays blue. If the
    // colour replaced the picture, the pixel would be cyan.
    sprite->SetColor(Color(0, 1, 1, 1));
    EXPECT_TRUE(Is(At(*Draw(), *cam, {0, 0, 0}), {0, 0, 255})) << "the sprite's colour tints its picture";
}

TEST_F(GlTest, BlinkingClosesTheDrawnEyes) {
    const Color skin = Color::Hex(0xFFD8B8);
    Camera* cam = MakeCamera({0, 0, -3.2f});
    MeshRenderer* head = MakeMesh("head", Meshes::Sphere(1, 48, 32), skin, {0, 0, 0}, ShaderKind::Unlit);
    head->transform().SetEulerAngles({0, 180, 0}); // facing the camera
    FaceRenderer* face = head->gameObject().AddComponent<FaceRenderer>();
    face->radius = 1;
    // Inside the figure's left eye (on the viewer's right), above where its lid line closes: the
    // patch spans 136 degrees across and 110 down; the eye's centre is 0.16 right of the middle
    // and 0.06 above it.
    const float u = 0.5f + 0.175f, v = 0.5f - 0.095f;
    // Turns the patch position into angles: u = 0.675 gives a yaw of (1 - 1.35) * 68 = -23.8
    // degrees, and v = 0.405 gives a pitch of 52 - 44.55 = 7.45 degrees.
    const float yaw = (1 - 2 * u) * 68 * Mathf::Deg2Rad, pitch = (52 - 110 * v) * Mathf::Deg2Rad;
    // A unit vector in the head's own space, where yaw 0 points along +z. The half turn given to
    // the head brings that side round to the camera.
    const Vector3 local(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    const Vector3 eye = head->transform().TransformPoint(local * 1.015f);
    const Rgb open = At(*Draw(), *cam, eye);
    // Summed over three channels the skin comes to 255 + 216 + 184 = 655, so a limit of 300
    // separates an eye from bare skin.
    EXPECT_LT(open.r + open.g + open.b, 300) << "an open eye is dark";
    face->SetBlendShapeWeight(FaceShape::EyeBlinkLeft, 100);
    const Rgb shut = At(*Draw(), *cam, eye);
    // The head is unlit, so its colour can be compared directly with the material's.
    EXPECT_TRUE(Is(shut, Bytes(skin), 12)) << "a shut eye shows the skin";
}

TEST_F(GlTest, AScreenshotIsThePngOfTheLastFrameWithFullAlpha) {
    MakeCamera({0, 0, -6});
    MeshRenderer* glass = MakeMesh("glass", Meshes::Sphere(2), Color(1, 1, 1, 0.4f));
    glass->sharedMaterial()->transparent = true;
    auto frame = Draw();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "cs_render_shot.png";
    // Removes a file left by an earlier run, so that the one loaded below must come from this
    // call.
    std::filesystem::remove(file);
    // Nothing is rendered between Draw and this call, so the file and `frame` must hold the same
    // picture.
    ASSERT_TRUE(renderer().SaveScreenshot(file.string()));
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives four bytes per pixel whatever the file holds; a PNG without
    // alpha would load as 255, which also counts as opaque here.
    unsigned char* png = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    int translucent = 0, different = 0;
    for (int i = 0; i < w * h; ++i) {
        if (png[i * 4 + 3] != 255) ++translucent;
        // Pixels are packed with red in the lowest byte, then green, then blue. Both pictures are
        // walked with the same index, so a difference in row order would show up as well.
        const uint32_t p = frame->Pixels()[static_cast<size_t>(i)];
        if (png[i * 4] != (p & 0xFF) || png[i * 4 + 1] != ((p >> 8) & 0xFF) ||
            png[i * 4 + 2] != ((p >> 16) & 0xFF))
            ++different;
    }
    stbi_image_free(png);
    std::filesystem::remove(file);
    EXPECT_EQ(translucent, 0);
    EXPECT_EQ(different, 0);
    EXPECT_FALSE(renderer().SaveScreenshot("/nonexistent-folder/shot.png"))
        << "a failed write reported success";

    // The display was opened at 160 x 240; a frame 64 wide shows that the renderer takes its size
    // from Screen at each draw.
    Screen::SetSize(64, 48);
    EXPECT_EQ(Draw()->width(), 64) << "the frame follows the screen's size";
}
