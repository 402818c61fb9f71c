/*
 * Checks the noise function by itself, then the shake it gives a virtual camera as seen through
 * the rendering camera. The function must be bounded, smooth and repeatable, and the camera tests
 * look for the same qualities in the view, along with the effect of each gain and of the seed.
 */
#include "CameraFixture.h"

#include <cmath>
#include <vector>

#include "platform/camera/CameraNoise.h"

TEST(CameraNoise, IsBoundedSmoothAndRepeatable) {
    float previous = CameraNoise::Value(3, 0, 0);
    float largest = 0;
    for (int i = 1; i <= 10000; ++i) {
        float t = static_cast<float>(i) * 0.001f;
        float v = CameraNoise::Value(3, 0, t);
        ASSERT_LE(std::fabs(v), 1.0f);
        // With t advancing by 0.001, this allows a slope of roughly 10 per unit of time.
        ASSERT_LT(std::fabs(v - previous), 0.01f) << "a jump at t = " << t;
        ASSERT_EQ(v, CameraNoise::Value(3, 0, t));
        // Without a record of the largest swing, a function that returned a constant 0 would pass
        // the checks in this loop.
        largest = std::max(largest, std::fabs(v));
        previous = v;
    }
    EXPECT_GT(largest, 0.3f) << "hardly any swing over ten units of time";
    EXPECT_NE(CameraNoise::Value(3, 0, 2.5f), CameraNoise::Value(3, 1, 2.5f));
    EXPECT_NE(CameraNoise::Value(3, 0, 2.5f), CameraNoise::Value(4, 0, 2.5f));
}

TEST_F(CameraTest, NoiseGainShakesTheViewWithinItsAmplitudeAndZeroGainLeavesItStill) {
    VirtualCamera* a = Rig("a", {1, 2, 3}, 10);
    Quaternion pose = a->transform().rotation();
    auto record = [&](int frames) {
        std::vector<Vector3> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1, 1.0f / 60);
            out.push_back(View());
        }
        return out;
    };

    // No gain has been set yet, so the defaults must leave the pose exactly as it was placed.
    for (Vector3 p : record(60))
        EXPECT_EQ(p, Vector3(1, 2, 3));
    EXPECT_EQ(camera->transform().rotation(), pose);

    a->noiseAmplitudeGain = 2;
    std::vector<Vector3> shaken = record(120);
    float farthest = 0;
    for (size_t i = 0; i < shaken.size(); ++i) {
        Vector3 d = glm::abs(shaken[i] - Vector3(1, 2, 3));
        // Noise stays within 1, so the offset on an axis can reach at most gain times amplitude;
        // the small extra allows for rounding.
        EXPECT_LE(d.x, 2 * a->noisePositionAmplitude.x + 1e-5f);
        EXPECT_LE(d.y, 2 * a->noisePositionAmplitude.y + 1e-5f);
        farthest = std::max(farthest, glm::length(d));
        if (i) {
            EXPECT_LT(glm::distance(shaken[i], shaken[i - 1]), 0.02f) << "the shake is not smooth";
        }
    }
    EXPECT_GT(farthest, 0.02f) << "a gain of 2 hardly moved the view";
    // The dot product of a unit quaternion with itself is 1, so a value below that means the
    // rotation differs from the resting pose.
    EXPECT_LT(glm::dot(camera->transform().rotation(), pose), 1.0f - 1e-7f) << "the view did not turn";

    a->noiseFrequencyGain = 0;
    // The first frame after the change sets the reference, and the ten that follow must repeat it
    // exactly.
    Vector3 held = record(1)[0];
    EXPECT_EQ(record(10).back(), held) << "a frequency gain of 0 should freeze the shake";

    a->noiseAmplitudeGain = 0;
    EXPECT_EQ(record(1)[0], Vector3(1, 2, 3));
    EXPECT_EQ(camera->transform().rotation(), pose);
}

TEST_F(CameraTest, SameSeedShakesTheSameWay) {
    brain->blendTime = 0; // each run's camera is taken at once
    auto run = [&](int seed) {
        VirtualCamera* a = Rig("a", {0, 0, 0}, 10);
        a->noiseSeed = seed;
        a->noiseAmplitudeGain = 1;
        std::vector<Vector3> out;
        for (int i = 0; i < 30; ++i) {
            Frames(1, 1.0f / 30);
            out.push_back(View());
        }
        // The frame after Destroy is what removes the camera, so the next run's camera of equal
        // priority has no rival. The next run also begins at a later clock time, so equal samples
        // mean that the shake does not depend on the global clock.
        Destroy(&a->gameObject());
        Frames(1);
        return out;
    };
    std::vector<Vector3> first = run(5);
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}
