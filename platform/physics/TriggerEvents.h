#pragma once
// The trigger pairs that overlap and the enter and exit events between them: a part of the
// physics world. Each side of a pair is told of its start once, and of its end only if it was
// told of the start. Events go to the enabled components of the collider's object and of its
// body's object when that is another one; objects being destroyed or deactivated get nothing.
// Handlers may enable, disable or destroy colliders while events are delivered.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

class Collider;

class TriggerEvents {
public:
    // The pairs that overlap after a step, in any order and with repeats: sends the exits of pairs
    // that ended, then the enters of pairs that began, each pair in creation order of its colliders.
    void Update(const std::vector<std::pair<Collider*, Collider*>>& overlapping);
    // A collider leaves the world: its pairs end at once.
    void Remove(Collider& c);
    void Clear() { _pairs.clear(); }
    size_t size() const { return _pairs.size(); }

private:
    struct Pair {
        int64_t idA, idB; // instance ids, idA < idB
        Ref<Collider> a, b;
        bool toldA = false, toldB = false;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool SameAs(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };
    Pair* Standing(const Pair& p);
    std::vector<Pair> _pairs; // sorted
};
