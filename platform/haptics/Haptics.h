#pragma once
// The haptics facility (a documented engine singleton). Every kind played is recorded with the
// frame and game time it was played at (scenario scripts print the record), then handed to the
// device, if the run has one; without one nothing else happens. The record keeps the latest
// kRecordLimit entries.
#include <cstddef>
#include <deque>
#include <memory>

#include "platform/haptics/HapticDevice.h"
#include "platform/haptics/HapticTypes.h"

struct HapticEvent {
    HapticTypes type;
    long frame; // Time::frameCount() when played
    float time; // Time::time() when played, seconds of game time
};

class Haptics {
public:
    static constexpr size_t kRecordLimit = 10000;

    static void Play(HapticTypes type);

    // Oldest first.
    static const std::deque<HapticEvent>& Played();
    // Every kind played since the last Reset, including those the record no longer holds.
    static size_t playedCount();

    // The device the run plays on (null for none); the facility owns it.
    static void SetDevice(std::unique_ptr<HapticDevice> device);
    static HapticDevice* device();

    // Forgets the record (a new run); the device stays, as it belongs to the machine.
    static void Reset();
};
