/*
 * Checks that a camera manager keeps one view open by moving camera priorities, and that a
 * collision trigger and an aspect ratio scaler act on cameras as expected. Cameras are created
 * before the manager, and a frame runs before the first assertion, so the manager starts with the
 * whole set in place. Most checks then read the priorities: in the shared fixture the open camera
 * stands at 10 and the other two at 0, and after a close all three are at 0. The rig and scaler
 * tests check the positions that result.
 */
#include "game/services/CameraManager.h"
#include "ServicesFixture.h"
#include "game/scenes/ServiceBuilders.h"
#include "game/services/CameraAspectRatioScaler.h"
#include "game/services/CameraObject.h"
#include "game/services/CameraTrigger.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"

namespace {
// Builds a camera on its own game object and hands back the component. The priority goes onto the
// virtual camera and the key onto the camera object, both set before a frame has run, so a manager
// that starts in a later frame sees the final values.
CameraObject& Cam(const std::string& name, CameraKey key, int priority) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<VirtualCamera>()->priority = priority;
    CameraObject* c = o->AddComponent<CameraObject>();
    c->cameraKey = key;
    return *c;
}

class CameraManagerTest : public ServicesTest {
protected:
    // A level's usual set: the main view, the upgrade view and a shelf's camera without a key.
    void SetUp() override {
        ServicesTest::SetUp();
        main = &Cam("Main", CameraKey::Camera1, 10);
        upgrade = &Cam("Upgrade", CameraKey::CameraUpgrade, 0);
        shelf = &Cam("Shelf", CameraKey::DontChange, 0);
        // The manager comes after its cameras, and the frame lets it start. Main has the highest
        // priority, so every test of this fixture begins with main open and priorities 10, 0, 0.
        manager = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
        Frames(1);
    }
    // The order is main, upgrade, shelf, so {0, 0, 10} reads as "only the shelf's camera is open".
    std::vector<int> Priorities() const { return {main->Priority(), upgrade->Priority(), shelf->Priority()}; }

    CameraObject *main = nullptr, *upgrade = nullptr, *shelf = nullptr;
    CameraManager* manager = nullptr;
};
} // namespace

TEST_F(ServicesTest, StartTakesTheHighestPriorityAndZeroesEveryOther) {
    CameraObject& a = Cam("A", CameraKey::Camera2, 5);
    CameraObject& b = Cam("B", CameraKey::Camera1, 8);
    CameraObject& c = Cam("C", CameraKey::Camera3, 8); // a tie keeps the earlier camera
    // A camera without a key competes at the start like the others; it loses here because 3 is
    // below 8, and it is zeroed too.
    CameraObject& keyless = Cam("D", CameraKey::DontChange, 3);
    auto* m = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    Frames(1);
    EXPECT_EQ(m->ActiveCamera(), &b);
    EXPECT_EQ(m->ActiveKey(), CameraKey::Camera1);
    EXPECT_EQ(m->ActiveId(), b.GetInstanceID());
    // The winner keeps the 8 it came with; starting only lowers the others.
    EXPECT_EQ(b.Priority(), 8);
    for (CameraObject* other : {&a, &c, &keyless}) {
        EXPECT_EQ(other->Priority(), 0) << other->gameObject().name;
        EXPECT_FALSE(other->isActive) << other->gameObject().name;
    }
    EXPECT_TRUE(b.isActive);
}

TEST_F(CameraManagerTest, OpenByKeyIgnoresWhatIsNotThere) {
    // Three requests that must change nothing, each for its own reason: Camera1 is already open,
    // no camera carries Camera5, and DontChange is refused although the shelf's camera has exactly
    // that key. A camera without a key is therefore reached by its instance id.
    for (CameraKey key : {CameraKey::Camera1, CameraKey::Camera5, CameraKey::DontChange}) {
        manager->OpenCamera(key);
        EXPECT_EQ(Priorities(), (std::vector<int>{10, 0, 0})) << CameraKeyName(key);
        EXPECT_EQ(manager->ActiveCamera(), main);
    }
    manager->OpenCamera(CameraKey::CameraUpgrade);
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 10, 0}));
    EXPECT_EQ(manager->ActiveKey(), CameraKey::CameraUpgrade);
    EXPECT_EQ(manager->ActiveId(), upgrade->GetInstanceID());
}

