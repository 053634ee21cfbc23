#include "engine/scene/ActionManager.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager& ActionManager::main() {
    static ActionManager instance;
    return instance;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Nodes that start their first action during this loop land past `count` and wait a frame.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = nodes_[i];
        if (node != nullptr && !node->isPaused()) {
            node->stepActions(dt);
        }
    }
    updating_ = false;
    compact();
}

std::size_t ActionManager::nodeCount() const {
    return static_cast<std::size_t>(
        std::count_if(nodes_.begin(), nodes_.end(), [](const Node* node) { return node != nullptr; }));
}

void ActionManager::add(Node& node) {
    node.actionSlot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(&node);
}

void ActionManager::remove(Node& node) {
    const auto slot = static_cast<std::size_t>(node.actionSlot_);
    node.actionSlot_ = -1;
    if (updating_) {
        nodes_[slot] = nullptr;
        hasHoles_ = true;
        return;
    }
    // Order among nodes does not matter: move the last one into the hole.
    Node* last = nodes_.back();
    nodes_.pop_back();
    if (last != &node) {
        nodes_[slot] = last;
        last->actionSlot_ = static_cast<int>(slot);
    }
}

void ActionManager::compact() {
    if (!hasHoles_) {
        return;
    }
    hasHoles_ = false;
    nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), nullptr), nodes_.end());
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        nodes_[i]->actionSlot_ = static_cast<int>(i);
    }
}

} // namespace engine
