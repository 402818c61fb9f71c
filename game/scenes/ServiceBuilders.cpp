/*
 * Creates the services a level uses: the sound manager, camera rig and banner strip as live
 * objects, and the ads and haptic managers as named templates that are made once and reused. The
 * builders of live objects open a BuildScope first, because they fill in component fields after
 * AddComponent and Awake must not run before that. MakeVirtualCamera opens none itself and relies
 * on its caller's scope.
 */
#include "game/scenes/ServiceBuilders.h"

#include <algorithm>

#include "game/services/AdsManager.h"
#include "game/services/BackgroundController.h"
#include "game/services/BaseAudioManager.h"
#include "game/services/CameraAspectRatioScaler.h"
#include "game/services/CameraManager.h"
#include "game/services/CameraObject.h"
#include "game/services/HapticManager.h"
#include "platform/audio/Audio.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
struct SoundEntry {
    const char* name;
    float volume;
};
// The game's sounds with their mix levels; the loud fanfares sit a little lower.
constexpr SoundEntry kSounds[] = {
    {"Blob1", 1.0f},      {"Blob2", 1.0f},  {"BlobReverse", 1.0f}, {"Vomit", 0.9f}, {"FinishLevel", 0.8f},
    {"WinLong", 0.8f},    {"Star_1", 0.9f}, {"Star_2", 0.9f},      {"Coin", 0.9f},  {"OpenShelf", 1.0f},
    {"CloseShelf", 1.0f}, {"Woosh", 0.9f},  {"ClickBoink", 1.0f},  {"Sweep", 0.9f}, {"Stamp", 1.0f},
};

// Holds Awake back until the part is complete, also when no scene build is running.
class BuildScope {
public:
    // The constructor and destructor keep BeginBuild and EndBuild paired, also when a builder
    // leaves through an exception.
    BuildScope() { World::Current().BeginBuild(); }
    ~BuildScope() { World::Current().EndBuild(); }
    // Not copyable, because a copy would call EndBuild a second time for one BeginBuild.
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// The name alone identifies the template: a second call with the same name returns the existing
// object whatever T is, so each service needs its own name.
template <class T> GameObject& ServiceTemplate(const char* name) {
    World& world = World::Current();
    if (GameObject* found = world.FindTemplate(name)) return *found;
    GameObject* t = world.CreateTemplate(name);
    t->AddComponent<T>();
    return *t;
}

CameraObject& MakeVirtualCamera(const std::string& name, const CameraView& view, int priority,
                                Transform* parent) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetPosition(view.position);
    o->transform().SetEulerAngles(view.eulerAngles);
    auto* v = o->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->fieldOfView = view.fieldOfView;
    auto* c = o->AddComponent<CameraObject>();
    c->cameraKey = view.key;
    // A zero vector means no adjustment for the aspect ratio, and the camera then gets no scaler
    // at all.
    if (view.aspectZoom != Vector3(0, 0, 0))
        o->AddComponent<CameraAspectRatioScaler>()->ZoomFactor = view.aspectZoom;
    return *c;
}
} // namespace

GameObject& AdsManagerTemplate() {
    return ServiceTemplate<AdsManager>("AdsManager");
}

GameObject& HapticManagerTemplate() {
    return ServiceTemplate<HapticManager>("HapticManager");
}

std::vector<Sound> GameSoundList() {
    std::vector<Sound> sounds;
    for (const SoundEntry& e : kSounds) {
        Sound s;
        s.name = e.name;
        // One name serves as both the sound's name and the clip's name, so an entry in the table
        // must match its clip.
        s.clip = Audio::Clip(e.name);
        s.volume = e.volume;
        sounds.push_back(std::move(s));
    }
    return sounds;
}

BaseAudioManager& BuildAudioManager(Transform* parent) {
    BuildScope scope;
    GameObject* o = GameObject::Create("AudioManager", parent);
    auto* manager = o->AddComponent<BaseAudioManager>();
    manager->sounds = GameSoundList();
    return *manager;
}

CameraManager& BuildCameraRig(const std::vector<CameraView>& views, Transform* parent) {
    BuildScope scope;
    std::vector<CameraView> all = views;
    auto isMain = [](const CameraView& v) { return v.key == CameraKey::Camera1; };
    // Guarantees a main view: an empty list becomes one default CameraView. This relies on the
    // default key being Camera1, as the search on the next line is dereferenced without a check.
    if (std::find_if(all.begin(), all.end(), isMain) == all.end()) all.insert(all.begin(), CameraView{});
    // A reference into the vector, so nothing may be inserted into it from here on.
    const CameraView& main = *std::find_if(all.begin(), all.end(), isMain);

    GameObject* cameraObject = GameObject::Create("Main Camera", parent);
    cameraObject->tag = "MainCamera";
    // The real camera starts in the same pose as its main virtual camera, with no jump between
    // them.
    cameraObject->transform().SetPosition(main.position);
    cameraObject->transform().SetEulerAngles(main.eulerAngles);
    cameraObject->AddComponent<Camera>()->fieldOfView = main.fieldOfView;
    cameraObject->AddComponent<CameraBrain>();

    auto* manager = GameObject::Create("CameraManager", parent)->AddComponent<CameraManager>();
    // The main view gets the opening priority and the others 0. With two Camera1 views, the first
    // places the real camera but both get that priority.
    for (const CameraView& v : all)
        MakeVirtualCamera(std::string("VCam_") + CameraKeyName(v.key), v,
                          isMain(v) ? CameraManager::kOpenPriority : 0, parent);
    return *manager;
}

CameraObject& BuildVirtualCamera(const std::string& name, const CameraView& view, Transform* parent) {
    BuildScope scope;
    // Priority 0, like the rig's secondary views.
    return MakeVirtualCamera(name, view, 0, parent);
}

BackgroundController& BuildBackgroundController() {
    BuildScope scope;
    RectTransform* root = RectTransform::Create("BackgroundController");
    // Below the game's canvases: it only fills the strip the banner covers.
    root->gameObject().AddComponent<Canvas>()->sortingOrder = -10;
    RectTransform* image = RectTransform::Create("BannerBackground", &root->transform());
    // The anchors span the bottom edge and the pivot is at the bottom, so the strip is as wide as
    // the canvas and rises 150 units from its lower edge.
    image->anchorMin = {0, 0};
    image->anchorMax = {1, 0};
    image->pivot = {0.5f, 0};
    image->sizeDelta = {0, 150};
    image->SetAnchoredPosition({0, 0});
    image->gameObject().AddComponent<Image>()->color = Color::Hex(0xEDE6DA);
    image->gameObject().GetComponent<Image>()->raycastTarget = false;
    auto* controller = root->gameObject().AddComponent<BackgroundController>();
    controller->backgroundImage = &image->gameObject();
    return *controller;
}
