/*
 * Turns each step's list of overlaps into enter and exit events. Update sorts the list and
 * compares it with the sorted pairs of the step before, while Remove ends the pairs of one
 * collider. Both change _pairs before calling Deliver, because handlers can come back into this
 * class. The told flags record which side has heard an enter and so is owed an exit.
 */
#include "platform/physics/TriggerEvents.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
void Deliver(Collider& self, Collider& other, bool enter) {
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    // Handlers may destroy the other collider, so delivery stops once this ref is empty.
    Ref<Collider> otherRef(&other);
    for (GameObject* o : targets) {
        if (!o) continue;
        Ref<GameObject> alive(o);
        auto present = [&] { return alive && !o->IsDestroyPending() && o->activeInHierarchy(); };
        for (size_t i = 0; present() && otherRef && i < o->Components().size(); ++i) {
            Component* c = o->Components()[i].get();
            if (!c->enabled()) continue;
            if (enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerExit(other);
        }
    }
}
} // namespace

// Finds the pair by binary search, or null if it has ended. The pointer holds only until _pairs
// changes, so look it up again after each delivery.
TriggerEvents::Pair* TriggerEvents::Standing(const Pair& p) {
    auto at = std::lower_bound(_pairs.begin(), _pairs.end(), p);
    return at != _pairs.end() && at->SameAs(p) ? &*at : nullptr;
}

void TriggerEvents::Update(const std::vector<std::pair<Collider*, Collider*>>& overlapping) {
    std::vector<Pair> now;
    now.reserve(overlapping.size());
    for (auto [a, b] : overlapping) {
        // The lower id goes first, so (7, 3) and (3, 7) both become (3, 7) and merge as repeats
        // below.
        if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
        now.push_back({a->GetInstanceID(), b->GetInstanceID(), Ref<Collider>(a), Ref<Collider>(b)});
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(), [](auto& x, auto& y) { return x.SameAs(y); }), now.end());

    std::vector<Pair> ended, begun;
    // Walks both sorted lists together. With old pairs 1-2, 1-3 and new pairs 1-3, 2-4, 1-2 ends,
    // 1-3 keeps its flags and 2-4 begins.
    for (size_t i = 0, j = 0; i < _pairs.size() || j < now.size();) {
        if (j == now.size() || (i < _pairs.size() && _pairs[i] < now[j])) {
            if (_pairs[i].toldA || _pairs[i].toldB) ended.push_back(_pairs[i]);
            ++i;
        } else if (i == _pairs.size() || now[j] < _pairs[i]) {
            begun.push_back(now[j++]);
        } else {
            now[j].toldA = _pairs[i].toldA;
            now[j].toldB = _pairs[i].toldB;
            ++i;
            ++j;
        }
    }
    _pairs = std::move(now);

    for (Pair& p : ended) {
        if (p.toldA && p.a && p.b) Deliver(*p.a, *p.b, false);
        if (p.toldB && p.a && p.b) Deliver(*p.b, *p.a, false);
    }
    // A handler may end a pair before its second side has heard of it; that side then hears nothing.
    for (Pair& p : begun) {
        if (Pair* at = Standing(p); at && !at->toldA && p.a && p.b) {
            // Set before delivery: if the handler removes a collider, Remove sees that this side
            // is owed an exit, and the pointer may be stale afterwards.
            at->toldA = true;
            Deliver(*p.a, *p.b, true);
        }
        if (Pair* at = Standing(p); at && !at->toldB && p.a && p.b) {
            at->toldB = true;
            Deliver(*p.b, *p.a, true);
        }
    }
}

void TriggerEvents::Remove(Collider& c) {
    int64_t id = c.GetInstanceID();
    std::vector<Pair> ended;
    // Pairs are copied out and erased first, so a nested Remove from a handler cannot end them
    // twice.
    std::erase_if(_pairs, [&](const Pair& p) {
        if (p.idA != id && p.idB != id) return false;
        if (p.toldA || p.toldB) ended.push_back(p);
        return true;
    });
    for (Pair& p : ended) {
        bool mineIsA = p.idA == id;
        Collider* other = mineIsA ? p.b.Get() : p.a.Get();
        if (!other) continue;
        if (mineIsA ? p.toldB : p.toldA) Deliver(*other, c, false);
        if (mineIsA ? p.toldA : p.toldB) Deliver(c, *other, false);
    }
}
