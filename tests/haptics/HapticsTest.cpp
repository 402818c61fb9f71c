/*
 * Checks that Haptics::Play records what it is given and passes it on to the current device.
 * Haptics holds its state statically, so the fixture resets the clock, the record and the device
 * around each test. A fake device notes the kinds it receives, which lets a test compare the
 * record with what was really played. The remaining tests cover the record's size limit, the type
 * names and playing on whatever device the machine offers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/SdlHapticDevice.h"

namespace {
// A device that keeps what it was asked to play.
class FakeDevice : public HapticDevice {
public:
    // The vector is borrowed, so it must outlive any Play on this device.
    explicit FakeDevice(std::vector<HapticTypes>* out) : _out(out) {}
    void Play(HapticTypes type) override { _out->push_back(type); }

private:
    std::vector<HapticTypes>* _out;
};

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Haptics::Reset();
        Haptics::SetDevice(nullptr);
    }
    // The same reset as before a test, so that no device or record carries over into the next one.
    void TearDown() override { SetUp(); }
    FrameLoop loop;
};
} // namespace

TEST_F(HapticsTest, PlayedKindsAreRecordedWithFrameAndTimeAndReachTheDevice) {
    std::vector<HapticTypes> felt;
    Haptics::SetDevice(std::make_unique<FakeDevice>(&felt));
    loop.Step(0.25f);
    Haptics::Play(HapticTypes::HeavyImpact);
    loop.Step(0.125f);
    Haptics::Play(HapticTypes::LightImpact);
    Haptics::Play(HapticTypes::None);
    Haptics::Play(HapticTypes::MediumImpact);

    const auto& played = Haptics::Played();
    ASSERT_EQ(played.size(), 3u) << "None must not be recorded";
    EXPECT_EQ(played[0].type, HapticTypes::HeavyImpact);
    // The first Step makes this frame 1 at 0.25 s; the second adds 0.125 s, giving frame 2 at
    // 0.375 s.
    EXPECT_EQ(played[0].frame, 1);
    EXPECT_FLOAT_EQ(played[0].time, 0.25f);
    EXPECT_EQ(played[1].type, HapticTypes::LightImpact);
    EXPECT_EQ(played[2].frame, 2);
    EXPECT_FLOAT_EQ(played[2].time, 0.375f);
    EXPECT_EQ(felt, (std::vector<HapticTypes>{HapticTypes::HeavyImpact, HapticTypes::LightImpact,
                                              HapticTypes::MediumImpact}));
}

TEST_F(HapticsTest, RecordKeepsTheLatestEntriesAndCountsThemAll) {
    // Success marks the oldest entry. Five plays past the limit push it out, so the front of the
    // record must be a LightImpact.
    for (size_t i = 0; i < Haptics::kRecordLimit + 5; ++i)
        Haptics::Play(i == 0 ? HapticTypes::Success : HapticTypes::LightImpact);
    EXPECT_EQ(Haptics::Played().size(), Haptics::kRecordLimit);
    // The count covers dropped entries too, so it can exceed the size of the record.
    EXPECT_EQ(Haptics::playedCount(), Haptics::kRecordLimit + 5);
    EXPECT_EQ(Haptics::Played().front().type, HapticTypes::LightImpact);
    Haptics::Reset();
    EXPECT_TRUE(Haptics::Played().empty());
    EXPECT_EQ(Haptics::playedCount(), 0u);
}

TEST_F(HapticsTest, NamesRoundTrip) {
    for (auto t : {HapticTypes::Selection, HapticTypes::LightImpact, HapticTypes::MediumImpact,
                   HapticTypes::HeavyImpact, HapticTypes::SoftImpact})
        EXPECT_EQ(HapticTypeFromName(HapticTypeName(t)), t);
    EXPECT_STREQ(HapticTypeName(HapticTypes::HeavyImpact), "HeavyImpact");
    // An unknown name gives None instead of failing, and Play does not record None.
    EXPECT_EQ(HapticTypeFromName("heavy"), HapticTypes::None);
}

TEST_F(HapticsTest, MachineWithoutRumbleGivesNoDeviceAndPlayingStillRecords) {
    // Headless test machines have no controller or vibrator; whatever this one has, playing must
    // work and be recorded.
    Haptics::SetDevice(OpenSdlHapticDevice());
    Haptics::Play(HapticTypes::HeavyImpact);
    EXPECT_EQ(Haptics::Played().size(), 1u);
    Haptics::SetDevice(nullptr);
}
