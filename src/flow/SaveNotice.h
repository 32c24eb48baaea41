#pragma once
#include <string>

#include "platform/Behaviour.h"

namespace pantrova {

class GameDataManager;

// Tells the player what became of their saved game at start-up, in their language: a toast
// while another program holds it, and a message box on the home screen when it could not be
// read (what was restored or kept) or when the session will not be saved.
class SaveNotice : public Behaviour {
public:
    // The text key of the message the load calls for; empty when all went well.
    static std::string MessageKey(const GameDataManager& data);

    void Update(float dt) override;

private:
    bool busyShown_ = false;
    bool told_ = false;
};

}  // namespace pantrova
