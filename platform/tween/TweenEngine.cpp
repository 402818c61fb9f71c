/*
 * Plays tweens and sequences kept in reusable slots, which handles address by index and
 * generation. Update steps the roots, the slots without a parent; Goto then either applies a
 * tween's eased value or moves a sequence's playhead, which calls Goto on the nested slots in time
 * order. Getters, setters and callbacks are user code that may kill or create tweens in the middle
 * of a step, so liveness is checked again after them and a false result tells the caller to stop
 * using the slot. While _busy is above zero a loop is at work on the shared lists, and _roots must
 * not be compacted from elsewhere.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Oscillation.h"

namespace tween_detail {

namespace {
constexpr double Infinity = std::numeric_limits<double>::infinity();
// The tags lie above the low 32 bits, so an int id and a string index of the same value give
// different keys, and neither gives 0, which SetId takes as no id.
constexpr uint64_t IntIdTag = 1ull << 32, StringIdTag = 2ull << 32;

Quaternion ToQuat(const Vector4& v) {
    return Quaternion(v.w, v.x, v.y, v.z);
}
Vector4 FromQuat(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Vector3 Xyz(const Vector4& v) {
    return {v.x, v.y, v.z};
}
bool IsOdd(double k) {
    // k must not be negative: fmod(-1, 2) is -1, which would pass for even.
    return std::fmod(k, 2.0) == 1.0;
}

// The rotation q applied k times (k may be large in a long incremental loop), the short way round.
Quaternion Power(Quaternion q, double k) {
    q = glm::normalize(q);
    // q and -q are the same rotation; the one with w >= 0 has the angle of at most half a turn.
    if (q.w < 0) q = -q;
    float angle = glm::angle(q);
    // With almost no rotation the axis would come from rounding noise.
    if (angle < 1e-7f) return Quaternion(1, 0, 0, 0);
    // A quaternion holds half the angle, so it repeats after 4 pi, not 2 pi. Reducing in double
    // first keeps the float precise: a quarter turn applied 9 times is 810 degrees, reduced to 90.
    return glm::angleAxis(static_cast<float>(std::fmod(angle * k, 4 * Mathf::PI)), glm::axis(q));
}

Vector3 Wrap360(const Vector3& d) {
    return {Mathf::Repeat360(d.x), Mathf::Repeat360(d.y), Mathf::Repeat360(d.z)};
}

int ToInt(const Vector4& v) {
    // An Int tween stores the bits of the int in x, not a converted number, so 16777217 is not
    // rounded to 16777216. Vector arithmetic on such a value is meaningless.
    return std::bit_cast<int>(v.x);
}
Vector4 FromInt(int i) {
    return {std::bit_cast<float>(i), 0, 0, 0};
}
} // namespace

double TweenSlot::Total() const {
    // Infinity, not duration * -1, so that clamping a position to the total leaves an endless
    // tween unbounded.
    return loops < 0 ? Infinity : duration * loops;
}

TweenEngine& TweenEngine::Get() {
    static TweenEngine engine;
    return engine;
}

// ---- slots ----

uint32_t TweenEngine::NewSlot(bool sequence) {
    // Sequences have their own free list, so a reused sequence slot brings back an elements vector
    // that may already have capacity.
    auto& freeList = sequence ? _freeSequences : _freeTweens;
    uint32_t i;
    if (!freeList.empty()) {
        i = freeList.back();
        freeList.pop_back();
    } else {
        i = _slotCount++;
        if ((i >> ChunkBits) >= _chunks.size()) {
            // Slots live in separately allocated chunks, so growing _chunks does not move them and
            // a TweenSlot reference held across a callback stays valid.
            _chunks.push_back(std::make_unique<TweenSlot[]>(ChunkSize));
            // Room for every slot on the free lists now, so that releasing a slot never allocates.
            _freeTweens.reserve(_chunks.size() * ChunkSize);
            _freeSequences.reserve(_chunks.size() * ChunkSize);
        }
    }
    TweenSlot& s = At(i);
    // The generation must survive the reset below; starting it over would let old handles match
    // the new tween.
    uint32_t generation = s.generation;
    std::vector<SequenceElement> elements = std::move(s.elements); // keeps its capacity for this use
    s = TweenSlot{};
    s.elements = std::move(elements);
    s.generation = generation;
    s.state = SlotState::Live;
    s.isSequence = sequence;
    if (sequence) s.ease = Ease::Linear;
    s.createdFrame = Time::frameCount();
    ++_live;
    MaybeCompactRoots();
    // A new slot is a root at first. Nesting just sets its parent; the entry here is then ignored
    // through IsRoot and dropped later.
    _roots.push_back({i, generation});
    // Kill-all and by-id operations copy their targets here; keep room for all of them.
    if (_scratch.capacity() < _roots.capacity()) _scratch.reserve(_roots.capacity());
    return i;
}

// Frees a slot and, for a sequence, everything nested in it, without running callbacks. A second
// call on a free slot does nothing, so its index cannot be listed as free twice.
void TweenEngine::Release(uint32_t i) {
    TweenSlot& s = At(i);
    if (s.state == SlotState::Free) return;
    UnlinkId(i);
    // Free first, so that nothing reached from here sees a half-released slot as live.
    s.state = SlotState::Free;
    // The new generation makes all handles to the old use stale. When the counter wraps, 0 is
    // skipped, the generation of a default handle.
    if (++s.generation == 0) s.generation = 1;
    for (auto& e : s.elements)
        if (e.child != NoSlot) Release(e.child);
    s.elements.clear();
    if (s.callbacks != NoSlot) {
        for (auto& f : _callbackSets[s.callbacks].fn)
            f.Reset();
        _freeCallbackSets.push_back(s.callbacks);
        s.callbacks = NoSlot;
    }
    s.link.reset();
    s.getter.Reset();
    s.setter.Reset();
    (s.isSequence ? _freeSequences : _freeTweens).push_back(i);
    --_live;
}

void TweenEngine::MaybeCompactRoots() {
    // Kills outside Update leave stale entries behind; drop them before they outnumber the live ones.
    if (_busy > 0 || _roots.size() < 64 || _roots.size() <= 2 * static_cast<size_t>(_live)) return;
    // Update moves entries of _roots down by index while callbacks may create tweens; erasing here
    // at that time would shift entries it has yet to visit, hence the _busy test.
    std::erase_if(_roots, [this](TweenHandleId h) { return !IsRoot(h); });
}

TweenSlot* TweenEngine::Find(TweenHandleId h) {
    // This also turns away a default handle, whose index is UINT32_MAX.
    if (h.index >= _slotCount) return nullptr;
    TweenSlot& s = At(h.index);
    return s.generation == h.generation && s.state != SlotState::Free ? &s : nullptr;
}

bool TweenEngine::IsRoot(TweenHandleId h) {
    TweenSlot* s = Find(h);
    // Nested tweens fail this test, which is why Kill, Complete and Pause do nothing on them.
    return s && s->state == SlotState::Live && s->parent == NoSlot;
}

TweenHandleId TweenEngine::CreateTween(const TweenSetup& setup, TweenGetter&& getter, TweenSetter&& setter) {
    uint32_t i = NewSlot(false);
    TweenSlot& s = At(i);
    s.kind = setup.kind;
    s.end = setup.end;
    s.duration = std::max(0.0f, setup.duration);
    // The getter is just stored; ReadStart calls it when the delay is over.
    s.getter = std::move(getter);
    s.setter = std::move(setter);
    s.swings = SwingCount(setup.vibrato, setup.duration);
    s.elasticity = setup.elasticity;
    s.randomness = setup.randomness;
    s.fadeOut = setup.fadeOut;
    return HandleOf(i);
}

TweenHandleId TweenEngine::CreateSequence() {
    return HandleOf(NewSlot(true));
}

// ---- ids ----

uint64_t TweenEngine::IntKey(int id) const {
    // The cast to uint32_t keeps a negative id from sign-extending into the tag bits.
    return IntIdTag | static_cast<uint32_t>(id);
}

uint64_t TweenEngine::StringKey(std::string_view id, bool add) {
    // Each distinct string gets the next index on first use: 0, then 1, and so on. With `add`
    // false an unknown string yields 0, a key no tween is linked under, and the table does not
    // grow.
    auto it = _stringIds.find(id);
    if (it != _stringIds.end()) return StringIdTag | it->second;
    if (!add) return 0;
    uint32_t index = static_cast<uint32_t>(_stringIds.size());
    _stringIds.emplace(std::string(id), index);
    return StringIdTag | index;
}

void TweenEngine::LinkId(uint32_t i) {
    // Appends at the tail, so ForId meets tweens in the order they were given the id. The slot
    // must not be linked already, or the neighbours of its old place would be left pointing at it.
    TweenSlot& s = At(i);
    IdIndex::Ends& ends = _ids.FindOrAdd(s.idKey);
    s.idPrev = ends.tail;
    s.idNext = NoSlot;
    if (ends.tail != NoSlot)
        At(ends.tail).idNext = i;
    else
        ends.head = i;
    ends.tail = i;
    s.idLinked = true;
}

void TweenEngine::UnlinkId(uint32_t i) {
    TweenSlot& s = At(i);
    if (!s.idLinked) return;
    IdIndex::Ends* ends = _ids.Find(s.idKey);
    assert(ends && "a tween's id is missing from the id index");
    if (s.idPrev != NoSlot)
        At(s.idPrev).idNext = s.idNext;
    else
        ends->head = s.idNext;
    if (s.idNext != NoSlot)
        At(s.idNext).idPrev = s.idPrev;
    else
        ends->tail = s.idPrev;
    s.idPrev = s.idNext = NoSlot;
    s.idLinked = false;
    // An id whose list has run empty leaves the index; `ends` must not be used after this.
    if (ends->head == NoSlot) _ids.Erase(s.idKey);
}

void TweenEngine::SetId(TweenHandleId h, uint64_t key) {
    TweenSlot* s = Find(h);
    if (!s) return;
    // Unlink before idKey changes, because UnlinkId finds the list by the old key.
    UnlinkId(h.index);
    s->idKey = key;
    // A nested tween stores its key but stays out of the index, as its sequence controls it.
    if (key != 0 && s->parent == NoSlot && s->state == SlotState::Live) LinkId(h.index);
}

void TweenEngine::SetCallback(TweenHandleId h, CallbackKind kind, TweenCallback&& fn) {
    TweenSlot* s = Find(h);
    if (!s) return;
    // A slot takes a callback set when its first callback is set, so tweens without callbacks use
    // none.
    if (s->callbacks == NoSlot) {
        if (!_freeCallbackSets.empty()) {
            s->callbacks = _freeCallbackSets.back();
            _freeCallbackSets.pop_back();
        } else {
            s->callbacks = static_cast<uint32_t>(_callbackSets.size());
            _callbackSets.emplace_back();
            // Room for every set on the free list, so that Release can return one without
            // allocating.
            _freeCallbackSets.reserve(_callbackSets.capacity());
        }
    }
    _callbackSets[s->callbacks].fn[static_cast<int>(kind)] = std::move(fn);
}

// ---- callbacks ----

bool TweenEngine::Fire(uint32_t i, CallbackKind kind) {
    // Returns false if the slot was released by the callback; the caller must then leave the slot
    // alone. No callback counts as success.
    TweenSlot& s = At(i);
    if (s.callbacks == NoSlot) return true;
    TweenCallback& stored = _callbackSets[s.callbacks].fn[static_cast<int>(kind)];
    if (!stored) return true;
    const uint32_t generation = s.generation;
    // Run a moved-out copy: the callback may kill its tween (freeing the stored one) or replace itself.
    TweenCallback fn = std::move(stored);
    fn();
    if (!Alive(i, generation)) return false;
    // Look the set up afresh: fn may have given another tween its first callback and made
    // _callbackSets reallocate.
    TweenCallback& again = _callbackSets[At(i).callbacks].fn[static_cast<int>(kind)];
    // An empty place means fn set no replacement, so it goes back for the next run, as OnUpdate
    // needs after each step.
    if (!again) again = std::move(fn);
    return true;
}

bool TweenEngine::FireElement(uint32_t i, size_t element) {
    // Works like Fire, for a callback on a sequence's timeline, which a later loop needs again.
    // The element index stays right across the call because a sequence that has started refuses
    // new elements.
    const uint32_t generation = At(i).generation;
    TweenCallback fn = std::move(At(i).elements[element].callback);
    if (!fn) return true;
    fn();
    if (!Alive(i, generation)) return false;
    TweenCallback& again = At(i).elements[element].callback;
    if (!again) again = std::move(fn);
    return true;
}

// ---- control ----

void TweenEngine::DieWithLink(uint32_t i) {
    TweenSlot& s = At(i);
    // A root goes at once. A nested tween is only marked, since its sequence's elements still
    // refer to the slot; it is freed together with the sequence.
    if (s.parent == NoSlot)
        Release(i);
    else
        s.state = SlotState::LinkDead;
}

void TweenEngine::FinishRoot(uint32_t i) {
    const uint32_t generation = At(i).generation;
    // With dying set, a Kill or Complete from inside OnKill returns early, so OnKill does not run
    // twice.
    At(i).dying = true;
    if (!Fire(i, CallbackKind::Kill)) return;
    if (Alive(i, generation)) Release(i);
}

void TweenEngine::KillRoot(uint32_t i, bool complete) {
    TweenSlot& s = At(i);
    if (s.dying) return;
    if (complete && !s.Endless()) {
        CompleteRoot(i);
        return;
    }
    FinishRoot(i);
}

void TweenEngine::CompleteRoot(uint32_t i) {
    TweenSlot& s = At(i);
    if (s.dying || s.Endless()) return;
    // The call came from user code run by this tween's own step. Jumping now would re-enter Goto,
    // so a request is left for StepRoot; if the running step is itself a completion, the tween
    // finishes anyway.
    if (s.stepping) {
        s.completeRequested = true;
        return;
    }
    if (LinkDead(s)) {
        DieWithLink(i);
        return;
    }
    const uint32_t generation = s.generation;
    s.stepping = true;
    // On false the root has already been released, so there is no stepping flag left to clear.
    if (!Goto(i, s.EndTime(), true) || !Alive(i, generation)) return;
    At(i).stepping = false;
    FinishRoot(i);
}

void TweenEngine::StepRoot(uint32_t i, double dt) {
    TweenSlot& s = At(i);
    if (LinkDead(s)) {
        DieWithLink(i);
        return;
    }
    const uint32_t generation = s.generation;
    s.stepping = true;
    // Time is negative until the first step, so that step goes from 0 to dt.
    if (!Goto(i, std::max(0.0, s.time) + dt, true) || !Alive(i, generation)) return;
    // Clear this first, or CompleteRoot would merely leave another request.
    s.stepping = false;
    // If this step also reached the end, the second Goto finds completed already set and does not
    // run OnComplete again.
    if (s.completeRequested) {
        s.completeRequested = false;
        CompleteRoot(i);
    } else if (s.completed) {
        FinishRoot(i);
    }
}

void TweenEngine::Kill(TweenHandleId h, bool complete) {
    if (IsRoot(h)) KillRoot(h.index, complete);
}

void TweenEngine::Complete(TweenHandleId h) {
    if (IsRoot(h)) CompleteRoot(h.index);
}

void TweenEngine::Pause(TweenHandleId h, bool pause) {
    if (IsRoot(h)) At(h.index).paused = pause;
}

bool TweenEngine::IsPlaying(TweenHandleId h) {
    TweenSlot* s = Find(h);
    if (!s) return false;
    // Only the outermost sequence's flags count; a pause set on a tween before it was nested has
    // no effect on playing either.
    while (s->parent != NoSlot)
        s = &At(s->parent);
    return s->state == SlotState::Live && !s->dying && !s->paused;
}

int TweenEngine::ForId(uint64_t key, IdOp op) {
    IdIndex::Ends* ends = _ids.Find(key);
    if (!ends) return 0;
    // Callbacks run below may kill or create tweens of this id; work on a copy of the list.
    ++_busy;
    // _scratch serves as a stack: a callback may call ForId or KillAll again, which adds above
    // this part and trims back to its own base. Indices are used because the vector may reallocate
    // meanwhile.
    const size_t base = _scratch.size();
    for (uint32_t j = ends->head; j != NoSlot; j = At(j).idNext)
        _scratch.push_back(HandleOf(j));
    const size_t end = _scratch.size();
    int count = 0;
    for (size_t k = base; k < end; ++k) {
        TweenHandleId h = _scratch[k];
        // An earlier callback may have killed or nested this tween or changed its id, so test
        // again before acting.
        if (!IsRoot(h) || At(h.index).idKey != key || At(h.index).dying) continue;
        // This counts the tweens addressed, including an endless loop that Complete leaves
        // running.
        ++count;
        switch (op) {
        case IdOp::Kill:
            KillRoot(h.index, false);
            break;
        case IdOp::KillComplete:
            KillRoot(h.index, true);
            break;
        case IdOp::Complete:
            CompleteRoot(h.index);
            break;
        case IdOp::Pause:
            At(h.index).paused = true;
            break;
        case IdOp::Play:
            At(h.index).paused = false;
            break;
        }
    }
    _scratch.resize(base);
    --_busy;
    return count;
}

int TweenEngine::KillAll(bool complete) {
    ++_busy;
    // Work on a copy: tweens created by the callbacks run below are not in it and survive.
    const size_t base = _scratch.size();
    for (TweenHandleId h : _roots)
        if (IsRoot(h)) _scratch.push_back(h);
    const size_t end = _scratch.size();
    int count = 0;
    for (size_t k = base; k < end; ++k) {
        TweenHandleId h = _scratch[k];
        if (!IsRoot(h) || At(h.index).dying) continue;
        ++count;
        KillRoot(h.index, complete);
    }
    _scratch.resize(base);
    --_busy;
    return count;
}

void TweenEngine::Clear() {
    for (uint32_t i = 0; i < _slotCount; ++i) {
        TweenSlot& s = At(i);
        // Roots are enough, as Release takes nested slots along.
        if (s.state != SlotState::Free && s.parent == NoSlot) Release(i);
    }
    // During a loop over the roots the entries stay in place; they are stale now and Update drops
    // them.
    if (_busy == 0) _roots.clear();
}

void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
    assert(!_updating && "Tweens::Update is not re-entrant");
    _updating = true;
    ++_busy;
    const long frame = Time::frameCount();
    // Roots added by callbacks land beyond `count`; they are not stepped now, and the second loop
    // keeps them.
    const size_t count = _roots.size();
    // Live roots are moved down over stale ones: of A, B, C with B killed, A stays at 0, C moves
    // to 1 and the size becomes 2.
    size_t kept = 0;
    for (size_t r = 0; r < count; ++r) {
        // A copy, because a callback that creates a tween may reallocate _roots.
        TweenHandleId h = _roots[r];
        if (!IsRoot(h)) continue;
        TweenSlot& s = At(h.index);
        // A tween made during this frame waits for the next one.
        if (s.createdFrame != frame && !s.dying) {
            // A paused tween is not stepped, so its link is tested here; otherwise it would
            // outlive its target until resumed.
            if (!s.paused)
                StepRoot(h.index, s.ignoreTimeScale ? unscaledDelta : scaledDelta);
            else if (LinkDead(s))
                DieWithLink(h.index);
        }
        // Ask again, since the step may have released this tween or nested it in a sequence.
        if (IsRoot(h)) _roots[kept++] = h;
    }
    for (size_t r = count; r < _roots.size(); ++r)
        if (IsRoot(_roots[r])) _roots[kept++] = _roots[r];
    _roots.resize(kept);
    --_busy;
    _updating = false;
}

// ---- sequences: building ----

void TweenEngine::InsertElement(TweenSlot& s, double start, double span, uint32_t child, TweenCallback&& fn) {
    SequenceElement e;
    e.start = start;
    e.end = start + span;
    e.span = span;
    e.child = child;
    e.order = s.nextOrder++;
    e.callback = std::move(fn);
    double end = e.end;
    // upper_bound goes past elements with the same start, so the list stays sorted by start and
    // equal times keep the order of adding, on which the callback order rests.
    auto at = std::upper_bound(s.elements.begin(), s.elements.end(), start,
                               [](double t, const SequenceElement& x) { return t < x.start; });
    s.elements.insert(at, std::move(e));
    // With a duration of 2, an element at 1.5 of span 1 extends it to 2.5, while one at 0 of span
    // 1 leaves it at 2.
    s.duration = std::max(s.duration, end);
    s.lastAddedStart = start;
}

namespace {
// The programmer's mistakes in building a sequence: asserted, and ignored in builds without asserts.
bool Editable(const TweenSlot& s) {
    bool ok = s.isSequence && s.time < 0 && s.parent == NoSlot;
    assert(ok && "a sequence cannot change once it has started or been nested");
    return ok;
}
} // namespace

void TweenEngine::SequenceAdd(TweenHandleId seq, TweenHandleId child, double atTime, int where) {
    TweenSlot* s = Find(seq);
    TweenSlot* c = Find(child);
    if (!s || !c || !Editable(*s)) return;
    if (child == seq) {
        assert(!"a sequence cannot contain itself");
        return;
    }
    if (c->parent != NoSlot) {
        assert(!"a tween can be nested in one sequence only");
        return;
    }
    if (c->time >= 0) {
        assert(!"a tween that has started playing cannot be nested");
        return;
    }
    if (c->Endless()) {
        assert(!"a tween that loops without end cannot be nested");
        // Without asserts it is nested to play once; an endless span would give the sequence an
        // infinite duration.
        c->loops = 1;
    }
    UnlinkId(child.index);
    c->parent = seq.index;
    // Appending tweens of 2 s and 1 s starts them at 0 and 2; joining one of 3 s then starts it at
    // 2 as well and makes the duration 5.
    double start = where == AddAtEnd ? s->duration : where == AddWithPrevious ? s->lastAddedStart : atTime;
    InsertElement(*s, std::max(0.0, start), c->EndTime(), child.index, {});
}

void TweenEngine::SequenceAddCallback(TweenHandleId seq, TweenCallback&& fn, double atTime, bool append) {
    TweenSlot* s = Find(seq);
    if (!s || !Editable(*s)) return;
    // A callback has no span, so it lengthens the sequence only when inserted past the end. It
    // still counts as the last element, and a Join after it starts at its time.
    InsertElement(*s, append ? s->duration : std::max(0.0, atTime), 0, NoSlot, std::move(fn));
}

void TweenEngine::SequenceAppendInterval(TweenHandleId seq, double seconds) {
    TweenSlot* s = Find(seq);
    if (!s || !Editable(*s)) return;
    // A Join after an interval starts where the interval begins, not after it.
    s->lastAddedStart = s->duration;
    s->duration += std::max(0.0, seconds);
}

void TweenEngine::SequencePrependInterval(TweenHandleId seq, double seconds) {
    TweenSlot* s = Find(seq);
    if (!s || !Editable(*s)) return;
    seconds = std::max(0.0, seconds);
    for (auto& e : s->elements) {
        e.start += seconds;
        e.end += seconds;
    }
    s->duration += seconds;
    // Shift this too, or a following Join would start `seconds` too early.
    s->lastAddedStart += seconds;
}

// ---- timeline ----

bool TweenEngine::Goto(uint32_t i, double time, bool callbacks) {
    // `time` is absolute on the slot's own clock and includes its delay. Without `callbacks`
    // values are still set, but no OnStart, OnUpdate or OnComplete runs. False means the slot was
    // released or its link is dead.
    return At(i).isSequence ? GotoSequence(i, time, callbacks) : GotoTween(i, time, callbacks);
}

bool TweenEngine::GotoTween(uint32_t i, double time, bool callbacks) {
    TweenSlot& s = At(i);
    if (s.state != SlotState::Live) return false;
    if (LinkDead(s)) {
        DieWithLink(i);
        return false;
    }
    s.time = time;
    if (!s.started) {
        if (time < s.delay) return true;
        s.started = true;
        ReadStart(s);
        if (callbacks && !Fire(i, CallbackKind::Start)) return false;
    }
    const bool done = !s.Endless() && time >= s.EndTime();
    // A rewind into the delay clamps to 0 and so sets the start value again; `started` stays true,
    // so that value is not read anew.
    Apply(s, done ? s.Total() : std::max(0.0, time - s.delay));
    if (callbacks && !Fire(i, CallbackKind::Update)) return false;
    if (done && !s.completed) {
        s.completed = true;
        if (callbacks && !Fire(i, CallbackKind::Complete)) return false;
    } else if (!done) {
        // A looping sequence rewinds its tweens through here, which lets OnComplete run again on
        // the next pass.
        s.completed = false;
    }
    return true;
}

bool TweenEngine::GotoSequence(uint32_t i, double time, bool callbacks) {
    TweenSlot& s = At(i);
    if (s.state != SlotState::Live) return false;
    if (LinkDead(s)) {
        DieWithLink(i);
        return false;
    }
    // -1: before the start, so that elements at time 0 are passed too.
    const double fromPos = s.started ? std::clamp(s.time - s.delay, 0.0, s.Total()) : -1.0;
    // fromPos needs the old time, so it must be worked out before this line.
    s.time = time;
    if (!s.started) {
        if (time < s.delay) return true;
        s.started = true;
        if (s.duration <= 0 && s.Endless()) {
            assert(!"a sequence that loops without end needs a duration");
            // Without asserts it plays one pass and completes; with -1, the loop for timelines of
            // no length in MoveSequence would not run at all.
            s.loops = 1;
        }
        if (callbacks && !Fire(i, CallbackKind::Start)) return false;
    }
    const bool done = !s.Endless() && time >= s.EndTime();
    const double toPos = done ? s.Total() : std::max(0.0, time - s.delay);
    if (!MoveSequence(i, fromPos, toPos, callbacks)) return false;
    if (callbacks && !Fire(i, CallbackKind::Update)) return false;
    if (done && !s.completed) {
        s.completed = true;
        if (callbacks && !Fire(i, CallbackKind::Complete)) return false;
    } else if (!done) {
        s.completed = false;
    }
    return true;
}

double TweenEngine::Playhead(const TweenSlot& s, double local, bool forward) const {
    // Maps a position within one loop to a point on the timeline; duration must be above 0. In a
    // backward loop of 4 s, local 1 gives u = 0.25, flipped to 0.75, so a linear playhead is at 3.
    // An ease that overshoots is held within the timeline.
    double u = std::clamp(local / s.duration, 0.0, 1.0);
    if (!forward) u = 1 - u;
    if (s.ease != Ease::Linear)
        u = std::clamp(static_cast<double>(Evaluate(s.ease, static_cast<float>(u))), 0.0, 1.0);
    return u * s.duration;
}

// Moves across loops by cutting the way at loop borders. With a linear Restart sequence of 2 s and
// 3 loops, 1.5 to 4.5 plays 1.5 to 2, rewinds, plays all of loop 1, rewinds and plays to 0.5. A
// long step therefore skips no callback.
bool TweenEngine::MoveSequence(uint32_t i, double fromPos, double toPos, bool callbacks) {
    if (fromPos == toPos) return true;
    TweenSlot& s = At(i);
    const uint32_t generation = s.generation;
    const double d = s.duration;
    const bool yoyo = s.loopType == LoopType::Yoyo;
    if (d <= 0) {
        // A timeline of no length: each loop passes all of it at once.
        if (fromPos >= 0) return true;
        for (int k = 0; k < s.loops; ++k) {
            if (k > 0 && !JumpChildren(i, false)) return false;
            if (!MovePlayhead(i, -1, 0, callbacks)) return false;
        }
        return true;
    }
    const double lastLoop = s.Endless() ? Infinity : s.loops - 1;
    // The very end belongs to the last loop: position 6 with 3 loops of 2 s gives floor 3, held to
    // 2.
    auto loopOf = [&](double p) { return std::min(std::floor(p / d), lastLoop); };
    auto forwardIn = [&](double k) { return !(yoyo && IsOdd(k)); };
    auto head = [&](double p, double k) { return Playhead(At(i), p - k * d, forwardIn(k)); };

    if (toPos > fromPos) {
        // Landing exactly on an inner border already enters the next loop, so a Restart sequence
        // is rewound in that same step.
        const double k0 = fromPos < 0 ? 0 : loopOf(fromPos), k1 = loopOf(toPos);
        for (double k = k0; k <= k1; ++k) {
            const bool forward = forwardIn(k);
            double from;
            if (k == k0) {
                from = fromPos < 0 ? -1 : head(fromPos, k);
            } else if (yoyo) {
                // A yoyo turns round where it stands, without a rewind; as MovePlayhead leaves out
                // its starting point, a callback there does not run twice.
                from = forward ? 0 : d;
            } else {
                // A restart puts every tween back to its start, silently, and passes time 0 again.
                if (!JumpChildren(i, false)) return false;
                from = -1;
            }
            // An ease may make this lie before `from`; MovePlayhead takes its direction from the
            // two values alone.
            const double to = k == k1 ? head(toPos, k) : (forward ? d : 0);
            if (!MovePlayhead(i, from, to, callbacks) || !Alive(i, generation)) return false;
        }
    } else {
        // Only a sequence nested in one that plays backwards goes back in time.
        const double k0 = loopOf(fromPos), k1 = loopOf(toPos);
        for (double k = k0; k >= k1; --k) {
            const bool forward = forwardIn(k);
            double from;
            if (k == k0) {
                from = head(fromPos, k);
            } else if (yoyo) {
                from = forward ? d : 0;
            } else {
                // Going back over a restart border, the nested tweens are first put silently to
                // their ends, then played backwards from d.
                if (!JumpChildren(i, true)) return false;
                from = d;
            }
            const double to = k == k1 ? head(toPos, k) : (forward ? 0 : d);
            if (!MovePlayhead(i, from, to, callbacks) || !Alive(i, generation)) return false;
        }
    }
    return true;
}

bool TweenEngine::JumpChildren(uint32_t i, bool toEnd) {
    const uint32_t generation = At(i).generation;
    const size_t n = At(i).elements.size();
    for (size_t step = 0; step < n; ++step) {
        // Back to the start in reverse order, so that the earliest tween of a property sets it last.
        const SequenceElement& e = At(i).elements[toEnd ? step : n - 1 - step];
        if (e.child == NoSlot) continue;
        TweenSlot& c = At(e.child);
        // A tween not reached yet has read no start value, so there is nothing to put back.
        if (c.state != SlotState::Live || c.time < 0) continue;
        double target = toEnd ? e.span : 0;
        if (c.time == target) continue;
        Goto(e.child, target, false);
        // Even without callbacks a setter runs, and it may kill the sequence. The result of Goto
        // is ignored because it concerns the child: one with a dead link does not stop the others.
        if (!Alive(i, generation)) return false;
    }
    return true;
}

bool TweenEngine::MovePlayhead(uint32_t i, double from, double to, bool callbacks) {
    const uint32_t generation = At(i).generation;
    const bool forward = to > from;
    double cur = from;
    while (cur != to) {
        // Stop at every start and end between here and `to`, so that what happens there happens in
        // time order even within one frame.
        double next = to;
        for (const auto& e : At(i).elements)
            for (double b : {e.start, e.end})
                if (forward ? (b > cur && b < next) : (b < cur && b > next)) next = b;

        const size_t n = At(i).elements.size();
        for (size_t step = 0; step < n; ++step) {
            // Backwards, later elements go first, so that of several tweens of one property the
            // earliest has the last word.
            const size_t index = forward ? step : n - 1 - step;
            const SequenceElement& e = At(i).elements[index];
            if (e.child == NoSlot) {
                // `cur` itself is left out, as the hop before has dealt with it; a start from -1
                // is what lets a callback at 0 be passed.
                bool passed =
                    forward ? (e.start > cur && e.start <= next) : (e.start >= next && e.start < cur);
                if (passed && callbacks && !FireElement(i, index)) return false;
                continue;
            }
            TweenSlot& c = At(e.child);
            if (c.state != SlotState::Live) continue;
            double target;
            if (next < e.start) {
                if (c.time < 0) continue; // not reached yet
                target = 0;
            } else {
                // Past the end take e.span itself; next - e.start could round to just short of the
                // child's end and leave it incomplete.
                target = next >= e.end ? e.span : next - e.start;
            }
            // A finished child keeps its span as its time and is skipped here, so it does not
            // overwrite a later tween of the same property.
            if (target == c.time) continue;
            Goto(e.child, target, callbacks);
            if (!Alive(i, generation)) return false;
        }
        cur = next;
    }
    return true;
}

// ---- values ----

void TweenEngine::ReadStart(TweenSlot& s) {
    Vector4 v{0};
    s.getter(v);
    s.start = v;
    switch (s.kind) {
    case TweenValueKind::Float:
    case TweenValueKind::Vector2:
    case TweenValueKind::Vector3:
    case TweenValueKind::Color:
        // `started` lets this run once per tween, so a relative end is not added again in later
        // loops.
        if (s.relative) s.end += s.start;
        break;
    case TweenValueKind::Int:
        if (s.relative) {
            // Adding in long long cannot overflow; 2147483647 plus 1 is then held at 2147483647.
            long long sum = static_cast<long long>(ToInt(s.start)) + ToInt(s.end);
            s.end = FromInt(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
        }
        break;
    case TweenValueKind::Quaternion:
        // The turn goes on the right, so it is about the axes of the start rotation.
        if (s.relative) s.end = FromQuat(ToQuat(s.start) * ToQuat(s.end));
        break;
    case TweenValueKind::RotateEuler: {
        Vector3 euler = Xyz(s.end);
        if (s.relative) euler += QuaternionToEuler(ToQuat(s.start));
        s.end = FromQuat(EulerToQuaternion(euler));
        // From here on the tween is an ordinary Quaternion one; Apply has no way to play
        // RotateEuler.
        s.kind = TweenValueKind::Quaternion;
        break;
    }
    case TweenValueKind::ShakeVector:
    case TweenValueKind::ShakeRotation:
        // Drawn once at the start, so the shake takes the same path in every loop.
        s.seed = Random::NextBits();
        break;
    default:
        break;
    }
}

// Sets the value at `pos`, seconds over all loops without the delay: k is the loop, f the fraction
// of it. With 3 loops of 2 s, pos 5 gives k = 2, f = 0.5; pos 6 would give loop 3, so it becomes k
// = 2, f = 1.
void TweenEngine::Apply(TweenSlot& s, double pos) {
    double k, f;
    if (s.duration <= 0) {
        // A tween of no length goes straight to the end of its last loop; for a yoyo of 2 loops
        // that is the start value.
        k = s.Endless() ? 0 : s.loops - 1;
        f = 1;
    } else {
        const double loopsPassed = pos / s.duration;
        k = std::floor(loopsPassed);
        if (!s.Endless() && k >= s.loops) {
            k = s.loops - 1;
            f = 1;
        } else {
            f = std::clamp(loopsPassed - k, 0.0, 1.0);
        }
    }
    const bool backward = s.loopType == LoopType::Yoyo && IsOdd(k);
    const float e = Evaluate(s.ease, static_cast<float>(backward ? 1 - f : f));
    const double inc = s.loopType == LoopType::Incremental ? k : 0;
    // e is exactly 0 or 1 at the ends of a loop: take the stored values, not a sum that may round.
    switch (s.kind) {
    case TweenValueKind::Float:
    case TweenValueKind::Vector2:
    case TweenValueKind::Vector3:
    case TweenValueKind::Color: {
        Vector4 a = s.start, b = s.end;
        // From 10 to 14 the change is 4, so loop 2 runs from 18 to 22.
        if (inc != 0) {
            Vector4 change = s.end - s.start;
            a = s.start + change * static_cast<float>(inc);
            b = a + change;
        }
        Vector4 v = e == 0 ? a : e == 1 ? b : a + (b - a) * e;
        if (s.snapping && s.kind != TweenValueKind::Color) v = glm::round(v);
        s.setter(v);
        break;
    }
    case TweenValueKind::Int: {
        double a = ToInt(s.start), b = ToInt(s.end);
        if (inc != 0) {
            double change = b - a;
            a += change * inc;
            b = a + change;
        }
        double v = e == 0 ? a : e == 1 ? b : a + (b - a) * e;
        // Clamp before the cast: an incremental loop can grow past the int range, where the
        // conversion is undefined.
        s.setter(FromInt(static_cast<int>(std::clamp(std::round(v), double(INT_MIN), double(INT_MAX)))));
        break;
    }
    case TweenValueKind::Quaternion: {
        Quaternion a = ToQuat(s.start), b = ToQuat(s.end);
        if (inc != 0) {
            // The turn from start to end in the start's own frame. For a quarter turn, loop 2 runs
            // from 180 to 270 degrees past the start.
            Quaternion delta = glm::inverse(a) * b;
            a = a * Power(delta, inc);
            b = a * delta;
        }
        Quaternion v = e == 0 ? a : e == 1 ? b : glm::normalize(glm::slerp(a, b, e));
        s.setter(FromQuat(v));
        break;
    }
    case TweenValueKind::RotateLocalAdd: {
        Quaternion a = ToQuat(s.start);
        // `end` holds plain angles here, because a quaternion could not tell a turn of 360 degrees
        // from none.
        Vector3 angles = Xyz(s.end);
        Quaternion v;
        if (e == 0 && inc == 0)
            v = a;
        else if (e == 1)
            // Whole turns wrap away, so a full turn lands exactly where it began.
            v = glm::normalize(a * EulerToQuaternion(Wrap360(angles * static_cast<float>(inc + 1))));
        else
            v = glm::normalize(a * EulerToQuaternion(angles * static_cast<float>(inc + e)));
        s.setter(FromQuat(v));
        break;
    }
    case TweenValueKind::PunchVector:
    case TweenValueKind::ShakeVector: {
        Vector3 offset = s.kind == TweenValueKind::PunchVector
                             ? Xyz(s.end) * PunchAt(e, s.swings, s.elasticity)
                             : ShakeAt(s.seed, e, s.swings, Xyz(s.end), s.randomness, s.fadeOut);
        Vector4 v = s.start;
        // At both ends the start value is set as it was read, so even with snapping a fractional
        // start is restored exactly.
        if (e != 0 && e != 1) {
            v += Vector4(offset, 0);
            if (s.snapping) v = glm::round(v);
        }
        s.setter(v);
        break;
    }
    case TweenValueKind::PunchRotation:
    case TweenValueKind::ShakeRotation: {
        Quaternion a = ToQuat(s.start);
        if (e != 0 && e != 1) {
            Vector3 offset = s.kind == TweenValueKind::PunchRotation
                                 ? Xyz(s.end) * PunchAt(e, s.swings, s.elasticity)
                                 : ShakeAt(s.seed, e, s.swings, Xyz(s.end), s.randomness, s.fadeOut);
            // Multiplied on the right, the offset turns the object about its own axes as they were
            // at the start.
            a = glm::normalize(a * EulerToQuaternion(offset));
        }
        s.setter(FromQuat(a));
        break;
    }
    case TweenValueKind::RotateEuler:
        assert(!"a rotation tween is converted when it starts");
        break;
    }
}

} // namespace tween_detail
