/*
 * Answers UI requests from the services by writing each one to the debug log, with nothing shown
 * on screen. Get chooses between the installed object and this default at each call, so a
 * reference kept by a caller does not follow a later Install.
 */
#include "services/ServiceUi.h"

#include "platform/Log.h"

namespace pantrova {
namespace {
ServiceUi* gInstalled = nullptr;
}

void ServiceUi::ShowLoading(bool isShow) {
    Log::Debug(std::string("Loading overlay: ") + (isShow ? "shown" : "hidden"));
}

void ServiceUi::ShowMessageBox(const std::string& title, const std::string& text) {
    Log::Debug("Message box: " + title + " / " + text);
}

void ServiceUi::OpenDialog(const std::string& path, const std::any&) {
    Log::Debug("Open dialog: " + path);
}

void ServiceUi::LogMessage(const std::string& text) {
    Log::Debug(text);
}

ServiceUi& ServiceUi::Get() {
    static ServiceUi fallback;
    return gInstalled ? *gInstalled : fallback;
}

void ServiceUi::Install(ServiceUi* ui) {
    gInstalled = ui;
}

}  // namespace pantrova
