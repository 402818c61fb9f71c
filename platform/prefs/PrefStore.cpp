/*
 * Keeps preferences in memory for the calling thread and saves them from a background thread, so
 * that setting a value does not wait for the disk. A change updates `state` at once and is queued
 * as an Op; the writer replays the queue onto its own copy, `written`, and saves that copy whole.
 * Counters under the mutex link the two sides: `queued` counts changes made, `applied` those
 * replayed and `durable` those on disk. Flush waits on these counters, and the destructor lets the
 * writer finish before joining it. `state` has no lock, so the methods that use it belong on one
 * thread.
 */
#include "platform/prefs/PrefStore.h"

#include "platform/prefs/PrefFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace prefs_detail;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kMaxFileSize = 64u << 20; // far beyond any real preference file
// The delay doubles with each failure in a row: 50, 100, 200 and so on to 1600 ms, then stays at
// 2000. This is also the pause after an unexpected exception in the writer.
constexpr auto kFirstRetry = 50ms;
constexpr auto kMaxRetry = 2000ms;
// While quitting, retries come at most 100 ms apart and stop after 3 s, so a broken disk cannot
// hold up the exit for long.
constexpr auto kQuitRetry = 100ms;
constexpr auto kQuitGiveUp = 3s;
// A failure with unchanged text is reported again only after this long, which keeps a full disk
// from flooding stderr.
constexpr auto kRepeatReport = 60s;

// One queued change. `value` matters for Set alone, and Clear ignores `key` too.
struct Op {
    enum Kind { Set, Erase, Clear } kind;
    std::string key;
    PrefValue value{PrefType::Int};
};

// Erasing an absent key does nothing, so replaying a list of changes is harmless; RunLoop relies
// on that after an exception.
void Apply(PrefMap& m, const Op& op) {
    switch (op.kind) {
    case Op::Set:
        m.insert_or_assign(op.key, op.value);
        break;
    case Op::Erase:
        m.erase(op.key);
        break;
    case Op::Clear:
        m.clear();
        break;
    }
}

void Report(const std::string& line) {
    std::fprintf(stderr, "prefs: %s\n", line.c_str());
}

// Replaces invalid bytes first, because AppendJsonString requires valid UTF-8.
std::string Quoted(std::string_view s) {
    std::string out;
    AppendJsonString(out, IsValidUtf8(s) ? std::string(s) : SanitizeUtf8(s));
    return out;
}

// Turns a folder into a file inside it: "saves/" gives saves/prefs.json even if the folder does
// not exist yet, and an empty path gives ./prefs.json. Other paths are taken as the file itself.
fs::path Resolve(fs::path p) {
    if (p.empty()) p = ".";
    std::error_code ec;
    if (!p.has_filename() || fs::is_directory(p, ec)) return p / "prefs.json";
    return p;
}

