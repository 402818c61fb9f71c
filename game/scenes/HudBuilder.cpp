/*
 * Turns the bare panels of a level canvas into a working HUD in code: rectangles are placed by
 * anchors as fractions of their parent, images and labels go onto them, and the finished
 * components are stored in the fields of the panel classes. The hand and restart pictures are
 * drawn before anything else, because later steps fetch them by name. The in-game panel is filled
 * first, then the tutorial panel, and the parts other builders need come back in HudParts. The 3D
 * shelf hints are separate objects made on request from the same pictures. FindHud recovers the
 * parts by component type and object name, so those names must stay in step with it.
 */
#include "game/scenes/HudBuilder.h"

#include "game/scenes/CanvasBuilder.h"
#include "game/scenes/UiLabel.h"
#include "game/shelf/CardboardSlideTutorial.h"
#include "game/shelf/CardboardTutorial.h"
#include "game/shelf/ClickTutorial.h"
#include "game/shelf/InGamePanel.h"
#include "game/shelf/ItemPlaceTutorial.h"
#include "game/shelf/LevelText.h"
#include "game/shelf/StandartTutorial.h"
#include "game/shelf/UIBonusDrawer.h"
#include "game/shelf/UILevelPercentage.h"
#include "game/shelf/UINextLevelButton.h"
#include "game/ui/TutorialPanel.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpritePainter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprites.h"

