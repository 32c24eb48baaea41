#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/LevelTypes.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;

// The pass-target icon of the bar and the scene points a scoring icon flies through.
class TargetTypeIcon : public Behaviour, public Bindable {
public:
    Image* imgIcon = nullptr;
    std::vector<Node*> points;

    void Bind(PrefabBinder& b) override;
    void Awake() override;

private:
    std::vector<std::string> pointPaths_;
};

// The pass-target bar: "{current}/{total}" with a fill, and the fail-rule icon. A gain counts
// up to the new value (CountUp) with a tick cue; Shown() and Fill() are the value
// counted to.
class ILevelTarget : public Behaviour, public Bindable {
public:
    static constexpr const char* kTickSound = "Sounds/UI/Commons/counter_tick";

    Image* imgProgress = nullptr;
    Text* txtValue = nullptr;
    Image* imgFailType = nullptr;
    TargetTypeIcon* icon = nullptr;
    int64_t current = 0;
    int64_t total = 0;

    void Bind(PrefabBinder& b) override;
    void ParseTarget(LevelPassType type, LevelFailType failType, int64_t value);
    void UpdateValue(int64_t current, int64_t total);
    void SetFailType(LevelFailType failType);
    void Clear();
    std::vector<Vec2> PathPosition() const;

    const std::string& Shown() const { return shown_; }
    // Shown fill, 0 to 1 (full at and above the target).
    float Fill() const { return fill_; }
    bool FailIconShown() const { return failShown_; }

    // The value the bar shows now, while it counts up.
    int64_t Displayed() const { return displayed_; }

private:
    void Show(int64_t current, int64_t total);
    Routine TickUp(int64_t from, int64_t to, int64_t total);

    std::string shown_;
    float fill_ = 0.f;
    bool failShown_ = false;
    int64_t displayed_ = 0;
    uint64_t tick_ = 0;
};

// The icon that flies from where a target was scored to the bar.
class LevelPassItem : public Behaviour, public Bindable {
public:
    // It pops where it was scored, flies along a curve to the bar's icon, punches the icon and
    // is gone.
    static constexpr float kPopSeconds = 0.15f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kRise = 140.f;  // how far the curve bows up on its way
    static constexpr const char* kAssetPath = "Games/Cookings/levelpassitem";

    Image* imgIcon = nullptr;

    void Bind(PrefabBinder& b) override;
    // `time` is not used; the flight always takes kFlightSeconds.
    void ParseData(LevelPassType type, float time);

private:
    // Along `path` in world space, from where the icon is now.
    void Fly(std::vector<Vec2> path, ObjectRef<Node> target);
};

}  // namespace pantrova
