#include "AudioFixture.h"

using namespace measure;

struct PitchCase {
    float pitch;
    int clipRate;
    double seconds; // heard length
    double hz;      // heard frequency
};

// A 440 Hz sine of 0.5 s: the pitch is playback speed, and a clip of another rate is resampled to
// the output's without changing what is heard.
TEST_F(AudioTest, PitchScalesLengthAndFrequencyAtAnyClipRate) {
    const PitchCase cases[] = {
        {1.0f, 48000, 0.5, 440}, {2.0f, 48000, 0.25, 880},    {0.5f, 48000, 1.0, 220},
        {1.0f, 22050, 0.5, 440}, {1.5f, 22050, 1.0 / 3, 660}, {1.6f, 44100, 0.3125, 704},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", clip at " << c.clipRate << " Hz");
        out->ClearCapture();
        AudioSource* s = Source();
        s->pitch = c.pitch;
        s->PlayOneShot(Sine(440, 0.5, c.clipRate));
        Mix(1.5);
        std::vector<float> heard = Left();
        EXPECT_NEAR(ActiveSeconds(heard, kRate), c.seconds, 0.003);
        EXPECT_NEAR(DominantHz(Slice(heard, 0, c.seconds, kRate), kRate), c.hz, 1.0);
        EXPECT_NEAR(Peak(heard), 0.5f, 0.01f) << "resampling changed the level";
        EXPECT_FALSE(s->isPlaying());
    }
}

struct OverlapCase {
    const char* name;
    bool firstOneShot, secondOneShot;
    float levels[4]; // at 0.05, 0.15, 0.25 and 0.35 s
};

// Two plays of the same 0.2 s clip, 0.1 s apart: one-shots overlap (their sum is heard while both
// sound), Play restarts the source's own voice, and the two kinds never cut each other off.
TEST_F(AudioTest, OneShotsOverlapWhilePlayRestarts) {
    const OverlapCase cases[] = {
        {"one-shot, one-shot", true, true, {0.25f, 0.5f, 0.25f, 0}},
        {"play, play", false, false, {0.25f, 0.25f, 0.25f, 0}},
        {"play, one-shot", false, true, {0.25f, 0.5f, 0.25f, 0}},
        {"one-shot, play", true, false, {0.25f, 0.5f, 0.25f, 0}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        out->ClearCapture();
        AudioSource* s = Source();
        s->clip = Level(0.25f, 0.2);
        auto play = [&](bool oneShot) { oneShot ? s->PlayOneShot(s->clip) : s->Play(); };
        play(c.firstOneShot);
        Mix(0.1);
        play(c.secondOneShot);
        Mix(0.4);
        const double at[] = {0.05, 0.15, 0.25, 0.35};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(At(at[i]), c.levels[i], 1e-4) << "at " << at[i] << " s";
    }
}

TEST_F(AudioTest, LoopRepeatsUntilStopThenFadesOutWithinMilliseconds) {
    AudioSource* s = Source();
    s->clip = Sine(1000, 0.05);
    s->loop = true;
    s->Play();
    Mix(1.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(Rms(Slice(Left(), 0.9, 1.0, kRate)), 0.5f / std::sqrt(2.0f), 0.01f) << "the loop died out";
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    Mix(0.1);
    std::vector<float> after = Slice(Left(), 1.0, 1.1, kRate);
    EXPECT_LT(ActiveSeconds(after, kRate, 0.001f), 0.01) << "a stopped voice went on sounding";
    // The fade: the first samples after the stop are quieter than the loop, not cut to 0 at once.
    EXPECT_GT(Peak(Slice(after, 0, 0.002, kRate)), 0.05f);
}

TEST_F(AudioTest, ManyLoudVoicesAreLimitedAndQuietOnesPassUnchanged) {
    AudioSource* s = Source();
    AudioClipRef loud = Level(0.9f, 0.1);
    for (int i = 0; i < 20; ++i)
        s->PlayOneShot(loud);
    Mix(0.1);
    float peak = Peak(out->Captured());
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.95f) << "the limiter should still let a loud sum sound loud";

    out->ClearCapture();
    s->PlayOneShot(Level(0.5f, 0.1));
    Mix(0.05);
    EXPECT_FLOAT_EQ(At(0.01), 0.5f);
}

TEST_F(AudioTest, StereoClipsKeepTheirSidesAndMonoClipsFeedBoth) {
    std::vector<float> lr;
    for (int i = 0; i < kRate / 10; ++i)
        lr.insert(lr.end(), {0.3f, -0.2f});
    AudioSource* s = Source();
    s->PlayOneShot(AudioClipRef::Make("stereo", kRate, 2, lr));
    s->PlayOneShot(Level(0.1f, 0.1));
    Mix(0.05);
    EXPECT_NEAR(out->Captured()[2 * 1000], 0.4f, 1e-5);
    EXPECT_NEAR(out->Captured()[2 * 1000 + 1], -0.1f, 1e-5);
}

// Voices hold their clip: whoever made it may drop it mid-play, and the clip is released once the
// voice has ended (on the main thread).
TEST_F(AudioTest, AClipDroppedByItsOwnerPlaysToTheEndAndIsThenReleased) {
    AudioSource* s = Source();
    std::weak_ptr<const AudioClip> watch;
    {
        AudioClipRef clip = Level(0.25f, 0.2);
        watch = clip.shared();
        s->PlayOneShot(clip);
    }
    Mix(0.1);
    EXPECT_FALSE(watch.expired());
    Mix(0.2);
    EXPECT_NEAR(At(0.15), 0.25f, 1e-5);
    EXPECT_TRUE(watch.expired()) << "a finished voice kept its clip";
}

TEST_F(AudioTest, WhenAllVoicesAreBusyExtraPlaysAreDroppedAndVoicesComeBackAfterwards) {
    AudioSource* s = Source();
    AudioClipRef clip = Level(0.01f, 0.1);
    for (int i = 0; i < AudioMixer::kVoices + 6; ++i)
        s->PlayOneShot(clip);
    EXPECT_EQ(Audio::mixer()->CountPlaying(), AudioMixer::kVoices);
    EXPECT_EQ(Audio::mixer()->droppedStarts(), 6);
    int silent = 0;
    for (const AudioPlayRecord& r : out->Plays())
        silent += !r.audible;
    EXPECT_EQ(silent, 6) << "the log should show which plays were not heard";
    Mix(0.2);
    EXPECT_EQ(Audio::mixer()->CountPlaying(), 0);
    s->PlayOneShot(clip);
    EXPECT_TRUE(s->isPlaying());
}

// A pitch that is not above 0 makes no voice (it would never end); a playing voice set to such a
// pitch holds its place silently and goes on from there.
TEST_F(AudioTest, PitchZeroOrBelowIsSilent) {
    for (float p : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(p);
        AudioSource* s = Source();
        s->pitch = p;
        s->PlayOneShot(Level(0.25f, 0.1));
        s->Play();
        EXPECT_FALSE(s->isPlaying());
    }
    EXPECT_EQ(Audio::mixer()->CountPlaying(), 0);

    out->ClearCapture();
    AudioSource* s = Source();
    s->clip = Level(0.25f, 0.2);
    s->Play();
    Mix(0.1);
    s->pitch = 0;
    s->Update();
    Mix(0.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(At(0.3), 0.0f);
    s->pitch = 1;
    s->Update();
    Mix(0.15);
    EXPECT_NEAR(At(0.65), 0.25f, 1e-5) << "the held voice should go on where it stopped";
    EXPECT_FALSE(s->isPlaying());
}
