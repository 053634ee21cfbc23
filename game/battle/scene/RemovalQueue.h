#pragma once

// The scene never removes a tracked node while a frame may still reach it: it queues the node and
// drains the queue at the start of the next update. Draining takes each queued node out of the set
// that tracks it and off the scene graph, then empties the queue.
template <class Queue, class Tracked> void drainRemovals(Queue& queued, Tracked& tracked) {
    for (auto* node : queued) {
        tracked.erase(node);
        node->removeFromParent();
    }
    queued.clear();
}
