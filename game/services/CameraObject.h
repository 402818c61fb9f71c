#pragma once
// Sits on each virtual camera of a scene and gives it its slot. The virtual camera carries its own
// noise channel, which is what shaking drives.
#include "game/services/CameraKey.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class VirtualCamera;

class CameraObject : public Component {
    CS_COMPONENT(CameraObject, Component, cameraKey, isActive, virtualCamera)
public:
    CameraKey cameraKey = CameraKey::DontChange;
    // Cleared by the camera manager at start for every camera but the starting one.
    bool isActive = true;
    // The virtual camera on the same object, found at creation.
    Ref<VirtualCamera> virtualCamera;

    void Awake() override;

    // The virtual camera's priority (0 without one).
    int Priority() const;
    void SetPriority(int priority);
    // Sets the noise amplitude gain (0 stops the shake).
    void StartShaking(float amplitudeGain);
    void StopShaking() { StartShaking(0); }
};
