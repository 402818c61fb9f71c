#pragma once
// A trigger volume that switches the view when an object of `triggerTag` enters it: to
// `cameraObject` by its id when `triggerWithId` is set, else to `cameraKey`. Its object needs a
// trigger collider.
#include <string>

#include "game/services/CameraKey.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CameraManager;
class CameraObject;

class CameraTrigger : public Component {
    CS_COMPONENT(CameraTrigger, Component, triggerWithId, cameraKey, cameraObject, triggerTag,
                 _compCameraManager)
public:
    bool triggerWithId = false;
    CameraKey cameraKey = CameraKey::DontChange;
    Ref<CameraObject> cameraObject;
    std::string triggerTag;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<CameraManager> _compCameraManager;
};
