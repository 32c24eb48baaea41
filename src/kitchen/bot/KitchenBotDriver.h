#pragma once
#include <cstdint>
#include <memory>

#include "kitchen/bot/KitchenBot.h"
#include "platform/Behaviour.h"

namespace pantrova {

class Engine;

// Lets the bot play whatever level the kitchen runs: put it on a node that lives across
// scenes (the autoplay demo) and it looks at the kitchen once every frame.
class KitchenBotDriver : public Behaviour {
public:
    Engine* engine = nullptr;
    uint32_t seed = 1;

    void Update(float dt) override;

    // The bot once the first frame made it; null before, or without an engine.
    KitchenBot* Bot() const { return bot_.get(); }

private:
    std::unique_ptr<KitchenBot> bot_;
};

}  // namespace pantrova
