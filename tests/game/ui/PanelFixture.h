#pragma once
// A level canvas on the 1080 x 1920 reference screen (one reference unit is one pixel), with a
// frame loop that applies input, runs the tweens and the UI as the application does.
#include <string>

#include "../GameFixture.h"
#include "game/scenes/CanvasBuilder.h"
#include "game/ui/PanelBase.h"
#include "game/ui/SimpleCanvasManager.h"
#include "platform/core/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

class PanelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Tweens::Clear();
        EventSystem::Reset();
        Screen::SetSize(1080, 1920);
        loop.AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });
        Tweens::Install(loop);
        InstallUi(loop);
    }
    void TearDown() override {
        Tweens::Clear();
        GameTest::TearDown();
    }

    // Builds the canvas and runs one frame, so that every panel has had its first activation.
    void Build(const CanvasLayout& layout = {}) {
        canvas = BuildLevelCanvas(layout);
        Frames(1);
    }
    PanelBase& Panel(CanvasId id) { return canvas.Panel(id); }
    CanvasGroup& Group(CanvasId id) { return *Panel(id).GetComponent<CanvasGroup>(); }
    Vector3 Position(CanvasId id) { return Panel(id).transform().position(); }
    // The open panels by name, in id order, as the scenario runner lists them.
    std::string OpenPanels() {
        std::string out;
        for (PanelBase* p : canvas.panels)
            if (p->isOpen) out += (out.empty() ? "" : ",") + std::string(CanvasIdName(p->panelId));
        return out;
    }

    LevelCanvas canvas;
    const Vector2 centre{540, 960};
};

inline void ExpectShown(CanvasGroup& g, bool shown, const std::string& what) {
    EXPECT_FLOAT_EQ(g.alpha, shown ? 1.0f : 0.0f) << what;
    EXPECT_EQ(g.interactable, shown) << what;
    EXPECT_EQ(g.blocksRaycasts, shown) << what;
}
