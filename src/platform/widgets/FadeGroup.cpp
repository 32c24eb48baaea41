/*
 * Works out how opaque a node is from the fade groups above it.
 */
#include "platform/widgets/FadeGroup.h"

#include <algorithm>

#include "platform/Node.h"

namespace pantrova {

// The node's own groups count too: alpha 0.5 here and 0.5 on the parent give 0.25.
float FadeGroup::AlphaOf(const Node& node) {
    float a = 1.f;
    for (const Node* n = &node; n; n = n->Parent())
        for (auto& c : n->Components())
            if (auto* g = dynamic_cast<const FadeGroup*>(c.get())) a *= std::clamp(g->alpha, 0.f, 1.f);
    return a;
}

std::unique_ptr<Component> FadeGroup::CloneComponent() const {
    auto c = std::make_unique<FadeGroup>();
    c->alpha = alpha;
    c->interactable = interactable;
    return c;
}

}  // namespace pantrova
