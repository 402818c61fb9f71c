#pragma once
// A list of listeners that a control calls in the order they were added (a button's onClick, a
// slider's onValueChanged). Listeners added from code are bound to the objects they capture, so a
// copy made by Instantiate starts with none: bind the copy's handlers after making it.
#include <functional>
#include <vector>

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    void AddListener(Listener l) { _listeners.push_back(std::move(l)); }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }
    // Listeners added or removed while it runs take effect from the next Invoke.
    void Invoke(Args... args) {
        const std::vector<Listener> now = _listeners;
        for (const Listener& l : now)
            l(args...);
    }

private:
    std::vector<Listener> _listeners;
};
