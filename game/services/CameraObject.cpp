/*
 * Passes priority and shake strength on to the virtual camera that Awake looks up; while that
 * reference is empty, the priority reads as 0 and writes do nothing.
 */
#include "game/services/CameraObject.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"

void CameraObject::Awake() {
    virtualCamera = GetComponent<VirtualCamera>();
}

int CameraObject::Priority() const {
    return virtualCamera ? virtualCamera->priority : 0;
}

void CameraObject::SetPriority(int priority) {
    if (virtualCamera) virtualCamera->SetPriority(priority);
}

void CameraObject::StartShaking(float amplitudeGain) {
    if (virtualCamera) virtualCamera->noiseAmplitudeGain = amplitudeGain;
}
