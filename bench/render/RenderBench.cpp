// Frames per second of the GL renderer offscreen at 540 x 960: a shop of a few hundred lit meshes
// with blob shadows, then the same with confetti, a liquid and a 2D overlay on top.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/ParticleSystem.h"

namespace {
// Creates the display on the first successful call and hands that same one to later calls. A
// failed attempt leaves the static pointer empty, so the next benchmark tries again and callers
// have to check for null.
Display* OpenDisplay() {
    static std::unique_ptr<Display> display;
    if (!display) {
        std::string error;
        display = Display::OpenOffscreen(540, 960, error);
        if (!display) std::fprintf(stderr, "no offscreen GL: %s\n", error.c_str());
    }
    return display.get();
}

// Replaces the whole current scene, so each run starts from the same camera, light, floor and grid
// of products whatever an earlier benchmark left behind.
void BuildShop(int products) {
    World::Current().DestroyScene(true);
    // Whatever draws from Random after this point starts from the same state on each build, which
    // keeps runs comparable.
    Random::InitState(3);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform().localPosition = {0, 7, -12};
    cam->transform().SetEulerAngles({28, 0, 0});
    GameObject* sun = GameObject::Create("Light");
    sun->AddComponent<Light>();
    sun->transform().SetEulerAngles({50, -30, 0});
    // Shapes at their default detail, as products are built.
    const std::shared_ptr<Mesh> shapes[] = {Meshes::RoundedBox({0.5f, 0.6f, 0.5f}, 0.08f),
                                            Meshes::Cylinder(0.25f, 0.6f), Meshes::Sphere(0.28f),
                                            Meshes::Cone(0.25f, 0.6f), Meshes::Capsule(0.2f, 0.6f)};
    const Color colors[] = {Color::Hex(0xFF5E7E), Color::Hex(0x4FC3F7), Color::Hex(0xFFD54F),
                            Color::Hex(0x81C784), Color::Hex(0xBA68C8)};
    // Five materials serve all products, so a shop of 300 shares them instead of creating one per
    // product.
    std::vector<std::shared_ptr<Material>> materials;
    for (const Color& c : colors)
        materials.push_back(Material::Create(ShaderKind::Lit, c));
    GameObject* floor = GameObject::Create("floor");
    auto* fr = floor->AddComponent<MeshRenderer>();
    fr->mesh = Meshes::Plane(40, 40);
    fr->SetSharedMaterial(Material::Create(ShaderKind::Lit, Color::Hex(0xF6E7D2)));
    const int perRow = 20;
    for (int i = 0; i < products; ++i) {
        GameObject* go = GameObject::Create("product");
        // Rows of twenty, centred on x = 0: column 0 stands at -5.7 and column 19 at 19 * 0.6 -
        // 5.7 = 5.7. Product 45 is column 5 of row 2, at x = -2.7 and z = -0.6.
        go->transform().localPosition = {static_cast<float>(i % perRow) * 0.6f - 5.7f, 0.3f,
                                         static_cast<float>(i / perRow) * 0.7f - 2};
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = shapes[i % 5];
        // Shapes run 0, 1, 2, 3, 4 while materials run 0, 2, 4, 1, 3, so neighbours differ in
        // both. Both cycles have length five, so a given shape keeps the same colour throughout.
        r->SetSharedMaterial(materials[static_cast<size_t>(i * 7 % 5)]);
        r->castShadows = true;
    }
}

// Common body of both benchmarks. Scene and overlay are built before the loop, so only rendering
// is timed; the counters are read before the scene is torn down.
void Frames(benchmark::State& state, bool extras) {
    Display* display = OpenDisplay();
    if (!display) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    Screen::SetSize(540, 960);
    BuildShop(static_cast<int>(state.range(0)));
    std::vector<DrawQuad> overlay;
    if (extras) {
        GameObject* fx = GameObject::Create("confetti");
        fx->transform().SetEulerAngles({-90, 0, 0});
        auto* ps = fx->AddComponent<ParticleSystem>();
        ps->renderMode = ParticleRenderMode::Mesh;
        ps->mesh = Meshes::Quad(1, 0.6f);
        ps->bursts = {{0, 300}};
        ps->startLifetime = 100;
        ps->Play();
        // The timed loop makes no Simulate call of its own, so the system is moved half a second
        // past its burst here; the long lifetime keeps the particles from expiring.
        ps->Simulate(0.5f);
        GameObject* jar = GameObject::Create("coffee");
        auto* jr = jar->AddComponent<MeshRenderer>();
        jr->mesh = Meshes::Cylinder(0.6f, 1.5f, 40);
        jr->SetSharedMaterial(Material::Create(ShaderKind::Liquid, Color::Hex(0x8D5A3B)));
        jr->material().SetFloat("_Fill", 0.6f);
        for (int i = 0; i < 200; ++i) {
            DrawQuad q;
            // Twenty columns and ten rows of 24-pixel squares, 27 pixels apart. Quad 45 starts at
            // (135, 654); the last one ends at (537, 867), still inside the 540 x 960 target.
            const Vector2 at(static_cast<float>(i % 20) * 27, static_cast<float>(i / 20) * 27 + 600);
            q.corners[0] = at;
            q.corners[1] = at + Vector2(0, 24);
            q.corners[2] = at + Vector2(24, 24);
            q.corners[3] = at + Vector2(24, 0);
            q.color = Color(1, 1, 1, 0.8f);
            overlay.push_back(q);
        }
    }
    // Each call copies the prepared quads into the renderer's list, so that copy is part of the
    // frame. Without extras the overlay is empty.
    display->renderer().SetOverlayProvider([&](std::vector<DrawQuad>& out) { out = overlay; });
    for (auto _ : state) {
        display->renderer().RenderFrame();
        display->renderer().Finish();
    }
    // A rate counter is divided by the measured seconds: 120 iterations in 2 seconds report 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = display->renderer().lastFrameStats().TotalDraws();
    // The provider refers to the local overlay, while the display outlives this function, so it
    // has to be removed before returning.
    display->renderer().SetOverlayProvider(nullptr);
    World::Current().DestroyScene(true);
}

void BM_ShopMeshes(benchmark::State& state) {
    Frames(state, false);
}
void BM_ShopWithEffectsAndOverlay(benchmark::State& state) {
    Frames(state, true);
}
} // namespace

// Real time makes the rates count wall-clock time, including time the calling thread spends
// waiting, instead of its CPU time alone.
BENCHMARK(BM_ShopMeshes)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ShopWithEffectsAndOverlay)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_MAIN();
