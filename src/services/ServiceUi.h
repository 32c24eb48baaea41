#pragma once
#include <any>
#include <string>

namespace pantrova {

// What the platform services ask of the game's UI: the busy overlay, a message box, a dialog
// by path and the in-memory debug log. The flow layer installs its implementation; until
// then (and in tests) the default writes each request to the log and remembers the last
// ones so callers can be checked.
class ServiceUi {
public:
    virtual ~ServiceUi() = default;
    virtual void ShowLoading(bool isShow);
    virtual void ShowMessageBox(const std::string& title, const std::string& text);
    virtual void OpenDialog(const std::string& path, const std::any& data);
    virtual void LogMessage(const std::string& text);

    // The installed UI, or the logging default. Borrowed; nullptr restores the default.
    static ServiceUi& Get();
    static void Install(ServiceUi* ui);
};

}  // namespace pantrova