// Makes a rename in the folder last through a power cut. Errors are ignored: the caller has
// nothing better to do with them.
void FlushFolder(const fs::path& file) {
    fs::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

// Renames a damaged file to "<file>.broken-<timestamp>" and says so on stderr.
void MoveAside(const fs::path& file, const std::string& reason) {
    char stamp[32] = "unknown-time";
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (localtime_r(&now, &tm)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path base = file;
    base += std::string(".broken-") + stamp;
    fs::path aside = base;
    std::error_code ec;
    // Two damaged files within the same second would share a name, and rename would overwrite the
    // first, so "-2", "-3" and so on are tried. symlink_status also counts a dangling link as
    // taken.
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
        aside = base;
        aside += "-" + std::to_string(n);
    }
    const std::string what = "cannot load " + file.string() + ": " + reason;
    if (::rename(file.c_str(), aside.c_str()) == 0) {
        FlushFolder(file);
        Report(what + "; moved it to " + aside.string() + " and started with no preferences");
        return;
    }
    // Saved before copy_file, which may change errno, so that the message gives the reason for the
    // failed rename.
    const int err = errno;
    if (fs::copy_file(file, aside, ec)) {
        Report(what + "; could not move it (" + std::strerror(err) + "), copied it to " + aside.string() +
               " and started with no preferences");
    } else {
        Report(what + "; could not move it aside (" + std::strerror(err) +
               ") and started with no preferences; it is replaced when a preference is set");
    }
}

// Runs before the writer thread exists, so it needs no lock. A missing file is the normal first
// start and gives an empty map without a message; other failures go through MoveAside, so that the
// next save does not simply overwrite the user's data.
PrefMap Load(const fs::path& file) {
    std::error_code ec;
    if (fs::path dir = file.parent_path(); !dir.empty()) {
        fs::create_directories(dir, ec);
        if (ec) Report("cannot make the folder " + dir.string() + ": " + ec.message());
    }
    ::unlink(TempPath(file).c_str()); // a write that a killed process never finished; the file is whole
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        MoveAside(file, std::string("cannot open it: ") + std::strerror(errno));
        return {};
    }
    std::string text;
    std::string failure;
    struct stat st {};
    // Refuses an oversized regular file before reading it. The check in the loop below covers
    // files that grow meanwhile or whose size is not known in advance.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > kMaxFileSize) {
        failure = "it is " + std::to_string(st.st_size) + " bytes, too large for a preference file";
    } else {
        char buf[16384];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                failure = std::string("cannot read it: ") + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            text.append(buf, static_cast<std::size_t>(n));
            if (text.size() > kMaxFileSize) {
                failure = "it is too large for a preference file";
                break;
            }
        }
    }
    ::close(fd);
    if (failure.empty()) {
        ParseResult parsed = Parse(text);
        if (parsed.ok) return std::move(parsed.prefs);
        failure = parsed.error;
    }
    MoveAside(file, failure);
    return {};
}

} // namespace

bool operator==(const PrefValue& a, const PrefValue& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
    case PrefType::Int:
        return a.i == b.i;
    case PrefType::Float:
        return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
    case PrefType::String:
        return a.s == b.s;
    }
    return false;
}

// `durable <= applied <= queued` holds throughout. `state` belongs to the calling thread and
// `written` to the writer; they meet only through `pending`.
struct PrefStore::Impl {
    explicit Impl(fs::path f);
    ~Impl();

    const PrefValue* Lookup(const std::string& key) const;
    void Set(const std::string& key, PrefValue v);
    void Enqueue(Op op);
    void Run() noexcept;
    void RunLoop();

    fs::path file;
    PrefMap state; // the main thread's view: what the file holds once every queued change is written

    // Shared with the writer, under m.
    mutable std::mutex m;
    std::condition_variable wake; // to the writer: changes, a flush or quitting
    std::condition_variable done; // to Flush: a write attempt ended
    std::vector<Op> pending;
    std::uint64_t queued = 0;     // changes queued so far
    std::uint64_t durable = 0;    // changes on disk
    std::uint64_t failedUpTo = 0; // changes covered by the last failed attempt
    std::uint64_t failEpoch = 0;  // failed attempts
    bool writerIdle = false;      // waiting for changes (not backing off), so a change must wake it
    bool flushRequested = false;
    bool stop = false;
    bool writerExited = false;
    PrefWriteStats stats;

    // The writer's own.
    PrefMap written; // state with every applied change
    std::uint64_t applied = 0;
    std::vector<Op> batch;
    int consecutiveFailures = 0;
    Clock::time_point retryAt{};
    Clock::time_point lastReport{};
    std::string lastError;
    bool quitting = false;
    Clock::time_point giveUpAt{};

    std::thread writer; // last, so that it starts with everything above in place
};

// The initialisers depend on the member order: `file` must be resolved before Load reads it, and
// `written` copies the loaded `state`. The thread starts in the body, once these are ready.
PrefStore::Impl::Impl(fs::path f) : file(Resolve(std::move(f))), state(Load(file)), written(state) {
    writer = std::thread([this] { Run(); });
}

// `stop` is set under the lock so that the writer cannot check it, miss the change and then sleep
// through the notification. The join waits for queued changes to be saved, or for the writer to
// give up.
PrefStore::Impl::~Impl() {
    {
        std::lock_guard lk(m);
        stop = true;
    }
    wake.notify_one();
    if (writer.joinable()) writer.join();
}

