// The cost of one tween update with many live tweens, beside a plain loop that only eases and
// interpolates the same values, and the cost of control by id as the number of live tweens grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace {
// Values the tweens drive: per group of eight, four floats, two vectors, one colour and one
// three-step sequence; everything loops without end, so the count stays steady.
struct Values {
    std::vector<float> floats;
    std::vector<Vector3> vectors;
    std::vector<Color> colors;
    std::vector<float> steps;
    std::vector<GameObject*> owners;

    explicit Values(int tweens) {
        int groups = tweens / 8;
        floats.resize(static_cast<size_t>(groups) * 4);
        vectors.resize(static_cast<size_t>(groups) * 2);
        colors.resize(static_cast<size_t>(groups));
        steps.resize(static_cast<size_t>(groups));
        for (int i = 0; i < 64; ++i)
            owners.push_back(GameObject::Create("owner"));
    }
    ~Values() {
        Tweens::Clear();
        World::Current().DestroyScene(true);
    }

    void MakeTweens() {
        const int groups = static_cast<int>(colors.size());
        for (int g = 0; g < groups; ++g) {
            for (int k = 0; k < 4; ++k) {
                float* f = &floats[static_cast<size_t>(g * 4 + k)];
                Tweens::To([f] { return *f; }, [f](float v) { *f = v; }, 1, 0.5f + 0.1f * k)
                    .SetLoops(-1, k % 2 ? LoopType::Yoyo : LoopType::Restart);
            }
            for (int k = 0; k < 2; ++k) {
                Vector3* v = &vectors[static_cast<size_t>(g * 2 + k)];
                Tweens::To([v] { return *v; }, [v](Vector3 x) { *v = x; }, Vector3(5, 3, 1), 0.7f)
                    .SetEase(Ease::InOutBack)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetLink(*owners[static_cast<size_t>(g) % owners.size()]);
            }
            Color* c = &colors[static_cast<size_t>(g)];
            Tweens::To([c] { return *c; }, [c](Color x) { *c = x; }, Color(0, 0, 0, 0), 0.9f)
                .SetLoops(-1, LoopType::Yoyo);
            float* s = &steps[static_cast<size_t>(g)];
            auto step = [s](float to) {
                return Tweens::To([s] { return *s; }, [s](float v) { *s = v; }, to, 0.2f);
            };
            Tweens::MakeSequence()
                .Append(step(1))
                .Append(step(-1))
                .AppendCallback([s] { benchmark::DoNotOptimize(*s); })
                .Append(step(0))
                .AppendInterval(0.1f)
                .SetLoops(-1);
        }
    }
};

void Frame() {
    Time::BeginFrame(1.0f / 60);
    Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void BM_TweenUpdate(benchmark::State& state) {
    Time::Reset();
    Values values(static_cast<int>(state.range(0)));
    values.MakeTweens();
    Frame();
    for (auto _ : state)
        Frame();
    // Values driven per update: the sequences' three tweens count as three.
    const int64_t driven = static_cast<int64_t>(values.floats.size() + values.vectors.size() +
                                                values.colors.size() + 3 * values.steps.size());
    state.SetItemsProcessed(state.iterations() * driven);
    state.counters["live"] = Tweens::LiveCount();
}

// Only an ease and an interpolation per value, over the same values: the floor for BM_TweenUpdate.
void BM_PlainEaseAndLerp(benchmark::State& state) {
    Values values(static_cast<int>(state.range(0)));
    double time = 0;
    for (auto _ : state) {
        time += 1.0 / 60;
        const float t = static_cast<float>(std::fmod(time, 1.0));
        for (float& f : values.floats)
            f = 0 + (1 - 0) * Evaluate(Ease::OutQuad, t);
        for (Vector3& v : values.vectors)
            v = Vector3(0) + (Vector3(5, 3, 1) - Vector3(0)) * Evaluate(Ease::InOutBack, t);
        for (Color& c : values.colors)
            c = Lerp(Color::White(), Color(0, 0, 0, 0), Evaluate(Ease::OutQuad, t));
        for (float& s : values.steps)
            for (int k = 0; k < 3; ++k)
                s = -1 + 2 * Evaluate(Ease::OutQuad, t);
        benchmark::ClobberMemory();
    }
    const int64_t driven = static_cast<int64_t>(values.floats.size() + values.vectors.size() +
                                                values.colors.size() + 3 * values.steps.size());
    state.SetItemsProcessed(state.iterations() * driven);
}

// Ten tweens made with an id and killed by it, among many live tweens of other ids.
void BM_KillById(benchmark::State& state) {
    Time::Reset();
    Values values(static_cast<int>(state.range(0)));
    values.MakeTweens();
    float target = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, 1, 1)
                .SetId("MoneyMulti");
        benchmark::DoNotOptimize(Tweens::Kill("MoneyMulti"));
    }
    state.counters["live"] = Tweens::LiveCount();
}

// Pausing and resuming the ten tweens of one panel id among many live tweens.
void BM_PausePlayById(benchmark::State& state) {
    Time::Reset();
    Values values(static_cast<int>(state.range(0)));
    values.MakeTweens();
    float target = 0;
    for (int i = 0; i < 10; ++i)
        Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, 1, 1)
            .SetLoops(-1)
            .SetId(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tweens::Pause(7));
        benchmark::DoNotOptimize(Tweens::Play(7));
    }
    state.counters["live"] = Tweens::LiveCount();
}
} // namespace

BENCHMARK(BM_TweenUpdate)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainEaseAndLerp)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KillById)->Arg(1000)->Arg(100000);
BENCHMARK(BM_PausePlayById)->Arg(1000)->Arg(100000);

BENCHMARK_MAIN();
