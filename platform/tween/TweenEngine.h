#pragma once
// Internal to the tween facility: the pool of tween slots, the timeline of tweens and sequences, and
// control by handle and id. The public faces are Tweens, Tween and Sequence.
//
// Re-entrancy: callbacks may create, kill, complete or clear tweens, this one included. Slots live
// in fixed chunks (never moved) and every step re-checks its slot's generation after running a
// callback, so a step whose tween was killed meanwhile stops without touching it again.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/IdIndex.h"
#include "platform/tween/Tweens.h"

namespace tween_detail {

constexpr uint32_t NoSlot = UINT32_MAX;

enum class SlotState : uint8_t {
    Free,
    Live,
    LinkDead, // a nested tween whose link died: skipped silently, released with its sequence
};

struct SequenceElement {
    double start = 0, end = 0; // seconds on the sequence's timeline
    double span = 0;           // the child's EndTime(), kept apart so that it is exact
    uint32_t child = NoSlot;   // NoSlot: a callback
    uint32_t order = 0;        // insertion order, breaks ties between elements at the same time
    TweenCallback callback;
};

struct CallbackSet {
    TweenCallback fn[4];
};

// Fields an update reads come first, so that a step touches the first two or three cache lines of
// a slot only; the rest is read when a tween starts, is built or is controlled.
struct alignas(64) TweenSlot {
    uint32_t generation = 1;
    SlotState state = SlotState::Free;
    bool isSequence = false;
    TweenValueKind kind = TweenValueKind::Float;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool paused = false, started = false, completed = false, relative = false, snapping = false;
    bool ignoreTimeScale = false, fadeOut = true;
    bool stepping = false;          // a step of this root tween is on the stack
    bool completeRequested = false; // Complete asked for during its own step; done when the step returns
    bool dying = false;             // OnKill is running
    bool idLinked = false;
    int loops = 1; // -1: endless
    uint32_t parent = NoSlot;
    uint32_t callbacks = NoSlot;
    long createdFrame = 0;
    double time = -1; // seconds since it began advancing, delay included; -1 before that
    double delay = 0;
    double duration = 0; // one loop
    Vector4 start{0}, end{0};
    std::shared_ptr<ObjectLife> link;
    TweenSetter setter;

    int swings = 2;
    float elasticity = 1, randomness = 90;
    uint32_t idPrev = NoSlot, idNext = NoSlot;
    uint32_t nextOrder = 0;
    uint64_t idKey = 0;
    uint64_t seed = 0;
    double lastAddedStart = 0;
    TweenGetter getter;
    std::vector<SequenceElement> elements; // sorted by (start, order); kept with its capacity for reuse

    bool Endless() const { return loops < 0; }
    // Seconds of all loops, without the delay; infinity for an endless loop.
    double Total() const;
    // Seconds from the first advance to the end, delay included.
    double EndTime() const { return delay + Total(); }
};

class TweenEngine {
public:
    static TweenEngine& Get();

    TweenHandleId CreateTween(const TweenSetup& setup, TweenGetter&& getter, TweenSetter&& setter);
    TweenHandleId CreateSequence();

    // The live slot of a handle, or null when the handle is stale.
    TweenSlot* Find(TweenHandleId h);
    bool IsRoot(TweenHandleId h);

    void SetId(TweenHandleId h, uint64_t key);
    uint64_t IntKey(int id) const;
    // The key of a string id; 0 when the string was never used as an id and `add` is false.
    uint64_t StringKey(std::string_view id, bool add);
    void SetCallback(TweenHandleId h, CallbackKind kind, TweenCallback&& fn);

    void Kill(TweenHandleId h, bool complete);
    void Complete(TweenHandleId h);
    void Pause(TweenHandleId h, bool pause);
    bool IsPlaying(TweenHandleId h);

    void SequenceAdd(TweenHandleId seq, TweenHandleId child, double atTime, int where);
    void SequenceAddCallback(TweenHandleId seq, TweenCallback&& fn, double atTime, bool append);
    void SequenceAppendInterval(TweenHandleId seq, double seconds);
    void SequencePrependInterval(TweenHandleId seq, double seconds);

    enum class IdOp { Kill, KillComplete, Complete, Pause, Play };
    int ForId(uint64_t key, IdOp op);
    int KillAll(bool complete);
    void Clear();
    void Update(float scaledDelta, float unscaledDelta);
    int LiveCount() const { return _live; }

private:
    static constexpr uint32_t ChunkBits = 10, ChunkSize = 1u << ChunkBits;

    TweenSlot& At(uint32_t i) { return _chunks[i >> ChunkBits][i & (ChunkSize - 1)]; }
    TweenHandleId HandleOf(uint32_t i) { return {i, At(i).generation}; }
    bool Alive(uint32_t i, uint32_t generation) { return At(i).generation == generation; }
    uint32_t NewSlot(bool sequence);
    void Release(uint32_t i);
    void UnlinkId(uint32_t i);
    void LinkId(uint32_t i);
    static bool LinkDead(const TweenSlot& s) { return s.link && s.link->target == nullptr; }
    void DieWithLink(uint32_t i);

    // Runs one callback of slot i; false when slot i died during it.
    bool Fire(uint32_t i, CallbackKind kind);
    void KillRoot(uint32_t i, bool complete);
    void CompleteRoot(uint32_t i);
    void FinishRoot(uint32_t i);
    void StepRoot(uint32_t i, double dt);

    // Moves slot i to `time` (seconds, delay included) on its own timeline; false when it died.
    bool Goto(uint32_t i, double time, bool callbacks);
    bool GotoTween(uint32_t i, double time, bool callbacks);
    bool GotoSequence(uint32_t i, double time, bool callbacks);
    bool MoveSequence(uint32_t i, double fromPos, double toPos, bool callbacks);
    bool MovePlayhead(uint32_t i, double from, double to, bool callbacks);
    bool JumpChildren(uint32_t i, bool toEnd);
    bool FireElement(uint32_t i, size_t element);
    void InsertElement(TweenSlot& s, double start, double span, uint32_t child, TweenCallback&& fn);
    double Playhead(const TweenSlot& s, double local, bool forward) const;
    void ReadStart(TweenSlot& s);
    void Apply(TweenSlot& s, double pos);
    void MaybeCompactRoots();

    std::vector<std::unique_ptr<TweenSlot[]>> _chunks;
    uint32_t _slotCount = 0;
    std::vector<uint32_t> _freeTweens, _freeSequences;
    std::vector<CallbackSet> _callbackSets;
    std::vector<uint32_t> _freeCallbackSets;
    std::vector<TweenHandleId> _roots; // creation order; entries of killed or nested slots are dropped lazily
    std::vector<TweenHandleId> _scratch; // targets of by-id and kill-all operations, a stack for nested calls
    IdIndex _ids;
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, uint32_t, StringHash, std::equal_to<>> _stringIds;
    int _live = 0;
    int _busy = 0; // > 0 while Update, KillAll or a by-id operation walks _roots or _scratch
    bool _updating = false;
};

} // namespace tween_detail
