#pragma once
#include <string>

#include "platform/Node.h"
#include "platform/widgets/Button.h"

namespace pantrova::test {

// The first active button under `root` whose prefab operation is `operation`.
inline Node* FindButton(Node& root, const std::string& operation) {
    return Button::FindActive(root, operation);
}

}  // namespace pantrova::test
