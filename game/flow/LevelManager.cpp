/*
 * Carries a level's outcome through panels, analytics, saved progress and scene loads. Awake
 * registers the instance, finds the selector that OnNextLevel uses and gathers the components that
 * OnStart later calls. OnWin and OnLose show their panels after a one-second tween delay;
 * OnRestartLevel and OnNextLevel set the shared failure flag, drop all tweens and load a scene.
 * The stored level advances only in OnNextLevel, so the analytics of a normal win still see the
 * level just played.
 */
#include "game/flow/LevelManager.h"

#include "game/economy/ConstPanel.h"
#include "game/economy/WinPanel.h"
#include "game/flow/EventHandler.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelType.h"
#include "game/services/BaseAudioManager.h"
#include "game/services/CameraManager.h"
#include "game/shelf/CardBoardManager.h"
#include "game/shelf/InGamePanel.h"
#include "game/shelf/ItemManager.h"
#include "game/shelf/NodeMaster.h"
#include "game/shelf/Player.h"
#include "game/ui/BaseCanvasManager.h"
#include "game/ui/TutorialPanel.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Singleton.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace {
// Without a game manager the level counts as normal, so its missions are logged and the stored
// level advances.
bool IsNormalLevel() {
    GameManager* g = GameManager::ins();
    return !g || g->IsNormalLevel();
}

// Without an event handler the attempt is reported as "new".
std::string RetryState() {
    EventHandler* e = EventHandler::Ins();
    return e ? e->IsFail() : "new";
}

// Every scene change first forgets all tweens, so that no delayed callback of the old scene runs.
void ForgetAllTweens() {
    Tweens::KillAll();
    Tweens::Clear();
}
} // namespace

LevelManager* LevelManager::Ins() {
    return SceneSingleton<LevelManager>::Get();
}

bool LevelManager::LongLivedServicesExist() const {
    // The services are made together and the catalogue last, so it tells whether all exist; a level
    // built without a catalogue template has the event handler tell instead.
    if (FindObjectOfType<ItemManager>()) return true;
    return !prfItemManager && FindObjectOfType<EventHandler>();
}

void LevelManager::Awake() {
    Application::SetTargetFrameRate(targetFrameRateValue);
    // Later level scenes find the surviving services and skip this block; without the test each
    // scene load would add another set.
    if (!LongLivedServicesExist()) {
        for (const Ref<GameObject>* t : {&prfShortTimeEventManager, &prfEventHandler, &prfAdsManager,
                                         &prfHapticManager, &prfItemManager})
            if (*t) DontDestroyOnLoad(*Instantiate(**t));
    }
    _levelSelectable = GetComponent<BaseLevelSelector>();
    SceneSingleton<LevelManager>::Set(this);
    _compCameraManager = CameraManager::Ins();
    compLevelCanStarts.clear();
    for (auto& o : compStartObjects) {
        if (!o) continue;
        for (auto& c : o->Components())
            if (dynamic_cast<ILevelCanStart*>(c.get())) {
                compLevelCanStarts.emplace_back(c.get());
                // One entry per start object: the first component that implements ILevelCanStart
                // stands for the whole object, and further ones on it are not called.
                break;
            }
    }
}

void LevelManager::Start() {
    if (IsNormalLevel()) {
        PublisherGameProgression::FirebaseEvents::LevelUp(DataManager::Level(), {});
        PublisherGameProgression::FirebaseEvents::MissionStarted(
            DataManager::Level(), {{"missionType", "levels"}, {"missionStartedType", RetryState()}});
    }
    _baseDataManager = DataManager::Ins();
    _baseCanvasManager = BaseCanvasManager::Ins();
    if (InGamePanel* hud = _baseCanvasManager ? _baseCanvasManager->GetPanel<InGamePanel>() : nullptr)
        hud->UpdateTexts(DataManager::Level(), false);
    if (_baseCanvasManager) {
        // The win panel begins at 0 with the stored prize percentage; OnWin supplies the accuracy
        // and the increment later.
        if (WinPanel* win = _baseCanvasManager->GetPanel<WinPanel>())
            win->SetStartValues(0, DataManager::PrizePercentage());
        if (ConstPanel* coins = _baseCanvasManager->GetPanel<ConstPanel>()) coins->SetStartValues(DataManager::Coin());
    }
}

void LevelManager::OnStart() {
    // The callback holds its own copy of the list, so it does not touch this manager when it runs
    // 0.1 seconds later.
    std::vector<Ref<Component>> starts = compLevelCanStarts;
    Tweens::MakeSequence().AppendInterval(0.1f).AppendCallback([starts] {
        // An entry whose Get() gives null is skipped, because dynamic_cast of a null pointer
        // yields null.
        for (auto& c : starts)
            if (auto* s = dynamic_cast<ILevelCanStart*>(c.Get())) s->OnStart();
    });
}

