#pragma once
#include <cstdint>
#include <vector>

#include "platform/Node.h"

namespace pantrova {

// One ingredient position of a dish item: which foods may go there and whether one has.
struct FoodIngredientPos {
    std::vector<int32_t> ids;
    Node* panel = nullptr;
    bool isIngredient = false;
};

}  // namespace pantrova
