#pragma once
#include <memory>

#include "platform/Component.h"

namespace pantrova {

class Node;

// Fades a whole subtree: the backend multiplies `alpha` of every group above a node into
// what it draws. While not interactable, taps on the subtree reach nobody.
class FadeGroup : public Component, public TapFilter {
public:
    float alpha = 1.f;
    bool interactable = true;

    bool BlocksTaps() const override { return !interactable; }

    // Product of the alphas of the groups on `node` and its ancestors.
    static float AlphaOf(const Node& node);

    std::unique_ptr<Component> CloneComponent() const override;
};

}  // namespace pantrova
