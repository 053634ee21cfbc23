#pragma once

#include "engine/scene/Node.h"

#include <string>

// The first node called `name` among the descendants of `root`, breadth-first: each node taken from
// the queue is asked for a direct child of that name before its own children join the queue. The
// root itself is never a candidate. Nothing when there is no such node, or no root.
engine::Node* findNodeByName(engine::Node* root, const std::string& name);

// The same, as the control kind the caller expects; nothing when the node is of another kind.
template <class Control> Control* findNodeByName(engine::Node* root, const std::string& name) {
    return dynamic_cast<Control*>(findNodeByName(root, name));
}
