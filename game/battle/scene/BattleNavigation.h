#pragma once

#include <functional>

// The one way out of a battle: the map, the shop and the next level are screens of their own, which
// install the handler that opens them. Without a handler the request is only remembered.
class BattleNavigation {
public:
    enum class Target { None, Map, Shop, NextLevel };

    static BattleNavigation& shared();

    void setHandler(std::function<void(Target)> handler) { handler_ = std::move(handler); }
    void go(Target target);
    Target lastTarget() const { return lastTarget_; }
    void reset() { lastTarget_ = Target::None; }

private:
    std::function<void(Target)> handler_;
    Target lastTarget_ = Target::None;
};
