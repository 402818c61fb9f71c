// The jar spout's effect: one per 0.5 s of budget counted from time 0, and the entering piece
// stops falling a second later whatever happened.
#include "game/shelf/ItemEffector.h"
#include "../GameFixture.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

namespace {
class ItemEffectorTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Tweens::Install(loop);
    }
    void TearDown() override {
        // Cleared before the base fixture is taken down, so that no tween still waiting carries
        // over into the next test.
        Tweens::Clear();
        GameTest::TearDown();
    }
    // Counts the direct children of the spout that carry the effect's name. This works because the
    // spout's own transform is given as the place where effects are created.
    static int Effects(const GameObject& spout) {
        int n = 0;
        for (Transform* child : spout.transform().Children())
            n += child->gameObject().name == "Puff" ? 1 : 0;
        return n;
    }
};
} // namespace

TEST_F(ItemEffectorTest, EffectsSpendABudgetFromTimeZeroAndPiecesStopASecondLater) {
    GameObject* puff = World::Current().CreateTemplate("Puff");
    GameObject* spout = GameObject::Create("Spout");
    auto* effector = spout->AddComponent<ItemEffector>();
    effector->prfEffect = puff;
    effector->compInstantiatePos = &spout->transform();
    GameObject* piece = GameObject::Create("Piece");
    piece->tag = "FillingItem";
    auto* body = piece->AddComponent<Rigidbody>();
    Collider& collider = *piece->AddComponent<BoxCollider>();
    GameObject* other = GameObject::Create("Other");
    Collider& stranger = *other->AddComponent<BoxCollider>();

    // Only the first of these spawns an effect: it spends the budget up to 0.5 s, the second comes
    // too early, and the third collider lacks the tag.
    effector->OnTriggerEnter(collider);
    effector->OnTriggerEnter(collider);
    effector->OnTriggerEnter(stranger);
    EXPECT_EQ(Effects(*spout), 1) << "the second entry within the budget spawns nothing";
    // At about 1/60 s a frame, 55 frames end just short of a second and the next 10 pass it.
    Frames(55);
    EXPECT_FALSE(body->isKinematic);
    Frames(10);
    EXPECT_TRUE(body->isKinematic) << "a second after it entered";

    // After a quiet spell the unspent budget lets a burst through.
    body->isKinematic = false;
    Frames(60);
    // The expected count holds only within this window. The steps at 0.5, 1.0, 1.5 and 2.0 s are
    // unspent, so four of the six entries spawn an effect and the fifth would need 2.5 s.
    ASSERT_GT(Time::time(), 2.0f);
    ASSERT_LT(Time::time(), 2.5f);
    for (int i = 0; i < 6; ++i)
        effector->OnTriggerEnter(collider);
    EXPECT_EQ(Effects(*spout), 1 + 4);
}
