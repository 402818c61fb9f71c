/*
 * Turns the entry of a suitably tagged collider into an OpenCamera call on the scene's manager.
 */
#include "game/services/CameraTrigger.h"

#include "game/services/CameraManager.h"
#include "game/services/CameraObject.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void CameraTrigger::Awake() {
    _compCameraManager = CameraManager::Ins();
}

void CameraTrigger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(triggerTag)) return;
    // The reference is empty if this Awake ran before the manager's Awake registered it, so the
    // lookup is repeated here.
    CameraManager* manager = _compCameraManager ? _compCameraManager.Get() : CameraManager::Ins();
    if (!manager) return;
    if (triggerWithId) {
        if (cameraObject) manager->OpenCamera(cameraObject->GetInstanceID());
    } else {
        manager->OpenCamera(cameraKey);
    }
}
