#include <gtest/gtest.h>

#include "SignalAnalysis.h"
#include "platform/audio/GameSounds.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Random.h"

using namespace measure;

namespace {
constexpr int kRate = 48000;

std::vector<float> Render(const SoundRecipe& r) {
    return Synthesize(r, kRate)->samples();
}
} // namespace

struct SynthCase {
    const char* name;
    SoundRecipe recipe;
    double seconds;    // clip length
    double silentTill; // nothing before this
    double endHz;      // dominant frequency of the last fifth
};

// The synthesizer on single layers: timing, glide and level are what the recipe says.
TEST(SoundRecipe, LayersStartGlideAndScaleAsWritten) {
    const SynthCase cases[] = {
        {"a steady tone", {"a", {{.length = 0.5f, .freq = 1000}}, 0.6f}, 0.5, 0, 1000},
        {"a late tone", {"b", {{.start = 0.2f, .length = 0.3f, .freq = 300}}, 0.6f}, 0.5, 0.2, 300},
        {"a glide", {"c", {{.length = 0.5f, .freq = 200, .freqEnd = 800, .glide = 0.2f}}, 0.6f}, 0.5, 0, 800},
        {"a filtered saw",
         {"d",
          {{.wave = Wave::Saw, .length = 0.5f, .freq = 220, .filter = SynthFilter::LowPass, .cutoff = 400}},
          0.6f},
         0.5,
         0,
         220},
    };
    for (const SynthCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipRef clip = Synthesize(c.recipe, kRate);
        EXPECT_EQ(clip->name(), c.recipe.name);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
        const std::vector<float>& x = clip->samples();
        EXPECT_NEAR(Peak(x), 0.6f, 1e-5);
        if (c.silentTill > 0) {
            EXPECT_EQ(Peak(Slice(x, 0, c.silentTill - 0.001, kRate)), 0.0f);
        }
        EXPECT_NEAR(DominantHz(Slice(x, c.seconds * 0.8, c.seconds, kRate), kRate), c.endHz, c.endHz * 0.02);
        EXPECT_LT(std::fabs(x.back()), 0.01f) << "a layer should fade out, not stop with a click";
    }
}

// The same recipe gives the same samples every time, and making them leaves the run's random
// sequence alone (a seeded run must not depend on when the sounds were made).
TEST(SoundRecipe, NoiseIsFixedAndTheRunsRandomIsUntouched) {
    SoundRecipe hiss{
        "hiss", {{.wave = Wave::Noise, .length = 0.2f, .filter = SynthFilter::BandPass, .cutoff = 2000}}};
    Random::InitState(7);
    float expected = Random::value();
    Random::InitState(7);
    std::vector<float> a = Render(hiss);
    EXPECT_EQ(Random::value(), expected);
    EXPECT_EQ(Render(hiss), a);
    EXPECT_GT(Flatness(a, kRate), 0.01) << "noise came out as a tone";
}

// How a sound should come across, measured rather than heard.
enum class Trend { Rising, Falling, Any };
enum class Body { Tone, Noise, Any };

struct Character {
    const char* name;
    double minSeconds, maxSeconds;
    double minHz, maxHz; // dominant frequency over the whole clip
    Trend trend;         // the first 15 % of the sound against its last third
    Body body;
    double peakBy;    // the loudest moment comes before this many seconds (0: no limit)
    double peakAfter; // ... and after this many
};

// Every sound the game plays, by the name it plays it with.
const Character kGameSounds[] = {
    // name            length s     dominant Hz    trend           body         peak in [after, by]
    {"Blob1", 0.08, 0.20, 300, 1200, Trend::Rising, Body::Tone, 0.03, 0},
    {"Blob2", 0.08, 0.20, 400, 1500, Trend::Rising, Body::Tone, 0.03, 0},
    {"BlobReverse", 0.08, 0.25, 250, 1000, Trend::Falling, Body::Tone, 0, 0.08},
    {"Vomit", 0.50, 1.20, 50, 250, Trend::Falling, Body::Any, 0, 0},
    {"FinishLevel", 0.50, 1.20, 400, 1200, Trend::Rising, Body::Tone, 0, 0.1},
    {"WinLong", 1.20, 2.50, 300, 1200, Trend::Any, Body::Tone, 0, 0.3},
    {"Star_1", 0.20, 0.80, 1200, 4000, Trend::Any, Body::Tone, 0.02, 0},
    {"Star_2", 0.30, 1.00, 1200, 4000, Trend::Rising, Body::Tone, 0, 0},
    {"Coin", 0.20, 0.70, 1000, 3000, Trend::Any, Body::Tone, 0.1, 0},
    {"OpenShelf", 0.15, 0.40, 200, 3000, Trend::Rising, Body::Any, 0, 0.05},
    {"CloseShelf", 0.15, 0.45, 50, 3000, Trend::Falling, Body::Any, 0, 0},
    {"Woosh", 0.20, 0.60, 200, 3000, Trend::Rising, Body::Noise, 0, 0.08},
    {"ClickBoink", 0.15, 0.50, 200, 1200, Trend::Any, Body::Tone, 0.03, 0},
    {"Sweep", 0.15, 0.50, 300, 2000, Trend::Rising, Body::Any, 0, 0},
    {"Stamp", 0.10, 0.40, 30, 200, Trend::Falling, Body::Any, 0.02, 0},
};

