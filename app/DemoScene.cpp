/*
 * Builds a fixed scene in code from 3D shapes, text, a sprite, particles and a small UI, and makes
 * it loadable. BuildDemo does the building with two helpers, one for mesh objects and one for UI
 * boxes pinned to a single anchor. DemoScene wraps it for a build list, which is how a full run
 * uses it, while LoadDemoOn first hooks the needed modules into a bare loop and then loads the
 * scene itself.
 */
#include "app/DemoScene.h"

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Display.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiSystem.h"

namespace {
void Shape(const char* name, std::shared_ptr<Mesh> mesh, Vector3 at, unsigned colour) {
    GameObject* o = GameObject::Create(name);
    o->transform().localPosition = at;
    // The same tilt for each shape turns flat faces off the axes, so the camera sees more than one
    // side of them.
    o->transform().SetLocalEulerAngles({15, 30, 0});
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    // Each call makes a material of its own, so changing one shape's colour later leaves the
    // others alone.
    r->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit, Color::Hex(colour)));
    r->castShadows = true;
}

RectTransform* Element(const char* name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 at) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // With both anchors at one point the box does not stretch with its parent: sizeDelta is then
    // the full size, and the position is an offset from that point. The title, anchored at the top
    // centre with an offset of -130, hangs below the top edge; the slider and button, anchored at
    // the bottom, use positive offsets to sit above it.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    return rt;
}