// Works in two steps: play is stopped and the confetti and sound begin at once, then the win panel
// and the analytics follow a second later.
void LevelManager::OnWin() {
    BaseCanvasManager* panels = BaseCanvasManager::Ins();
    if (InGamePanel* hud = panels ? panels->GetPanel<InGamePanel>() : nullptr) hud->PlayConfetti();
    if (BaseAudioManager::ins) BaseAudioManager::ins->Play("FinishLevel", 1);
    if (Player* player = Player::ins()) player->isActive = false;
    GameManager* game = GameManager::ins();
    const bool normalLevel = !game || !game->isBonusLevel;
    // In a bonus level the row stays active and the node master's tutorials are left alone.
    if (CardBoardManager* row = CardBoardManager::ins(); row && normalLevel) row->isActive = false;
    if (TutorialPanel* tutorials = panels ? panels->FindPanel<TutorialPanel>() : nullptr)
        tutorials->ChangeStatusOfTutorials();
    if (NodeMaster* master = NodeMaster::ins(); master && normalLevel) master->CloseOpenTutorials();
    Ref<LevelManager> self = this;
    // The panels and the game manager are looked up again when the delay ends rather than
    // captured, and nothing happens if this manager is gone by then.
    Tweens::MakeSequence().AppendInterval(1.0f).AppendCallback([self] {
        if (!self) return;
        BaseCanvasManager* canvas = BaseCanvasManager::Ins();
        if (canvas) canvas->ClosePanelById(CanvasId::InGame);
        GameManager* g = GameManager::ins();
        const int accuracy = g ? g->GetPercentageOfAccuracy() : 0;
        // The panel gets its numbers before it is opened; with no game manager the accuracy is 0.
        if (WinPanel* win = canvas ? canvas->GetPanel<WinPanel>() : nullptr)
            win->OnOpen(accuracy, DataManager::PercentageIncrement);
        if (canvas) canvas->OpenPanelById(CanvasId::Win);
        if (IsNormalLevel()) {
            PublisherGameProgression::FirebaseEvents::MissionComplete({{"missionType", "levels"},
                                                                       {"missionID", DataManager::Level()},
                                                                       {"missionStartedType", RetryState()}});
        } else {
            // The stored level was already advanced before the bonus scene opened, hence the minus
            // 1: after level 7 is won and a bonus precedes level 8, the store holds 8 and 7 is
            // logged.
            PublisherAnalytics::LogEvent(
                4, "optionalMissionStarted",
                {{"lastMissionID", DataManager::Level() - 1},
                 {"optionalLevelName", (g ? g->levelName : std::string("Default")) + "_Bonus"},
                 {"optionalLevelType", LevelTypeName(g ? g->levelType : LevelType::Default)}},
                false, false);
        }
    });
}

// The callback captures nothing and finds the canvas when it runs, so it does not depend on this
// manager.
void LevelManager::OnLose() {
    Tweens::MakeSequence().AppendInterval(1.0f).AppendCallback([] {
        if (BaseCanvasManager* canvas = BaseCanvasManager::Ins()) {
            canvas->ClosePanelById(CanvasId::InGame);
            canvas->OpenPanelById(CanvasId::Lose);
        }
    });
}

void LevelManager::OnRestartLevel() {
    if (IsNormalLevel()) {
        // Logged before the flag below is set, so that the state sent describes how this attempt
        // began and not the retry about to start.
        PublisherGameProgression::FirebaseEvents::MissionFailed(
            {{"missionType", "levels"},
             {"missionStartedType", RetryState()},
             {"Failed_Level_Name", SceneManager::GetActiveScene().name}});
    }
    if (EventHandler* e = EventHandler::Ins()) e->isFail = true;
    if (CameraManager* cameras = CameraManager::Ins()) cameras->OpenCamera(CameraKey::Camera1);
    ForgetAllTweens();
    // Reloading by name brings back the same scene, bonus or normal, and leaves the stored level
    // as it is.
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void LevelManager::OnNextLevel() {
    if (EventHandler* e = EventHandler::Ins()) e->isFail = false;
    // The increment is added after bonus levels as well as normal ones.
    DataManager::SetPrizePercentage(DataManager::PrizePercentage() + DataManager::PercentageIncrement);
    // The scene's coin count is saved before the scene goes; without a canvas or coin panel the
    // stored amount stays unchanged.
    if (BaseCanvasManager* canvas = BaseCanvasManager::Ins())
        if (const ConstPanel* coins = canvas->GetPanel<ConstPanel>()) DataManager::SetCoin(coins->GetCoinOnScene());
    if (ItemManager* items = ItemManager::ins()) items->SetActiveBoughtItems();
    ForgetAllTweens();
    if (IsNormalLevel()) {
        auto [found, index] = IsNextLevelBonus();
        if (found && DataManager::Level() + 1 ==
                         compOptionalLevels->optinalLevels[static_cast<size_t>(index)].openUpLevels) {
            // The level is stored before the bonus scene opens. With an entry of openUpLevels 8
            // and optionalLevelNumber 18, finishing level 7 stores 8 and loads build index 18;
            // finishing the bonus then skips this branch and opens level 8 below.
            DataManager::SetLevel(DataManager::Level() + 1);
            _levelSelectable->OpenLevel(
                compOptionalLevels->optinalLevels[static_cast<size_t>(index)].optionalLevelNumber, true);
            return;
        }
        DataManager::SetLevel(DataManager::Level() + 1);
    }
    // Reached after a normal level with no bonus ahead, where the store has just advanced, and
    // after a bonus level, where it advanced earlier and must not do so twice.
    _levelSelectable->OpenLevel(DataManager::Level(), false);
}

// No table means no bonus levels. If two entries name the same level the earlier one wins, and the
// index means something only when the first value is true.
std::pair<bool, int> LevelManager::IsNextLevelBonus() const {
    if (!compOptionalLevels) return {false, 0};
    const auto& entries = compOptionalLevels->optinalLevels;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].openUpLevels == DataManager::Level() + 1) return {true, static_cast<int>(i)};
    return {false, 0};
}
