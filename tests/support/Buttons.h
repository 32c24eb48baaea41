#pragma once
#include <string>

#include "platform/Node.h"
#include "platform/widgets/Button.h"

namespace pantrova::test {

// The first active button under `root` whose prefab operation is `operation`.
inline Node* FindButton(Node& root, const std::string& operation) {
    if (!root.ActiveSelf()) return nullptr;
    if (auto* b = root.GetComponent<Button>(); b && b->operation == operation) return &root;
    for (auto& child : root.Children())
        if (Node* n = FindButton(*child, operation)) return n;
    return nullptr;
}

}  // namespace pantrova::test
