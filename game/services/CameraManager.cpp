#include "game/services/CameraManager.h"

#include "game/services/CameraObject.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"

CameraManager* CameraManager::Ins() {
    return SceneSingleton<CameraManager>::Get();
}

void CameraManager::Awake() {
    SceneSingleton<CameraManager>::Set(this);
    _mainCamera = FindObjectOfType<Camera>();
}

CameraObject* CameraManager::ActiveCamera() const {
    return _activeCamera.Get();
}

Camera* CameraManager::MainCamera() const {
    return _mainCamera.Get();
}

void CameraManager::Start() {
    camList.clear();
    camListId.clear();
    for (CameraObject* camera : FindObjectsOfType<CameraObject>()) {
        if (!_activeCamera || camera->Priority() > _activeCamera->Priority()) {
            _activeCamera = camera;
            _activeKey = camera->cameraKey;
            _activeId = camera->GetInstanceID();
        }
        camList[camera->cameraKey] = camera;
        camListId[camera->GetInstanceID()] = camera;
    }
    // Every camera but the active one goes to 0, also those without a key of their own and those a
    // later camera of the same key replaced, so that exactly one camera holds the view.
    for (auto& [id, camera] : camListId) {
        if (camera.Get() == _activeCamera.Get()) continue;
        camera->SetPriority(0);
        camera->isActive = false;
    }
}

void CameraManager::MakeActive(CameraObject& camera) {
    _activeCamera = &camera;
    _activeKey = camera.cameraKey;
    _activeId = camera.GetInstanceID();
    camera.SetPriority(kOpenPriority);
}

void CameraManager::OpenCamera(CameraKey cameraKey) {
    if (cameraKey == CameraKey::DontChange || cameraKey == _activeKey) return;
    auto it = camList.find(cameraKey);
    if (it == camList.end() || !it->second) return;
    // The camera open now is closed even when it has no key (a shelf's camera opened by id).
    if (CameraObject* active = _activeCamera.Get()) active->SetPriority(0);
    MakeActive(*it->second);
}

void CameraManager::OpenCamera(int64_t cameraId) {
    if (cameraId == _activeId) return;
    auto it = camListId.find(cameraId);
    if (it == camListId.end() || !it->second) return;
    CloseCamera(_activeId);
    MakeActive(*it->second);
}

void CameraManager::CloseCamera(CameraKey cameraKey) {
    if (cameraKey == CameraKey::DontChange) return;
    if (CameraObject* active = _activeCamera.Get()) active->SetPriority(0);
}

void CameraManager::CloseCamera(int64_t cameraId) {
    if (!camListId.contains(cameraId)) return;
    for (auto& [id, camera] : camListId)
        if (camera) camera->SetPriority(0);
}

void CameraManager::StartShaking(float amplitudeGain) {
    if (CameraObject* active = _activeCamera.Get()) active->StartShaking(amplitudeGain);
}

void CameraManager::StopShaking() {
    StartShaking(0);
}
