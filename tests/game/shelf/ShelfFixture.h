#pragma once
// A shelf level scene as the run builds it (the level frame with its HUD and screens, then the
// shelf level's own objects), played in process with the modules the application installs. The
// products are the fixture's own small templates, so the rules are tested apart from the
// catalogue's content; every box is given one of them.
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/scenes/LevelFrame.h"
#include "game/scenes/ShelfLevelBuilder.h"
#include "game/services/AdsManager.h"
#include "game/shelf/CardBoard.h"
#include "game/shelf/CardBoardManager.h"
#include "game/shelf/InGamePanel.h"
#include "game/shelf/Item.h"
#include "game/shelf/Node.h"
#include "game/shelf/NodeManager.h"
#include "game/shelf/NodeMaster.h"
#include "game/shelf/Player.h"
#include "game/shelf/UIRemoveButton.h"
#include "game/ui/BaseCanvasManager.h"
#include "game/ui/PanelBase.h"
#include "platform/audio/Audio.h"
#include "platform/audio/InstallAudio.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/publisher/Publisher.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiSystem.h"

class ShelfTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetRun();
        loop.AddHook(FramePhase::Input, [] { InputFeed::ApplyFrame(); });
        InstallUi(loop);
        InstallPhysics(loop);
        Tweens::Install(loop);
        InstallAudio(loop, AudioOutput::Null, 8000);
        InstallCameras(loop);
        Screen::SetSize(540, 960);
        PublisherSettings s;
        s.adSeconds = 0.1f;
        ASSERT_EQ(PublisherCore::Configure(s), "");
        PublisherCore::Setup();
    }
    void TearDown() override {
        ResetRun();
        GameTest::TearDown();
        Audio::Reset();
    }
    static void ResetRun() {
        Tweens::Clear();
        World::Current().DestroyScene(true);
        PublisherCore::Reset();
        Haptics::Reset();
        EventSystem::Reset();
        AdsManager::canShow = false;
        Time::SetTimeScale(1);
    }

    // A product template: a root on the products' layer with its collider and Item, a "Model" child
    // and its "Body". Its footprint's lowest-x, lowest-z cell is at the root.
    static GameObject& Product(const std::string& name, Vector3Int gridSpace,
                               ItemTheme theme = ItemTheme::Default, ItemType type = ItemType::Default) {
        World& world = World::Current();
        if (GameObject* t = world.FindTemplate(name)) return *t;
        GameObject* root = world.CreateTemplate(name);
        root->tag = "Item";
        root->layer = Item::Layer;
        GameObject* model = GameObject::Create("Model", &root->transform());
        model->transform().localPosition = {(gridSpace.x - 1) * 0.5f, 0, (gridSpace.z - 1) * 0.5f};
        GameObject* body = GameObject::Create("Body", &model->transform());
        body->AddComponent<MeshRenderer>()->mesh =
            Meshes::Box({gridSpace.x * 0.8f, 0.5f, gridSpace.z * 0.8f});
        auto* collider = root->AddComponent<BoxCollider>();
        collider->size = {gridSpace.x * 0.9f, 0.5f, gridSpace.z * 0.9f};
        collider->center = {(gridSpace.x - 1) * 0.5f, 0.25f, (gridSpace.z - 1) * 0.5f};
        Item* item = root->AddComponent<Item>();
        item->itemName = name;
        item->gridSpace = gridSpace;
        item->ItemTheme = theme;
        item->ItemType = type;
        return *root;
    }

    // Loads a scene of `level` with one product template per box (its own when null) at stored
    // level `storedLevel`; the start panel waits. Ads are off unless `ads`.
    void Launch(const ShelfLevel& level, std::vector<GameObject*> products = {}, int storedLevel = 1,
                bool ads = false) {
        PlayerPrefs::SetInt("PLevel", storedLevel);
        for (size_t k = 0; k < level.boxes.size(); ++k) {
            if (k < products.size() && products[k]) continue;
            products.resize(level.boxes.size(), nullptr);
            products[k] = &Product("P" + std::to_string(k), level.boxes[k].gridSpace);
        }
        std::vector<SceneInfo> scenes;
        scenes.push_back({"Starter", [] {}});
        for (int i = 1; i <= 29; ++i)
            scenes.push_back({"Level" + std::to_string(i), [this, level, products, i] {
                                  SceneDescription d;
                                  d.name = "Level" + std::to_string(i);
                                  d.buildIndex = i;
                                  d.bonus = i >= 28;
                                  LevelFrame frame = BuildLevelFrame(d, ShelfFrameOptions(level));
                                  parts = BuildShelfLevelContent(frame, level, products, {});
                              }});
        SceneManager::SetBuildList(std::move(scenes));
        SceneManager::LoadSceneNow(1);
        Frames(2);
        if (!ads)
            if (AdsManager* a = AdsManager::Ins()) a->isActive = false;
    }

    // The start button: the start panel goes, input comes on 0.1 s later.
    void StartLevel() {
        std::string error;
        ASSERT_TRUE(ClickButtonNamed("StartButton", error)) << error;
        Seconds(0.4f);
    }

    static ShelfLevel OneShelf(int x, int z, std::vector<BoxPlan> boxes) {
        ShelfLevel level;
        level.shelves.push_back({ShelfLayout::Grid, x, z, ItemType::Default});
        level.boxes = std::move(boxes);
        return level;
    }

    NodeManager& Shelf(int i = 0) const { return *parts.shelves.at(static_cast<size_t>(i)); }
    CardBoard& Box(int k) const { return *parts.row->cardBoards.at(static_cast<size_t>(k)); }
    Node& Cell(int x, int z, int shelf = 0) const { return *Shelf(shelf).GetNode({x, 0, z}); }
    static GameManager& Game() { return *GameManager::ins(); }

    // Where a world point is on screen now, in pixels.
    static Vector2 ScreenOf(const Vector3& world) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A touch held on the point for `frames` frames, then released.
    void Touch(Vector2 pixels, int frames = 1) {
        InputFeed::MovePointer(pixels);
        InputFeed::PressPointer();
        Frames(frames);
        InputFeed::ReleasePointer();
        Frames(1);
    }
    void TouchCell(int x, int z, int shelf = 0, int frames = 1) {
        Touch(ScreenOf(Cell(x, z, shelf).transform().position()), frames);
    }
    void TouchBox(int k) { Touch(ScreenOf(Box(k).transform().position() + Vector3(0, 0.35f, 0))); }
    void TouchShelf(int i = 0) { Touch(ScreenOf(Shelf(i).compBody->position() + Vector3(0, 0.2f, 0))); }
    // Opens a shelf by touching it and waits until it has arrived and accepts placements.
    void OpenShelf(int i = 0) {
        TouchShelf(i);
        Seconds(0.8f);
    }
    // Places products from box `k` on the given cells of the open shelf, one touch each.
    void Place(int k, const std::vector<std::pair<int, int>>& cells, int shelf = 0) {
        TouchBox(k);
        for (auto [x, z] : cells)
            TouchCell(x, z, shelf);
    }

    ShelfLevelParts parts;
};