TEST_F(CameraManagerTest, ShelfByIdThenMainByKeyLeavesOnlyTheMainView) {
    // Opening by id is the way to a camera without a key. The key reported afterwards is the
    // camera's own, so DontChange here does not mean that nothing is open.
    manager->OpenCamera(shelf->GetInstanceID());
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 0, 10}));
    EXPECT_EQ(manager->ActiveKey(), CameraKey::DontChange);
    manager->OpenCamera(shelf->GetInstanceID()); // already open
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 0, 10}));
    manager->OpenCamera(int64_t{999999}); // no such camera
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 0, 10}));
    // The step back to main must also lower the shelf's camera, which no key could name. If it
    // stayed at 10, two cameras would share the top priority.
    manager->OpenCamera(CameraKey::Camera1);
    EXPECT_EQ(Priorities(), (std::vector<int>{10, 0, 0}));
    EXPECT_EQ(manager->ActiveCamera(), main);
    // The brain follows the main view again.
    Frames(1);
    // The priorities change within the call, but the live virtual camera is compared only after a
    // frame has let the brain choose again.
    EXPECT_EQ(VirtualCamera::Live(), main->virtualCamera.Get());
}

TEST_F(CameraManagerTest, CloseByKeyClosesTheActiveCameraAndByIdCloses) {
    // DontChange is the one key tried here that closes nothing; the other keys close the active
    // camera, whichever camera they name.
    manager->CloseCamera(CameraKey::DontChange);
    EXPECT_EQ(Priorities(), (std::vector<int>{10, 0, 0}));
    // The start panel's upgrade button: close the main view, open the upgrade view.
    manager->CloseCamera(CameraKey::Camera1);
    // Closing raises no replacement. All three stay at 0 until something is opened, so a caller
    // that closes a view has to open the next one itself.
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 0, 0}));
    manager->OpenCamera(CameraKey::CameraUpgrade);
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 10, 0}));
    manager->CloseCamera(CameraKey::CameraMarket); // whatever key: the active camera closes
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 0, 0}));
    manager->OpenCamera(CameraKey::Camera1);
    // An id of -1 leaves the main view open, while the shelf's id below closes it, although the
    // shelf's camera is not the one that is open: 10, 0, 0 becomes 0, 0, 0.
    manager->CloseCamera(int64_t{-1});
    EXPECT_EQ(Priorities(), (std::vector<int>{10, 0, 0}));
    manager->CloseCamera(shelf->GetInstanceID());
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 0, 0}));
}

TEST_F(CameraManagerTest, ShakingDrivesTheActiveCamerasNoise) {
    // The gain goes to the virtual camera of the active view only, so the upgrade view stays at 0.
    // Stopping writes 0 back to it.
    manager->StartShaking(2.5f);
    EXPECT_EQ(main->virtualCamera->noiseAmplitudeGain, 2.5f);
    EXPECT_EQ(upgrade->virtualCamera->noiseAmplitudeGain, 0.0f);
    manager->StopShaking();
    EXPECT_EQ(main->virtualCamera->noiseAmplitudeGain, 0.0f);
}

TEST_F(ServicesTest, LaterCameraOfAKeyIsTheOneOpenedByIt) {
    // Main wins the start with 10, which leaves both market cameras at 0. Without it the first
    // market camera would win the tie at the start, and the test could not show which one the key
    // selects.
    Cam("Main", CameraKey::Camera1, 10);
    CameraObject& first = Cam("MarketA", CameraKey::CameraMarket, 0);
    CameraObject& second = Cam("MarketB", CameraKey::CameraMarket, 0);
    auto* m = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    Frames(1);
    m->OpenCamera(CameraKey::CameraMarket);
    EXPECT_EQ(m->ActiveCamera(), &second);
    EXPECT_EQ(second.Priority(), 10);
    EXPECT_EQ(first.Priority(), 0);
}

