/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and what
 * reaches the renderer. Settings are given before Play, and stepping frames then emits, moves and
 * ages the particles. A system can be playing without emitting: it plays on until its last
 * particle dies. World and local particles are drawn in the 3D view, while overlay particles are
 * fetched as quads instead.
 */
#include "RenderFixture.h"

#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {
// The lifetime of 10 seconds is longer than any run here, so unless a test shortens it, the
// particle count equals the number emitted.
ParticleSystem* MakeSystem(const char* name = "fx", Transform* parent = nullptr) {
    ParticleSystem* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ps->startLifetime = 10;
    return ps;
}

std::vector<Vector3> Positions(const ParticleSystem& ps) {
    std::vector<Vector3> out;
    for (int i = 0; i < ps.particleCount(); ++i)
        out.push_back(ps.ParticlePosition(i));
    return out;
}
} // namespace

TEST_F(RenderTest, TheSameSeedGivesTheSameParticles) {
    auto run = [&](uint64_t seed) {
        Reset();
        // Seeded after Reset and before the system is made, so that equal seeds start every run
        // from the same random state.
        Random::InitState(seed);
        ParticleSystem* ps = MakeSystem();
        ps->bursts = {{0, 30}};
        ps->emissionRate = 25;
        ps->shape = ParticleShape::Sphere;
        ps->shapeRadius = 0.5f;
        ps->startSpeed = {1, 4};
        ps->gravityModifier = 1;
        ps->colorPalette = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
        ps->Play();
        Frames(40);
        // Particle 7 exists because the burst of 30 fires at time 0 and its particles outlive the
        // 40 frames.
        return std::make_pair(Positions(*ps), ps->ParticleColor(7));
    };
    auto a = run(42), b = run(42), c = run(43);
    ASSERT_EQ(a.first.size(), b.first.size());
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    EXPECT_NE(a.first, c.first) << "the seed must matter";
}

TEST_F(RenderTest, BurstsFireOncePerCycleAndTheRateSpreadsOverTime) {
    struct Case {
        const char* what;
        bool looping;
        float rate;
        std::vector<ParticleBurst> bursts;
        float seconds;
        int expected;
    };
    // In the looping burst case the cycle restarts at 1 s: the burst of 10 fires at 0 and 1, the
    // burst of 5 at 0.5 and 1.5, which makes 20 + 10 = 30.
    const Case cases[] = {
        {"one burst at the start", false, 0, {{0, 10}}, 2.0f, 10},
        {"bursts at 0 and 0.5 in a 1 s loop, over 1.6 s", true, 0, {{0, 10}, {0.5f, 5}}, 1.6f, 30},
        {"a burst after the cycle's end never fires", false, 0, {{1.5f, 10}}, 3.0f, 0},
        {"20 a second for the 1 s cycle", false, 20, {}, 3.0f, 20},
        {"20 a second looping, over 2.5 s", true, 20, {}, 2.5f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        ParticleSystem* ps = MakeSystem();
        ps->looping = c.looping;
        ps->emissionRate = c.rate;
        ps->bursts = c.bursts;
        ps->Play();
        // At 60 frames a second, adding 0.5 rounds to the nearest frame; otherwise a product just
        // under 96 would lose a whole frame.
        Frames(static_cast<int>(c.seconds * 60 + 0.5f));
        // One particle of slack, since one due right at the end may fall on either side of the
        // last frame.
        EXPECT_NEAR(ps->particleCount(), c.expected, 1);
    }
}

TEST_F(RenderTest, AFinishedCycleStopsPlayingOnceItsLastParticleDies) {
    ParticleSystem* ps = MakeSystem();
    ps->startLifetime = 0.5f;
    ps->bursts = {{0, 4}};
    // Shorter than the lifetime of 0.5 s, so there is a stretch in which emission has ended but
    // particles still live.
    ps->duration = 0.25f;
    ps->Play();
    Frames(6); // 0.1 s
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    Frames(12); // 0.3 s: the cycle is over, the particles live on
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 4);
    Frames(18); // 0.6 s
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RenderTest, PlayAndStopReachTheChildSystemsAndStopCanClear) {
    ParticleSystem* drip = MakeSystem("drip");
    drip->looping = true;
    drip->emissionRate = 30;
    ParticleSystem* child = MakeSystem("splash", &drip->transform());
    child->looping = true;
    child->emissionRate = 30;
    // A child of a child, to show that Play goes down the whole tree and not just one level.
    ParticleSystem* grandchild = MakeSystem("spray", &child->transform());
    grandchild->bursts = {{0, 3}};
    drip->Play();
    Frames(30);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(grandchild->particleCount(), 3);
    drip->Stop();
    // Counted after Stop. In the next half second nothing is added and nothing reaches its
    // lifetime, so the count must not change.
    const int left = child->particleCount();
    Frames(30);
    EXPECT_FALSE(child->isEmitting());
    EXPECT_EQ(child->particleCount(), left) << "stopped, living particles finish their lives";
    // The second argument also removes living particles, here in the child systems too.
    drip->Stop(true, true);
    EXPECT_EQ(drip->particleCount() + child->particleCount() + grandchild->particleCount(), 0);
    child->Play(false);
    EXPECT_TRUE(child->isEmitting());
    EXPECT_FALSE(drip->isEmitting()) << "without children Play touches only itself";
}

