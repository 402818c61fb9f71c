/*
 * Fits the money, reward and shop widgets onto an already built level canvas and connects their
 * pointers and click handlers. BuildEconomy runs the builders in dependency order: the coin
 * counter comes first because the win screen and the shop point at it, and the shop is linked into
 * the prize meter once both exist. AddEconomyPanels belongs earlier, while the layout is still
 * being put together, because several builders find their panel by dynamic_cast and build nothing
 * on it when the type differs. Positions are anchor fractions of the parent, with y growing
 * upward.
 */
#include "game/scenes/EconomyBuilder.h"

#include <iostream>
#include <memory>
#include <string>

#include "game/economy/BonusLevelPanel.h"
#include "game/economy/ConstPanel.h"
#include "game/economy/IUBuyButton.h"
#include "game/economy/LuckMiniGameManager.h"
#include "game/economy/LuckMiniGamesPanel.h"
#include "game/economy/LuckyCups.h"
#include "game/economy/MarketManager.h"
#include "game/economy/MarketShopPanel.h"
#include "game/economy/NewItemPanel.h"
#include "game/economy/NotAvailable.h"
#include "game/economy/OverlayParticles.h"
#include "game/economy/ShopPanel.h"
#include "game/economy/TabController.h"
#include "game/economy/ThemeDrawerPanel.h"
#include "game/economy/UIItemBTN.h"
#include "game/economy/UIMultiplier.h"
#include "game/economy/UIPrize.h"
#include "game/economy/UIStars.h"
#include "game/economy/UITab.h"
#include "game/economy/WinPanel.h"
#include "game/scenes/CanvasBuilder.h"
#include "game/scenes/ServiceBuilders.h"
#include "game/scenes/UiLabel.h"
#include "game/shelf/ProductCatalog.h"
#include "game/ui/BaseCanvasManager.h"
#include "game/ui/LosePanel.h"
#include "game/ui/MatchMakingPanel.h"
#include "game/ui/PanelBase.h"
#include "game/ui/StartGamePanel.h"
#include "game/ui/StartPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprites.h"

