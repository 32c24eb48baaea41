/*
 * Passes wallet and profile changes from the screens to the loaded record and tells listeners the
 * resulting balance. Wallet changes go through the user record first, and an event fires only if
 * that succeeded, carrying the balance after the change and not the amount. Before a save is
 * loaded, changes do nothing and balance checks on a currency fail.
 */
#include "data/UserProfile.h"

#include "data/GameDataManager.h"
#include "data/SaveCodec.h"
#include "data/UserDatas.h"

namespace pantrova {

namespace {
std::unique_ptr<UserProfile>& Slot() {
    static std::unique_ptr<UserProfile> instance;
    return instance;
}
}  // namespace

UserProfile& UserProfile::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<UserProfile>();
    return *slot;
}

void UserProfile::ResetInstance() {
    // Replacing the object destroys the old one, so references obtained from Instance earlier must
    // be fetched again and old listener tokens no longer apply.
    Slot() = std::make_unique<UserProfile>();
}

void UserProfile::FireBooster(BoosterType type, int64_t value) {
    // Uses find rather than the index operator, so firing for a type nobody listens to doesn't
    // create an empty event.
    auto it = boostes.find(type);
    // The value is wrapped as int64_t, so a listener must cast to exactly that type; an any_cast
    // to int would fail.
    if (it != boostes.end()) it->second.Invoke(std::any(value));
}

int UserProfile::AddCallbackBooster(BoosterType type, Listener listener) {
    int token = boostes[type].Add(std::move(listener));
    UserDatas* user = UserDatas::Instance();
    const BoosterCommodity* entry = user ? user->GetBoosterCommodity(type) : nullptr;
    // Fired after registering, so the new listener gets the current balance at once. The event is
    // shared by the type, so earlier listeners are invoked as well.
    FireBooster(type, entry ? entry->value : -1);
    return token;
}

void UserProfile::RemoveCallbackBooster(BoosterType type, int token) {
    auto it = boostes.find(type);
    if (it != boostes.end()) it->second.Remove(token);
}

// Announces a value without touching the wallet.
void UserProfile::ChangeBoosterValue(BoosterType type, int64_t value) {
    FireBooster(type, value);
}

BoosterCommodity* UserProfile::AddBooster(BoosterType type, int64_t value) {
    UserDatas* user = UserDatas::Instance();
    if (!user) return nullptr;
    BoosterCommodity* entry = user->AddValueCommodiy(type, value);
    if (entry) FireBooster(type, entry->value);
    return entry;
}

void UserProfile::AddBoosters(const std::vector<BoosterCommodity>& boosters) {
    // Each reward is applied on its own, so one that is refused doesn't stop the rest.
    for (auto& b : boosters) AddBooster(b);
}

bool UserProfile::UserBooster(BoosterType type, int64_t value) {
    UserDatas* user = UserDatas::Instance();
    if (!user) return false;
    BoosterCommodity* entry = user->UseValueCommodiy(type, value);
    if (!entry) return false;
    FireBooster(type, entry->value);
    return true;
}

bool UserProfile::IsHasBooster(BoosterType type, int64_t value) const {
    UserDatas* user = UserDatas::Instance();
    return user && user->IsHasBooster(type, value);
}

// Example: prices of 60 and 50 coins need 110, so a balance of 100 fails although it covers either
// price alone. An empty list counts as covered.
bool UserProfile::IsHasBoosters(const std::vector<BoosterCommodity>& boosters) const {
    // Summed per type, so two prices of one currency must both be covered.
    std::map<BoosterType, int64_t> needed;
    for (auto& b : boosters) {
        // A negative price would lower the sum and hide part of another price.
        if (b.value < 0) return false;
        int64_t& sum = needed[b.type];
        if (__builtin_add_overflow(sum, b.value, &sum)) return false;
    }
    for (auto& [type, sum] : needed)
        if (!IsHasBooster(type, sum)) return false;
    return true;
}

void UserProfile::ChangeNickname(const std::string& text) {
    UserDatas* user = UserDatas::Instance();
    if (!user) return;
    // Typed text may hold broken UTF-8; the record keeps what a reload would give back.
    user->info.nickname = SaveCodec::SanitizeUtf8(text);
    Save();
}

void UserProfile::ChangeAvatar(const std::string& text) {
    UserDatas* user = UserDatas::Instance();
    if (!user) return;
    user->info.avatar = SaveCodec::SanitizeUtf8(text);
    Save();
}

void UserProfile::ChangeEmail(const std::string& text) {
    UserDatas* user = UserDatas::Instance();
    if (!user) return;
    user->info.email = SaveCodec::SanitizeUtf8(text);
    Save();
}

void UserProfile::ChangeFrame(const std::string& text) {
    UserDatas* user = UserDatas::Instance();
    if (!user) return;
    user->info.frame = SaveCodec::SanitizeUtf8(text);
    Save();
}

void UserProfile::Save() {
    GameDataManager::Instance().SaveData(false);
}

}  // namespace pantrova
