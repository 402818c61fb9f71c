#pragma once
// Internal to the tween facility: from an id key to the first and last tween carrying it (the tweens
// of one id form a list through the tween slots). Open addressing: inserting and erasing allocate
// nothing once the table has grown to a run's peak number of distinct live ids.
#include <cstddef>
#include <cstdint>
#include <vector>

class IdIndex {
public:
    static constexpr uint32_t None = UINT32_MAX;
    struct Ends {
        uint32_t head = None;
        uint32_t tail = None;
    };

    // Null when no live tween carries `key`. Key 0 is reserved for "no id".
    Ends* Find(uint64_t key);
    // The entry for `key`, made empty ({None, None}) when new.
    Ends& FindOrAdd(uint64_t key);
    void Erase(uint64_t key);
    void Clear();
    int Size() const { return _count; }

private:
    struct Slot {
        uint64_t key = 0;
        Ends ends;
    };
    size_t Home(uint64_t key) const;
    void Grow();
    std::vector<Slot> _slots;
    int _count = 0;
};
