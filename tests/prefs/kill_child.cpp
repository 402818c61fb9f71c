// The kill test's child: opens the store at argv[1], writes one byte to file descriptor argv[3] to say
// it is ready, and makes the changes of KillSchedule.h from sequence number argv[2] on, in bursts with
// short pauses (so that it is killed sometimes in the middle of a write, sometimes between writes),
// until the parent kills it with SIGKILL.
#include "KillSchedule.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: prefs_kill_child FILE BASE READY_FD\n");
        return 2;
    }
    const auto base = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const int readyFd = std::atoi(argv[3]);
    PrefStore store(argv[1]);
    const char ready = 'r';
    if (::write(readyFd, &ready, 1) != 1) return 3;
    ::close(readyFd);
    std::mt19937 rng(base ^ 0x9e3779b9u);
    std::uint32_t s = base;
    while (s < base + killtest::kOpsPerChild) {
        const int burst = std::uniform_int_distribution<int>(1, 64)(rng);
        for (int k = 0; k < burst && s < base + killtest::kOpsPerChild; ++k, ++s) {
            const killtest::Change c = killtest::ChangeAt(base, s);
            const std::string key = killtest::KeyName(c.key);
            switch (c.kind) {
            case killtest::Change::Clear:
                store.DeleteAll();
                break;
            case killtest::Change::Erase:
                store.DeleteKey(key);
                break;
            case killtest::Change::Set:
                switch (c.value.type) {
                case PrefType::Int:
                    store.SetInt(key, c.value.i);
                    break;
                case PrefType::Float:
                    store.SetFloat(key, c.value.f);
                    break;
                case PrefType::String:
                    store.SetString(key, c.value.s);
                    break;
                }
            }
        }
        const int pause = std::uniform_int_distribution<int>(-200, 400)(rng);
        if (pause > 0) std::this_thread::sleep_for(std::chrono::microseconds(pause));
    }
    std::this_thread::sleep_for(std::chrono::hours(1)); // out of changes: wait to be killed
    return 1;
}
