#pragma once
// A list of listeners that a UI element calls when something happens (a click, a new value).
// Listeners run in the order they were added. The list is copied before the calls, so a listener
// may add or clear listeners (or destroy the element: destroys wait for the end of the frame).
#include <functional>
#include <utility>
#include <vector>

namespace eng::ui {

template <class... Args>
struct Callbacks {
    using Fn = std::function<void(Args...)>;
    std::vector<Fn> listeners;

    void add(Fn fn) { listeners.push_back(std::move(fn)); }
    void clear() { listeners.clear(); }
    size_t size() const { return listeners.size(); }
    void invoke(Args... args) const {
        std::vector<Fn> calls = listeners;
        for (const Fn& fn : calls)
            if (fn) fn(args...);
    }
};

}  // namespace eng::ui
