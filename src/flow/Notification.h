#pragma once
#include <string>

#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;

// A short message that slides down from the top, stays a second and slides back.
class Notification : public Singleton<Notification>, public Bindable {
public:
    Node* noti = nullptr;
    Node* panel = nullptr;
    Text* txtMessage = nullptr;

    void Bind(PrefabBinder& b) override;
    void ShowNotification(const std::string& message);
};

}  // namespace pantrova
