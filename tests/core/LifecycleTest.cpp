/*
 * Pins down when component hooks run: within a frame, during a scene build, and around activation,
 * enabling, creation and destruction. Recorders write their hooks into the fixture's log, which is
 * compared with the exact sequence expected. Awake and OnEnable come at once on an active object
 * outside a scene build, while Start and the updates need a frame. Step lengths matter, because
 * fixed steps are driven by accumulated time and would add entries to the log.
 */
#include "CoreFixture.h"

using Log = std::vector<std::string>;

TEST_F(CoreTest, FrameRunsHooksInTheDocumentedOrder) {

    std::vector<std::string> phases;
    loop.AddHook(FramePhase::Input, [&] { log.push_back("input"); });
    loop.AddHook(FramePhase::Physics, [&] { log.push_back("physics"); });
    loop.AddHook(FramePhase::Tweens, [&] { log.push_back("tweens"); });
    loop.AddHook(FramePhase::Camera, [&] { log.push_back("camera"); });
    loop.AddHook(FramePhase::UiLayout, [&] { log.push_back("ui"); });
    loop.AddHook(FramePhase::Render, [&] { log.push_back("render"); });
    GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    log.clear();
    // Exactly one fixed step long, so the physics phase runs once in each of the two frames.
    loop.Step(0.02f);
    // FixedUpdate waits for Start, which comes after the frame's fixed steps.
    EXPECT_EQ(log, (Log{"input", "physics", "a:Start", "a:Update", "tweens", "a:LateUpdate", "camera", "ui",
                        "render"}));
    log.clear();
    loop.Step(0.02f);
    EXPECT_EQ(log, (Log{"input", "a:FixedUpdate", "physics", "a:Update", "tweens", "a:LateUpdate", "camera",
                        "ui", "render"}));
}

TEST_F(CoreTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    int fixed = 0;
    // This hook runs once per fixed step rather than once per frame, which is why 50 frames of
    // 0.01 s give 25 calls.
    loop.AddHook(FramePhase::Physics, [&] { ++fixed; });
    Frames(50, 0.01f); // 0.5 s at 0.02 s a step
    EXPECT_EQ(fixed, 25);
    Time::SetTimeScale(0);
    // Another 0.5 s passes in real terms: unscaled time reaches 1.0 s while scaled time stays at
    // 0.5 s and no fixed step falls due.
    Frames(50, 0.01f);
    EXPECT_EQ(fixed, 25);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4);
}

TEST_F(CoreTest, SceneBuildHoldsAwakeUntilTheWholeSceneExists) {

    Ref<GameObject> seenByAwake;
    struct Finder : public Component {
        CS_COMPONENT(Finder, Component)
    public:
        Ref<GameObject>* out = nullptr;
        // Relies on Awake being held back: out is assigned only after AddComponent returns, so an
        // Awake run inside that call would write through a null pointer.
        void Awake() override { *out = World::Current().Find("late"); }
    };
    SceneManager::SetBuildList({{"s", [&] {
                                     GameObject::Create("early")->AddComponent<Finder>()->out = &seenByAwake;
                                     GameObject::Create("late")->AddComponent<Recorder>(&log, "late");
                                     EXPECT_TRUE(log.empty()) << "Awake ran during the build";
                                 }}});
    SceneManager::LoadSceneNow(0);
    EXPECT_TRUE(seenByAwake) << "Awake of the first object did not see the last one";
    EXPECT_EQ(log, (Log{"late:Awake", "late:OnEnable"}));
}

