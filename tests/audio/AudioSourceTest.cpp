#include "AudioFixture.h"

using namespace measure;

// Master mute and a source's mute both silence without stopping: the clip goes on in time, and what
// is left of it is heard after unmuting.
TEST_F(AudioTest, MuteSilencesWhileVoicesGoOn) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&, bool)> mute;
    };
    const Case cases[] = {
        {"master", [](AudioSource&, bool on) { Audio::SetMuted(on); }},
        {"source",
         [](AudioSource& s, bool on) {
             s.mute = on;
             s.Update();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out->ClearCapture();
        AudioSource* s = Source();
        s->clip = Level(0.25f, 0.3);
        s->Play();
        s->PlayOneShot(s->clip, 0.4f);
        Mix(0.1);
        c.mute(*s, true);
        Mix(0.1);
        EXPECT_TRUE(s->isPlaying());
        c.mute(*s, false);
        Mix(0.2);
        EXPECT_NEAR(At(0.05), 0.35f, 1e-5);
        EXPECT_EQ(Peak(Slice(Left(), 0.1, 0.2, kRate)), 0.0f);
        EXPECT_NEAR(At(0.25), 0.35f, 1e-5) << "unmuting should resume the clip where time has taken it";
        EXPECT_EQ(At(0.35), 0.0f) << "muting must not hold the clip back";
    }
}

TEST_F(AudioTest, MutedPlaysAreLoggedAsNotAudible) {
    AudioSource* s = Source();
    Audio::SetMuted(true);
    s->PlayOneShot(Level(0.1f, 0.1, "tick"));
    Audio::SetMuted(false);
    s->mute = true;
    s->PlayOneShot(Level(0.1f, 0.1, "tock"));
    ASSERT_EQ(out->Plays().size(), 2u);
    EXPECT_FALSE(out->Plays()[0].audible);
    EXPECT_FALSE(out->Plays()[1].audible);
}

// The game's sound switch turns every source off and on: a disabled source stops what it plays and
// drops plays asked of it until it is enabled again. An inactive object's source plays nothing too.
TEST_F(AudioTest, DisabledOrInactiveSourcesStopAndPlayNothing) {
    AudioSource* s = Source();
    s->clip = Level(0.25f, 1.0);
    s->loop = true;
    s->Play();
    s->PlayOneShot(s->clip);
    Mix(0.1);
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->PlayOneShot(s->clip);
    Mix(0.2);
    EXPECT_EQ(Peak(Slice(Left(), 0.11, 0.3, kRate)), 0.0f);
    EXPECT_EQ(out->Plays().size(), 2u) << "plays of a disabled source are not plays";

    s->SetEnabled(true);
    s->PlayOneShot(Level(0.1f, 0.1));
    EXPECT_TRUE(s->isPlaying());
    Mix(0.05);
    EXPECT_NEAR(At(0.32), 0.1f, 1e-5);

    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot(s->clip);
    EXPECT_FALSE(s->isPlaying());
}

// Volume is clamped to 0..1 and followed live by every voice of the source; each one-shot keeps the
// pitch it started with, so a rising chain of plays is heard rising.
TEST_F(AudioTest, VoicesFollowTheSourceVolumeButOneShotsKeepTheirPitch) {
    AudioSource* s = Source();
    s->volume = 3;
    s->PlayOneShot(Level(0.2f, 0.3));
    Mix(0.05);
    s->volume = 0.5f;
    s->Update();
    Mix(0.05);
    s->volume = -1;
    s->Update();
    Mix(0.05);
    EXPECT_NEAR(At(0.02), 0.2f, 1e-5);
    EXPECT_NEAR(At(0.07), 0.1f, 1e-5);
    EXPECT_EQ(At(0.12), 0.0f);

    out->ClearCapture();
    AudioSource* t = Source();
    AudioClipRef tone = Sine(500, 0.4, kRate, 0.3f);
    t->pitch = 2;
    t->PlayOneShot(tone); // 1000 Hz for 0.2 s
    Mix(0.05);
    t->pitch = 1;
    t->Update();
    t->PlayOneShot(tone); // 500 Hz for 0.4 s
    Mix(0.5);
    std::vector<float> both = Slice(Left(), 0.06, 0.19, kRate);
    EXPECT_NEAR(LevelAt(both, kRate, 1000), 0.3, 0.03) << "the first one-shot lost its pitch";
    EXPECT_NEAR(LevelAt(both, kRate, 500), 0.3, 0.03);
    EXPECT_LT(LevelAt(Slice(Left(), 0.25, 0.4, kRate), kRate, 1000), 0.01);
}

TEST_F(AudioTest, PlaysAreLoggedWithWhatWasHeardAndWhen) {
    FrameLoop loop;
    loop.Step(0.25f);
    AudioSource* s = Source("Manager");
    s->volume = 0.8f;
    s->pitch = 1.2f;
    s->PlayOneShot(Level(0.1f, 0.1, "Coin"), 0.5f);
    s->clip = Level(0.1f, 0.1, "Music");
    s->loop = true;
    s->Play();
    ASSERT_EQ(out->Plays().size(), 2u);
    const AudioPlayRecord& coin = out->Plays()[0];
    EXPECT_EQ(coin.clip, "Coin");
    EXPECT_FLOAT_EQ(coin.volume, 0.4f);
    EXPECT_FLOAT_EQ(coin.pitch, 1.2f);
    EXPECT_TRUE(coin.oneShot);
    EXPECT_DOUBLE_EQ(coin.time, 0.25);
    EXPECT_EQ(coin.frame, 1);
    EXPECT_EQ(coin.source, "Manager");
    EXPECT_EQ(coin.Text(), "0.250 Coin pitch=1.2 volume=0.4 one-shot");
    EXPECT_EQ(out->Plays()[1].Text(), "0.250 Music pitch=1.2 volume=0.8 loop");
}

// A copy of a playing source is a new source: it does not own, stop or report the original's voices.
// Destroying a source ends its voices, looping ones included.
TEST_F(AudioTest, CopiesOwnNoVoicesAndDestroyedSourcesFallSilent) {
    FrameLoop loop;
    AudioSource* s = Source();
    s->clip = Level(0.25f, 0.1);
    s->loop = true;
    s->Play();
    AudioSource* copy = Instantiate(*s);
    EXPECT_FALSE(copy->isPlaying());
    copy->Stop();
    EXPECT_TRUE(s->isPlaying());
    copy->Play();
    EXPECT_EQ(Audio::mixer()->CountPlaying(), 2);

    Destroy(&s->gameObject());
    Destroy(&copy->gameObject());
    loop.Step(0.01f);
    EXPECT_EQ(Audio::mixer()->CountPlaying(), 0);
}

TEST_F(AudioTest, PlayOnAwakePlaysOnceWhenFirstActive) {
    FrameLoop loop;
    GameObject* o = GameObject::Create("ambience");
    o->SetActive(false);
    AudioSource* s = o->AddComponent<AudioSource>();
    s->clip = Level(0.1f, 10);
    s->playOnAwake = true;
    loop.Step(0.01f);
    EXPECT_FALSE(s->isPlaying());
    o->SetActive(true);
    loop.Step(0.01f);
    loop.Step(0.01f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(out->Plays().size(), 1u);
}

// Without a backend nothing plays and nothing breaks.
TEST_F(AudioTest, WithoutABackendSourcesAreSilent) {
    Audio::Reset();
    AudioSource* s = Source();
    s->clip = Level(0.1f, 0.1);
    s->Play();
    s->PlayOneShot(s->clip);
    EXPECT_FALSE(s->isPlaying());
    s->Stop();
}

// After the backend is replaced, a source's old voice handle must not reach a voice of the new one.
TEST_F(AudioTest, ANewBackendIsNotSteeredByHandlesOfTheOldOne) {
    AudioSource* a = Source("a");
    a->clip = Level(0.1f, 1);
    a->Play();
    auto fresh = std::make_unique<NullAudioBackend>(kRate);
    NullAudioBackend* second = fresh.get();
    Audio::Install(std::move(fresh));
    AudioSource* b = Source("b");
    b->clip = a->clip;
    b->Play();
    a->pitch = 0.5f;
    a->Update();
    a->Play();
    EXPECT_TRUE(b->isPlaying()) << "a's restart stopped b's voice";
    EXPECT_EQ(second->mixer().CountPlaying(), 2);
    second->SetCapturing(true);
    second->MixFrames(kRate / 10);
    EXPECT_NEAR(second->Captured()[2 * 100], 0.2f, 1e-5);
}
