/*
 * Covers copying objects with Instantiate, and how references and objects survive destruction and
 * scene loads. Copies are compared with their source field by field, with attention to which
 * references must point into the new tree and which must keep their old target. Destruction and
 * queued loads take effect at the end of a frame, so those tests check both before and after
 * stepping.
 */
#include "CoreFixture.h"

namespace {
// Holds one field of each kind the copy must handle: single references, a list of references,
// plain values and strings. The counter awakes is left out of the component's field list and
// counts the Awake calls on its own instance.
struct Link : public Component {
    CS_COMPONENT(Link, Component, inside, outside, many, count, tint, tags)
public:
    Ref<Transform> inside;
    Ref<GameObject> outside;
    std::vector<Ref<Link>> many;
    int count = 0;
    Color tint;
    std::vector<std::string> tags;
    int awakes = 0;
    void Awake() override { ++awakes; }
};
} // namespace

TEST_F(CoreTest, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
    GameObject* outsider = GameObject::Create("outsider");
    GameObject* tpl = World::Current().CreateTemplate("prfThing");
    tpl->tag = "Item";
    tpl->layer = 3;
    GameObject* arm = GameObject::Create("arm", &tpl->transform());
    arm->transform().localPosition = {1, 2, 3};
    auto* rootLink = tpl->AddComponent<Link>();
    auto* armLink = arm->AddComponent<Link>();
    rootLink->inside = &arm->transform();
    rootLink->outside = outsider;
    // One entry points to a descendant and one to the component itself, so remapping has to reach
    // list elements and self references too.
    rootLink->many = {armLink, rootLink};
    rootLink->count = 7;
    rootLink->tint = Color(0.1f, 0.2f, 0.3f, 0.4f);
    rootLink->tags = {"x", "y"};
    EXPECT_EQ(rootLink->awakes, 0) << "template components never wake";

    GameObject* copy = Instantiate(*tpl);
    auto* copyLink = copy->GetComponent<Link>();
    GameObject* copyArm = copy->FindChild("arm");
    ASSERT_NE(copyArm, nullptr);
    EXPECT_NE(copy, tpl);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->tag, "Item");
    EXPECT_EQ(copy->layer, 3);
    EXPECT_EQ(copyArm->transform().localPosition, Vector3(1, 2, 3));
    EXPECT_EQ(copyLink->inside.Get(), &copyArm->transform()) << "inner reference not remapped";
    EXPECT_EQ(copyLink->outside.Get(), outsider) << "outer reference must stay";
    EXPECT_EQ(copyLink->many[0].Get(), copyArm->GetComponent<Link>());
    EXPECT_EQ(copyLink->many[1].Get(), copyLink);
    EXPECT_EQ(copyLink->count, 7);
    EXPECT_EQ(copyLink->tint, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(copyLink->tags, (std::vector<std::string>{"x", "y"}));
    // No frame has run, so Awake must already have happened inside Instantiate.
    EXPECT_EQ(copyLink->awakes, 1);
    EXPECT_NE(copyLink->GetInstanceID(), rootLink->GetInstanceID());
    // Remapping must write to the copy's fields alone; a template altered here would hand wrong
    // references to later copies.
    EXPECT_EQ(rootLink->inside.Get(), &arm->transform()) << "the original changed";
}

TEST_F(CoreTest, InstantiateOfALiveObjectUnderAParentKeepsTheLocalPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    GameObject* live = GameObject::Create("live");
    live->transform().localPosition = {1, 1, 1};
    live->AddComponent<Link>();
    Frames(1);
    GameObject* copy = Instantiate(*live, &parent->transform());
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    // The local pose (1, 1, 1) is kept under a parent at x = 10, which gives 11 in world space.
    EXPECT_EQ(copy->transform().position(), Vector3(11, 1, 1));
    // With a position given, it counts as a world position: the result is 5, not 10 + 5, although
    // the parent is the same.
    GameObject* placed = Instantiate(*live, Vector3(5, 5, 5), Quaternion(1, 0, 0, 0), &parent->transform());
    EXPECT_EQ(placed->transform().position(), Vector3(5, 5, 5));
}

TEST_F(CoreTest, RefsReadNullAfterDestructionAndCompareByTarget) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> r1 = a, r2 = a;
    EXPECT_TRUE(r1 == r2);
    Destroy(a);
    EXPECT_TRUE(r1) << "still there until the end of the frame";
    Frames(1);
    // Both references turn null although only the raw pointer was passed to Destroy. The pointer a
    // is dangling from here on and must not be used.
    EXPECT_FALSE(r1);
    EXPECT_EQ(r2.Get(), nullptr);
}

TEST_F(CoreTest, DontDestroyOnLoadKeepsTheRootTreeAcrossLoads) {
    int builds = 0;
    SceneManager::SetBuildList({{"one",
                                 [&] {
                                     ++builds;
                                     GameObject::Create("scene-object");
                                 }},
                                {"two", [&] { ++builds; }}});
    SceneManager::LoadSceneNow(0);
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* kid = GameObject::Create("kid", &keeper->transform());
    // Marking the child is enough to keep its whole tree: the parent was never marked, yet the
    // path lookup after the load goes through it.
    DontDestroyOnLoad(*kid);
    Ref<GameObject> sceneObject = World::Current().Find("scene-object");
    // LoadScene only queues the load, unlike LoadSceneNow above, so the old scene's object can
    // still be read until the frame ends.
    SceneManager::LoadScene(1);
    EXPECT_TRUE(sceneObject) << "the load must wait for the end of the frame";
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "two");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_FALSE(sceneObject);
    EXPECT_NE(World::Current().Find("keeper/kid"), nullptr);
    // One build for each of the two loads, so neither scene was built twice.
    EXPECT_EQ(builds, 2);
}
