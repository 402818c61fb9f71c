/*
 * Puts the process-wide state that render tests share (world, scene manager, clock, random
 * generator and screen size) back to known values before and after a case, and builds the cameras
 * and meshes the cases need. The builders hand back raw component pointers whose objects belong to
 * the world, so they are good until the next reset destroys the scene. Time advances when a case
 * calls Frames, which steps the fixture's own loop.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"

// Every case starts from an empty world, a fresh clock, a reseeded generator and a 540 x 960 screen.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        World::Current().DestroyScene(true);
        SceneManager::Reset();
        Time::Reset();
        Random::InitState(1);
        Screen::SetSize(540, 960);
    }
    // Uses a fixed step instead of the real clock: 40 frames at the default dt are 0.67 s on any
    // machine.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            loop.Step(dt);
    }
    // A main camera at `position` looking along +Z (or at `target`).
    static Camera* MakeCamera(const Vector3& position = {0, 0, -10},
                              const Color& background = Color::Hex(0x9AD0EC)) {
        GameObject* go = GameObject::Create("Main Camera");
        // The tag, not the object's name, lets a frame prefer this camera over an untagged one.
        go->tag = "MainCamera";
        go->transform().localPosition = position;
        Camera* cam = go->AddComponent<Camera>();
        cam->backgroundColor = background;
        return cam;
    }
    static MeshRenderer* MakeMesh(const std::string& name, std::shared_ptr<Mesh> mesh, const Color& color,
                                  const Vector3& position = {0, 0, 0}, ShaderKind kind = ShaderKind::Lit) {
        GameObject* go = GameObject::Create(name);
        go->transform().localPosition = position;
        MeshRenderer* r = go->AddComponent<MeshRenderer>();
        r->mesh = std::move(mesh);
        // A material of its own per mesh lets a case change one through sharedMaterial() without
        // touching another mesh of the same colour.
        r->SetSharedMaterial(Material::Create(kind, color));
        return r;
    }
    FrameLoop loop;
};
