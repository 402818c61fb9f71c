// A child process sets keys in a loop and is killed with SIGKILL at hundreds of random moments; after
// each kill the file must load (never be moved aside as broken) and hold exactly a state that the
// child's store really had: every key a value the child set, DeleteAll all or nothing.
// The next child goes on from the file its predecessor left.
#include "KillSchedule.h"
#include "TestDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace prefs_test;
using namespace killtest;
using prefs_detail::PrefMap;

namespace {

std::string Describe(const PrefMap& m) {
    std::vector<std::pair<std::string, PrefValue>> v(m.begin(), m.end());
    return PrefsToJson(v);
}

// Whether `loaded` is a state the child's store had: `before` (the file it started from), or the
// state after the changes from `base` up to some point.
bool IsAStateTheChildHad(const PrefMap& loaded, const PrefMap& before, std::uint32_t base, std::string& why) {
    if (loaded == before) return true;
    // The newest change named by a value: the cut is there or a little later (later changes may only
    // be deletes, or sets of keys that were deleted again before the cut), so step on from there.
    std::optional<std::uint32_t> newest;
    for (const auto& [key, value] : loaded) {
        auto seq = SeqOf(value);
        if (!seq) continue;
        if (*seq < base || *seq >= base + kOpsPerChild) {
            why = "the value of " + key +
                  " is from before this child, but the file is not the one it started from";
            return false;
        }
        newest = std::max(newest.value_or(0), *seq);
    }
    std::uint32_t s = newest.value_or(base);
    PrefMap state = StateAt(base, s);
    for (std::uint32_t step = 0; step <= kEpoch; ++step) {
        if (state == loaded) return true;
        ++s;
        Apply(state, ChangeAt(base, s));
    }
    why = "no state of the child matches; newest change named: " + std::to_string(newest.value_or(0)) +
          ", state there: " + Describe(StateAt(base, newest.value_or(base)));
    return false;
}

} // namespace

TEST(PrefStoreKill, FileSurvivesSigkillAtRandomMoments) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.json";
    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    constexpr int kKills = 300;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    PrefMap before;
    int kills = 0, changed = 0, nonEmpty = 0, midWrite = 0;
    for (std::uint32_t n = 0; n < kKills && std::chrono::steady_clock::now() < deadline; ++n) {
        const std::uint32_t base = n * kOpsPerChild;
        const std::string baseText = std::to_string(base);
        int ready[2];
        ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int fd = ::dup(ready[1]); // without O_CLOEXEC: the child program inherits it
            const std::string fdText = std::to_string(fd);
            ::execl(PREFS_KILL_CHILD, "prefs_kill_child", file.c_str(), baseText.c_str(), fdText.c_str(),
                    nullptr);
            ::_exit(127);
        }
        ::close(ready[1]);
        // One kill in ten while the child starts (loading the file); the others within its first
        // milliseconds of changes, counted from when it says it is ready (slow under sanitizers).
        if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        } else {
            pollfd p{ready[0], POLLIN, 0};
            ::poll(&p, 1, 10000);
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(rng)));
        }
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ::close(ready[0]); // only now: a child that writes to a closed pipe would die of SIGPIPE
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself (status " << status << "): is " << PREFS_KILL_CHILD << " there?";
        ++kills;
        if (fs::exists(prefs_detail::TempPath(file))) ++midWrite;
        if (fs::exists(file)) {
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        }

        PrefMap loaded;
        {
            PrefStore store(file);
            for (auto& [key, value] : store.All())
                loaded.emplace(key, value);
        }
        ASSERT_TRUE(FilesStartingWith(dir.path, "prefs.json.broken").empty())
            << "kill " << n << " left a file that did not load";
        std::string why;
        ASSERT_TRUE(IsAStateTheChildHad(loaded, before, base, why))
            << "after kill " << n << ": " << why << "\nloaded: " << Describe(loaded);
        changed += loaded != before;
        nonEmpty += !loaded.empty();
        before = std::move(loaded);
    }
    std::printf("kills: %d, file changed by the child: %d, non-empty: %d, killed mid-write: %d\n", kills,
                changed, nonEmpty, midWrite);
    EXPECT_GE(kills, 200);
    // The test means something only if the children got their changes to disk and were killed while
    // writing.
    EXPECT_GE(changed, kills / 4);
    EXPECT_GE(nonEmpty, kills / 4);
    EXPECT_GE(midWrite, 1);
}
