/*
 * Declares the single message box that the flow code shares to tell or ask the player something,
 * with its bound parts, its text and the callbacks for the answer.
 */
#pragma once
#include <functional>
#include <string>

#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class FadeGroup;
class Text;

// The one shared modal message box, drawn above the dialogs (it is not a dialog of the stack).
class MessageBox : public Singleton<MessageBox>, public Bindable {
public:
    static constexpr float kAnimSeconds = 0.3f;

    // These pointers start out null, so they must not be used unchecked before they are bound.
    FadeGroup* canvasGroup = nullptr;
    Node* panel = nullptr;
    Text* txtTitle = nullptr;
    Text* txtContent = nullptr;
    Node* btnOk = nullptr;
    Node* btnLeft = nullptr;
    Node* btnRight = nullptr;
    std::string title;
    std::string content;
    std::function<void()> callbackYes;
    std::function<void()> callbackNo;

    void Bind(PrefabBinder& b) override;
    void Awake() override;

    // The returned pointer allows a chained SetEvent; callers that only inform the player ignore
    // it.
    MessageBox* ShowMessageBox(const std::string& title, const std::string& content);
    MessageBox* SetEvent(std::function<void()> yes, std::function<void()> no);
    MessageBox* SetEvent(std::function<void()> callback);
    void OnClickOk();
    void OnClickYes();
    void OnClickCancel();
    void CloseMessageBox();

    bool IsShown() const;

private:
    void OnShow();
    void SetChoice(bool twoButtons);
};

}  // namespace pantrova
