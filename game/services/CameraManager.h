#pragma once
// Switches a scene's view between its virtual cameras: the open camera has priority 10, every
// other 0, and the rendering camera's brain follows it. Cameras are opened by their key (named
// slots) or by the instance id of their CameraObject (per-shelf and per-stage cameras, which have
// no key). One per scene.
#include <cstdint>
#include <map>

#include "game/services/CameraKey.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;
class CameraObject;

class CameraManager : public Component {
    CS_COMPONENT(CameraManager, Component, _mainCamera, _activeKey, _activeCamera)
public:
    static constexpr int kOpenPriority = 10;

    // One camera per key (a later camera of a key replaces an earlier one) and every camera by id;
    // both built when the manager first becomes active.
    std::map<CameraKey, Ref<CameraObject>> camList;
    std::map<int64_t, Ref<CameraObject>> camListId;

    static CameraManager* Ins();

    // Finds the scene's rendering camera.
    void Awake() override;
    // Lists the scene's cameras; the one of highest priority (the first on a tie) is the active
    // one, and every other camera is set to priority 0.
    void Start() override;

    // Nothing happens for DontChange, the key already open, or a key without a camera.
    void OpenCamera(CameraKey cameraKey);
    // Nothing happens for the id already open or an id without a camera.
    void OpenCamera(int64_t cameraId);
    // Unless the key is DontChange, sets the active camera to priority 0 (whatever key is passed).
    void CloseCamera(CameraKey cameraKey);
    // If the id has a camera, sets every camera to priority 0.
    void CloseCamera(int64_t cameraId);
    // The noise amplitude gain of the active camera.
    void StartShaking(float amplitudeGain);
    void StopShaking();

    CameraObject* ActiveCamera() const;
    Camera* MainCamera() const;
    CameraKey ActiveKey() const { return _activeKey; }
    int64_t ActiveId() const { return _activeId; }

private:
    void MakeActive(CameraObject& camera);
    Ref<Camera> _mainCamera;
    CameraKey _activeKey = CameraKey::DontChange;
    int64_t _activeId = 0;
    Ref<CameraObject> _activeCamera;
};
