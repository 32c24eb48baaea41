/*
 * Builds the bot on the first frame that has an engine, then passes it every frame.
 */
#include "kitchen/bot/KitchenBotDriver.h"

#include "platform/Engine.h"

namespace pantrova {

void KitchenBotDriver::Update(float) {
    if (!engine) return;
    if (!bot_) bot_ = std::make_unique<KitchenBot>(*engine, seed);
    bot_->Update();
}

}  // namespace pantrova
