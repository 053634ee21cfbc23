#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Node;

// Steps the actions of every node that runs any, once per frame (Stage::runFrame). Nodes register
// themselves when they start their first action and leave when their last one ends or when they are
// cleaned up. The actions of a paused node do not advance.
class ActionManager {
public:
    static ActionManager& main();

    void update(float dt);

    std::size_t nodeCount() const;

private:
    friend class Node;

    void add(Node& node);
    void remove(Node& node);
    void compact();

    std::vector<Node*> nodes_; // null where a node left while the list was being stepped
    bool updating_ = false;
    bool hasHoles_ = false;
};

} // namespace engine