TEST_F(CoreTest, InactiveObjectsWakeWhenFirstActivatedAndStartOnlyWhileActive) {

    GameObject* parent = GameObject::Create("parent");
    // Deactivated before the child exists, so adding the recorder cannot wake it.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(&log, "c");
    Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // Activating the parent wakes the child within the call, with no frame in between.
    EXPECT_EQ(log, (Log{"c:Awake", "c:OnEnable"}));
    // Switched off again before a frame has run, so Start is still owed and must wait for the next
    // activation.
    parent->SetActive(false);
    Frames(1);
    EXPECT_EQ(log.back(), "c:OnDisable") << "Start ran on an inactive object";
    log.clear();
    parent->SetActive(true);
    Frames(1);
    // The second activation brings OnEnable without Awake, and the pending Start then runs once
    // before the first Update.
    EXPECT_EQ(log, (Log{"c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}))
        << "Awake ran twice or Start was lost";
}

TEST_F(CoreTest, DisabledComponentsGetNoUpdatesButKeepTheirPlace) {

    auto* r = GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
    // Uses up Start, so that its absence from the later log is expected.
    Frames(1);
    r->SetEnabled(false);
    log.clear();
    Frames(3);
    EXPECT_TRUE(log.empty());
    r->SetEnabled(true);
    // About 0.0067 s is left over from the four earlier frames of 1/60 s. Adding 0.001 s stays
    // below the 0.02 s fixed step, which keeps FixedUpdate out of the log.
    Frames(1, 0.001f);
    EXPECT_EQ(log, (Log{"a:OnEnable", "a:Update", "a:LateUpdate"}));
}

TEST_F(CoreTest, DestroyIsDeferredToTheEndOfTheFrameAndNullsRefs) {

    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    child->AddComponent<Recorder>(&log, "child");
    Ref<GameObject> rootRef = root;
    Ref<Recorder> childRec = child->GetComponent<Recorder>();

    // Destroys its target from inside Update, in the middle of a frame, and notes whether the
    // reference still resolves straight afterwards.
    struct Killer : public Component {
        CS_COMPONENT(Killer, Component, target)
    public:
        Ref<GameObject> target;
        bool stillThere = false;
        void Update() override {
            if (!target) return;
            Destroy(target.Get());
            stillThere = target.Get() != nullptr; // must still be readable in this frame
        }
    };
    auto* k = GameObject::Create("killer")->AddComponent<Killer>();
    k->target = root;
    Frames(1, 0.001f);
    EXPECT_TRUE(k->stillThere);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRec) << "children go with their parent";
    // Only the root was destroyed, so this entry shows that the child's components get their
    // OnDestroy as well.
    EXPECT_EQ(log.back(), "child:OnDestroy");
    EXPECT_EQ(World::Current().Find("child"), nullptr);
}

TEST_F(CoreTest, ObjectsCreatedDuringUpdateStartNextFrame) {

    struct Spawner : public Component {
        CS_COMPONENT(Spawner, Component)
    public:
        // A local struct cannot reach the fixture's member, so the test passes in a pointer to it.
        Log* log = nullptr;
        int n = 0;
        void Update() override {
            // The counter limits this to the first Update; a second spawn would add its own
            // entries to the log in the next frame.
            if (n++ == 0) GameObject::Create("spawned")->AddComponent<Recorder>(log, "s");
        }
    };
    GameObject::Create("sp")->AddComponent<Spawner>()->log = &log;
    Frames(1, 0.001f);
    // LateUpdate was still to come in this frame, yet the new object does not join it: its Start
    // and updates wait for the next one.
    EXPECT_EQ(log, (Log{"s:Awake", "s:OnEnable"}));
    Frames(1, 0.001f);
    EXPECT_EQ(log, (Log{"s:Awake", "s:OnEnable", "s:Start", "s:Update", "s:LateUpdate"}));
}

TEST_F(CoreTest, FindObjectOfTypeSeesActiveObjectsInCreationOrder) {
    // These recorders have no log, so their hooks write nothing and they serve only as things to
    // find.
    auto* first = GameObject::Create("1")->AddComponent<Recorder>();
    auto* second = GameObject::Create("2")->AddComponent<Recorder>();
    EXPECT_EQ(FindObjectOfType<Recorder>(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), second);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    GameObject* t = World::Current().CreateTemplate("tpl");
    t->AddComponent<Recorder>();
    // With both ordinary recorders inactive, the template's is the only one left that a faulty
    // search could return.
    second->gameObject().SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr) << "templates are never found";
}

TEST_F(CoreTest, ComponentLookupsWalkTheTree) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    auto* rc = c->AddComponent<Recorder>();
    // Added after the one on c, so finding it first from a shows that the search begins at the
    // object itself and not with the oldest component.
    auto* ra = a->AddComponent<Recorder>();
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), ra);
    EXPECT_EQ(b->GetComponentInChildren<Recorder>(), rc);
    // b has no recorder of its own, so the search has to climb to a.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), ra);
    EXPECT_EQ(a->GetComponentsInChildren<Recorder>().size(), 2u);
    c->SetActive(false);
    EXPECT_EQ(b->GetComponentInChildren<Recorder>(), nullptr);
    // Passing true includes inactive objects, which the plain call above skips.
    EXPECT_EQ(b->GetComponentInChildren<Recorder>(true), rc);
    // The path given to FindChild is relative to a and leaves out its name, whereas Path starts
    // from the root.
    EXPECT_EQ(a->FindChild("b/c"), c);
    EXPECT_EQ(c->Path(), "a/b/c");
    EXPECT_EQ(c->GetComponentByTypeName("Recorder"), rc);
    EXPECT_EQ(c->GetComponentByTypeName("Transform"), &c->transform());
    EXPECT_EQ(c->GetComponentByTypeName("Missing"), nullptr);
}