namespace {
const Color Ink = Color::Hex(0x3D2C2E);
const Color Green = Color::Hex(0x3CB371);
const Color Orange = Color::Hex(0xF39C34);
const Color Blue = Color::Hex(0x4A90D9);
const Color Grey = Color::Hex(0x9A9A9A);

// Holds Awake back until everything here is wired, also when no scene build is running.
class BuildScope {
public:
    // Begin and end are tied to the object's lifetime, so leaving the holder's scope by return or
    // by exception closes the build.
    BuildScope() { World::Current().BeginBuild(); }
    ~BuildScope() { World::Current().EndBuild(); }
    // A copy would call EndBuild a second time for a single BeginBuild.
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// A UI element placed by its anchors in its parent's rectangle (fractions of the screen for the
// children of a panel).
RectTransform& Element(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform* rt = RectTransform::Create(name, &parent);
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    // With no size delta and no offset the rectangle is exactly the span between the anchors:
    // {0.25, 0.605} to {0.75, 0.675} is half the parent's width and 7% of its height. Equal
    // anchors give a rectangle without area, which Confetti uses as a point.
    rt->sizeDelta = {0, 0};
    rt->SetAnchoredPosition({0, 0});
    return *rt;
}

Text& AddText(GameObject& o, const std::string& text, int fontSize, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
    return AddLabel(o, text, fontSize, color, alignment);
}

Text& Label(const std::string& name, Transform& parent, Vector2 min, Vector2 max, const std::string& text,
            int fontSize, Color color = Ink, TextAnchor alignment = TextAnchor::MiddleCenter) {
    return AddText(Element(name, parent, min, max).gameObject(), text, fontSize, color, alignment);
}

// A null sprite leaves the Image without one, either for a plain bar of colour or for a picture
// whose sprite is assigned later.
Image& Picture(const std::string& name, Transform& parent, Vector2 min, Vector2 max, const char* sprite,
               Color color = Color::White()) {
    Image* image = Element(name, parent, min, max).gameObject().AddComponent<Image>();
    if (sprite) image->sprite = UiSprites::Get(sprite);
    // Aspect keeping follows the sprite. Callers that stretch a sliced sprite over the whole
    // rectangle turn it off again, and callers that expect a real picture later turn it on
    // themselves.
    image->preserveAspect = sprite != nullptr;
    image->color = color;
    // Pictures often lie on top of a button and must not take the pointer hit meant for it.
    image->raycastTarget = false;
    return *image;
}

Button& MakeButton(const std::string& name, Transform& parent, Vector2 min, Vector2 max,
                   const std::string& text, Color face) {
    RectTransform& rt = Element(name, parent, min, max);
    Image* image = rt.gameObject().AddComponent<Image>();
    image->sprite = UiSprites::Get("RoundedButton");
    image->type = ImageType::Sliced;
    image->color = face;
    Button* button = rt.gameObject().AddComponent<Button>();
    // An empty text makes no Label child at all, which leaves the face free for callers that lay
    // out their own icon and texts.
    if (!text.empty()) Label("Label", rt.transform(), {0.04f, 0}, {0.96f, 1}, text, 60, Color::White());
    return *button;
}

// The canvas builder's buttons keep their place and look; their temporary binding goes.
Button& Rebind(Button* button) {
    // Without this a click would run the old binding as well as the new one.
    button->onClick.RemoveAllListeners();
    return *button;
}

// A template made once per run, found by name in later scenes.
GameObject& UiTemplate(const char* name, void (*fill)(GameObject&)) {
    World& world = World::Current();
    // The name alone is the key: fill runs only when no template of that name exists, so two
    // different fills must never share a name.
    if (GameObject* t = world.FindTemplate(name)) return *t;
    GameObject* t = world.CreateTemplate(name);
    fill(*t);
    return *t;
}

void FillCoinSprite(GameObject& t) {
    RectTransform* rt = t.AddComponent<RectTransform>();
    rt->sizeDelta = {72, 72};
    // The scale shrinks the 72 unit square to 28.8 units for as long as nobody sets another scale
    // on the copy.
    t.transform().localScale = {0.4f, 0.4f, 0.4f};
    Image* image = t.AddComponent<Image>();
    image->sprite = UiSprites::Get("Coin");
    image->raycastTarget = false;
}

void FillWarning(GameObject& t) {
    RectTransform* rt = t.AddComponent<RectTransform>();
    // Stretched anchors with no size delta let a copy cover whatever parent rectangle it is placed
    // in.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    // It slides up from here to its place.
    t.transform().localPosition = {0, -60, 0};
    Image* pill = t.AddComponent<Image>();
    pill->sprite = UiSprites::Get("Pill");
    pill->type = ImageType::Sliced;
    pill->color = Color::Hex(0xC0392B, 0.92f);
    pill->raycastTarget = false;
    Label("Label", t.transform(), {0.04f, 0}, {0.96f, 1}, "", 48, Color::White());
}

// A copy starts in its locked state: the button takes no clicks, the name reads "Locked", and both
// the picture and the check mark are hidden. Unlocking therefore means changing all of these, not
// only the button.
void FillDesignButton(GameObject& t) {
    RectTransform* rt = t.AddComponent<RectTransform>();
    rt->sizeDelta = {200, 200};
    Image* face = t.AddComponent<Image>();
    face->sprite = UiSprites::Get("RoundedRect");
    face->type = ImageType::Sliced;
    face->color = Color::Hex(0xE9DFD0);
    Button* button = t.AddComponent<Button>();
    button->interactable = false; // locked until the design is owned
    UIItemBTN* design = t.AddComponent<UIItemBTN>();
    design->m_BTN = button;
    design->m_ImageHighlight = &Picture("Highlight", t.transform(), {0, 0}, {1, 1}, "RoundedOutline", Orange);
    // Picture has just switched aspect keeping on. The outline has to follow the tile's own shape,
    // so it is stretched and sliced instead.
    design->m_ImageHighlight->preserveAspect = false;
    design->m_ImageHighlight->type = ImageType::Sliced;
    design->m_ImageItem = &Picture("Picture", t.transform(), {0.1f, 0.1f}, {0.9f, 0.9f}, "Lock", Grey);
    design->m_ImageItem->gameObject().SetActive(false);
    design->m_Item_TXT = &Label("Name", t.transform(), {0.05f, 0.3f}, {0.95f, 0.7f}, "Locked", 40, Grey);
    design->m_ImageSelected =
        &Picture("Selected", t.transform(), {0.62f, 0.62f}, {0.95f, 0.95f}, "Check", Green);
    design->m_ImageSelected->gameObject().SetActive(false);
}

ParticleSystem& Confetti(const std::string& name, Transform& parent, Vector2 at) {
    // The same point serves as both anchors, so the element has no area and only marks where in
    // the parent the burst comes from.
    RectTransform& rt = Element(name, parent, at, at);
    ParticleSystem* p = rt.gameObject().AddComponent<ParticleSystem>();
    p->space = ParticleSpace::Overlay;
    p->shape = ParticleShape::Sphere;
    p->look = ParticleLook::Rectangle;
    p->bursts = {{0, 60}};
    p->startLifetime = {1.4f, 2.2f};
    p->startSpeed = {450, 900};
    p->startSize = {16, 28};
    p->aspect = 0.6f;
    p->flutter = 2;
    p->gravityModifier = 120;
    p->drag = 0.9f;
    p->colorPalette = {Color::Hex(0xFF5E5B), Color::Hex(0xFFD21F), Color::Hex(0x3CB371), Color::Hex(0x4A90D9),
                       Color::Hex(0xB56CE2)};
    rt.gameObject().AddComponent<OverlayParticles>();
    return *p;
}

// Must run before the win screen and the shop, which take the returned panel; the win screen also
// reads compCoin_IMG from it.
ConstPanel& BuildCoinCounter(LevelCanvas& canvas) {
    GameObject& panel = canvas.PanelObject(CanvasId::Const);
    GameObject* backing = panel.FindChild("Backing");
    // Without a backing the counter is placed in the panel itself, and the same fractions then
    // span the whole panel.
    Transform& box = backing ? backing->transform() : panel.transform();
    // The coin icon and the number take over the backing's area, so a title there would show
    // through them.
    if (GameObject* title = panel.FindChild("Backing/Title")) title->SetActive(false);

    ConstPanel* coins = panel.AddComponent<ConstPanel>();
    coins->compCoin_IMG = &Picture("CoinIcon", box, {0.03f, 0.08f}, {0.25f, 0.92f}, "Coin");
    coins->compCoinProGui = &Label("CoinLabel", box, {0.28f, 0}, {0.95f, 1}, "0", 60, Color::White());
    // This hangs on the panel, not on the counter's box, so that its fractions are measured
    // against the full panel: a strip 70% wide, between 85% and 90.5% of the height.
    RectTransform& warning = Element("NotAvailable", panel.transform(), {0.15f, 0.85f}, {0.85f, 0.905f});
    NotAvailable* notAvailable = warning.gameObject().AddComponent<NotAvailable>();
    notAvailable->prfNotAvailable = &UiTemplate("prfNotAvailable", FillWarning);
    coins->compNotAvailable = notAvailable;
    return *coins;
}

// Builds the result screen and ties the prize meter, the gauge and the two buttons to one
// WinPanel. The prize meter's compShopPanel and compNewItemPanel are left unset here, since the
// shop does not exist yet; BuildEconomy fills them in afterwards.
WinPanel& BuildWinScreen(LevelCanvas& canvas, ConstPanel& coins, GameObject& coinSprite) {
    GameObject& panelObject = canvas.PanelObject(CanvasId::Win);
    Transform& p = panelObject.transform();
    WinPanel* win = panelObject.AddComponent<WinPanel>();
    win->compConstPanel = &coins;
    win->prefDollar = &coinSprite;
    win->compConstDollarIcon = &coins.compCoin_IMG->transform();

    UIStars* stars =
        Element("Stars", p, {0.25f, 0.605f}, {0.75f, 0.675f}).gameObject().AddComponent<UIStars>();
    for (int i = 0; i < 3; ++i) {
        // The stars start at 0.04, 0.37 and 0.70 and are 0.25 wide, so the gaps are 0.08 and the
        // last star ends at 0.95. They are stored from left to right.
        const float x = 0.04f + 0.33f * static_cast<float>(i);
        stars->starImg.emplace_back(&Picture("Star" + std::to_string(i), stars->transform(), {x, 0},
                                             {x + 0.25f, 1}, "Star", Color::Hex(0xCFC6BA)));
    }
    win->compUIStars = stars;
    win->compAccuracyPercentText = &Label("AccuracyText", p, {0.15f, 0.565f}, {0.85f, 0.60f}, "", 56);

    RectTransform& meter = Element("PrizeMeter", p, {0.30f, 0.475f}, {0.70f, 0.56f});
    CanvasGroup* meterGroup = meter.gameObject().AddComponent<CanvasGroup>();
    // The group's alpha hides silhouette, fill and percentage together, while the objects stay
    // active.
    meterGroup->alpha = 0;
    UIPrize* prize = meter.gameObject().AddComponent<UIPrize>();
    prize->compPrizeContainer = meterGroup;
    prize->compPrizeSiluetImage = &Picture("PrizeSilhouette", meter.transform(), {0, 0}, {0.32f, 1},
                                           "RoundedRect", Color::Hex(0x2B2D42, 0.3f));
    // This shares the silhouette's rectangle and is created after it, so it draws on top. As the
    // fill amount rises from the bottom, the colour covers the silhouette.
    Image& fill = Picture("PrizeFill", meter.transform(), {0, 0}, {0.32f, 1}, "RoundedRect", Color::White());
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Vertical;
    fill.fillOrigin = static_cast<int>(OriginVertical::Bottom);
    prize->compPrizePercentImage = &fill;
    prize->compPrizePercentText = &Label("PrizePercent", meter.transform(), {0.36f, 0}, {1, 1}, "%0", 64);
    prize->compWinPanel = win;
    prize->compConfetti1 = &Confetti("PrizeConfetti", meter.transform(), {0.16f, 0.5f});
    win->compUIPrize = prize;

    Image& dollarIcon = Picture("DollarIcon", p, {0.25f, 0.44f}, {0.31f, 0.475f}, "Coin");
    win->compDollarIcon = &dollarIcon.transform();
    win->compDollarText =
        &Label("DollarText", p, {0.32f, 0.44f}, {0.75f, 0.475f}, "", 60, Ink, TextAnchor::MiddleLeft);

    // The gauge: the needle's value from -0.5 to 0.5 over zones of the claim values 2, 3, 5, 3, 2.
    RectTransform& gauge = Element("MultiplierGauge", p, {0.18f, 0.405f}, {0.82f, 0.432f});
    // Edges are fractions of the gauge's width, and a fraction f stands for the needle value f -
    // 0.5: the green zone from 0.37 to 0.63 covers values from -0.13 to 0.13, the outer red zones
    // lie beyond -0.32 and 0.32. The zones are only pictures, so moving an edge here changes the
    // colours and not the slider's values.
    struct Zone {
        float from, to;
        Color color;
    } zones[] = {{0, 0.18f, Color::Hex(0xE74C3C)},
                 {0.18f, 0.37f, Orange},
                 {0.37f, 0.63f, Green},
                 {0.63f, 0.82f, Orange},
                 {0.82f, 1, Color::Hex(0xE74C3C)}};
    for (int i = 0; i < 5; ++i)
        Picture("Zone" + std::to_string(i), gauge.transform(), {zones[i].from, 0}, {zones[i].to, 1}, nullptr,
                zones[i].color);
    RectTransform& needle = Element("Needle", gauge.transform(), {0.5f, 0}, {0.5f, 1});
    // The anchors meet horizontally and span the gauge vertically, so 16 is the needle's full
    // width while 36 is added to the gauge's height, making the needle stick out above and below.
    needle.sizeDelta = {16, 36};
    needle.gameObject().AddComponent<Image>()->color = Ink;
    Slider* slider = gauge.gameObject().AddComponent<Slider>();
    slider->interactable = false; // the needle swings by itself
    slider->handleRect = &needle;
    slider->SetMinValue(-0.5f);
    slider->SetMaxValue(0.5f);
    // Zero is the middle of the range just set, so the needle starts at the centre of the green
    // zone. Setting it without notification keeps value listeners from reacting to the setup.
    slider->SetValueWithoutNotify(0);

    // The button gets no text of its own because the claim text and the coin amount share its
    // face, one in each half. The gauge logic lives on this button's object and reaches the slider
    // through a pointer.
    Button& multiplier = MakeButton("MultiplierButton", p, {0.22f, 0.335f}, {0.78f, 0.395f}, "", Orange);
    UIMultiplier* gaugeLogic = multiplier.gameObject().AddComponent<UIMultiplier>();
    gaugeLogic->compCursorSlider = slider;
    gaugeLogic->compWinPanel = win;
    gaugeLogic->compMultiplier_TXT =
        &Label("ClaimText", multiplier.transform(), {0.05f, 0}, {0.5f, 1}, "Claim 5x", 52, Color::White());
    gaugeLogic->compCoin_TXT =
        &Label("ClaimCoins", multiplier.transform(), {0.5f, 0}, {0.95f, 1}, "+ 0", 52, Color::White());
    // The win panel and the gauge logic hold the very same text object, so what one of them writes
    // replaces what the other wrote.
    win->compDollarRVBTN_Text = gaugeLogic->compMultiplier_TXT;
    win->compUIMultiplier = gaugeLogic;
    win->compMultiplierBtn = &multiplier;

    Button& cont = Rebind(canvas.continueButton);
    win->compContinueBtn = &cont;
    Image* contImage = cont.GetComponent<Image>();
    contImage->color.a = 0; // faded in when the buttons become usable
    win->compContinueBtnImg = contImage;
    // Transparency only affects how Continue looks; clicks are held off by interactable, on this
    // button and on the multiplier. Code that ends the wait has to turn both back on.
    cont.interactable = false;
    multiplier.interactable = false;

    win->compConfetti1 = &Confetti("Confetti1", p, {0.2f, 0.75f});
    win->compConfetti2 = &Confetti("Confetti2", p, {0.8f, 0.75f});

    // A listener can outlive the component it calls, for example while a scene is torn down. The
    // handlers therefore capture a Ref and test it at every call instead of keeping a raw pointer.
    // The other builders follow the same pattern.
    Ref<WinPanel> w = win;
    Ref<UIMultiplier> m = gaugeLogic;
    cont.onClick.AddListener([w] {
        if (w) w->BTN_Continue(0);
    });
    multiplier.onClick.AddListener([m] {
        if (m) m->OnRewardedAdsButtonClicked();
    });
    PanelBase& panel = canvas.Panel(CanvasId::Win);
    panel.onOpenEvents.AddListener([m] {
        if (m) m->OnOpen();
    });
    // The swing is stopped by its id when the panel closes, so that the tween does not go on
    // driving the slider of a closed screen. The id is static, so nothing has to be captured.
    panel.onCloseEvents.AddListener([] { Tweens::Kill(UIMultiplier::SwingId); });
    return *win;
}

// Builds one card per offer, with a buy button for coins and a second button for the video, both
// served by a single IUBuyButton component that sits on the first.
ShopPanel& BuildShop(LevelCanvas& canvas, ConstPanel& coins) {
    GameObject& panelObject = canvas.PanelObject(CanvasId::ItemShop);
    Transform& p = panelObject.transform();
    ShopPanel* shop = panelObject.AddComponent<ShopPanel>();
    shop->compConstPanel = &coins;
    for (int i = 0; i < ShopPanel::OfferCount; ++i) {
        const std::string n = std::to_string(i);
        // Cards start at 0.10, 0.37 and 0.64, each 0.25 wide, so the third ends at 0.89. The fixed
        // step leaves no room for a fourth, which would end at 1.16, outside the panel; raising
        // OfferCount needs a new step and width.
        const float x0 = 0.10f + 0.27f * static_cast<float>(i), x1 = x0 + 0.25f;
        Image& card = Picture("Offer" + n, p, {x0, 0.40f}, {x1, 0.70f}, "RoundedRect", Color::Hex(0xF3E9DA));
        card.preserveAspect = false;
        card.type = ImageType::Sliced;
        // Images, names and buy buttons are appended once per pass, so one index means the same
        // offer in all three lists. Skipping an append would shift every later offer.
        shop->shopImages.emplace_back(
            &Picture("OfferImage" + n, p, {x0 + 0.03f, 0.56f}, {x1 - 0.03f, 0.68f}, nullptr));
        // No sprite is known yet, so Picture left this off. It is set now for the offer picture
        // that arrives later.
        shop->shopImages.back()->preserveAspect = true;
        shop->shopTXTs.emplace_back(
            &Label("OfferName" + n, p, {x0 + 0.01f, 0.515f}, {x1 - 0.01f, 0.555f}, "", 40));

        Button& buy = MakeButton("BuyButton" + n, p, {x0 + 0.01f, 0.455f}, {x1 - 0.01f, 0.505f}, "", Green);
        IUBuyButton* offer = buy.gameObject().AddComponent<IUBuyButton>();
        offer->compButton = &buy;
        offer->compShopPanel = shop;
        offer->compConstPanel = &coins;
        offer->compDollarIMG = &Picture("Coin", buy.transform(), {0.06f, 0.12f}, {0.34f, 0.88f}, "Coin");
        // The label copies moneyValue as it stands on the new component. Changing the value
        // afterwards does not change the text, so both have to be updated together.
        offer->compMoneyValueText = &Label("Price", buy.transform(), {0.34f, 0}, {0.96f, 1},
                                           std::to_string(offer->moneyValue), 52, Color::White());
        Button& video =
            MakeButton("BuyVideoButton" + n, p, {x0 + 0.01f, 0.405f}, {x1 - 0.01f, 0.45f}, "", Blue);
        Picture("Play", video.transform(), {0.08f, 0.15f}, {0.30f, 0.85f}, "Play");
        Label("Free", video.transform(), {0.30f, 0}, {0.95f, 1}, "Free", 44, Color::White());
        offer->compVideoButton = &video;
        shop->buyButtons.emplace_back(offer);

        Ref<IUBuyButton> o = offer;
        buy.onClick.AddListener([o] {
            if (o) o->BuyItem();
        });
        video.onClick.AddListener([o] {
            if (o) o->OnRewardedAdsButtonClicked();
        });
    }
    Button& next = MakeButton("ShopNextButton", p, {0.22f, 0.24f}, {0.78f, 0.32f}, "Next Level", Green);
    Ref<ShopPanel> s = shop;
    next.onClick.AddListener([s] {
        if (s) s->NextLevelButton();
    });
    canvas.Panel(CanvasId::ItemShop).onOpenEvents.AddListener([s] {
        if (s) s->OnOpen();
    });
    return *shop;
}

void BuildCupsPanel(LevelCanvas& canvas) {
    auto* panel = dynamic_cast<LuckMiniGamesPanel*>(&canvas.Panel(CanvasId::LuckMiniGamePanel));
    // When the layout supplied another panel type under this id, the cups get no controls and the
    // rest of the economy is still built.
    if (!panel) return;
    Transform& p = panel->transform();
    // The cups are in the 3D view behind the panel: only a strip at the top is the panel's own.
    if (GameObject* backing = panel->gameObject().FindChild("Backing")) {
        auto* rt = RectTransform::Of(*backing);
        rt->anchorMin = {0.07f, 0.80f};
        rt->anchorMax = {0.93f, 0.89f};
        // The strip must let taps through to whatever lies behind the panel.
        backing->GetComponent<Image>()->raycastTarget = false;
        if (GameObject* title = backing->FindChild("Title")) {
            auto* t = RectTransform::Of(*title);
            t->anchorMin = {0.05f, 0.05f};
            t->anchorMax = {0.95f, 0.95f};
        }
    }
    Text& select = Label("SelectText", p, {0.1f, 0.72f}, {0.9f, 0.78f}, "Pick a cup!", 72, Color::White());
    // The hint starts hidden, and the panel receives its object rather than its Text, so the hint
    // is switched by activating it.
    select.gameObject().SetActive(false);
    panel->compSelectText = &select.gameObject();
    Button& shuffle = MakeButton("ShuffleButton", p, {0.22f, 0.08f}, {0.78f, 0.15f}, "Shuffle", Orange);
    Button& next = MakeButton("CupsNextButton", p, {0.22f, 0.08f}, {0.78f, 0.15f}, "Next", Green);
    // Next occupies exactly the same rectangle as Shuffle. Only one of the two may be active at a
    // time, and Shuffle is the one at the start.
    next.gameObject().SetActive(false);
    panel->compShuffle_BTN = &shuffle;
    panel->compNext_BTN = &next;
    Ref<LuckMiniGamesPanel> c = panel;
    shuffle.onClick.AddListener([c] {
        if (c) c->Shuffle_BTN();
    });
    next.onClick.AddListener([c] {
        if (c) c->Next_BTN();
    });
}

// Builds the start screen with its normal start button and a second set of buttons for the bonus
// level. The tutorial and coffee shop panels must already be on the canvas, because their
// addresses are taken here.
StartPanel& BuildStartPanel(LevelCanvas& canvas) {
    GameObject& panelObject = canvas.PanelObject(CanvasId::Start);
    Transform& p = panelObject.transform();
    StartPanel* start = panelObject.AddComponent<StartPanel>();
    Button& startButton = Rebind(canvas.startButton);
    start->compStartBtn = &startButton.transform();
    start->compTutorial = &canvas.Panel(CanvasId::Tutorial);
    start->compCoffeeShopUpgradePanel = &canvas.PanelObject(CanvasId::CoffeeShop);

    // A full-size container holds the bonus buttons, so the whole set is shown or hidden through
    // this one object.
    RectTransform& bonus = Element("BonusLevelItems", p, {0, 0}, {1, 1});
    bonus.gameObject().AddComponent<BonusLevelPanel>();
    Button& video =
        MakeButton("BonusVideoButton", bonus.transform(), {0.15f, 0.19f}, {0.85f, 0.27f}, "", Blue);
    Picture("Play", video.transform(), {0.06f, 0.15f}, {0.20f, 0.85f}, "Play");
    Label("Label", video.transform(), {0.2f, 0}, {0.96f, 1}, "Play Bonus Level", 60, Color::White());
    Button& noThanks =
        MakeButton("NoThanksButton", bonus.transform(), {0.3f, 0.09f}, {0.7f, 0.155f}, "No Thanks", Grey);
    // Hidden by default, so an ordinary level shows the plain start button without the bonus
    // offer.
    bonus.gameObject().SetActive(false);
    start->compBonusLevelItems = &bonus.transform();
    start->compBonusStartBtn = &video.transform();

    Button& market = MakeButton("MarketButton", p, {0.04f, 0.86f}, {0.40f, 0.91f}, "Shelf Designs", Orange);

    Ref<StartPanel> s = start;
    // The canvas manager is looked up at the moment of the click, so nothing is captured, and a
    // click does nothing when there is no manager.
    market.onClick.AddListener([] {
        if (BaseCanvasManager* c = BaseCanvasManager::Ins()) c->OpenPanelById(CanvasId::MarketShopPanel);
    });
    startButton.onClick.AddListener([s] {
        if (s) s->BTN_StartBehavior();
    });
    video.onClick.AddListener([s] {
        if (s) s->OnRewardedAdsButtonClicked();
    });
    noThanks.onClick.AddListener([s] {
        if (s) s->BTN_NoThanksBehavior();
    });
    return *start;
}

LosePanel& BuildLosePanel(LevelCanvas& canvas) {
    LosePanel* lose = canvas.PanelObject(CanvasId::Lose).AddComponent<LosePanel>();
    Ref<LosePanel> l = lose;
    // The button comes from the canvas builder with its place and look; only its action is
    // replaced.
    Rebind(canvas.loseRestartButton).onClick.AddListener([l] {
        if (l) l->BTN_Restart();
    });
    return *lose;
}

void BuildStartGameAndMatchMaking(LevelCanvas& canvas) {
    GameObject& startGame = canvas.PanelObject(CanvasId::StartGame);
    StartGamePanel* go = startGame.AddComponent<StartGamePanel>();
    Button& goButton =
        MakeButton("GoButton", startGame.transform(), {0.22f, 0.10f}, {0.78f, 0.18f}, "Go!", Green);
    go->Go_BTN = &goButton.transform();
    Ref<StartGamePanel> g = go;
    goButton.onClick.AddListener([g] {
        if (g) g->BTN_StartGame();
    });

    GameObject& matchObject = canvas.PanelObject(CanvasId::MatchMaking);
    Transform& m = matchObject.transform();
    MatchMakingPanel* match = matchObject.AddComponent<MatchMakingPanel>();
    RectTransform& bar = Element("SearchBar", m, {0.15f, 0.45f}, {0.85f, 0.48f});
    bar.gameObject().AddComponent<Image>()->color = Color::Hex(0xE0D6C8);
    // Both anchors have x = 0, so the fill starts with no width at the left edge. The slider
    // widens it through fillRect as its value grows.
    RectTransform& barFill = Element("Fill", bar.transform(), {0, 0}, {0, 1});
    barFill.gameObject().AddComponent<Image>()->color = Green;
    Slider* slider = bar.gameObject().AddComponent<Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    slider->interactable = false;
    slider->fillRect = &barFill;
    match->compMatchMakingSlider = slider;
    match->compBotName = &Label("TeamName", m, {0.1f, 0.55f}, {0.9f, 0.60f}, "", 64);
    for (int i = 0; i < 3; ++i) {
        // The opponents start at 0.20, 0.42 and 0.64 and are 0.16 wide, which ends the row at 0.80
        // and leaves the same margin on both sides.
        const float x = 0.2f + 0.22f * static_cast<float>(i);
        Image& figure = Picture("Opponent" + std::to_string(i), m, {x, 0.62f}, {x + 0.16f, 0.71f}, "Circle",
                                Color::Hex(0xE74C3C));
        // Zero scale keeps each figure active but invisible, ready to be grown into view through
        // the transforms stored in compEnemies.
        figure.transform().localScale = {0, 0, 0};
        match->compEnemies.emplace_back(&figure.transform());
    }
    Ref<MatchMakingPanel> mm = match;
    // The search bar is started from the open event, so it runs on every opening of the panel
    // rather than once at build time.
    canvas.Panel(CanvasId::MatchMaking).onOpenEvents.AddListener([mm] {
        if (mm) mm->UpdateSliderValue();
    });
}

// Fills in the new item and theme panels. Each is handled on its own, so a layout that replaces
// one of them still gets the other.
void BuildNoticePanels(LevelCanvas& canvas) {
    if (auto* newItem = dynamic_cast<NewItemPanel*>(&canvas.Panel(CanvasId::NewItemPanel))) {
        newItem->newItemImage =
            &Picture("NewItemImage", newItem->transform(), {0.3f, 0.40f}, {0.7f, 0.62f}, nullptr);
        newItem->newItemImage->preserveAspect = true;
        newItem->compConfetti = &Confetti("Confetti", newItem->transform(), {0.5f, 0.6f});
    }
    if (auto* theme = dynamic_cast<ThemeDrawerPanel*>(&canvas.Panel(CanvasId::ThemedDrawerPanel))) {
        theme->compThemeImage =
            &Picture("ThemeImage", theme->transform(), {0.35f, 0.45f}, {0.65f, 0.62f}, nullptr);
        theme->compThemeImage->preserveAspect = true;
        theme->compThemeText = &Label("ThemeText", theme->transform(), {0.1f, 0.36f}, {0.9f, 0.44f}, "", 60);
        Button& ok =
            MakeButton("ThemeOkButton", theme->transform(), {0.3f, 0.24f}, {0.7f, 0.31f}, "OK", Green);
        Ref<ThemeDrawerPanel> t = theme;
        ok.onClick.AddListener([t] {
            // One test covers both calls below: the theme's own OK action goes first, while the
            // panel is still open, and closing comes last.
            if (!t) return;
            t->OK_Behavior();
            t->CloseYourSelf();
        });
    }
}

// Builds the shelf design market with a single tab whose grid is filled from the product catalog.
// It relies on the caller's build scope: the tab's list is filled after the component is added,
// yet before its Awake may run.
void BuildMarket(LevelCanvas& canvas) {
    auto* market = dynamic_cast<MarketShopPanel*>(&canvas.Panel(CanvasId::MarketShopPanel));
    if (!market) return;
    Transform& p = market->transform();
    market->gameObject().AddComponent<MarketManager>();
    RectTransform& tabs = Element("Tabs", p, {0.07f, 0.28f}, {0.93f, 0.76f});
    tabs.gameObject().AddComponent<TabController>();
    RectTransform& tabObject = Element("Tab0", tabs.transform(), {0, 0}, {1, 1});
    UITab* tab = tabObject.gameObject().AddComponent<UITab>();
    tab->itemImage = &Picture("Preview", tabObject.transform(), {0.3f, 0.58f}, {0.7f, 0.98f}, nullptr);
    RectTransform& designs = Element("Designs", tabObject.transform(), {0.05f, 0.02f}, {0.95f, 0.55f});
    GridLayoutGroup* grid = designs.gameObject().AddComponent<GridLayoutGroup>();
    // The cell matches the 200 unit square of the design button template; with the spacing, tiles
    // repeat every 224 units. Change the template's size together with this.
    grid->cellSize = {200, 200};
    grid->spacing = {24, 24};
    tab->compButtonParent = &designs.transform();
    tab->prfItemButton = &UiTemplate("prfDesignButton", FillDesignButton);
    CatalogContent catalog;
    std::string error;
    // A catalog that cannot be loaded is not fatal: the reason goes to the error stream, and the
    // market still opens and closes, with no designs in its tab.
    if (LoadProductCatalog(catalog, error)) {
        for (const ShelfDesignRecord& design : catalog.shelfDesigns)
            tab->UIItemProperties.push_back(ShelfDesignProperties(design));
    } else {
        std::cerr << "market: no shelf designs: " << error << "\n";
    }
    Button& close = MakeButton("MarketCloseButton", p, {0.3f, 0.2f}, {0.7f, 0.26f}, "Close", Grey);
    Ref<MarketShopPanel> mk = market;
    close.onClick.AddListener([mk] {
        if (mk) mk->CloseYourSelf();
    });
}

std::shared_ptr<Material> Lit(Color c) {
    return std::make_shared<Material>(ShaderKind::Lit, c);
}

// The mesh and the material are shared, not cloned. Parts given the same pointers change together
// when either is edited.
GameObject& Part(const std::string& name, Transform& parent, Vector3 at, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().localPosition = at;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetSharedMaterial(std::move(material));
    return *o;
}

// The cups' rig: a table with three cups, far from the level so that its own camera sees only it.
LuckMiniGameManager& BuildCupsRig(Transform* world, LevelCanvas& canvas, GameObject& coinSprite,
                                  std::vector<LuckyCups*>& cups) {
    // The table, the cups and the camera position below are all based on this value, so the rig
    // can be moved by changing it alone.
    const Vector3 origin{200, 0, 0};
    GameObject* rig = GameObject::Create("LuckyCupsRig", world);
    rig->transform().localPosition = origin;
    // The slab is 0.3 high and centred at -0.15, which puts its upper face at height 0, the level
    // the cups stand on.
    Part("Table", rig->transform(), {0, -0.15f, 0}, Meshes::RoundedBox({8, 0.3f, 3.2f}, 0.12f),
         Lit(Color::Hex(0xC8925A)));
    auto* game = rig->AddComponent<LuckMiniGameManager>();
    game->compCupsContainer = &rig->transform();
    game->compLuckMiniGamePanel =
        dynamic_cast<LuckMiniGamesPanel*>(&canvas.Panel(CanvasId::LuckMiniGamePanel));

    // Meshes and materials are made once for the three cups. Recolouring one shell through its
    // shared material would recolour all of them.
    const auto shellMesh = Meshes::Cylinder(0.72f, 1.7f, 28);
    const auto knobMesh = Meshes::Sphere(0.22f, 16, 10);
    const auto shellColour = Lit(Color::Hex(0xD9483B));
    const auto knobColour = Lit(Color::Hex(0xF4D35E));
    for (int i = 0; i < 3; ++i) {
        GameObject* cupObject = GameObject::Create("Cup" + std::to_string(i), &rig->transform());
        // The cups stand at x = -2, 0 and 2.
        cupObject->transform().localPosition = {2.0f * static_cast<float>(i - 1), 0, 0};
        cupObject->tag = "Cup";
        // The pick box reaches from the table up to height 2 and is 1.6 wide, which leaves 0.4
        // free between neighbours at their starting places, so a tap there cannot hit two cups. It
        // sits on the cup object, not on the shell, and so stays in place when the body alone is
        // moved.
        auto* pickShape = cupObject->AddComponent<BoxCollider>();
        pickShape->size = {1.6f, 2.0f, 1.6f};
        pickShape->center = {0, 1, 0};
        LuckyCups* cup = cupObject->AddComponent<LuckyCups>();
        Transform& c = cupObject->transform();

        // The three position objects have no renderer; they only mark poses relative to the cup
        // and travel with it.
        GameObject* startPos = GameObject::Create("StartPos", &c);
        startPos->transform().localPosition = {0, 0.9f, 0};
        GameObject* movePos = GameObject::Create("MovePos", &c);
        // The raised pose is 1.7 above the start pose and 0.7 further from the camera, tilted by
        // 28 degrees, which clears the view of what lies under the shell.
        movePos->transform().localPosition = {0, 2.6f, 0.7f};
        movePos->transform().SetLocalEulerAngles({-28, 0, 0});
        GameObject* itemPos = GameObject::Create("ItemPosition", &c);
        itemPos->transform().localPosition = {0, 0.05f, 0};

        // The shell starts exactly at StartPos, so a move back to that marker restores the closed
        // cup. The knob is the shell's child and follows it.
        GameObject& shell = Part("Shell", c, startPos->transform().localPosition, shellMesh, shellColour);
        Part("Knob", shell.transform(), {0, 0.95f, 0}, knobMesh, knobColour);

        GameObject* coinPicture = GameObject::Create("CoinPicture", &c);
        // The coin and its amount sit within the closed shell's height, slightly towards the
        // camera, so lifting the shell uncovers them.
        coinPicture->transform().localPosition = {0, 0.45f, -0.1f};
        auto* coinSprite3d = coinPicture->AddComponent<SpriteRenderer>();
        coinSprite3d->sprite = UiSprites::Get("Coin");
        coinSprite3d->size = {0.8f, 0.8f};
        GameObject* coinText = GameObject::Create("CoinText", &c);
        coinText->transform().localPosition = {0, 1.15f, -0.1f};
        auto* amount = coinText->AddComponent<WorldText>();
        amount->fontSize = 0.42f;
        amount->color = Color::Hex(0x3D2C2E);
        GameObject* badge = GameObject::Create("VideoBadge", &c);
        badge->transform().localPosition = {0, 2.55f, -0.4f};
        auto* badgeSprite = badge->AddComponent<SpriteRenderer>();
        badgeSprite->sprite = UiSprites::Get("Play");
        badgeSprite->color = Color::Hex(0x4A90D9);
        badgeSprite->size = {0.8f, 0.8f};
        // Badge, coin and amount all start hidden; the cup gets pointers to them below to show
        // them when needed.
        badge->SetActive(false);
        coinPicture->SetActive(false);
        coinText->SetActive(false);

        cup->compBody = &shell.transform();
        cup->compStartPos = &startPos->transform();
        cup->compMovePos = &movePos->transform();
        cup->compItemPosition = &itemPos->transform();
        cup->compCoin_SPR = coinPicture;
        cup->compCoin_TXT = amount;
        cup->compRV_SPR = badge;
        cup->prfDollar = &coinSprite;
        // The list holds plain pointers in order from left to right, so index 0 is the cup at x =
        // -2. The objects belong to the scene, and the list must not be used after they are
        // destroyed.
        cups.push_back(cup);
    }

    CameraView view;
    view.key = CameraKey::LuckMiniGame;
    // The camera stands 10 in front and 6.5 above, pitched down by 30 degrees. Over that distance
    // its centre line drops about 5.8, so it meets the row of cups at a height of about 0.7, near
    // the middle of a closed cup.
    view.position = origin + Vector3(0, 6.5f, -10);
    view.eulerAngles = {30, 0, 0};
    view.fieldOfView = 60;
    BuildVirtualCamera("VCam_LuckMiniGame", view, world);
    return *game;
}
} // namespace

// Registers the panel types that the builders above look for.
void AddEconomyPanels(CanvasLayout& layout) {
    auto give = [&layout](CanvasId id, auto make) {
        // A factory already in the layout is kept, so a caller can supply its own panel type by
        // setting it first. The builder for that id then works only if the type derives from the
        // one it casts to.
        if (!layout[id].addPanel) layout[id].addPanel = make;
    };
    give(CanvasId::NewItemPanel, [](GameObject& o) -> PanelBase* { return o.AddComponent<NewItemPanel>(); });
    give(CanvasId::ThemedDrawerPanel,
         [](GameObject& o) -> PanelBase* { return o.AddComponent<ThemeDrawerPanel>(); });
    give(CanvasId::MarketShopPanel,
         [](GameObject& o) -> PanelBase* { return o.AddComponent<MarketShopPanel>(); });
    give(CanvasId::LuckMiniGamePanel,
         [](GameObject& o) -> PanelBase* { return o.AddComponent<LuckMiniGamesPanel>(); });
}

// Call this once per canvas: a second call would add every component and widget again. The canvas
// must already hold its panels and the start, continue and restart buttons.
EconomyScreens BuildEconomy(LevelCanvas& canvas, Transform* world, bool withCups) {
    // Declared first so that it is released last, after all pointers are set, including the late
    // links below.
    BuildScope scope;
    EconomyScreens out;
    GameObject& coinSprite = UiTemplate("prfDollar", FillCoinSprite);
    out.coins = &BuildCoinCounter(canvas);
    out.win = &BuildWinScreen(canvas, *out.coins, coinSprite);
    out.shop = &BuildShop(canvas, *out.coins);
    // This link has to wait until here because the prize meter is built with the win screen,
    // before the shop exists.
    out.win->compUIPrize->compShopPanel = out.shop;
    if (auto* newItem = dynamic_cast<NewItemPanel*>(&canvas.Panel(CanvasId::NewItemPanel)))
        out.win->compUIPrize->compNewItemPanel = newItem;
    BuildCupsPanel(canvas);
    out.start = &BuildStartPanel(canvas);
    out.lose = &BuildLosePanel(canvas);
    BuildStartGameAndMatchMaking(canvas);
    BuildNoticePanels(canvas);
    BuildMarket(canvas);
    // Only the 3D rig depends on this flag; the cups panel has been prepared either way. Without
    // the rig, cupList stays empty and cups keeps its default.
    if (withCups) out.cups = &BuildCupsRig(world, canvas, coinSprite, out.cupList);
    return out;
}