// Repairs an invalid key the same way Set does, so a value stored under a broken key is found
// again with that key. The pointer refers into `state` and is good until that entry is removed.
const PrefValue* PrefStore::Impl::Lookup(const std::string& key) const {
    auto it = IsValidUtf8(key) ? state.find(key) : state.find(SanitizeUtf8(key));
    return it == state.end() ? nullptr : &it->second;
}

void PrefStore::Impl::Set(const std::string& rawKey, PrefValue v) {
    const std::string* key = &rawKey;
    std::string fixedKey;
    if (!IsValidUtf8(rawKey)) {
        fixedKey = SanitizeUtf8(rawKey);
        key = &fixedKey;
        Report("key " + Quoted(fixedKey) + " is not valid UTF-8; its invalid bytes are stored as U+FFFD");
    }
    if (v.type == PrefType::String && !IsValidUtf8(v.s)) {
        v.s = SanitizeUtf8(v.s);
        Report("the string set under " + Quoted(*key) +
               " is not valid UTF-8; its invalid bytes are stored as U+FFFD");
    }
    auto it = state.find(*key);
    if (it != state.end()) {
        // The comparison includes the type, so replacing int 1 with float 1.0 still counts as a
        // change.
        if (it->second == v) return; // nothing changes, nothing to write
        it->second = v;
    } else {
        state.emplace(*key, v);
    }
    Enqueue(Op{Op::Set, *key, std::move(v)});
}

// Call this after updating `state`. In a burst of three sets on an idle writer only the first
// notifies: it clears `writerIdle`, and the writer picks up the rest when it runs.
void PrefStore::Impl::Enqueue(Op op) {
    bool notify;
    {
        std::lock_guard lk(m);
        pending.push_back(std::move(op));
        ++queued;
        notify = writerIdle;
        writerIdle = false;
    }
    if (notify) wake.notify_one();
}

// An exception that left a thread function would end the program, so failures are reported and the
// loop is entered again after a short pause.
void PrefStore::Impl::Run() noexcept {
    ::pthread_setname_np(::pthread_self(), "prefs-writer");
    for (;;) {
        try {
            RunLoop();
            break;
        } catch (const std::exception& e) {
            try {
                Report(std::string("preference writer error: ") + e.what() + "; going on");
            } catch (...) {
            }
        } catch (...) {
        }
        std::this_thread::sleep_for(kFirstRetry);
    }
    std::lock_guard lk(m);
    // Tells Flush that no further write will come; without it a caller could wait forever.
    writerExited = true;
    done.notify_all();
}

