#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"

#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

// A home-screen button with a notification mark (the badge), lit while there is something
// to take behind it. Kinds decide when the mark is on and what a click does.
class ButtonNoti : public Behaviour, public Bindable {
public:
    Node* panelNotification = nullptr;
    bool onNoti = false;
    // Run whenever the mark is switched on.
    std::function<void()> callbackOn;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

    virtual void Init();
    virtual void OnClick();
    virtual void OnClear() {}
    virtual void CustomUpdate() {}
    // The dialog this button opens; empty when it opens none. The home menu hides a button
    // whose dialog the game does not have.
    virtual std::string Screen() const { return ""; }

    void OnNotifi(bool on);
    void SetCallbackOn(std::function<void()> callback) { callbackOn = std::move(callback); }

protected:
    // The frame time of the running frame, for kinds that count time.
    float deltaTime_ = 0.f;
};

// The daily reward: marked while today's reward is still to be claimed.
class DailyButton : public ButtonNoti {
public:
    void Init() override;
    void CustomUpdate() override;
    void OnClick() override;
    std::string Screen() const override;
};

// The lucky wheel: marked while today's free spin is unused.
class SpinButton : public ButtonNoti {
public:
    void Init() override;
    void CustomUpdate() override;
    void OnClick() override;
    std::string Screen() const override;
};

// The leaderboard: signs in when needed, then shows the board.
class RankButton : public ButtonNoti {
public:
    void OnClick() override;
};

// Free diamonds for a video: marked (and pulsing) while a video is ready, checked again every
// second while the button is shown.
class RewardButton : public ButtonNoti {
public:
    static constexpr float kRecheckSeconds = 1.f;
    Node* anim = nullptr;

    void Bind(PrefabBinder& b) override;
    void Init() override;
    void CustomUpdate() override;
    void OnClick() override;

private:
    void Check();
    float sinceCheck_ = 0.f;
    bool pulsing_ = false;
    bool checked_ = false;
};

// Opens and closes the side menu. Its mark holds while any badge inside the menu is lit.
class MenuButton : public ButtonNoti {
public:
    static constexpr float kClosedX = 625.f;
    static constexpr float kSlideSeconds = 0.2f;

    Node* menu = nullptr;
    bool onMenu = false;
    Vec2 pos0;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void Init() override;
    void CustomUpdate() override;
    void OnClick() override;

    // The badge buttons inside the menu that are shown; good until the next tree change.
    const std::vector<ButtonNoti*>& Buttons() const;
    // Whether the menu holds any shown entry.
    bool HasEntries() const;
    // Sizes the menu's panel to its shown entries (a column laid out by the panel's grid).
    void FitMenu();

private:
    bool AnyLit() const;

    // Asked every frame, so the search of the menu is kept until the tree changes.
    mutable std::vector<ButtonNoti*> buttons_;
    mutable const Node* buttonsOf_ = nullptr;  // the menu searched
    mutable uint64_t buttonsVersion_ = 0;
    mutable bool buttonsFound_ = false;
};

}  // namespace pantrova
