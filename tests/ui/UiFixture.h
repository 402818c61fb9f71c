#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

// Every case starts from an empty world on the reference screen (so one reference unit is one
// pixel), with a frame loop that applies input and runs the UI as the application does.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        loop.AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });
        InstallUi(loop);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        World::Current().DestroyScene(true);
        SceneManager::Reset();
        Time::Reset();
        Random::InitState(1);
        InputFeed::Reset();
        EventSystem::Reset();
        Screen::SetSize(1080, 1920);
    }

    RectTransform& MakeCanvas(const std::string& name = "Canvas") {
        RectTransform* rt = RectTransform::Create(name);
        rt->gameObject().AddComponent<Canvas>();
        return *rt;
    }
    // A child of `parent` with its rectangle given as anchors, pivot, anchored position and size.
    static RectTransform& Element(RectTransform& parent, const std::string& name,
                                  Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                                  Vector2 pivot = {0.5f, 0.5f}, Vector2 anchored = {0, 0},
                                  Vector2 sizeDelta = {100, 100}) {
        RectTransform* rt = RectTransform::Create(name, &parent.transform());
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = sizeDelta;
        rt->SetAnchoredPosition(anchored);
        return *rt;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            loop.Step(1.0f / 60);
    }
    // A tap as a finger makes it: down at `from` in one frame, up at `to` in the next.
    void Tap(Vector2 from, Vector2 to) {
        InputFeed::MovePointer(from);
        InputFeed::PressPointer();
        Frames();
        InputFeed::MovePointer(to);
        Frames();
        InputFeed::ReleasePointer();
        Frames();
    }
    void Tap(Vector2 at) { Tap(at, at); }

    FrameLoop loop;
};

inline void ExpectRect(const UiRect& r, float x, float y, float w, float h, const char* what = "",
                       float eps = 1e-3f) {
    EXPECT_NEAR(r.x, x, eps) << what;
    EXPECT_NEAR(r.y, y, eps) << what;
    EXPECT_NEAR(r.width, w, eps) << what;
    EXPECT_NEAR(r.height, h, eps) << what;
}
