#pragma once
// The parts of a level scene that belong to the device and publisher services, for the scene
// builders: the long-lived services' templates, the audio manager with the game's sound list, the
// camera rig and the banner background. Call them inside a scene build; outside one each part
// still wakes complete.
#include <string>
#include <vector>

#include "game/services/CameraKey.h"
#include "game/services/Sound.h"
#include "platform/core/Math.h"

class BackgroundController;
class BaseAudioManager;
class CameraManager;
class CameraObject;
class GameObject;
class Transform;

// The templates of the ads and haptics services (LevelManager's prfAdsManager and
// prfHapticManager). Made once per run and found again by later scenes.
GameObject& AdsManagerTemplate();
GameObject& HapticManagerTemplate();

// Every sound the game plays, with the synthesized clip of its name (null before the audio module
// is installed).
std::vector<Sound> GameSoundList();
// An "AudioManager" object under `parent` (a root when null) holding the game's whole sound list.
BaseAudioManager& BuildAudioManager(Transform* parent);

// One virtual camera's framing. A non-zero aspectZoom adds a CameraAspectRatioScaler with the
// 1080 x 1920 reference and that ZoomFactor.
struct CameraView {
    CameraKey key = CameraKey::Camera1;
    Vector3 position{0, 10, -10};
    Vector3 eulerAngles{40, 0, 0}; // degrees
    float fieldOfView = 60;        // vertical, degrees
    Vector3 aspectZoom{0, 0, 0};
};

// The rendering camera ("Main Camera", tagged "MainCamera", with a CameraBrain), the
// "CameraManager" and one virtual camera per view ("VCam_<key>"): Camera1 at priority 10, every
// other at 0. A default Camera1 is added when `views` has none. All are made under `parent` (roots
// when null).
CameraManager& BuildCameraRig(const std::vector<CameraView>& views, Transform* parent = nullptr);
// A further virtual camera at priority 0, for views opened by id (a shelf's, a stage's): key
// DontChange unless the view says otherwise.
CameraObject& BuildVirtualCamera(const std::string& name, const CameraView& view,
                                 Transform* parent = nullptr);

// The image behind the banner: a root of its own, kept for the whole run by the first scene that
// builds it.
BackgroundController& BuildBackgroundController();
