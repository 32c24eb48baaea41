#pragma once
#include <functional>
#include <string>

#include "platform/Object.h"

namespace pantrova {

class Button;
class Node;
class Placement;

// One step of a tutorial: it highlights one target and is finished once the player's tap on it
// took effect.
class TutorialDo {
public:
    // A step whose target cannot take a tap (missing, locked, gone) lets the player go after
    // this long instead of holding the screen for good.
    static constexpr float kReleaseSeconds = 2.f;

    virtual ~TutorialDo() = default;
    virtual void Begin() {}
    virtual void Do() {}
    virtual void End();
    virtual bool IsFinish() { return false; }
    // True while the step holds the screen for its tap.
    virtual bool IsWaiting() const { return false; }
    // The highlighted node, or null.
    virtual Node* Target() const { return nullptr; }

    // Shows `msg` (a text key) in the message panel at once; it stays until the step ends.
    void Message(const std::string& msg);

protected:
    // Game seconds since the step began (unscaled rules time, so replays agree).
    double Elapsed() const;
    void StartClock();

private:
    double beganAt_ = 0.0;
};

// Highlights a button; a tap that reaches it sets isClick and then runs callback.
class TutorialLevelDo : public TutorialDo {
public:
    bool isClick = false;
    std::function<void()> callback;

    // `message` (a text key, or empty) is shown beside the highlight while the step waits.
    TutorialLevelDo(Node* target, std::function<void()> callback, std::string message = {});
    ~TutorialLevelDo() override;
    void Begin() override;
    void End() override;
    bool IsFinish() override;
    bool IsWaiting() const override { return !isClick && target_ && !missing_; }
    Node* Target() const override { return target_.Get(); }

private:
    void Unsubscribe();

    ObjectRef<Node> target_;
    std::string message_;
    ObjectRef<Button> button_;
    int token_ = 0;
    bool missing_ = false;
};

// The replay hint: the same behaviour on a level of the map.
class TutorialReplayLevelDo : public TutorialLevelDo {
public:
    using TutorialLevelDo::TutorialLevelDo;
};

// Highlights the kitchen station of `areaId`; the station's own tap runs through the hole
// and obeys the kitchen's state (nothing cooks while paused), and the step finishes once a tap
// took effect. A tap that did nothing (a raw steak on the grill) leaves it waiting.
class KitchenTutorialDoPlacement : public TutorialDo {
public:
    int areaId = 0;
    bool isClick = false;

    explicit KitchenTutorialDoPlacement(int areaId) : areaId(areaId) {}
    void Begin() override;
    bool IsFinish() override;
    bool IsWaiting() const override { return !isClick && !missing_; }
    Node* Target() const override;

private:
    ObjectRef<Placement> placement_;
    int clicksAtBegin_ = 0;
    bool missing_ = false;
};

}  // namespace pantrova