TEST_F(RenderTest, ParticlesFollowGameTimeAndTheirSimulationSpace) {
    ParticleSystem* local = MakeSystem("local");
    local->bursts = {{0, 1}};
    // Without speed or radius the particle starts exactly at its emitter, so only the simulation
    // space and gravity can move it.
    local->startSpeed = 0;
    local->shapeRadius = 0;
    ParticleSystem* world = MakeSystem("world");
    world->space = ParticleSpace::World;
    world->bursts = {{0, 1}};
    world->startSpeed = 0;
    world->shapeRadius = 0;
    world->gravityModifier = 1;
    // An overlay emitter turned to shoot up the screen still drops its particles down the screen.
    ParticleSystem* overlay = MakeSystem("overlay");
    overlay->space = ParticleSpace::Overlay;
    overlay->transform().SetEulerAngles({-90, 0, 0});
    overlay->bursts = {{0, 1}};
    overlay->startSpeed = 0;
    overlay->shapeRadius = 0;
    overlay->gravityModifier = 100;
    local->Play();
    world->Play();
    overlay->Play();
    // Lets the bursts fire while the objects are still at the origin. If they moved first, the
    // world particle would be emitted at x = 5.
    Frames(1);
    local->transform().localPosition = {5, 0, 0};
    world->transform().localPosition = {5, 0, 0};
    Frames(59);
    EXPECT_NEAR(local->ParticlePosition(0).x, 5, 1e-4f) << "a local particle moves with its object";
    EXPECT_NEAR(world->ParticlePosition(0).x, 0, 1e-4f) << "a world particle stays where it was emitted";
    const float fallen = world->ParticlePosition(0).y;
    // Half of 9.81 times one second squared is about 4.9 units; the tolerance leaves room for
    // movement in 60 separate steps.
    EXPECT_NEAR(fallen, -0.5f * 9.81f, 0.2f) << "one second of free fall";
    // 100 times the gravity gives about 490 units, so the tolerance grows with it.
    EXPECT_NEAR(overlay->ParticlePosition(0).y, 100 * fallen, 20);
    // Gravity must not turn with the emitter: rotated by -90 degrees about x, it would act along z
    // instead of down the screen.
    EXPECT_NEAR(overlay->ParticlePosition(0).z, 0, 1e-3f);

    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(world->ParticlePosition(0).y, fallen) << "a time scale of 0 freezes particles";
}

TEST_F(RenderTest, ParticlesAreDrawnInTheViewOrHandedToTheOverlay) {
    MakeCamera({0, 0, -10});
    ParticleSystem* coins = MakeSystem("coins");
    coins->renderMode = ParticleRenderMode::Mesh;
    coins->mesh = Meshes::Cylinder(0.5f, 0.1f, 12);
    coins->bursts = {{0, 20}};
    // Fewer than the burst of 20, so the 8 particles above the cap are not emitted.
    coins->maxParticles = 12;
    ParticleSystem* confetti = MakeSystem("confetti");
    confetti->space = ParticleSpace::Overlay;
    confetti->look = ParticleLook::Rectangle;
    confetti->bursts = {{0, 7}};
    coins->Play();
    confetti->Play();
    Frames(2);
    EXPECT_EQ(coins->particleCount(), 12) << "maxParticles caps the system";

    NullRenderer r;
    r.RenderFrame();
    // The confetti is playing as well, so a second draw here would mean that overlay particles had
    // leaked into the view.
    EXPECT_EQ(r.lastFrameStats().Draws(DrawKind::Particles), 1) << "all of a system's particles in one draw";
    EXPECT_EQ(r.lastFrameStats().particles, 12) << "overlay particles are not in the 3D view";
    std::vector<DrawQuad> quads;
    // The overlay asks for its particles separately and gets one quad for each of the 7.
    confetti->BuildOverlayQuads(quads);
    EXPECT_EQ(quads.size(), 7u);
    EXPECT_EQ(quads[0].texture, nullptr) << "rectangles need no picture";

    // A copy starts idle and empty, whatever the original was doing.
    ParticleSystem* copy = Instantiate(*coins);
    EXPECT_EQ(copy->particleCount(), 0);
    EXPECT_FALSE(copy->isPlaying());
    // Settings are carried over to the copy; running state is not.
    EXPECT_EQ(copy->maxParticles, 12);
}