// Takes no arguments and keeps no pointer after it ends, so the scene manager can run it again for
// each load of the scene.
void BuildDemo() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 7.5f, -12.5f};
    cam->transform().SetLocalEulerAngles({27, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = 55;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    GameObject* floor = GameObject::Create("Floor");
    auto* fr = floor->AddComponent<MeshRenderer>();
    fr->mesh = Meshes::Plane(30, 30);
    fr->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0xF3E3C8)));

    // The nine shapes form a grid: columns at x -2.2, 0 and 2.2, rows at z -1.8, 0.6 and 3.0. Each
    // mesh is smaller than these gaps, so neighbours do not touch.
    Shape("Box", Meshes::Box({0.9f, 0.9f, 0.9f}), {-2.2f, 0.6f, -1.8f}, 0xFF6B6B);
    Shape("RoundedBox", Meshes::RoundedBox({0.9f, 0.9f, 0.9f}, 0.2f), {0, 0.6f, -1.8f}, 0xFFB84D);
    Shape("Cylinder", Meshes::Cylinder(0.45f, 1), {2.2f, 0.6f, -1.8f}, 0x4DD4AC);
    Shape("Cone", Meshes::Cone(0.5f, 1), {-2.2f, 0.6f, 0.6f}, 0x5DA9FF);
    Shape("Sphere", Meshes::Sphere(0.55f), {0, 0.6f, 0.6f}, 0xB48CFF);
    Shape("Capsule", Meshes::Capsule(0.35f, 1.3f), {2.2f, 0.8f, 0.6f}, 0xFF8FC8);
    Shape("Plane", Meshes::Plane(1, 1), {-2.2f, 0.4f, 3.0f}, 0x9BE15D);
    Shape("OpenTopBox", Meshes::OpenTopBox({1, 0.7f, 1}), {0, 0.5f, 3.0f}, 0xD9A066);
    Shape("Torus", Meshes::Torus(0.45f, 0.15f), {2.2f, 0.7f, 3.0f}, 0xFFD93D);

    GameObject* label = GameObject::Create("Label");
    label->transform().localPosition = {0, 3.2f, 4.5f};
    auto* text = label->AddComponent<WorldText>();
    text->text = "Corner Shop";
    text->fontSize = 0.8f;
    text->color = Color::Hex(0x3D2C8D);

    GameObject* sprite = GameObject::Create("Sprite");
    sprite->transform().localPosition = {-2.6f, 5.0f, 4.5f};
    auto* sr = sprite->AddComponent<SpriteRenderer>();
    sr->sprite = UiSprites::Get("Coin");
    sr->size = {1, 1};

    GameObject* burst = GameObject::Create("Confetti");
    burst->transform().localPosition = {2.6f, 4.2f, 4.5f};
    // A positive pitch tips the forward axis down, as for the camera and the sun above, so -90
    // points this one straight up.
    burst->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* ps = burst->AddComponent<ParticleSystem>();
    ps->colorPalette = {Color::Hex(0xFF6B6B), Color::Hex(0xFFD93D), Color::Hex(0x4DD4AC),
                        Color::Hex(0x5DA9FF)};
    ps->startSpeed = {2.5f, 4.0f};
    ps->startLifetime = {2.0f, 2.5f};
    ps->gravityModifier = 0.3f;
    ps->flutter = 2;
    ps->bursts.push_back({0, 80});
    ps->Play();
    // Moves the effect on by 0.35 seconds before the first frame, so that frame already shows the
    // confetti spread out. The shortest lifetime is 2 seconds, so no particle of the burst has
    // expired by then.
    ps->Simulate(0.35f);

    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    Transform* root = &canvas->transform();

    RectTransform* title = Element("Title", root, {0.5f, 1}, {900, 140}, {0, -130});
    auto* titleText = title->gameObject().AddComponent<Text>();
    titleText->text = "Engine demo";
    titleText->fontSize = 84;
    titleText->bold = true;
    titleText->alignment = TextAnchor::MiddleCenter;
    titleText->color = Color::Hex(0x3D2C8D);

    RectTransform* sliderRect = Element("Slider", root, {0.5f, 0}, {760, 60}, {0, 420});
    auto* track = sliderRect->gameObject().AddComponent<Image>();
    track->sprite = UiSprites::Get("Pill");
    track->type = ImageType::Sliced;
    track->color = Color::Hex(0xE6E0F5);
    RectTransform* fill = RectTransform::Create("Fill", &sliderRect->transform());
    // Adds no size of its own, so the fill's extent comes from its anchors within the track.
    fill->sizeDelta = {0, 0};
    auto* fillImage = fill->gameObject().AddComponent<Image>();
    fillImage->sprite = UiSprites::Get("Pill");
    fillImage->type = ImageType::Sliced;
    fillImage->color = Color::Hex(0x4DD4AC);
    auto* slider = sliderRect->gameObject().AddComponent<Slider>();
    slider->fillRect = fill;
    // The fill is assigned before the value, so the slider already has it when SetValue runs.
    slider->SetValue(0.65f);

    RectTransform* buttonRect = Element("Button", root, {0.5f, 0}, {560, 170}, {0, 200});
    auto* buttonImage = buttonRect->gameObject().AddComponent<Image>();
    buttonImage->sprite = UiSprites::Get("RoundedButton");
    buttonImage->type = ImageType::Sliced;
    buttonImage->color = Color::Hex(0xFF8A3D);
    buttonRect->gameObject().AddComponent<Button>();
    RectTransform* caption = RectTransform::Create("Caption", &buttonRect->transform());
    // Anchors on opposite corners with a zero sizeDelta make the caption exactly as large as the
    // button, so the centred text stays in the middle if the button's size changes.
    caption->anchorMin = {0, 0};
    caption->anchorMax = {1, 1};
    caption->sizeDelta = {0, 0};
    auto* captionText = caption->gameObject().AddComponent<Text>();
    captionText->text = "Play";
    captionText->fontSize = 72;
    captionText->bold = true;
    captionText->alignment = TextAnchor::MiddleCenter;
}
} // namespace

SceneInfo DemoScene() {
    // Only names the builder; no object is created until the scene is loaded.
    return SceneInfo{"Demo", BuildDemo};
}

// The hooks and the overlay go in before the scene is loaded, so the loop is complete by its first
// step. Unlike a full run, this sets up no data folder or preferences and makes no calls to
// install physics, cameras or sound.
void LoadDemoOn(FrameLoop& loop, Display& display) {
    InstallUi(loop);
    Tweens::Install(loop);
    // Appends the UI's quads to the list the renderer passes in. It captures nothing, so it stays
    // valid after this function ends.
    display.renderer().SetOverlayProvider([](std::vector<DrawQuad>& q) { AppendUiDrawList(q); });
    InstallRenderer(loop, display);
    SceneManager::SetBuildList({DemoScene()});
    SceneManager::LoadSceneNow(0);
}
