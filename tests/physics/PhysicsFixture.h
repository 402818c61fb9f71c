#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

// A static box collider (or a trigger zone) placed in the world.
inline GameObject* Box(const std::string& name, Vector3 pos, Vector3 size = Vector3(1),
                       bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(pos);
    auto* c = o->AddComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return o;
}

// A sphere, with a body unless told otherwise.
inline GameObject* Ball(const std::string& name, Vector3 pos, float radius = 0.5f, bool body = true) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(pos);
    o->AddComponent<SphereCollider>()->radius = radius;
    if (body) o->AddComponent<Rigidbody>();
    return o;
}

// Every case starts from an empty world and simulation, a fresh clock, no input and a reseeded
// generator; the loop runs input, pointer events and the physics step as a game run does.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        loop.AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });
        InstallPhysics(loop);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        World::Current().DestroyScene(true);
        PhysicsWorld::Current().Reset();
        SceneManager::Reset();
        InputFeed::Reset();
        Time::Reset();
        Random::InitState(1);
    }
    // Frames of one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            loop.Step(Time::fixedDeltaTime());
    }

    FrameLoop loop;
};

// Writes the trigger and pointer events its object receives into a shared log, as
// "<object>:<event>:<other object>".
class EventLog : public Component {
    CS_COMPONENT(EventLog, Component)
public:
    std::vector<std::string>* log = nullptr;
    EventLog() = default;
    explicit EventLog(std::vector<std::string>* l) : log(l) {}
    void OnTriggerEnter(Collider& other) override { Put("enter:" + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { Put("exit:" + other.gameObject().name); }
    void OnPointerDown() override { Put("down"); }
    void OnPointerDrag() override { Put("drag"); }
    void OnPointerUp() override { Put("up"); }

private:
    void Put(const std::string& what) {
        if (log) log->push_back(gameObject().name + ":" + what);
    }
};
