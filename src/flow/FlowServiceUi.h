#pragma once
#include "services/ServiceUi.h"

namespace pantrova {

// The services' UI requests answered by the game's own overlays and dialogs.
class FlowServiceUi : public ServiceUi {
public:
    void ShowLoading(bool isShow) override;
    void ShowMessageBox(const std::string& title, const std::string& text) override;
    void OpenDialog(const std::string& path, const std::any& data) override;
    void LogMessage(const std::string& text) override;
};

}  // namespace pantrova