void PrefStore::Impl::RunLoop() {
    // After an exception a batch may be half applied; applying it whole again gives the same state,
    // since each change overwrites what it touches.
    for (const Op& op : batch)
        Apply(written, op);
    batch.clear();

    std::unique_lock lk(m);
    for (;;) {
        if (!pending.empty()) {
            // `pending` and `queued` are read under one lock, so `applied` covers exactly the
            // changes taken. The replay runs unlocked to keep Enqueue from waiting on it, and the
            // loop then looks again for changes that came in meanwhile.
            batch.swap(pending); // fold every change that arrived meanwhile into the next write
            applied = queued;
            lk.unlock();
            for (const Op& op : batch)
                Apply(written, op);
            batch.clear();
            lk.lock();
            continue;
        }
        // Done once, on first seeing `stop`: starts the 3 s limit and shortens a back-off already
        // running, so that a wait of up to 2 s becomes at most 100 ms.
        if (stop && !quitting) {
            quitting = true;
            giveUpAt = Clock::now() + kQuitGiveUp;
            retryAt = std::min(retryAt, Clock::now() + kQuitRetry);
        }
        // Nothing left to save. Queued changes were taken above, so leaving here on `stop` loses
        // none. A wake-up without cause is harmless, since the loop tests everything again.
        if (applied == durable) {
            if (stop) return;
            writerIdle = true;
            wake.wait(lk);
            writerIdle = false;
            continue;
        }
        // After a failure the writer waits for `retryAt`, unless Flush asks for an attempt right
        // away.
        if (consecutiveFailures > 0 && !flushRequested) {
            const auto now = Clock::now();
            if (quitting && now >= giveUpAt) {
                const std::string err = lastError;
                lk.unlock();
                Report("giving up on saving " + file.string() + " at quit (" + err +
                       "); the changes since the last save are lost");
                return;
            }
            const auto until = quitting ? std::min(retryAt, giveUpAt) : retryAt;
            if (now < until) {
                wake.wait_until(lk, until); // changes do not wake a backing-off writer; they wait for it
                continue;
            }
        }
        // Cleared before the write, so a Flush arriving while the disk is busy sets it again for
        // the next round.
        flushRequested = false;
        // Remembers what this write contains. If 8 changes are applied and 2 more arrive during
        // the write, `durable` becomes 8 and the loop goes round again for the others.
        const std::uint64_t target = applied;
        const bool quitNow = quitting;
        lk.unlock();

        if (consecutiveFailures > 0) { // the folder may have gone; make it again
            std::error_code ec;
            if (fs::path dir = file.parent_path(); !dir.empty()) fs::create_directories(dir, ec);
        }
        std::string err;
        // Running out of memory while building the text is treated like a disk error: it is
        // counted, retried and made known to a waiting Flush.
        try {
            err = WriteDurably(file, Serialize(written));
        } catch (const std::exception& e) {
            err = e.what();
        } catch (...) {
            err = "unknown error";
        }
        const auto now = Clock::now();
        std::string report;
        if (err.empty()) {
            if (consecutiveFailures > 0)
                report = "saved " + file.string() + " again after " + std::to_string(consecutiveFailures) +
                         " failed attempt" + (consecutiveFailures > 1 ? "s" : "");
            consecutiveFailures = 0;
            lastError.clear();
        } else {
            ++consecutiveFailures;
            // The shift is capped at 10 so that a long run of failures cannot overflow it: the 7th
            // failure gives 50 * 64 = 3200 ms, cut to 2000.
            auto delay = kFirstRetry * (1 << std::min(consecutiveFailures - 1, 10));
            delay = std::min<std::chrono::milliseconds>(delay, kMaxRetry);
            if (quitNow) delay = std::min<std::chrono::milliseconds>(delay, kQuitRetry);
            retryAt = now + delay;
            // Success clears `lastError`, so the same error is reported at once if it returns
            // after a good save.
            if (err != lastError || now - lastReport >= kRepeatReport) {
                report =
                    "cannot save " + file.string() + ": " + err + "; will retry with the newest preferences";
                if (consecutiveFailures > 1)
                    report += " (failed " + std::to_string(consecutiveFailures) + " times)";
                lastError = err;
                lastReport = now;
            }
        }
        if (!report.empty()) Report(report); // never under the lock: stderr may block

        lk.lock();
        if (err.empty()) {
            durable = target;
            ++stats.writes;
        } else {
            // Both values are needed by Flush: the epoch shows that an attempt ended after it
            // began waiting, and `failedUpTo` that the attempt included its changes.
            failedUpTo = target;
            ++failEpoch;
            ++stats.failures;
        }
        done.notify_all();
    }
}

PrefStore::PrefStore(std::filesystem::path file) : impl_(std::make_unique<Impl>(std::move(file))) {}

// Defined here because Impl is complete only in this file. Destroying it joins the writer, so this
// can block while the last changes are saved.
PrefStore::~PrefStore() = default;

// A value of another type counts as absent: after SetFloat("x", 2.0f), GetInt("x", 7) returns 7.
// The same holds for GetFloat and GetString.
int PrefStore::GetInt(const std::string& key, int def) const {
    const PrefValue* v = impl_->Lookup(key);
    return v && v->type == PrefType::Int ? v->i : def;
}

float PrefStore::GetFloat(const std::string& key, float def) const {
    const PrefValue* v = impl_->Lookup(key);
    return v && v->type == PrefType::Float ? v->f : def;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
    const PrefValue* v = impl_->Lookup(key);
    return v && v->type == PrefType::String ? v->s : def;
}

