/*
 * Checks which object receives pointer events when the pointer is pressed, moved and released over
 * the 3D view. The helpers queue input in InputFeed and then step the loop, whose input hook
 * applies it. EventLog components write the resulting events into one shared log, so a test can
 * compare both their order and their receivers.
 */
#include "PhysicsFixture.h"

#include "platform/camera/Camera.h"
#include "platform/core/Screen.h"

using Log = std::vector<std::string>;

class PointerTest : public PhysicsTest {
protected:
    // A camera at z = -10 looking along +z; a box on the left and one on the right of the view.
    void SetUp() override {
        // The base set-up comes first because it clears the world, which would take the camera and
        // boxes with it.
        PhysicsTest::SetUp();
        Screen::SetSize(540, 960);
        GameObject* cam = GameObject::Create("cam");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        left = Box("left", {-2, 0, 0});
        left->AddComponent<EventLog>(&log);
        right = Box("right", {2, 0, 0});
        right->AddComponent<EventLog>(&log);
    }
    Vector2 ScreenOf(GameObject* o) { return Vector2(camera->WorldToScreenPoint(o->transform().position())); }
    void Press(Vector2 at) {
        // The move is queued before the press so that the press lands at the new place; nothing is
        // delivered until the step.
        InputFeed::MovePointer(at);
        InputFeed::PressPointer();
        Steps(1);
    }
    void Move(Vector2 at) {
        InputFeed::MovePointer(at);
        Steps(1);
    }
    void Release() {
        InputFeed::ReleasePointer();
        Steps(1);
    }
    Log log;
    Camera* camera = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
};

TEST_F(PointerTest, DownDragAndUpGoToTheObjectPressedWhereverThePointerGoes) {
    Press(ScreenOf(left));
    EXPECT_EQ(log, (Log{"left:down"}));
    Move(ScreenOf(right));
    Steps(1);
    Release();
    // There is one drag per held frame, even with the pointer still: Move gives the first and
    // Steps(1) the second. The release frame adds just the up.
    EXPECT_EQ(log, (Log{"left:down", "left:drag", "left:drag", "left:up"}));
    log.clear();
    Steps(3);
    EXPECT_TRUE(log.empty()) << "events after the release";
}

TEST_F(PointerTest, PressOnNothingOrWithoutACameraReachesNoObject) {
    Press({270, 900}); // above both boxes
    Move(ScreenOf(left));
    Release();
    EXPECT_TRUE(log.empty());
    camera->gameObject().SetActive(false);
    Press(ScreenOf(left));
    Release();
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, PressedObjectDestroyedWhileHeldGetsNothingMore) {
    Press(ScreenOf(right));
    Destroy(right);
    Steps(1);
    Release();
    EXPECT_EQ(log, (Log{"right:down"}));
}

TEST_F(PointerTest, TheNearerOfTwoObjectsUnderThePointerIsPressed) {
    // From z = -10 to -3 is 7/10 of the way to `left`, so x is 0.7 * -2 = -1.4.
    GameObject* front = Box("front", {-1.4f, 0, -3}, Vector3(0.5f)); // on the line from the camera to `left`
    front->AddComponent<EventLog>(&log);
    Press(ScreenOf(left));
    Release();
    EXPECT_EQ(log, (Log{"front:down", "front:up"}));
}
