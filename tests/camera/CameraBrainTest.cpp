/*
 * Runs whole frames and reads the rendering camera back to pin down which virtual camera the brain
 * makes live, how a switch blends, and what the view does when a blend is interrupted or no camera
 * is left. Each check comes after at least one frame, because the brain only moves the view in the
 * camera step.
 */
#include "CameraFixture.h"

TEST_F(CameraTest, BrainFollowsTheHighestPriorityAndOnATieTheCameraRaisedOrEnabledLast) {
    brain->blendTime = 0; // cuts, so each frame shows the live camera
    VirtualCamera* a = Rig("a", {1, 0, 0}, 10);
    VirtualCamera* b = Rig("b", {2, 0, 0}, 5);
    VirtualCamera* c = Rig("c", {3, 0, 0}, 0);
    struct Step {
        const char* what;
        std::function<void()> act;
        VirtualCamera* live;
    };
    // Each step builds on the priorities the earlier ones left. For example, when a is
    // deactivated, b and c both stand at 10, and c wins because it was raised later.
    const Step steps[] = {
        {"highest priority", [] {}, a},
        {"raised to a tie", [&] { b->SetPriority(10); }, b},
        {"enabled again, latest of the tie",
         [&] {
             // The priority stays at 10 throughout, so only the enabling can carry a past b.
             a->SetEnabled(false);
             a->SetEnabled(true);
         },
         a},
        {"priority written directly, noticed at the camera step", [&] { c->priority = 10; }, c},
        {"higher beats later", [&] { a->SetPriority(11); }, a},
        {"the live camera's object deactivated", [&] { a->gameObject().SetActive(false); }, c},
        {"lowered below the others", [&] { c->SetPriority(0); }, b},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        Frames(1);
        EXPECT_EQ(brain->activeVirtualCamera(), s.live);
        EXPECT_EQ(View(), s.live->transform().position());
    }
}

TEST_F(CameraTest, SwitchBlendsWithEaseInOutOverBlendTimeOfScaledTime) {
    VirtualCamera* a = Rig("a", {0, 0, 0}, 10);
    VirtualCamera* b = Rig("b", {10, 0, 0}, 0);
    b->fieldOfView = 40;
    Frames(1);
    EXPECT_EQ(View(), Vector3(0)) << "the first camera is taken at once";
    EXPECT_FALSE(brain->IsBlending());

    b->SetPriority(20);
    Frames(1); // 0.1 of 0.6 s
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    float t = 1.0f / 6;
    // Smoothstep at t = 1/6 gives 1/36 * 8/3 = 0.074, so the view has moved about 0.74 of the 10
    // units.
    EXPECT_NEAR(View().x, 10 * t * t * (3 - 2 * t), 1e-4f);
    Frames(2); // half way, where ease-in-out is at one half
    EXPECT_NEAR(View().x, 5.0f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-4f);

    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_NEAR(View().x, 5.0f, 1e-4f) << "the blend went on while the game was paused";
    EXPECT_TRUE(brain->IsBlending());
    Time::SetTimeScale(1);
    // The blend resumes at 0.3 s, so these two frames bring it to 0.5 of 0.6 s, and the one after
    // completes it.
    Frames(2);
    EXPECT_TRUE(brain->IsBlending());
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(View(), Vector3(10, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    (void)a;
}

TEST_F(CameraTest, InterruptedBlendStartsFromTheViewAsItStood) {
    VirtualCamera* a = Rig("a", {0, 0, 0}, 10);
    VirtualCamera* b = Rig("b", {10, 0, 0}, 0);
    Frames(1);
    b->SetPriority(20);
    Frames(3);
    Vector3 halfway = View();
    a->SetPriority(30); // back before arriving
    // A short step moves a fresh blend by only about 0.004 units, while restarting from b's own
    // position would jump by 5.
    Frames(1, 0.01f);
    EXPECT_LT(glm::distance(View(), halfway), 0.01f) << "the view jumped when the blend was interrupted";
    Frames(10);
    EXPECT_EQ(View(), Vector3(0));
}

TEST_F(CameraTest, ViewStaysWhenNoCameraIsLeftAndBlendsToTheNextOne) {
    VirtualCamera* a = Rig("a", {4, 0, 0}, 10);
    Frames(1);
    Destroy(&a->gameObject());
    Frames(3);
    EXPECT_EQ(View(), Vector3(4, 0, 0));
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    Rig("b", {-4, 0, 0}, 0);
    // Half of a blend from 4 to -4 is 0, which shows that the held view is where the new blend
    // starts.
    Frames(3);
    EXPECT_NEAR(View().x, 0.0f, 1e-4f);
    Frames(3);
    EXPECT_EQ(View(), Vector3(-4, 0, 0));
}

TEST_F(CameraTest, LookAtTurnsTheViewTowardsItsTarget) {
    VirtualCamera* a = Rig("a", {0, 5, -5}, 10);
    GameObject* target = GameObject::Create("target");
    a->lookAt = &target->transform();
    Frames(1);
    EXPECT_NEAR(glm::dot(camera->transform().forward(), glm::normalize(Vector3(0, -5, 5))), 1.0f, 1e-5f);
    // The target now lies level with the camera along +x, so the view must turn again without any
    // new assignment.
    target->transform().SetPosition({5, 5, -5});
    Frames(1);
    EXPECT_NEAR(glm::dot(camera->transform().forward(), Vector3(1, 0, 0)), 1.0f, 1e-5f);
}
