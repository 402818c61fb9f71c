#pragma once
// A framing rig for the rendering camera: a pose (its object's transform, optionally turned to look
// at a target), a vertical field of view, a priority, and a noise channel that shakes the view. The
// CameraBrain on the rendering camera follows the enabled virtual camera of an active object with
// the highest priority; among equal priorities, the one enabled or given its priority last.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Transform;

// What a virtual camera, or a blend of two, gives the rendering camera.
struct CameraState {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60; // vertical, degrees

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

class VirtualCamera : public Component {
    CS_COMPONENT(VirtualCamera, Component, priority, fieldOfView, lookAt, noiseAmplitudeGain,
                 noiseFrequencyGain, noisePositionAmplitude, noiseRotationAmplitude, noiseFrequency,
                 noiseSeed)
public:
    // Prefer SetPriority; a direct write (inspector, content) counts as given when the brains next
    // look, at the frame's camera step.
    int priority = 10;
    float fieldOfView = 60; // vertical, degrees
    // When set, the camera turns from its position to face this transform (world up kept up).
    Ref<Transform> lookAt;

    // The noise channel. At gain 1 the view wanders by up to the amplitudes, about noiseFrequency
    // times a second; the gains scale both. A gain of 0 leaves the pose exactly as it is.
    float noiseAmplitudeGain = 0;
    float noiseFrequencyGain = 1;
    Vector3 noisePositionAmplitude{0.05f, 0.05f, 0.02f}; // world units, along the camera's own axes
    Vector3 noiseRotationAmplitude{1.0f, 1.0f, 0.5f};    // degrees about the camera's x, y and z
    float noiseFrequency = 1.5f;                         // swings per second
    int noiseSeed = 0;

    void SetPriority(int p);
    // The view this camera gives now: transform pose, look-at and noise.
    CameraState State() const;
    // Moves the noise on by `seconds` of camera time; the camera step does it once a frame.
    void AdvanceNoise(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Enabled virtual cameras of active objects, the one enabled or given a priority last at the end.
    static const std::vector<VirtualCamera*>& Enabled();
    // The camera a brain follows: highest priority, the latest on a tie; null when none is enabled.
    static VirtualCamera* Live();
    // Notices priorities written directly since the last look (the camera step calls it).
    static void NoticePriorityChanges();

private:
    void Raise();
    float _noiseTime = 0; // in swings of the noise
    int _seenPriority = 0;
};