namespace {
const Color Ink = Color::Hex(0x3D2C2E);
const Color Cream = Color::Hex(0xFFF8EE);

RectTransform& Element(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform* rt = RectTransform::Create(name, &parent);
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = {0, 0};
    rt->SetAnchoredPosition({0, 0});
    return *rt;
}

// Raycasts are switched off so that a picture or icon laid over a button does not take the tap
// meant for it. AddButton therefore adds its Image itself instead of calling this.
Image& AddImage(RectTransform& rt, const char* sprite, Color color, bool sliced = false) {
    Image* image = rt.gameObject().AddComponent<Image>();
    image->sprite = UiSprites::Get(sprite);
    image->type = sliced ? ImageType::Sliced : ImageType::Simple;
    image->color = color;
    image->raycastTarget = false;
    return *image;
}

// Same name as the global AddLabel it forwards to; the leading :: names that one, which takes the
// GameObject instead of the RectTransform.
Text& AddLabel(RectTransform& rt, const std::string& text, int size, Color color) {
    return ::AddLabel(rt.gameObject(), text, size, color);
}

// The game's own hint and button pictures, drawn once per run.
void AddHudSprites() {
    // The hand stands for both pictures, since they are registered together. Each public builder
    // that needs them can call this without drawing them again.
    if (UiSprites::Find("Hand")) return;
    {
        auto tex = UiSprites::NewTexture(128, 128, "Hand");
        SpritePainter p(*tex);
        const Color skin = Color::Hex(0xFFE0BD), edge = Color::Hex(0x6B4F3A);
        // Both dark shapes are drawn before both skin shapes, so the finger's outline does not cut
        // across the palm. The skin is inset by 4 pixels, which leaves the border: the finger's
        // edge spans x 46 to 76 and its skin 50 to 72.
        p.FillRoundedRect(46, 6, 30, 76, 15, edge);
        p.FillRoundedRect(28, 56, 76, 66, 26, edge);
        p.FillRoundedRect(50, 10, 22, 70, 11, skin);
        p.FillRoundedRect(32, 60, 68, 58, 22, skin);
        for (float x : {54.0f, 70.0f, 86.0f})
            p.FillRoundedRect(x - 2, 62, 4, 18, 2, Color(edge.r, edge.g, edge.b, 0.5f));
        tex->Touch();
        UiSprites::Add("Hand", Sprite::Whole(tex, "Hand"));
    }
    {
        auto tex = UiSprites::NewTexture(96, 96, "Restart");
        SpritePainter p(*tex);
        std::vector<Vector2> arc;
        // 25 points on a circle of radius 28 around the centre, from 40 degrees to 40 + 24 * 12.5
        // = 340. The 60 degrees left open make the gap of the restart arrow.
        for (int i = 0; i <= 24; ++i) {
            const float a = (40 + i * 12.5f) * Mathf::Deg2Rad;
            arc.push_back({48 + 28 * std::cos(a), 48 + 28 * std::sin(a)});
        }
        p.StrokePolyline(arc, 11, Color::White());
        const Vector2 tip = arc.back();
        // The arrowhead is placed relative to the last arc point, so it follows the end of the
        // stroke, but its corner offsets are fixed and suit the 340 degree end only.
        p.FillPolygon({{tip.x - 16, tip.y - 2}, {tip.x + 14, tip.y - 12}, {tip.x + 4, tip.y + 16}},
                      Color::White());
        tex->Touch();
        UiSprites::Add("Restart", Sprite::Whole(tex, "Restart"));
    }
}

// An empty text makes no Label child, which leaves the face free for an icon, as the restart
// button uses it. The Image sits on the button's own object and keeps its default raycast setting.
Button& AddButton(RectTransform& rt, Color face, const std::string& text, int size) {
    Image* image = rt.gameObject().AddComponent<Image>();
    image->sprite = UiSprites::Get("RoundedButton");
    image->type = ImageType::Sliced;
    image->color = face;
    Button* b = rt.gameObject().AddComponent<Button>();
    if (!text.empty())
        AddLabel(Element("Label", rt.transform(), {0.05f, 0.1f}, {0.95f, 0.95f}), text, size, Color::White());
    return *b;
}

// Both anchors are the same point, so the emitter sits at a fraction of the panel and needs no
// size. The rotation aims the burst; the callers pass -35 at the left edge and 35 at the right so
// that the two mirror each other.
ParticleSystem& AddConfetti(Transform& parent, const char* name, Vector2 anchor, float degrees) {
    RectTransform& rt = Element(name, parent, anchor, anchor);
    rt.transform().SetLocalEulerAngles({0, 0, degrees});
    auto* ps = rt.gameObject().AddComponent<ParticleSystem>();
    ps->space = ParticleSpace::Overlay;
    ps->look = ParticleLook::Rectangle;
    ps->duration = 0.3f;
    ps->bursts = {{0, 70}};
    ps->startLifetime = {1.6f, 2.4f};
    ps->startSpeed = {900, 1500};
    ps->startSize = {18, 30};
    ps->aspect = 0.55f;
    ps->flutter = 2;
    ps->gravityModifier = 90;
    ps->drag = 0.9f;
    ps->shapeAngle = 30;
    ps->colorPalette = {Color::Hex(0xF94144), Color::Hex(0xF9C74F), Color::Hex(0x90BE6D),
                        Color::Hex(0x577590), Color::Hex(0xF8961E), Color::Hex(0xFF70A6)};
    return *ps;
}

// Switches the child off without destroying it; a panel that has no such child is left as it is.
void HideBacking(GameObject& panel) {
    if (GameObject* b = panel.FindChild("Backing")) b->SetActive(false);
}

// Builds the widgets first and the InGamePanel last, because the panel's fields point at them.
// Fields are set after AddComponent throughout, which relies on the surrounding scene build
// holding Awake back. The restart button, next-level button and controls layer are written to out
// here; the caller stores the returned panel.
InGamePanel& BuildInGame(GameObject& panel, HudParts& out) {
    HideBacking(panel);
    Transform& root = panel.transform();

    RectTransform& levelPill = Element("LevelLabel", root, {0.03f, 0.93f}, {0.36f, 0.982f});
    AddImage(levelPill, "Pill", Color::Hex(0x2B2D42, 0.8f), true);
    RectTransform& levelTextRt = Element("Text", levelPill.transform(), {0.08f, 0.08f}, {0.92f, 0.92f});
    Text& levelLabel = AddLabel(levelTextRt, "Level 1", 58, Color::White());
    auto* levelText = levelPill.gameObject().AddComponent<LevelText>();
    levelText->compCurLevel = &levelLabel;

    RectTransform& restart = Element("RestartButton", root, {0.03f, 0.862f}, {0.03f, 0.862f});
    restart.sizeDelta = {110, 110};
    Button& restartButton = AddButton(restart, Color::Hex(0xF39C34), "", 40);
    AddImage(Element("Icon", restart.transform(), {0.18f, 0.2f}, {0.82f, 0.84f}), "Restart", Color::White());
    // The pivot at the left middle makes the 110 wide square extend to the right of its anchor at
    // 3% of the width, so its left edge lines up with the level label above.
    restart.pivot = {0, 0.5f};
    out.restartButton = &restartButton;

    // The completion bar with its stars at the fractions that light them.
    RectTransform& bar = Element("LevelPercentage", root, {0.2f, 0.89f}, {0.8f, 0.912f});
    AddImage(bar, "Pill", Color::Hex(0x2B2D42, 0.55f), true);
    RectTransform& fillArea = Element("FillArea", bar.transform(), {0.01f, 0.15f}, {0.99f, 0.85f});
    // Both anchors have x 0, so the fill starts with no width. The Slider receives it as fillRect,
    // and the slightly inset FillArea bounds it.
    RectTransform& fill = Element("Fill", fillArea.transform(), {0, 0}, {0, 1});
    AddImage(fill, "Pill", Color::Hex(0x5CD65C), true);
    auto* slider = bar.gameObject().AddComponent<Slider>();
    slider->fillRect = &fill;
    // The slider only displays progress; the player must not be able to drag it.
    slider->interactable = false;
    Image* background = bar.gameObject().GetComponent<Image>();
    background->raycastTarget = false;
    auto* percentage = bar.gameObject().AddComponent<UILevelPercentage>();
    percentage->compPercentageSlider = slider;
    // The threshold itself is the star's anchor on the bar, so a threshold of 0.5 would put the
    // star in the middle. Taking the constants from UILevelPercentage keeps the picture and the
    // rule together, and the list order is first, second, third star.
    for (float at :
         {UILevelPercentage::FirstStar, UILevelPercentage::SecondStar, UILevelPercentage::ThirdStar}) {
        RectTransform& star = Element("Star", bar.transform(), {at, 0.5f}, {at, 0.5f});
        star.sizeDelta = {86, 86};
        // Stars begin in the closed colour, read from the component so that it is defined in one
        // place.
        Image& img = AddImage(star, "Star", percentage->startCloseColor);
        percentage->stars.emplace_back(&img);
    }

    RectTransform& next = Element("NextLevelButton", root, {0.6f, 0.79f}, {0.97f, 0.85f});
    Button& nextButton = AddButton(next, Color::Hex(0x3CB371), "Next Level", 54);
    auto* nextLevel = next.gameObject().AddComponent<UINextLevelButton>();
    // The listener holds a Ref and tests it at the moment of the click, so a click does nothing
    // once the component is gone.
    Ref<UINextLevelButton> nextRef = nextLevel;
    nextButton.onClick.AddListener([nextRef] {
        if (nextRef) nextRef->LevelComplete();
    });
    out.nextLevelButton = &nextButton;

    RectTransform& drawer = Element("BonusDrawer", root, {0.22f, 0.79f}, {0.78f, 0.86f});
    AddImage(drawer, "RoundedRect", Color::Hex(0xFFF3C4, 0.95f), true);
    RectTransform& picture = Element("Picture", drawer.transform(), {0.03f, 0.1f}, {0.03f, 0.9f});
    // The left pivot and fixed width of 100 keep the picture at the drawer's left end, while its
    // height follows the drawer. preserveAspect below stops the image from being stretched into
    // that box.
    picture.pivot = {0, 0.5f};
    picture.sizeDelta = {100, 0};
    Image& drawerImage = AddImage(picture, "Star", Color::White());
    drawerImage.preserveAspect = true;
    RectTransform& caption = Element("Caption", drawer.transform(), {0.24f, 0.1f}, {0.97f, 0.9f});
    Text& drawerText = AddLabel(caption, "All Sweet Box", 56, Ink);
    auto* bonus = drawer.gameObject().AddComponent<UIBonusDrawer>();
    bonus->compBonusDrawer_IMG = &drawerImage;
    bonus->compBonusDrawer_TXT = &drawerText;
    // The drawer starts hidden; InGamePanel reaches it through compUIBonusDrawer.
    drawer.gameObject().SetActive(false);

    // A plain rectangle without an Image, so the full-screen layer itself draws nothing.
    out.controls = &Element("Controls", root, {0, 0}, {1, 1});

    auto* inGame = panel.AddComponent<InGamePanel>();
    inGame->compUINextLevelButton = nextLevel;
    inGame->compUILevelPercentage = percentage;
    inGame->compUIBonusDrawer = bonus;
    inGame->compConfetti1 = &AddConfetti(root, "Confetti1", {0.05f, 0.55f}, -35);
    inGame->compConfetti2 = &AddConfetti(root, "Confetti2", {0.95f, 0.55f}, 35);
    Ref<InGamePanel> inGameRef = inGame;
    // Bound only here because the InGamePanel does not exist yet when the button is made.
    restartButton.onClick.AddListener([inGameRef] {
        if (inGameRef) inGameRef->BTN_Level_Restart();
    });
    return *inGame;
}

// The hint objects are the same whatever the options say; firstTutorial is only passed on to
// isStandart_1_Tutorial. The three messages start inactive and are handed to StandartTutorial as
// references.
void BuildTutorial(GameObject& panel, const HudOptions& options, HudParts& out) {
    HideBacking(panel);
    Transform& root = panel.transform();
    auto* tutorial = panel.AddComponent<TutorialPanel>();

    // The component sits on a child of the panel and not on the panel itself, which is why FindHud
    // searches the children for it.
    GameObject* standartObject = GameObject::Create("StandartTutorial", &root);
    auto* standart = standartObject->AddComponent<StandartTutorial>();
    standart->isStandart_1_Tutorial = options.firstTutorial;

    RectTransform& tapToOpen = Element("TapToOpen", root, {0.1f, 0.36f}, {0.9f, 0.44f});
    AddImage(tapToOpen, "RoundedRect", Color::Hex(0x2B2D42, 0.7f), true);
    AddLabel(Element("Text", tapToOpen.transform(), {0.05f, 0.1f}, {0.95f, 0.9f}), "Tap a shelf to open it!",
             64, Cream);
    // Anchored to the middle of the card's top edge. As a child of the card, the hand is hidden
    // along with it.
    RectTransform& cursor = Element("Hand", tapToOpen.transform(), {0.5f, 1.0f}, {0.5f, 1.0f});
    cursor.sizeDelta = {170, 170};
    AddImage(cursor, "Hand", Color::White());
    tapToOpen.gameObject().SetActive(false);

    // This message and the drag message below use the same rectangle, so they would overlap if
    // both were active.
    RectTransform& selectBox = Element("TapToSelectCardBoard", root, {0.1f, 0.29f}, {0.9f, 0.35f});
    AddLabel(selectBox, "Pick a box below", 56, Cream);
    selectBox.gameObject().SetActive(false);
    RectTransform& drag = Element("TapAndDrag", root, {0.1f, 0.29f}, {0.9f, 0.35f});
    AddLabel(drag, "Slide over the shelf", 56, Cream);
    drag.gameObject().SetActive(false);

    standart->tapToOpen = &tapToOpen.gameObject();
    standart->tapToSelectCardBoard = &selectBox.gameObject();
    standart->tapAndDrag = &drag.gameObject();
    standart->tapAndDragCursor = &cursor.transform();
    tutorial->compStandartTutorial = standart;
    out.tutorialPanel = tutorial;
    out.standartTutorial = standart;
}

// A hint sprite in the 3D view, tipped back to face the level camera.
Transform& HintSprite(Transform& parent, const char* name, const char* sprite, Vector2 size,
                      Vector3 localPosition) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().localPosition = localPosition;
    // The tilt is local and adds to any rotation of the parent.
    o->transform().SetLocalEulerAngles({40, 0, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = UiSprites::Get(sprite);
    r->size = size;
    return o->transform();
}
} // namespace

// The pictures must be registered before the panels are filled. Call this once per canvas: a
// second call would add another full set of elements and components to the same panels.
HudParts BuildHud(const LevelCanvas& canvas, const HudOptions& options) {
    AddHudSprites();
    HudParts out;
    out.inGame = &BuildInGame(canvas.PanelObject(CanvasId::InGame), out);
    BuildTutorial(canvas.PanelObject(CanvasId::Tutorial), options, out);
    return out;
}

// The holder object stays active while its two sprites start inactive, so the component can be
// reached and the sprites shown one by one. The hand is offset to the right and down from the
// ring's centre.
ClickTutorial& BuildClickTutorial(Transform& shelf, Vector3 localPosition) {
    AddHudSprites();
    GameObject* o = GameObject::Create("ClickTutorial", &shelf);
    o->transform().localPosition = localPosition;
    auto* click = o->AddComponent<ClickTutorial>();
    Transform& circle = HintSprite(o->transform(), "Circle", "Ring", {0.9f, 0.9f}, {0, 0, 0});
    Transform& cursor = HintSprite(o->transform(), "Cursor", "Hand", {0.8f, 0.8f}, {0.25f, -0.35f, -0.1f});
    circle.gameObject().SetActive(false);
    cursor.gameObject().SetActive(false);
    click->compSprCircle = &circle;
    click->compSprCursor = &cursor;
    return *click;
}

// Groups the three hints under one ShelfHints object, so they can be moved or removed together.
ShelfHints BuildShelfHints(Transform* parent, Vector3 boxPosition, Vector3 cellsPosition,
                           Vector3 rowPosition) {
    AddHudSprites();
    ShelfHints out;
    GameObject* hints = GameObject::Create("ShelfHints", parent);

    GameObject* box = GameObject::Create("CardboardTutorial", &hints->transform());
    box->transform().SetPosition(boxPosition);
    out.box = box->AddComponent<CardboardTutorial>();
    out.box->compSprCircle = &HintSprite(box->transform(), "Circle", "Ring", {0.9f, 0.9f}, {0, 0, 0});
    out.box->compCursorSpr =
        &HintSprite(box->transform(), "Cursor", "Hand", {0.8f, 0.8f}, {0.25f, -0.35f, -0.1f});

    GameObject* cells = GameObject::Create("ItemPlaceTutorial", &hints->transform());
    out.cells = cells->AddComponent<ItemPlaceTutorial>();
    // Here the cursor carries the position and the hint object stays at its local origin, whereas
    // for the box and row hints the hint object itself is moved.
    out.cells->compCursorSpr = &HintSprite(cells->transform(), "Cursor", "Hand", {0.8f, 0.8f}, cellsPosition);

    GameObject* row = GameObject::Create("CardboardSlideTutorial", &hints->transform());
    row->transform().SetPosition(rowPosition);
    out.row = row->AddComponent<CardboardSlideTutorial>();
    Transform& rowCursor = HintSprite(row->transform(), "Cursor", "Hand", {0.8f, 0.8f}, {0, 0, 0});
    // The trail is on the cursor's own object so that it follows the hand. Emission starts off, so
    // no streak is drawn until something turns it on.
    auto* trail = rowCursor.gameObject().AddComponent<TrailRenderer>();
    trail->startColor = Color(1, 1, 1, 0.8f);
    trail->startWidth = 0.25f;
    trail->emitting = false;
    out.row->compCursorSpr = &rowCursor;
    rowCursor.gameObject().SetActive(false);
    out.row->compTrailRenderer = trail;
    return out;
}

// Creates nothing, so it can be called at any time after BuildHud. BuildLevelFrame drops the
// result of BuildHud, and this gives a later builder the same parts. The buttons and the controls
// layer are found by object name; renaming them above would leave these fields null.
HudParts FindHud(const LevelCanvas& canvas) {
    HudParts out;
    GameObject& inGame = canvas.PanelObject(CanvasId::InGame);
    GameObject& tutorial = canvas.PanelObject(CanvasId::Tutorial);
    out.inGame = inGame.GetComponent<InGamePanel>();
    out.tutorialPanel = tutorial.GetComponent<TutorialPanel>();
    out.standartTutorial = tutorial.GetComponentInChildren<StandartTutorial>(true);
    if (GameObject* b = inGame.FindChild("NextLevelButton")) out.nextLevelButton = b->GetComponent<Button>();
    if (GameObject* b = inGame.FindChild("RestartButton")) out.restartButton = b->GetComponent<Button>();
    if (GameObject* c = inGame.FindChild("Controls")) out.controls = RectTransform::Of(*c);
    return out;
}
