/*
 * Declares the counter and the banner it drives. Both keep a copy of their text beside the widget,
 * so Shown() and Message() answer even where no text widget is bound.
 */
#pragma once
#include <string>

#include "config/LevelTypes.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"
#include "platform/tween/TweenHandle.h"

namespace pantrova {

class Image;
class Text;

// The "Close" / "Time's Up" banner over the counter.
class TimeUp : public Behaviour, public Bindable {
public:
    // The panel's local y while put away; the slide brings it to 0.
    static constexpr float kHiddenY = 50.f;
    static constexpr float kSlideSeconds = 0.2f;

    Node* panel = nullptr;
    Text* txtMsg = nullptr;

    void Bind(PrefabBinder& b) override;
    void CloseRestaurent(GameType type);
    void Clear();
    static std::string GetMessageByType(GameType type);

    const std::string& Message() const { return message_; }

private:
    TweenHandle slide_;
    std::string message_;
};

// The customers-left or seconds-left counter.
class IGameType : public Behaviour, public Bindable {
public:
    Image* imgIcon = nullptr;
    Text* txtValue = nullptr;
    TimeUp* timeUp = nullptr;
    // The start value from ParseGameType; UpdateValue counts it down for types other than TIMER.
    int totalValue = 0;

    void Bind(PrefabBinder& b) override;
    void ParseGameType(GameType type, int value);
    void UpdateValue(GameType type, int value);
    void CloseRestaurant(GameType type);
    void Clear();

    const std::string& Shown() const { return shown_; }

private:
    void Show(const std::string& text);
    std::string shown_;
};

}  // namespace pantrova
