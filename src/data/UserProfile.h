#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/BoosterCommodity.h"
#include "platform/Device.h"
#include "platform/Event.h"

namespace pantrova {

// The one place through which screens change the wallet and the profile when listeners must
// hear of it. Booster events carry the new balance as int64_t (-1 when the wallet has no entry
// of that type); profile events carry the text. Listeners are removed by the token Add gave.
class UserProfile {
public:
    enum class UserTypeInfo { NICKNAME = 0, AVATAR = 1, CUP = 2, EMAIL = 3 };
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
    // All or nothing: spends nothing unless every element is covered.
    bool UserBoosters(const std::vector<BoosterCommodity>& boosters);

    int AddCallbackInfo(UserTypeInfo type, Listener listener);
    void RemoveCallbackInfo(UserTypeInfo type, int token);
    void ChangeInfoValue(UserTypeInfo type, const std::string& value);
    void ChangeNickname(const std::string& text);
    void ChangeAvatar(const std::string& text);
    void ChangeEmail(const std::string& text);
    void ChangeFrame(const std::string& text);
    void Save();

    using NetworkEvent = Event<Reachability>;
    int AddCallbackNetwork(NetworkEvent::Listener listener);
    void RemoveCallbackNetwork(int token) { callbackNetWorks.Remove(token); }
    // Called every frame with the platform's reachability; fires on a change.
    void UpdateNetwork(Reachability current);
    bool IsNetwork() const { return network != Reachability::NotReachable; }

    std::map<BoosterType, ValueEvent> boostes;
    std::map<UserTypeInfo, ValueEvent> infos;
    NetworkEvent callbackNetWorks;
    Reachability network = Reachability::NotReachable;

private:
    std::string InfoValue(UserTypeInfo type) const;
    void FireBooster(BoosterType type, int64_t value);
};

}  // namespace pantrova
