// The preference store's costs, against one plain durable write measured in the same run:
//   PlainDurableWrite  write a temporary file, flush it, rename it over the file, flush the folder,
//                      with the content the store would write for that many keys
//   SetFrameCost       the main thread's cost of one SetInt while the writer is busy writing
//                      (sets back to back, folded into as few writes as the disk allows)
//   SetFrameCostIdle   the main thread's cost of one SetInt that finds the writer idle (it wakes it)
//   SetUntilDurable    from SetInt until Flush returns with it on disk
// The argument is the number of keys in the store. The files go to $PREFS_BENCH_DIR, else to a new
// folder under the current one (not /tmp, which may be in memory), removed at the end.
#include "platform/prefs/PrefFile.h"
#include "platform/prefs/PrefStore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

fs::path g_dir;

void Fill(PrefStore& store, int keys) {
    for (int k = 0; k < keys; ++k) {
        switch (k % 3) {
        case 0:
            store.SetInt("int key " + std::to_string(k), k * 7);
            break;
        case 1:
            store.SetFloat("float key " + std::to_string(k), 0.1f * static_cast<float>(k));
            break;
        default:
            store.SetString("string key " + std::to_string(k),
                            "a string value of some length #" + std::to_string(k));
        }
    }
    store.Flush();
}

// A fresh store folder per benchmark run.
fs::path Folder(const char* name, int keys) {
    fs::path p = g_dir / (std::string(name) + "-" + std::to_string(keys));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

bool PlainDurableWrite(const fs::path& file, const std::string& content) {
    const fs::path tmp = fs::path(file) += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), file.c_str()) == 0;
    int dfd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dfd >= 0 && ::fsync(dfd) == 0;
    if (dfd >= 0) ::close(dfd);
    return ok;
}

void BM_PlainDurableWrite(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const fs::path dir = Folder("plain", keys);
    std::string content;
    {
        PrefStore store(dir / "model.json");
        Fill(store, keys);
        prefs_detail::PrefMap m;
        for (auto& [k, v] : store.All())
            m.emplace(k, v);
        content = prefs_detail::Serialize(m);
    }
    const fs::path file = dir / "plain.json";
    for (auto _ : state) {
        if (!PlainDurableWrite(file, content)) {
            state.SkipWithError("durable write failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(content.size());
}

void BM_SetFrameCost(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    PrefStore store(Folder("busy", keys));
    Fill(store, keys);
    const auto before = store.WriteStats().writes;
    int i = 0;
    for (auto _ : state)
        store.SetInt("counter", ++i);
    store.Flush();
    const auto writes = store.WriteStats().writes - before;
    state.counters["sets_per_write"] =
        writes ? static_cast<double>(state.iterations()) / static_cast<double>(writes) : 0;
}

void BM_SetFrameCostIdle(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    PrefStore store(Folder("idle", keys));
    Fill(store, keys);
    int i = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        store.SetInt("counter", ++i);
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        store.Flush(); // not timed: the next set finds the writer idle again, waiting
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void BM_SetUntilDurable(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    PrefStore store(Folder("durable", keys));
    Fill(store, keys);
    int i = 0;
    for (auto _ : state) {
        store.SetInt("counter", ++i);
        store.Flush();
    }
}

} // namespace

// Disk-bound ones count wall time (their CPU time is small); the idle set runs a fixed number of times,
// since each one waits for a write and a pause that its (manual) time leaves out.
BENCHMARK(BM_PlainDurableWrite)->Arg(10)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetFrameCost)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SetFrameCostIdle)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SetUntilDurable)->Arg(10)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bool made = false;
    if (const char* env = std::getenv("PREFS_BENCH_DIR"); env && *env) {
        g_dir = env;
    } else {
        std::string t = (fs::current_path() / "prefs-bench-XXXXXX").string();
        if (!::mkdtemp(t.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        g_dir = t;
        made = true;
    }
    fs::create_directories(g_dir);
    benchmark::AddCustomContext("prefs_dir", g_dir.string());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (made) fs::remove_all(g_dir);
    return 0;
}
