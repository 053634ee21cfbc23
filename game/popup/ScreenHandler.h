#pragma once

#include <functional>
#include <utility>

// A handler that a screen puts into a long-lived slot (the stash's, AdHelper's, IapHelper's), marked
// with the screen that owns it, so that the screen can take it out again when it goes away without
// removing a handler that a newer screen has installed since.
template <class... Args> class ScreenHandler {
public:
    using Slot = std::function<void(Args...)>;

    ScreenHandler(const void* owner, Slot body) : owner_(owner), body_(std::move(body)) {}

    void operator()(Args... args) const { body_(std::forward<Args>(args)...); }

    static void install(Slot& slot, const void* owner, Slot body) {
        slot = ScreenHandler(owner, std::move(body));
    }
    // Empties `slot` when it still holds a handler of `owner`.
    static void release(Slot& slot, const void* owner) {
        const auto* handler = slot.template target<ScreenHandler>();
        if (handler && handler->owner_ == owner) {
            slot = nullptr;
        }
    }

private:
    const void* owner_;
    Slot body_;
};
