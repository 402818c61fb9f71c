/*
 * Drives trees of stages by hand and checks the order in which they start and finish. Each leaf
 * pairs a fake stage with the stage object that goes into a parent's list, and the fake keeps the
 * callback it was activated with until the test finishes it. That callback moves the parent on,
 * and the root reports to its manager when its last stage ends. The shared log records the order,
 * and the counting manager records how often the end was reported. A separate test covers the
 * countdown timer.
 */
#include "../GameFixture.h"
#include "game/flow/BaseStage.h"
#include "game/flow/GameManager.h"
#include "game/flow/IStageStart.h"
#include "game/flow/Timer.h"
#include "platform/core/GameObject.h"

namespace {
// A preparation stage that logs its activation and finishes when told.
class FakeStage : public Component, public IStageStart {
    CS_COMPONENT(FakeStage, Component)
public:
    std::vector<std::string>* log = nullptr;
    std::function<void()> next;
    void Activate(std::function<void()> triggerNext) override {
        // The callback is kept, not called, so the stage stays open until the test calls
        // OnFinished. Calling that before Activate would invoke an empty function and throw.
        next = std::move(triggerNext);
        log->push_back("on:" + gameObject().name);
    }
    void Do(const CustomerLevelItemProperties&) override {}
    void OnFinished() override {
        // Logging comes before the callback because the callback may activate the next stage at
        // once; the other way round, "on:b" would come before "done:a".
        log->push_back("done:" + gameObject().name);
        next();
    }
};

class CountingManager : public GameManager {
    CS_COMPONENT(CountingManager, GameManager)
public:
    int checks = 0;
    // Replaces the real check with a count, so a root that ends twice would show up as 2.
    void CheckLevelIsFinished() override { ++checks; }
};
} // namespace

class StageTreeTest : public GameTest {
protected:
    FakeStage* Leaf(const char* name, std::vector<Ref<BaseStage>>& into) {
        GameObject* o = GameObject::Create(name);
        auto* s = o->AddComponent<FakeStage>();
        s->log = &log;
        // The parent's list takes the BaseStageObject, while the caller gets the FakeStage on the
        // same game object to finish it by hand.
        into.push_back(o->AddComponent<BaseStageObject>());
        return s;
    }
    std::vector<std::string> log;
};

TEST_F(StageTreeTest, ASequenceRunsItsStagesInTurnAndEndsOnce) {
    auto* manager = GameObject::Create("gm")->AddComponent<CountingManager>();
    auto* root = GameObject::Create("root")->AddComponent<BaseStageManagerQue>();
    root->CustomerGameManager = manager;
    FakeStage* a = Leaf("a", root->stageList);
    FakeStage* b = Leaf("b", root->stageList);
    FakeStage* c = Leaf("c", root->stageList);
    root->OnStart();
    EXPECT_EQ(log, (std::vector<std::string>{"on:a"}));
    a->OnFinished();
    b->OnFinished();
    EXPECT_EQ(manager->checks, 0);
    c->OnFinished();
    EXPECT_EQ(log, (std::vector<std::string>{"on:a", "done:a", "on:b", "done:b", "on:c", "done:c"}));
    EXPECT_EQ(manager->checks, 1);
}

TEST_F(StageTreeTest, AParallelGroupStartsAllAndEndsAfterTheLastInAnyOrder) {
    auto* manager = GameObject::Create("gm")->AddComponent<CountingManager>();
    auto* root = GameObject::Create("root")->AddComponent<BaseStageManagerQue>();
    root->CustomerGameManager = manager;
    auto* group = GameObject::Create("group")->AddComponent<BaseStageManagerCount>();
    root->stageList.push_back(group);
    FakeStage* a = Leaf("a", group->stageList);
    FakeStage* b = Leaf("b", group->stageList);
    FakeStage* c = Leaf("c", group->stageList);
    FakeStage* last = Leaf("last", root->stageList);
    root->OnStart();
    EXPECT_EQ(log, (std::vector<std::string>{"on:a", "on:b", "on:c"}));
    // The group is finished out of order, c then a then b. After two of three the last entry is
    // still "done:a", so "last" has not been started early.
    c->OnFinished();
    a->OnFinished();
    EXPECT_EQ(log.back(), "done:a");
    b->OnFinished();
    EXPECT_EQ(log.back(), "on:last");
    last->OnFinished();
    EXPECT_EQ(manager->checks, 1);
}

TEST_F(StageTreeTest, ARootWithoutAManagerNeverStartsByItself) {
    auto* root = GameObject::Create("root")->AddComponent<BaseStageManagerQue>();
    Leaf("a", root->stageList);
    root->OnStart();
    EXPECT_TRUE(log.empty());
}

TEST_F(GameTest, TimerFinishesOnceItsDurationHasPassed) {
    Timer t(0.5f);
    t.StartCountDown();
    Frames(15); // 0.25 s
    auto [elapsed, done] = t.IsFinished();
    EXPECT_FALSE(done);
    EXPECT_NEAR(elapsed, 0.25f, 1e-3);
    // Sixteen more frames make 31 in all, about 0.517 s, which is past the half second. A finished
    // timer reports zero elapsed time along with true.
    Frames(16);
    EXPECT_EQ(t.IsFinished(), std::make_pair(0.0f, true));
}
