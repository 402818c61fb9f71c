// The physics step with many small pieces falling into an open box and settling there: the load of
// a jar or a topping shower, well beyond what one level holds.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {
constexpr int kStepsPerDrop = 500; // 10 s at 50 Hz: the fall, the pile-up and the rest

void Wall(Vector3 pos, Vector3 size) {
    GameObject* o = GameObject::Create("wall");
    o->transform().SetPosition(pos);
    o->AddComponent<BoxCollider>()->size = size;
}

std::vector<Rigidbody*> Drop(int pieces) {
    Random::InitState(1);
    float half = pieces > 500 ? 1.6f : 1.0f;
    Wall({0, -0.1f, 0}, {2 * half + 0.4f, 0.2f, 2 * half + 0.4f});
    Wall({-half - 0.1f, 1.5f, 0}, {0.2f, 3, 2 * half + 0.4f});
    Wall({half + 0.1f, 1.5f, 0}, {0.2f, 3, 2 * half + 0.4f});
    Wall({0, 1.5f, -half - 0.1f}, {2 * half + 0.4f, 3, 0.2f});
    Wall({0, 1.5f, half + 0.1f}, {2 * half + 0.4f, 3, 0.2f});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < pieces; ++i) {
        GameObject* o = GameObject::Create("piece");
        Vector2 d = Random::insideUnitCircle() * (half - 0.2f);
        o->transform().SetPosition(
            {d.x, 1.0f + 5.0f * static_cast<float>(i) / static_cast<float>(pieces), d.y});
        o->transform().SetRotation(Random::rotationUniform());
        if (i % 2)
            o->AddComponent<BoxCollider>()->size = Vector3(0.12f);
        else
            o->AddComponent<SphereCollider>()->radius = 0.06f;
        auto* rb = o->AddComponent<Rigidbody>();
        rb->mass = 0.05f;
        bodies.push_back(rb);
    }
    return bodies;
}

void BM_PhysicsStep(benchmark::State& state) {
    int pieces = static_cast<int>(state.range(0));
    PhysicsWorld& world = PhysicsWorld::Current();
    std::vector<Rigidbody*> bodies = Drop(pieces);
    int step = 0, drops = 0;
    double asleep = 0;
    auto finishDrop = [&] {
        for (Rigidbody* b : bodies)
            asleep += b->IsSleeping();
        ++drops;
        World::Current().DestroyScene(true);
    };
    for (auto _ : state) {
        world.Step(0.02f);
        if (++step == kStepsPerDrop) {
            state.PauseTiming();
            finishDrop();
            bodies = Drop(pieces);
            step = 0;
            state.ResumeTiming();
        }
    }
    World::Current().DestroyScene(true);
    state.counters["pieces"] = pieces;
    // How many pieces were asleep at the end of a drop, on average over the completed drops.
    if (drops > 0) state.counters["asleep_after_10s"] = asleep / drops;
}
} // namespace

BENCHMARK(BM_PhysicsStep)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2 * kStepsPerDrop);

BENCHMARK_MAIN();
