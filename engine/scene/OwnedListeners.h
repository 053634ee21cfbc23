#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// Callbacks by owner, newest last: one per owner (adding again replaces it and makes it the newest).
// The back button goes to the newest listener only, so a dialog on top takes it first.
template <class Callback> class OwnedListeners {
public:
    void add(const void* owner, Callback callback) {
        remove(owner);
        all_.push_back({owner, std::move(callback)});
    }
    void remove(const void* owner) {
        all_.erase(
            std::remove_if(all_.begin(), all_.end(), [owner](const Owned& o) { return o.owner == owner; }),
            all_.end());
    }
    bool empty() const { return all_.empty(); }
    // A copy of the newest: calling it may add or remove listeners. Empty when there is none.
    Callback newest() const { return all_.empty() ? Callback() : all_.back().callback; }
    // A copy of `owner`'s; empty when it has none.
    Callback of(const void* owner) const {
        const auto found =
            std::find_if(all_.begin(), all_.end(), [owner](const Owned& o) { return o.owner == owner; });
        return found == all_.end() ? Callback() : found->callback;
    }

private:
    struct Owned {
        const void* owner;
        Callback callback;
    };
    std::vector<Owned> all_;
};

} // namespace engine