TEST(GameSounds, EverySoundTheGamePlaysIsThereAndSoundsLikeItsName) {
    SoundLibrary library = SoundLibrary::FromRecipes(GameSoundRecipes(), kRate);
    for (const Character& c : kGameSounds) {
        SCOPED_TRACE(c.name);
        AudioClipRef clip = library.Find(c.name);
        ASSERT_TRUE(clip) << "no sound of that name";
        const std::vector<float>& x = clip->samples();
        ASSERT_GT(Peak(x), 0.3f);
        EXPECT_LE(Peak(x), 0.9f) << "leave headroom for overlapping plays";

        double heard = ActiveSeconds(x, kRate);
        EXPECT_GE(heard, c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);

        double hz = DominantHz(x, kRate);
        EXPECT_GE(hz, c.minHz);
        EXPECT_LE(hz, c.maxHz);

        if (c.trend != Trend::Any) {
            // Tones by their pitch; noise and mixtures by where their energy sits.
            auto where = [&](const std::vector<float>& part) {
                return c.body == Body::Tone ? DominantHz(part, kRate) : CentroidHz(part, kRate);
            };
            double early = where(Slice(x, 0, heard * 0.15, kRate));
            double late = where(Slice(x, heard * 2 / 3, heard, kRate));
            if (c.trend == Trend::Rising) {
                EXPECT_GT(late, early * 1.2) << "should rise";
            } else {
                EXPECT_LT(late, early / 1.2) << "should fall";
            }
        }

        std::vector<float> body = Slice(x, PeakTime(x, kRate) - 0.05, PeakTime(x, kRate) + 0.05, kRate);
        if (c.body == Body::Tone) {
            EXPECT_LT(Flatness(body, kRate), 0.01) << "should be a tone, not noise";
        }
        if (c.body == Body::Noise) {
            EXPECT_GT(Flatness(body, kRate), 0.05) << "should be noise, not a tone";
        }

        double peakAt = PeakTime(x, kRate);
        if (c.peakBy > 0) {
            EXPECT_LE(peakAt, c.peakBy) << "should strike at once";
        }
        EXPECT_GE(peakAt, c.peakAfter) << "should swell";
    }
}

// A fanfare ends on a chord: the three notes of C major sound together at its end, and the long
// one outlasts the short one.
TEST(GameSounds, FanfaresEndOnAChord) {
    for (const char* name : {"FinishLevel", "WinLong"}) {
        SCOPED_TRACE(name);
        std::vector<float> x = Synthesize(*std::find_if(GameSoundRecipes().begin(), GameSoundRecipes().end(),
                                                        [&](const SoundRecipe& r) { return r.name == name; }),
                                          kRate)
                                   ->samples();
        double len = double(x.size()) / kRate;
        std::vector<float> tail = Slice(x, len * 0.55, len * 0.75, kRate);
        double c = LevelAt(tail, kRate, 523.25), e = LevelAt(tail, kRate, 659.26),
               g = LevelAt(tail, kRate, 783.99);
        double loudest = std::max({c, e, g});
        EXPECT_GT(std::min({c, e, g}), loudest * 0.25) << "C " << c << ", E " << e << ", G " << g;
    }
}

// Sounds that make their own rhythm: a retch gurgles (its level rises and falls several times), a
// coin is two notes, a rising one after a short first.
TEST(GameSounds, GurgleAndCoinHaveTheirShape) {
    SoundLibrary library = SoundLibrary::FromRecipes(GameSoundRecipes(), kRate);
    std::vector<float> env = Envelope(library.Find("Vomit")->samples(), kRate, 0.02);
    int bumps = 0;
    for (size_t i = 1; i + 1 < env.size(); ++i)
        bumps += env[i] > env[i - 1] && env[i] >= env[i + 1] && env[i] > 0.05f;
    EXPECT_GE(bumps, 4) << "a retch should gurgle, not drone";

    const std::vector<float>& coin = library.Find("Coin")->samples();
    double first = DominantHz(Slice(coin, 0, 0.06, kRate), kRate);
    double second = DominantHz(Slice(coin, 0.1, 0.3, kRate), kRate);
    EXPECT_GT(second, first * 1.2) << first << " Hz then " << second << " Hz";
}
