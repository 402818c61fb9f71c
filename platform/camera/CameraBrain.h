#pragma once
// Sits on the rendering Camera's object and gives that camera the view of the live virtual camera
// (VirtualCamera::Live): its pose and field of view. When the live camera changes, the view moves
// from where it was to the new camera with an ease-in-out blend of `blendTime` seconds; the first
// camera a brain sees is taken at once. Blends, like camera noise, run on scaled game time: while
// the game is paused (time scale 0, an ad on screen) the view holds still, and a blend resumes
// where it stopped. A blend interrupted by another change starts from the view as it stood.
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FrameLoop;

class CameraBrain : public Component {
    CS_COMPONENT(CameraBrain, Component, blendTime)
public:
    float blendTime = 0.6f; // seconds; 0 or less cuts

    // The virtual camera the view follows (or blends towards); null before the first one.
    VirtualCamera* activeVirtualCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }
    // The view given to the camera at the last camera step.
    const CameraState& output() const { return _output; }

    // One camera step of `seconds`: picks the live camera and places this brain's Camera.
    void Step(float seconds);
    // The frame's camera step: noise, priorities written directly, then every enabled brain.
    static void StepAll(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VirtualCamera> _live;
    // The blend's start: a camera that keeps moving while the view leaves it, or a still view.
    Ref<VirtualCamera> _fromCamera;
    CameraState _fromState;
    bool _blending = false;
    float _blendElapsed = 0, _blendDuration = 0;
    bool _hasOutput = false;
    CameraState _output;
};

// Registers the camera step in the frame's camera phase, on scaled frame time.
void InstallCameras(FrameLoop& loop);
