/*
 * Asks the device whether it is reachable, keeps the answer as one flag and announces it to
 * subscribers. OpenGame announces the first answer either way; after that Update drives Check
 * while the flag is false.
 */
#include "services/network/NetworkHelper.h"

#include "platform/Device.h"
#include "platform/Services.h"

namespace pantrova {

bool NetworkHelper::IsInternet() {
    Device* device = Services::Get().device;
    return device && device->InternetReachability() != Reachability::NotReachable;
}

void NetworkHelper::OpenGame() {
    isInternet = IsInternet();
    ChangeNetwork(isInternet);
    Log::Debug(std::string("Complete Network: ") + (isInternet ? "True" : "False"));
}

void NetworkHelper::Check() {
    if (isInternet) return;
    bool now = IsInternet();
    // The flag is false here, so only a change to online gets past this line.
    if (now == isInternet) return;
    isInternet = now;
    ChangeNetwork(isInternet);
}

void NetworkHelper::Update(float dt) {
    bool background = Engine::Get().InBackground();
    if (background != wasInBackground_) {
        wasInBackground_ = background;
        timeDelay = 0.f;
    }
    if (isInternet) return;
    timeDelay += dt;
    if (timeDelay > kRecheckSeconds) {
        Check();
        timeDelay = 0.f;
    }
}

}  // namespace pantrova