TEST_F(ServicesTest, CameraRigGivesTheMainViewToTheRenderingCamera) {
    CameraView upgrade;
    upgrade.key = CameraKey::CameraUpgrade;
    // An off-centre position, so that arriving there proves the rendering camera really followed
    // the opened view. Only the upgrade view is passed in; the rig supplies the main view.
    upgrade.position = {5, 3, 0};
    CameraManager& m = BuildCameraRig({upgrade});
    Frames(1);
    ASSERT_NE(m.MainCamera(), nullptr);
    EXPECT_EQ(m.MainCamera()->gameObject().tag, "MainCamera");
    ASSERT_NE(m.ActiveCamera(), nullptr);
    EXPECT_EQ(m.ActiveKey(), CameraKey::Camera1) << "a default main view is added";
    EXPECT_EQ(CameraManager::Ins(), &m);
    m.OpenCamera(CameraKey::CameraUpgrade);
    Seconds(1.0f); // past the blend
    EXPECT_NEAR(glm::distance(m.MainCamera()->transform().position(), Vector3(5, 3, 0)), 0.0f, 1e-4f);
}

TEST_F(CameraManagerTest, TriggerOpensItsCameraForTheTaggedObjectOnly) {
    GameObject* zone = GameObject::Create("Zone");
    auto* trigger = zone->AddComponent<CameraTrigger>();
    trigger->triggerTag = "Item";
    trigger->cameraKey = CameraKey::CameraUpgrade;
    GameObject* other = GameObject::Create("Box");
    auto* collider = other->AddComponent<BoxCollider>();
    // The handler is called directly, so the box never has to overlap the zone. The box has no
    // matching tag yet, and the view stays on main.
    trigger->OnTriggerEnter(*collider);
    EXPECT_EQ(manager->ActiveCamera(), main);
    other->tag = "Item";
    trigger->OnTriggerEnter(*collider);
    EXPECT_EQ(manager->ActiveCamera(), upgrade);
    // With this flag the trigger goes by its camera object instead of its key. The key still names
    // the upgrade view, so ending on the shelf's camera shows that the key is no longer consulted.
    trigger->triggerWithId = true;
    trigger->cameraObject = shelf;
    trigger->OnTriggerEnter(*collider);
    EXPECT_EQ(manager->ActiveCamera(), shelf);
}

TEST_F(ServicesTest, AspectScalerMovesAlongTheCamerasOwnAxes) {
    struct Case {
        int width, height;
        float k;
    };
    // The expected offsets equal 1 minus reference aspect over screen aspect. The reference is
    // 1080/1920 = 0.5625; at 1440 wide the aspect is 0.75 and 1 - 0.5625/0.75 = 0.25, and at 720
    // wide it is 0.375 and 1 - 1.5 = -0.5.
    const Case cases[] = {{1080, 1920, 0}, {1440, 1920, 0.25f}, {720, 1920, -0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_NEAR(CameraAspectRatioScaler::AspectOffset({1080, 1920}, c.width, c.height), c.k, 1e-6f);
        Screen::SetSize(c.width, c.height);
        GameObject* o = GameObject::Create("Cam");
        o->transform().SetPosition({1, 2, 3});
        o->transform().SetEulerAngles({0, 90, 0}); // forward is +X
        auto* s = o->AddComponent<CameraAspectRatioScaler>();
        // Four units along the camera's own forward, which the turn has pointed at world +X. At
        // 0.25 the camera moves from x = 1 to 2, at -0.5 to -1, while y and z stay.
        s->ZoomFactor = {0, 0, 4};
        // Two frames rather than one: the expected position is a single shift from the start, so a
        // shift added again in each frame would fail here.
        Frames(2);
        EXPECT_NEAR(glm::distance(o->transform().position(), Vector3(1 + 4 * c.k, 2, 3)), 0.0f, 1e-4f);
        // The origin must keep the unshifted position, since the shift is measured from it.
        EXPECT_EQ(s->OriginPosition, Vector3(1, 2, 3));
        Destroy(o);
        Frames(1);
    }
    // A zero reference switches it off.
    GameObject* o = GameObject::Create("Off");
    // The screen is still 720 by 1920 from the last case, where a valid reference would move the
    // camera by -2. With a width of 0 it stays put.
    o->AddComponent<CameraAspectRatioScaler>()->ReferenceResolution = {0, 1920};
    o->GetComponent<CameraAspectRatioScaler>()->ZoomFactor = {0, 0, 4};
    Frames(2);
    EXPECT_EQ(o->transform().position(), Vector3(0, 0, 0));
}
