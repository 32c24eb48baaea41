#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/BoosterCommodity.h"
#include "platform/Event.h"

namespace pantrova {

// The one place through which screens change the wallet and the profile, so that listeners
// hear of a new balance and the record is saved. Booster events carry the new balance as
// int64_t (-1 when the wallet has no entry of that type). Listeners are removed by the token
// Add gave.
class UserProfile {
public:
    using ValueEvent = Event<const std::any&>;
    using Listener = ValueEvent::Listener;

    static UserProfile& Instance();
    // Drops every listener (tests, and a restart of the game layer).
    static void ResetInstance();

    int AddCallbackBooster(BoosterType type, Listener listener);
    void RemoveCallbackBooster(BoosterType type, int token);
    void ChangeBoosterValue(BoosterType type, int64_t value);

    BoosterCommodity* AddBooster(const BoosterCommodity& booster) {
        return AddBooster(booster.type, booster.value);
    }
    BoosterCommodity* AddBooster(BoosterType type, int64_t value);
    void AddBoosters(const std::vector<BoosterCommodity>& boosters);
    bool UserBooster(BoosterType type, int64_t value);
    bool UseBooster(const BoosterCommodity& booster) { return UserBooster(booster.type, booster.value); }
    bool IsHasBooster(BoosterType type, int64_t value) const;
    bool IsHasBoosters(const std::vector<BoosterCommodity>& boosters) const;

    void ChangeNickname(const std::string& text);
    void ChangeAvatar(const std::string& text);
    void ChangeEmail(const std::string& text);
    void ChangeFrame(const std::string& text);
    void Save();

    std::map<BoosterType, ValueEvent> boostes;

private:
    void FireBooster(BoosterType type, int64_t value);
};

}  // namespace pantrova
