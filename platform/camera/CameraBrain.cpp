#include "platform/camera/CameraBrain.h"

#include <algorithm>
#include <cassert>

#include "platform/camera/Camera.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
// Part of the camera singleton: the enabled brains in the order they were enabled.
std::vector<CameraBrain*>& Brains() {
    static std::vector<CameraBrain*> brains;
    return brains;
}

float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}
} // namespace

void CameraBrain::OnEnable() {
    Brains().push_back(this);
}
void CameraBrain::OnDisable() {
    std::erase(Brains(), this);
}

void CameraBrain::StepAll(float seconds) {
    for (VirtualCamera* c : VirtualCamera::Enabled())
        c->AdvanceNoise(seconds);
    VirtualCamera::NoticePriorityChanges();
    // A brain's step may not enable or disable brains, but copy the list all the same.
    std::vector<CameraBrain*> brains = Brains();
    for (CameraBrain* b : brains)
        b->Step(seconds);
}

void CameraBrain::Step(float seconds) {
    Camera* camera = GetComponent<Camera>();
    assert(camera && "a CameraBrain needs a Camera on its object");
    if (!camera) return;

    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        // Nothing to follow: the camera stays where it is, and the next camera is blended to.
        _live = nullptr;
        _blending = false;
        return;
    }
    if (live != _live.Get()) {
        if (!_hasOutput || blendTime <= 0) {
            _blending = false;
        } else {
            // Leaving a still camera: blend from it as it keeps moving. Leaving a blend: from the view as it
            // stood.
            _fromCamera = _blending ? nullptr : _live.Get();
            _fromState = _output;
            _blending = true;
            _blendElapsed = 0;
            _blendDuration = blendTime;
        }
        _live = live;
    }
    CameraState target = _live->State();
    if (_blending) {
        _blendElapsed += seconds;
        if (VirtualCamera* from = _fromCamera.Get(); from && from->isActiveAndEnabled())
            _fromState = from->State();
        float t = std::min(1.0f, _blendElapsed / _blendDuration);
        if (t >= 1) {
            _blending = false;
            _fromCamera = nullptr;
        } else {
            target = CameraState::Lerp(_fromState, target, EaseInOut(t));
        }
    }
    _output = target;
    _hasOutput = true;
    Transform& t = camera->transform();
    t.SetPosition(target.position);
    t.SetRotation(target.rotation);
    camera->fieldOfView = target.fieldOfView;
}

void InstallCameras(FrameLoop& loop) {
    loop.AddHook(FramePhase::Camera, [] { CameraBrain::StepAll(Time::deltaTime()); });
}
