/*
 * Passes each request on to the loading overlay, the message box or the game manager, looked up at
 * the moment of the call. A request whose target is null at that moment is dropped silently.
 */
#include "flow/FlowServiceUi.h"

#include "flow/GameManager.h"
#include "flow/LoadingManager.h"
#include "flow/MessageBox.h"

namespace pantrova {

void FlowServiceUi::ShowLoading(bool isShow) {
    if (auto* loading = LoadingManager::Instance()) loading->ShowLoading(isShow);
}

void FlowServiceUi::ShowMessageBox(const std::string& title, const std::string& text) {
    if (auto* box = MessageBox::Instance()) box->ShowMessageBox(title, text);
}

void FlowServiceUi::OpenDialog(const std::string& path, const std::any& data) {
    if (auto* gm = GameManager::Instance()) gm->ShowDialog(path, data);
}

void FlowServiceUi::LogMessage(const std::string& text) {
    if (auto* gm = GameManager::Instance()) gm->LogMessage(text);
}

}  // namespace pantrova
