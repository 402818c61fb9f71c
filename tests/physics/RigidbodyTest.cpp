/*
 * Checks how rigid bodies move in the simulation and how they keep in step with their transforms.
 * Tests build a small scene, run whole fixed steps and then read positions, velocities or the
 * sleep state. The fixed step is 0.02 s, so 50 steps make one second. Container and DropPieces set
 * up the pile of small pieces shared by the sleep test and the repeatability test.
 */
#include "PhysicsFixture.h"

#include <cstring>

namespace {
// An open box of five static walls: floor at y = 0, inner size 2 x 2, walls 2 high.
void Container() {
    // The centre lies half a thickness below zero, so the top is at y = 0. The walls do the same
    // sideways: 1.1 - 0.1 puts an inner face at 1.
    Box("floor", {0, -0.1f, 0}, {2.4f, 0.2f, 2.4f});
    Box("wall-x", {-1.1f, 1, 0}, {0.2f, 2, 2.4f});
    Box("wall+x", {1.1f, 1, 0}, {0.2f, 2, 2.4f});
    Box("wall-z", {0, 1, -1.1f}, {2.4f, 2, 0.2f});
    Box("wall+z", {0, 1, 1.1f}, {2.4f, 2, 0.2f});
}

// Small pieces, half spheres and half boxes, dropped from random places above the container.
std::vector<Rigidbody*> DropPieces(int n) {
    std::vector<Rigidbody*> pieces;
    for (int i = 0; i < n; ++i) {
        GameObject* o = GameObject::Create("piece");
        // At most 0.7 from the middle, so the pieces start within the walls, whose inner faces are
        // at 1.
        Vector2 d = Random::insideUnitCircle() * 0.7f;
        // Each piece starts 0.15 above the one before, so 40 pieces reach from 1.5 up to 7.35.
        o->transform().SetPosition({d.x, 1.5f + 0.15f * static_cast<float>(i), d.y});
        // Both random draws come in a fixed order for each piece, so one seed gives one layout.
        o->transform().SetRotation(Random::rotationUniform());
        if (i % 2)
            o->AddComponent<BoxCollider>()->size = Vector3(0.12f);
        else
            o->AddComponent<SphereCollider>()->radius = 0.06f;
        auto* rb = o->AddComponent<Rigidbody>();
        rb->mass = 0.05f;
        pieces.push_back(rb);
    }
    return pieces;
}
} // namespace

TEST_F(PhysicsTest, BodyFallsUnderGravityAndDrivesItsTransform) {
    GameObject* a = Ball("a", {0, 10, 0});
    GameObject* b = Ball("b", {3, 10, 0});
    b->GetComponent<Rigidbody>()->useGravity = false;
    Steps(50); // 1 s
    // Free fall of 4.9 m, a little less for the drag.
    EXPECT_NEAR(a->transform().position().y, 10 - 4.9f, 0.2f);
    EXPECT_NEAR(a->GetComponent<Rigidbody>()->velocity.y, -9.81f, 0.5f);
    // Compared exactly: with no gravity and no velocity the body must not drift at all.
    EXPECT_EQ(b->transform().position(), Vector3(3, 10, 0));

    b->GetComponent<Rigidbody>()->velocity = {2, 0, 0};
    Steps(25);
    // 25 steps are 0.5 s, and at 2 m/s that is 1 m, from x = 3 to 4.
    EXPECT_NEAR(b->transform().position().x, 4.0f, 0.05f) << "a velocity set by the game was not taken";
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject* a = Ball("a", {0, 10, 0});
    auto* rb = a->GetComponent<Rigidbody>();
    rb->useGravity = false;
    // Without drag the velocity stays at 1, which allows the tight tolerances below.
    rb->drag = 0;
    rb->velocity = {0, 0, 1};
    Steps(10);
    a->transform().SetPosition({5, 5, 5});
    Steps(1);
    EXPECT_NEAR(a->transform().position().x, 5.0f, 1e-5f);
    // The step after the teleport still applies the velocity: 5 + 1 * 0.02 = 5.02.
    EXPECT_NEAR(a->transform().position().z, 5.02f, 1e-5f);
    rb->SetPosition({-5, 0, 0});
    // Setting the body's position shows in the transform at once, without a step.
    EXPECT_EQ(a->transform().position(), Vector3(-5, 0, 0));
    Steps(1);
    EXPECT_NEAR(rb->velocity.z, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesAfterOneStepAndSweepsDynamicBodiesAside) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* pusher = Box("pusher", {-3, 0.5f, 0});
    auto* rb = pusher->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    GameObject* crate = Box("crate", {0, 0.5f, 0});
    crate->AddComponent<Rigidbody>();
    Steps(25); // the crate settles on the floor
    float crateStart = crate->transform().position().x;

    for (int i = 1; i <= 50; ++i) {
        // The target advances 0.1 per step, from -2.9 to 2, and each one must be reached within
        // its own step.
        rb->MovePosition({-3 + 0.1f * static_cast<float>(i), 0.5f, 0});
        Steps(1);
        ASSERT_NEAR(pusher->transform().position().x, -3 + 0.1f * static_cast<float>(i), 1e-5f)
            << "the kinematic body did not land on its target";
    }
    EXPECT_EQ(pusher->transform().position().y, 0.5f) << "gravity moved a kinematic body";
    EXPECT_GT(crate->transform().position().x, crateStart + 1.0f) << "the crate was not pushed";
    // Two unit boxes that just touch have centres 1 apart, so 0.9 allows an overlap of 0.1 at the
    // contact.
    EXPECT_GT(crate->transform().position().x, pusher->transform().position().x + 0.9f)
        << "the pusher passed into the crate";
}