// A key has one type at a time, so this also replaces a float or string stored under it.
void PrefStore::SetInt(const std::string& key, int v) {
    PrefValue pv{PrefType::Int};
    pv.i = v;
    impl_->Set(key, std::move(pv));
}

void PrefStore::SetFloat(const std::string& key, float v) {
    PrefValue pv{PrefType::Float};
    pv.f = v;
    impl_->Set(key, std::move(pv));
}

void PrefStore::SetString(const std::string& key, const std::string& v) {
    PrefValue pv{PrefType::String};
    pv.s = v;
    impl_->Set(key, std::move(pv));
}

bool PrefStore::HasKey(const std::string& key) const {
    return impl_->Lookup(key) != nullptr;
}

void PrefStore::DeleteKey(const std::string& key) {
    auto& I = *impl_;
    auto it = IsValidUtf8(key) ? I.state.find(key) : I.state.find(SanitizeUtf8(key));
    if (it == I.state.end()) return;
    // Copies the stored key, already in valid UTF-8, before the erase destroys it.
    Op op{Op::Erase, it->first};
    I.state.erase(it);
    I.Enqueue(std::move(op));
}

void PrefStore::DeleteAll() {
    auto& I = *impl_;
    // An empty store queues nothing and so causes no write. Otherwise one Clear goes into the
    // queue, and sets made afterwards follow it in order and survive.
    if (I.state.empty()) return;
    I.state.clear();
    I.Enqueue(Op{Op::Clear, {}});
}

// Waits until the changes made so far are on disk, or until one attempt that included them has
// failed. It returns nothing, so a failure shows up in WriteStats and on stderr.
void PrefStore::Flush() {
    auto& I = *impl_;
    std::unique_lock lk(I.m);
    const std::uint64_t target = I.queued;
    if (I.durable >= target || I.writerExited) return;
    const std::uint64_t epoch = I.failEpoch;
    I.flushRequested = true; // also cuts a retry back-off short
    I.writerIdle = false;
    I.wake.notify_one();
    // With 8 changes queued, a write already under way that covers 6 may fail without ending the
    // wait, since 6 < 8; `flushRequested` then makes the next attempt, covering 8, start without
    // back-off.
    I.done.wait(lk, [&] {
        return I.durable >= target || (I.failEpoch > epoch && I.failedUpTo >= target) || I.writerExited;
    });
}

std::optional<PrefValue> PrefStore::Find(const std::string& key) const {
    const PrefValue* v = impl_->Lookup(key);
    if (!v) return std::nullopt;
    return *v;
}

// Copies the entries out in key order, so later changes do not affect the result.
std::vector<std::pair<std::string, PrefValue>> PrefStore::All() const {
    return {impl_->state.begin(), impl_->state.end()};
}

const std::filesystem::path& PrefStore::File() const {
    return impl_->file;
}

// Takes the lock because the writer updates these counts.
PrefWriteStats PrefStore::WriteStats() const {
    std::lock_guard lk(impl_->m);
    return impl_->stats;
}

// Gives one line such as {"pref":"PLevel","type":"int","value":3}; line breaks inside strings are
// escaped. An absent value gives null for both type and value, and non-finite floats appear as
// strings.
std::string PrefToJson(const std::string& key, const std::optional<PrefValue>& value) {
    std::string out = "{\"pref\":";
    out += Quoted(key);
    if (!value) return out + ",\"type\":null,\"value\":null}";
    switch (value->type) {
    case PrefType::Int:
        out += ",\"type\":\"int\",\"value\":";
        out += std::to_string(value->i);
        break;
    case PrefType::Float:
        out += ",\"type\":\"float\",\"value\":";
        out += FloatToken(value->f);
        break;
    case PrefType::String:
        out += ",\"type\":\"string\",\"value\":";
        out += Quoted(value->s);
        break;
    }
    return out + "}";
}

std::string PrefsToJson(const std::vector<std::pair<std::string, PrefValue>>& prefs) {
    std::string out = "[";
    for (const auto& [key, value] : prefs) {
        // The text is just "[" before the first entry, so a comma goes in front of the later ones
        // only; an empty list gives [].
        if (out.size() > 1) out += ',';
        out += PrefToJson(key, value);
    }
    return out + "]";
}
