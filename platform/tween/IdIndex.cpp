/*
 * A hash table with linear probing, in which key 0 marks an empty slot. FindOrAdd keeps the table
 * at most half full, and that is what ends the probe loops: they stop at an empty slot.
 */
#include "platform/tween/IdIndex.h"

#include <cassert>

size_t IdIndex::Home(uint64_t key) const {
    uint64_t h = key * 0x9E3779B97F4A7C15ull;
    // The mask works as a modulo only because the size is a power of two, 64 doubled by Grow.
    return static_cast<size_t>(h >> 32) & (_slots.size() - 1);
}

IdIndex::Ends* IdIndex::Find(uint64_t key) {
    if (_slots.empty() || key == 0) return nullptr;
    for (size_t i = Home(key);; i = (i + 1) & (_slots.size() - 1)) {
        if (_slots[i].key == key) return &_slots[i].ends;
        if (_slots[i].key == 0) return nullptr;
    }
}

IdIndex::Ends& IdIndex::FindOrAdd(uint64_t key) {
    assert(key != 0 && "id key 0 means no id");
    if (Ends* e = Find(key)) return *e;
    // Must precede Home, which depends on the size. A table of 64 grows on its 33rd key.
    if (static_cast<size_t>(_count + 1) * 2 > _slots.size()) Grow();
    size_t i = Home(key);
    while (_slots[i].key != 0)
        i = (i + 1) & (_slots.size() - 1);
    _slots[i].key = key;
    _slots[i].ends = {};
    ++_count;
    // A later Grow or Erase can move entries, so don't keep this reference across them.
    return _slots[i].ends;
}

void IdIndex::Erase(uint64_t key) {
    if (_slots.empty() || key == 0) return;
    const size_t mask = _slots.size() - 1;
    size_t i = Home(key);
    while (_slots[i].key != key) {
        if (_slots[i].key == 0) return;
        i = (i + 1) & mask;
    }
    // Backward-shift deletion: pull later members of the probe run into the hole, so that lookups
    // never need tombstones.
    size_t hole = i;
    for (size_t j = (hole + 1) & mask; _slots[j].key != 0; j = (j + 1) & mask) {
        size_t home = Home(_slots[j].key);
        // An entry whose home lies after the hole must stay: with hole 5 and j 7, home 6 stays and
        // home 5 moves.
        bool between = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (between) continue;
        _slots[hole] = _slots[j];
        hole = j;
    }
    _slots[hole] = Slot{};
    --_count;
}

void IdIndex::Clear() {
    for (auto& s : _slots)
        s = Slot{};
    _count = 0;
}

void IdIndex::Grow() {
    std::vector<Slot> old;
    old.swap(_slots);
    _slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    _count = 0;
    for (auto& s : old)
        if (s.key != 0) FindOrAdd(s.key) = s.ends;
}