TEST_F(PhysicsTest, SmallPiecesDroppedIntoABoxComeToRestAndSleepWithinFourSeconds) {
    Container();
    std::vector<Rigidbody*> pieces = DropPieces(40);
    int stepsToSleep = -1;
    for (int step = 1; step <= 200 && stepsToSleep < 0; ++step) {
        Steps(1);
        bool all = true;
        for (Rigidbody* p : pieces)
            all = all && p->IsSleeping();
        // Counts just when all pieces sleep in the same step; one still awake keeps the loop
        // going, up to 200 steps or 4 s.
        if (all) stepsToSleep = step;
    }
    ASSERT_GT(stepsToSleep, 0) << "pieces still moving after 4 s";
    std::vector<Vector3> rest;
    for (Rigidbody* p : pieces) {
        Vector3 pos = p->transform().position();
        EXPECT_GT(pos.y, 0.0f) << "a piece fell through the floor";
        // An inner corner is about 1.41 from the middle, so 1.5 covers any place inside the walls.
        EXPECT_LT(glm::length(Vector2(pos.x, pos.z)), 1.5f) << "a piece left the box";
        rest.push_back(pos);
    }
    Steps(100);
    // Compared exactly, because a sleeping body must not creep even slightly.
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i]->transform().position(), rest[i]);

    // Taking the floor away wakes what rested on it.
    Destroy(World::Current().Find("floor"));
    Steps(5);
    EXPECT_FALSE(pieces[0]->IsSleeping());
    EXPECT_LT(pieces[0]->transform().position().y, rest[0].y);
}

TEST_F(PhysicsTest, SameSeedAndStepGiveTheSameRunBitForBit) {
    auto run = [this] {
        // Seeding inside the run makes both runs draw the same start positions and rotations.
        Random::InitState(7);
        Container();
        std::vector<Rigidbody*> pieces = DropPieces(30);
        Steps(120);
        std::vector<float> out;
        for (Rigidbody* p : pieces) {
            Vector3 v = p->transform().position();
            Quaternion q = p->transform().rotation();
            out.insert(out.end(), {v.x, v.y, v.z, q.w, q.x, q.y, q.z});
        }
        // Empties the world for the second run. The values have been copied out by now, as the
        // piece pointers do not survive this.
        World::Current().DestroyScene(true);
        return out;
    };
    std::vector<float> first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compares the raw bits, which is stricter than ==: 0.0 and -0.0 would count as different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

TEST_F(PhysicsTest, FrozenRotationKeepsABodyUprightAndTimeScaleZeroStopsTheSimulation) {
    // The 30 degree slope would tend to turn a free box to lie flat on it, so staying upright
    // shows that the constraint holds.
    Box("ramp", {0, 0, 0}, {10, 1, 10})->transform().SetEulerAngles({0, 0, 30});
    GameObject* a = Box("a", {0, 2, 0}, Vector3(0.5f));
    auto* rb = a->AddComponent<Rigidbody>();
    rb->constraints = FreezeRotation;
    Steps(50);
    EXPECT_NEAR(glm::dot(a->transform().up(), Vector3(0, 1, 0)), 1.0f, 1e-5f);

    Vector3 before = a->transform().position();
    Time::SetTimeScale(0);
    // The loop still runs 20 frames, but at time scale 0 they must not move the body.
    Steps(20);
    EXPECT_EQ(a->transform().position(), before);
}

TEST_F(PhysicsTest, ChildColliderMovesWithItsBody) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* root = Ball("root", {0, 3, 0}, 0.25f);
    GameObject* foot = Box("foot", {0, 0, 0}, {1, 0.2f, 1});
    // The foot has no body of its own and so becomes part of the root's, one unit below the ball.
    foot->transform().SetParent(&root->transform(), false);
    foot->transform().localPosition = {0, -1, 0};
    Steps(100);
    // The body stands on its foot: the foot's bottom on the floor, the ball a metre above it.
    EXPECT_NEAR(foot->transform().position().y, 0.1f, 0.03f);
    // The foot is 0.2 thick, so its centre rests at 0.1 and the root 1 above that.
    EXPECT_NEAR(root->transform().position().y, 1.1f, 0.03f);
}

TEST_F(PhysicsTest, StaticColliderRescaledUnderASleepingBodyWakesAndLiftsIt) {
    GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    Steps(100);
    // The ball must be asleep here, or its later rise would not show that the rescaled floor woke
    // it.
    ASSERT_TRUE(rb->IsSleeping());
    floor->transform().localScale = {1, 2, 1}; // its top rises from 0 to 0.5
    Steps(50);
    // The ball's radius of 0.5 on top of the raised floor at 0.5 gives 1.0.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
}
