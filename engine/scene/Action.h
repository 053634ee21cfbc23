#pragma once

#include <memory>

namespace engine {

class Node;

// A change of a node over time, stepped by the ActionManager once per frame while the node runs it.
class Action {
public:
    virtual ~Action() = default;

    // Binds the action to `target` and reads the target's current state as its start. Called by
    // `Node::runAction`, and again by repeats before every round.
    virtual void start(Node& target);
    // Advances the action by `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* target() const { return target_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = -1;
};

// An action of a fixed duration (seconds), driven by its progress in [0, 1]. A duration of zero
// completes at the first step. The progress reaches exactly 1 at the first step where the summed frame
// times reach the duration, so an action of 0.5 s ends in the 30th frame of 1/60 s.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float durationSeconds);

    void start(Node& target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    float duration() const { return duration_; }

    // Puts the target in the state of `progress`. Eases remap the progress; composite actions drive
    // their parts through it.
    virtual void update(float progress) = 0;

private:
    float duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

using ActionPtr = std::unique_ptr<Action>;
using IntervalActionPtr = std::unique_ptr<IntervalAction>;

} // namespace engine
