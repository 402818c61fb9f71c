// Replaces the global allocation functions of this test program to count heap allocations while a
// case asks for it.
#include "TweenFixture.h"

#include <cstdlib>
#include <new>

namespace {
// Shared by the whole program, so two AllocationCount objects alive at once would reset and stop
// each other's count.
long g_allocations = 0;
bool g_counting = false;

void* Allocate(std::size_t n) {
    if (g_counting) ++g_allocations;
    // malloc may return null for zero bytes, while operator new has to return a usable pointer, so
    // an empty request asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t n, std::align_val_t a) {
    if (g_counting) ++g_allocations;
    std::size_t align = static_cast<std::size_t>(a);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 20 bytes at alignment 16 become 35 / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}

// Counts the heap allocations made while it lives.
class AllocationCount {
public:
    AllocationCount() {
        g_allocations = 0;
        g_counting = true;
    }
    // Also ends the counting when a test leaves its scope without calling Stop.
    ~AllocationCount() { g_counting = false; }
    // Counting goes off before the value is handed back, so whatever the assertion allocates
    // afterwards stays out of it.
    long Stop() {
        g_counting = false;
        return g_allocations;
    }
};
} // namespace

// Every form below goes through the two helpers, so arrays and over-aligned types are counted as
// well.
void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return AllocateAligned(n, a);
}
// Memory from malloc and from aligned_alloc is both released with free, so all the delete forms
// can share one body and ignore size and alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {
class Tint : public Component {
    CS_COMPONENT(Tint, Component)
public:
    Color color;
    Color GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
};

// The kinds of tween a level makes, on objects made beforehand.
class Mix {
public:
    // Everything that allocates on the test's side happens here, so Make can later run inside a
    // counted stretch. _floats gets its final size now because the tweens keep pointers into it.
    explicit Mix(int objects) {
        for (int i = 0; i < objects; ++i) {
            GameObject* go = GameObject::Create("item");
            _objects.push_back(go);
            _tints.push_back(go->AddComponent<Tint>());
        }
        _floats.resize(static_cast<size_t>(objects));
    }

    // The callbacks hold pointers to _floats and _ticks, so the Mix must stay where it is for as
    // long as those tweens run.
    void Make() {
        for (size_t i = 0; i < _objects.size(); ++i) {
            Transform& t = _objects[i]->transform();
            float* f = &_floats[i];
            int* ticks = &_ticks;
            // The ids run from 0 to 19, so with 200 objects one integer id such as 3 stands for
            // ten of these tweens.
            Tweens::To([f] { return *f; }, [f](float v) { *f = v; }, 1, 0.5f)
                .SetId(static_cast<int>(i % 20))
                .OnUpdate([ticks] { ++*ticks; })
                .OnComplete([ticks, f] { *ticks += static_cast<int>(*f); });
            DOMove(t, {1, 2, 3}, 0.25f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutBack);
            DOColor(*_tints[i], Color::Black(), 0.5f).SetId("MoneyMulti");
            // Covers each way of placing an element: append, join, interval, and callbacks both
            // appended and inserted at a time.
            Tweens::MakeSequence()
                .SetId("ClickSequence")
                .Append(DOScale(t, 1.5f, 0.125f))
                .Join(DOLocalRotate(t, {0, 0, 90}, 0.25f, RotateMode::LocalAxisAdd))
                .AppendInterval(0.125f)
                .AppendCallback([ticks] { ++*ticks; })
                .InsertCallback(0.0625f, [ticks] { ++*ticks; })
                .Append(DOPunchScale(t, Vector3(0.5f), 0.25f, 5, 1))
                .SetLoops(2);
            // The one endless tween per object; it stays until it is killed.
            DOShakeRotation(t, 0.25f, 4, 10, 20).SetLoops(-1).SetId("Shake");
        }
    }

    // Frames through the facility alone, so that only its own allocations count.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Time::BeginFrame(1.0f / 30);
            Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
        }
    }

    // Takes the tweens through pausing, resuming, a completing kill, natural completion and a
    // second batch. It ends with nothing alive, so two rounds in a row make the same demands on
    // the pools.
    void Round() {
        Make();
        Frames(5);
        Tweens::Pause("MoneyMulti");
        Tweens::Pause(3);
        Frames(2);
        Tweens::Play("MoneyMulti");
        Tweens::Play(3);
        // Killing with true lands the ten tweens of id 4 on their ends, which also exercises their
        // completion callbacks.
        Tweens::Kill(4, true);
        Frames(30);
        Tweens::Kill("Shake");
        Make();
        Frames(3);
        Tweens::KillAll(true);
    }

private:
    std::vector<GameObject*> _objects;
    std::vector<Tint*> _tints;
    std::vector<float> _floats;
    int _ticks = 0;
};
} // namespace

TEST_F(TweenTest, WarmPoolMakesUpdatesAndKillsTweensWithoutAllocating) {
    Mix mix(200);
    mix.Round(); // grows every pool to this round's peak
    EXPECT_EQ(Tweens::LiveCount(), 0);
    // Counting starts only after the warm-up round, and the same Mix is used again, so making its
    // objects and vectors is not counted.
    AllocationCount count;
    mix.Round();
    EXPECT_EQ(count.Stop(), 0);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, SteadyStateUpdateAllocatesNothing) {
    Mix mix(100);
    mix.Make();
    // Two frames go by before the count, so what the tweens do on their first update is left out.
    Mix::Frames(2);
    AllocationCount count;
    Mix::Frames(200); // endless shakes keep running; everything else finishes on the way
    EXPECT_EQ(count.Stop(), 0);
    // One endless shake is left for each of the 100 objects; 200 frames of 1/30 s, about 6.7 s,
    // outlast all the rest.
    EXPECT_EQ(Tweens::LiveCount(), 100);
}
