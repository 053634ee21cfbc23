/*
 * Hands the search to the root; a null root finds nothing.
 */
#include "game/popup/findNodeByName.h"

engine::Node* findNodeByName(engine::Node* root, const std::string& name) {
    return root ? root->findDescendantByName(name) : nullptr;
}
