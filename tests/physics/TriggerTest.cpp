#include "PhysicsFixture.h"

using Log = std::vector<std::string>;

namespace {
// Counts how often each event reached this component.
class Count : public Component {
    CS_COMPONENT(Count, Component)
public:
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};
} // namespace

class TriggerTest : public PhysicsTest {
protected:
    // A 2-unit trigger zone at the origin and a small ball above it, both logging their events.
    void SetUp() override {
        PhysicsTest::SetUp();
        zone = Box("zone", {0, 0, 0}, Vector3(2), true);
        zone->AddComponent<EventLog>(&log);
        ball = Ball("ball", {0, 3, 0}, 0.25f);
        ball->AddComponent<EventLog>(&log);
    }
    Log log;
    GameObject* zone = nullptr;
    GameObject* ball = nullptr;
};

TEST_F(TriggerTest, BodyFallingThroughAZoneEntersAndExitsOnceOnBothObjects) {
    Steps(150); // 3 s: through the zone and out below
    EXPECT_EQ(log, (Log{"zone:enter:ball", "ball:enter:zone", "zone:exit:ball", "ball:exit:zone"}));
    EXPECT_LT(ball->transform().position().y, -2.0f);
    EXPECT_EQ(PhysicsWorld::Current().TriggerPairCount(), 0u);
}

TEST_F(TriggerTest, EveryEnabledComponentOfBothObjectsHearsAndDisabledOnesDoNot) {
    Count* second = zone->AddComponent<Count>();
    Count* off = ball->AddComponent<Count>();
    off->SetEnabled(false);
    Steps(50);
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(off->enters, 0);
}

TEST_F(TriggerTest, NoEventsWithoutABodyOnEitherSide) {
    Destroy(ball);
    Box("shelf", {0, 0, 0}); // a static solid right inside the zone
    Steps(10);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, DestroyingABodyInsideTellsTheZoneOnly) {
    ball->GetComponent<Rigidbody>()->useGravity = false;
    ball->transform().SetPosition({0, 0, 0});
    Steps(2);
    ASSERT_EQ(log, (Log{"zone:enter:ball", "ball:enter:zone"}));
    log.clear();
    Destroy(ball);
    Steps(1);
    EXPECT_EQ(log, (Log{"zone:exit:ball"})) << "the zone was not told, or the destroyed object was";
    Steps(5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TriggerTest, DisablingTheZoneColliderTellsBothAtOnceAndReEnablingEntersAgain) {
    ball->GetComponent<Rigidbody>()->useGravity = false;
    ball->transform().SetPosition({0, 0, 0});
    Steps(2);
    log.clear();
    auto* collider = zone->GetComponent<BoxCollider>();
    collider->SetEnabled(false);
    EXPECT_EQ(log, (Log{"ball:exit:zone", "zone:exit:ball"}));
    log.clear();
    Steps(3);
    EXPECT_TRUE(log.empty());
    collider->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log, (Log{"zone:enter:ball", "ball:enter:zone"}));
}

TEST_F(TriggerTest, BodyTurnedKinematicInsideTheZoneStaysInside) {
    // A piece stopped where it lies (made kinematic) must not leave and re-enter its zone.
    Steps(35);
    ASSERT_EQ(log, (Log{"zone:enter:ball", "ball:enter:zone"}));
    ball->GetComponent<Rigidbody>()->isKinematic = true;
    Vector3 stoppedAt = ball->transform().position();
    Steps(50);
    EXPECT_EQ(log.size(), 2u) << log.back();
    EXPECT_EQ(ball->transform().position(), stoppedAt);
    ball->GetComponent<Rigidbody>()->isKinematic = false;
    Steps(100);
    EXPECT_EQ(log.back(), "ball:exit:zone");
}

TEST_F(TriggerTest, KinematicBodyMovedIntoAZoneEntersIt) {
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->isKinematic = true;
    Steps(2);
    rb->MovePosition({0, 0.5f, 0});
    Steps(2);
    EXPECT_EQ(ball->transform().position(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(log, (Log{"zone:enter:ball", "ball:enter:zone"}));
}

TEST_F(TriggerTest, AHandlerMayDestroyOrDisableCollidersWhileEventsAreDelivered) {
    // The zone hears of the first piece and switches itself off: the piece (destroyed) hears nothing,
    // the second piece, arriving in the same step, gets no start of a pair that has ended, and the
    // zone hears the end of the only pair it was told of.
    struct SwitchOff : public Component {
        CS_COMPONENT(SwitchOff, Component)
    public:
        void OnTriggerEnter(Collider& other) override {
            GetComponent<BoxCollider>()->SetEnabled(false);
            Destroy(&other.gameObject());
        }
    };
    zone->AddComponent<SwitchOff>();
    GameObject* twin = Ball("twin", {0.6f, 3, 0}, 0.25f);
    twin->AddComponent<EventLog>(&log);
    Steps(60);
    EXPECT_EQ(log, (Log{"zone:enter:ball", "zone:exit:ball"}));
    EXPECT_EQ(PhysicsWorld::Current().TriggerPairCount(), 0u);
}
