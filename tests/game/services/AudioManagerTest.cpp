/*
 * Checks the audio manager against a backend that records plays instead of sounding them. Building
 * the manager gives each sound its own source. Play then sets the pitch on that source and starts
 * the clip, and the tests read back clip and pitch from the backend in play order. The mixer is
 * asked separately how many voices a source still has, which shows whether plays overlap or cut
 * each other off.
 */
#include "ServicesFixture.h"
#include "game/scenes/ServiceBuilders.h"
#include "game/services/BaseAudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"

namespace {
NullAudioBackend& Backend() {
    // The cast gives null for a different backend and the result is dereferenced at once, so these
    // tests must run with the null backend installed.
    return *dynamic_cast<NullAudioBackend*>(Audio::backend());
}

std::vector<std::pair<std::string, float>> Plays() {
    std::vector<std::pair<std::string, float>> out;
    for (auto& p : Backend().Plays())
        out.emplace_back(p.clip, p.pitch);
    return out;
}
} // namespace

TEST_F(ServicesTest, AudioManagerHoldsEveryGameSoundOnItsOwnSources) {
    // The order matters: the loop below compares names by position, and a later test takes
    // sounds[1] to be "Blob2".
    const std::vector<std::string> played = {"Blob1",      "Blob2",  "BlobReverse", "Vomit", "FinishLevel",
                                             "WinLong",    "Star_1", "Star_2",      "Coin",  "OpenShelf",
                                             "CloseShelf", "Woosh",  "ClickBoink",  "Sweep", "Stamp"};
    GameObject* parent = GameObject::Create("Level");
    BaseAudioManager& m = BuildAudioManager(&parent->transform());
    EXPECT_EQ(BaseAudioManager::ins.Get(), &m);
    // The size checks are assertions because the loop indexes both lists, and a short one would be
    // read past its end.
    ASSERT_EQ(m.sounds.size(), played.size());
    ASSERT_EQ(m.audioSourceList.size(), played.size());
    EXPECT_EQ(m.gameObject().GetComponents<AudioSource>().size(), played.size());
    for (size_t i = 0; i < played.size(); ++i) {
        const Sound& s = m.sounds[i];
        EXPECT_EQ(s.name, played[i]);
        ASSERT_TRUE(s.clip) << s.name;
        EXPECT_GT(s.lenght, 0.0f) << s.name;
        EXPECT_EQ(s.source.Get(), m.audioSourceList[i].Get()) << s.name;
        EXPECT_EQ(s.source->clip, s.clip) << s.name;
        EXPECT_EQ(s.source->volume, s.volume) << s.name;
    }
}

TEST_F(ServicesTest, PlaysOverlapAndEachTakesItsOwnPitch) {
    BaseAudioManager& m = BuildAudioManager(nullptr);
    Frames(1);
    m.Play("Blob2", 1.6f);
    m.Play("Blob2", 1.0f);
    m.Play("Coin", 1.0f);
    m.Play("Coin", 1.0f);
    Frames(1);
    EXPECT_EQ(Plays(), (std::vector<std::pair<std::string, float>>{
                           {"Blob2", 1.6f}, {"Blob2", 1.0f}, {"Coin", 1.0f}, {"Coin", 1.0f}}));
    // Both coins still sound: the second did not cut the first off.
    AudioSource* coin = nullptr;
    for (auto& s : m.sounds)
        if (s.name == "Coin") coin = s.source.Get();
    // Voices are counted by the id of the source that started them, so both coin plays fall under
    // the same id.
    EXPECT_EQ(Audio::mixer()->CountPlaying(coin->GetInstanceID()), 2);
    // Blob2 was played at 1.6 and then at 1.0, so the source holds the later value while the
    // recorded first play keeps its 1.6.
    EXPECT_EQ(m.sounds[1].source->pitch, 1.0f) << "the pitch stays on the source until the next play";
}

TEST_F(ServicesTest, SwitchedOffSoundPlaysNothingUntilSwitchedOn) {
    BaseAudioManager& m = BuildAudioManager(nullptr);
    Frames(1);
    // The argument is the wanted sound state, not the mute state: false silences and true lets
    // sounds through.
    m.MuteOnOff(false);
    m.Play("Coin", 1);
    m.Play("Star_1", 1);
    Frames(1);
    EXPECT_TRUE(Plays().empty());
    m.MuteOnOff(true);
    m.Play("Coin", 1.2f);
    // Only the play made after switching on is recorded, so the silenced ones were dropped and not
    // queued. No frame runs in between, so a play reaches the backend at once.
    EXPECT_EQ(Plays(), (std::vector<std::pair<std::string, float>>{{"Coin", 1.2f}}));
}
