#pragma once

#include <functional>
#include <type_traits>
#include <utility>

template <class Signature> class EventSlot;

// One `on…` event of a model object: empty until a listener installs a handler, holds one handler
// (installing replaces it), and raising an empty slot does nothing.
template <class... Args> class EventSlot<void(Args...)> {
public:
    EventSlot() = default;

    template <class Handler, class = std::enable_if_t<!std::is_same_v<std::decay_t<Handler>, EventSlot>>>
    EventSlot& operator=(Handler&& handler) {
        handler_ = std::forward<Handler>(handler);
        return *this;
    }

    // Raises through a copy, so a handler may replace the slot's handler while it runs.
    void operator()(Args... values) const {
        if (handler_) {
            const std::function<void(Args...)> handler = handler_;
            handler(std::forward<Args>(values)...);
        }
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }

private:
    std::function<void(Args...)> handler_;
};
