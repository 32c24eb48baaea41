#pragma once
#include <functional>

#include "platform/Event.h"
#include "platform/Singleton.h"

namespace pantrova {

using NetworkCallback = Event<bool>;

// Knows whether the device is online. An offline start is looked at again every 10 s until
// the device is seen online; that single announcement starts the remote services. Once
// online, the state is not watched any more.
class NetworkHelper : public Singleton<NetworkHelper> {
public:
    static constexpr float kRecheckSeconds = 10.f;

    // The live answer of the device: some reachability, by carrier data or local network.
    static bool IsInternet();

    // Reads the live state, announces it. Called once during start-up.
    void OpenGame();
    int AddCallbackNetWork(std::function<void(bool)> callback) {
        return callbackNetwork.Add(std::move(callback));
    }
    void RemoveCallbackNetwork(int token) { callbackNetwork.Remove(token); }
    void ChangeNetwork(bool isNetwork) { callbackNetwork.Invoke(isNetwork); }
    // Re-reads the state while offline; announces a change.
    void Check();
    // Pause, resume and focus changes restart the re-check wait.

    NetworkCallback callbackNetwork;
    bool isInternet = false;
    float timeDelay = 0.f;

protected:
    void Update(float dt) override;

private:
    bool wasInBackground_ = false;
};

}  // namespace pantrova
