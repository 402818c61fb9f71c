/*
 * Converts haptic kinds to names and back, and keeps the record, the total and the device in one
 * shared state. Play updates the record and total before handing the kind to the device.
 */
#include "platform/haptics/Haptics.h"

#include <array>
#include <string_view>

#include "platform/core/Time.h"

namespace {
struct State {
    std::deque<HapticEvent> played;
    size_t count = 0;
    std::unique_ptr<HapticDevice> device;
};
// The facility's singleton state.
State& S() {
    static State s;
    return s;
}

constexpr std::array<const char*, 10> kNames = {"Selection",   "Success",      "Warning",     "Failure",
                                                "LightImpact", "MediumImpact", "HeavyImpact", "RigidImpact",
                                                "SoftImpact",  "None"};
// Checks the count only, 9 + 1 = 10, so None must stay last and the names must follow the enum's
// order.
static_assert(kNames.size() == static_cast<size_t>(HapticTypes::None) + 1);
} // namespace

const char* HapticTypeName(HapticTypes type) {
    auto i = static_cast<size_t>(type);
    // A value outside the enum reads as "None" instead of running past the table.
    return i < kNames.size() ? kNames[i] : "None";
}

HapticTypes HapticTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<HapticTypes>(i);
    return HapticTypes::None;
}

void Haptics::Play(HapticTypes type) {
    if (type == HapticTypes::None) return;
    State& s = S();
    s.played.push_back({type, Time::frameCount(), Time::time()});
    // At the limit, play 10001 pushes out the first entry, while count still rises to 10001.
    if (s.played.size() > kRecordLimit) s.played.pop_front();
    ++s.count;
    if (s.device) s.device->Play(type);
}

const std::deque<HapticEvent>& Haptics::Played() {
    return S().played;
}
size_t Haptics::playedCount() {
    return S().count;
}
void Haptics::SetDevice(std::unique_ptr<HapticDevice> device) {
    S().device = std::move(device);
}
HapticDevice* Haptics::device() {
    return S().device.get();
}

void Haptics::Reset() {
    S().played.clear();
    S().count = 0;
}
