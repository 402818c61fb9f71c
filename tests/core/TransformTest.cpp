/*
 * Checks the rotation maths and the transform hierarchy that uses it. The maths test fixes the
 * axis conventions, and the CoreTest cases rely on them to check poses composed through parents,
 * reparenting, sibling order and turning. Vectors are compared through ExpectNear, as float
 * rotations are not exact.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/core/Math.h"

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(MathTest, EulerRoundTripsWithinZeroTo360) {
    const Vector3 cases[] = {{0, 0, 0},    {30, 45, 60},   {350, 10, 270},
                             {89, 180, 5}, {0, 359.5f, 0}, {271, 1, 1}};
    for (const Vector3& e : cases) {
        Quaternion q = EulerToQuaternion(e);
        Vector3 back = QuaternionToEuler(q);
        // Several angle triples describe one rotation, so the angles are turned back into a
        // quaternion instead of being compared. q and -q are the same rotation too, hence the
        // absolute value of the dot product.
        Quaternion q2 = EulerToQuaternion(back);
        EXPECT_NEAR(std::fabs(glm::dot(q, q2)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Yaw turns forward toward +X, pitch turns it down, roll turns up toward -X.
    ExpectNear(EulerToQuaternion({0, 90, 0}) * Vector3(0, 0, 1), {1, 0, 0});
    ExpectNear(EulerToQuaternion({90, 0, 0}) * Vector3(0, 0, 1), {0, -1, 0});
    ExpectNear(EulerToQuaternion({0, 0, 90}) * Vector3(0, 1, 0), {-1, 0, 0});
    // From 350 to 10 is 20 the short way, across zero, not -340.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20, 1e-4);
    EXPECT_NEAR(Mathf::Repeat360(-90), 270, 1e-4);
}

TEST_F(CoreTest, WorldPoseComposesThroughParents) {
    GameObject* p = GameObject::Create("p");
    p->transform().localPosition = {1, 0, 0};
    p->transform().SetLocalEulerAngles({0, 90, 0});
    p->transform().localScale = {2, 2, 2};
    GameObject* c = GameObject::Create("c", &p->transform());
    c->transform().localPosition = {0, 0, 1};
    // The parent's scale makes (0, 0, 1) into (0, 0, 2), its yaw turns that to (2, 0, 0) and its
    // position moves it to (3, 0, 0).
    ExpectNear(c->transform().position(), {3, 0, 0});
    ExpectNear(c->transform().forward(), {1, 0, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    c->transform().SetPosition({1, 5, 0});
    // The way back: taking off the parent's position gives (0, 5, 0), the yaw leaves Y alone, and
    // the scale of 2 halves it.
    ExpectNear(c->transform().localPosition, {0, 2.5f, 0});
    ExpectNear(p->transform().InverseTransformPoint(p->transform().TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(CoreTest, SetParentKeepsWorldPoseOrLocalPoseAsAsked) {
    GameObject* p = GameObject::Create("p");
    p->transform().localPosition = {10, 0, 0};
    GameObject* a = GameObject::Create("a");
    a->transform().localPosition = {1, 1, 1};
    GameObject* b = GameObject::Create("b");
    b->transform().localPosition = {1, 1, 1};
    // With true the world pose stays, so a's local position becomes (-9, 1, 1); with false b keeps
    // (1, 1, 1) locally and moves to x = 11.
    a->transform().SetParent(&p->transform(), true);
    b->transform().SetParent(&p->transform(), false);
    ExpectNear(a->transform().position(), {1, 1, 1});
    ExpectNear(b->transform().position(), {11, 1, 1});
    EXPECT_EQ(p->transform().GetChild(0), &a->transform());
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetParent(nullptr);
    EXPECT_EQ(p->transform().childCount(), 1);
    ExpectNear(a->transform().position(), {1, 1, 1});
}

TEST_F(CoreTest, ReparentingUnderAnInactiveParentDisablesTheComponents) {

    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>(&log, "a");
    // Drops what was logged while the component was added, so that only the effect of SetParent is
    // left.
    log.clear();
    a->transform().SetParent(&off->transform());
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable"}));
    EXPECT_FALSE(a->activeInHierarchy());
}

TEST_F(CoreTest, RotateInSelfSpaceAddsAFullTurn) {
    GameObject* o = GameObject::Create("o");
    for (int i = 0; i < 4; ++i)
        o->transform().Rotate({0, 90, 0});
    ExpectNear(o->transform().forward(), {0, 0, 1});
    o->transform().Rotate({0, 90, 0});
    ExpectNear(o->transform().forward(), {1, 0, 0});
    o->transform().LookAt({0, 0, -5});
    ExpectNear(o->transform().forward(), {0, 0, -1});
}
