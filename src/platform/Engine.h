#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Accessibility.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Random.h"

namespace pantrova {

class TweenManager;
class Behaviour;
class PointerInput;
struct RoutineRecord;

struct FrameTime {
    float deltaTime = 0.f;          // game seconds of this rules step (scaled)
    float unscaledDeltaTime = 0.f;  // the step, not scaled
    double time = 0.0;              // game seconds since start
    double unscaledTime = 0.0;      // stepped seconds since start, not scaled
    uint64_t frameCount = 0;        // rules steps so far; the current one while stepping
    uint64_t renderedFrames = 0;    // frames drawn so far
    float timeScale = 1.f;
};

// Input as the rules see it. Real input arrives between steps and is handed to the rules at
// the start of the next one, so a recording of (step, event) replays exactly.
struct InputEvent {
    // Tap is a press and a release at one point; Down/Move/Up are a finger or the mouse.
    // Frame: the screen took another shape (a window resized); recorded like any input, so a
    // replay lays its screens out, and hits its taps, as the session did.
    enum class Kind { Tap, Down, Move, Up, TapPath, Back, Focus, Text, Key, Clock, Frame };
    Kind kind = Kind::Tap;
    Vec2 point;         // Tap, Down, Move, Up: design pixels of the frame; Frame: its size
    int pointer = 0;    // Down, Move, Up: 0 the mouse, 1.. fingers
    std::string text;   // TapPath: node path; Text: UTF-8; Key: "backspace", "enter", "escape"
    bool flag = false;  // Focus: focused; Back: the phone's key (leaves the game when unhandled)
    int64_t value = 0;  // Clock: seconds the game's clock moves to meet the real time
};

// The frame loop and the world it runs. One engine is current at a time (the game's, or a
// test's); nodes, behaviours, routines and tweens reach it through Engine::Get().
//
// A rendered frame: poll input, then as many fixed rules steps of kStepSeconds as the real
// time allows (at most kMaxStepsPerFrame), then draw once. A rules step: queued input ->
// Start/Update of behaviours -> routines -> tweens -> deferred structural changes ->
// end-of-step routines -> deferred changes again. The rules never see the real frame time, so
// a phone at 60 or 120 Hz, a test and the simulator run the same arithmetic.
class Engine {
public:
    static constexpr float kStepSeconds = 1.f / 60.f;
    static constexpr int kMaxStepsPerFrame = 15;
    static constexpr float kMaxFrameSeconds = 0.25f;
    static constexpr float kDoubleTapSeconds = 0.3f;
    // The screen every layout is drawn for: 9:16. A window of another shape gets a frame of
    // its shape, kDesignSize grown in height up to kTallestFrame or in width up to
    // kWidestFrame; what lies beyond those is letterboxed.
    static constexpr Vec2 kDesignSize{720.f, 1280.f};
    static constexpr Vec2 kTallestFrame{720.f, 1680.f};  // 9:21
    static constexpr Vec2 kWidestFrame{960.f, 1280.f};   // 3:4

    explicit Engine(uint32_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet();

    // One rendered frame after `realSeconds` of real time (clamped to kMaxFrameSeconds; none
    // for the first frame after returning from the background): the rules steps that time
    // pays for, then the drawing. Left-over time carries to the next frame.
    void Step(float realSeconds);
    void StepFrames(int frames, float seconds = 1.f / 60.f);
    // Exactly one rules step, without drawing (replays, tests).
    void FixedStep();
    // Steps fixed frames until `condition` holds; false when `maxFrames` ran out first.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, float seconds = 1.f / 60.f);

    const FrameTime& Time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale; }
    void SetBackground(bool inBackground);
    // The window gained or lost the focus: takes effect at once (the loop stops stepping) and
    // is told to the input observer as an event of the next step.
    void SetFocus(bool focused);
    bool InBackground() const { return background_; }
    Random& Rng() { return rng_; }

    // Input handed to the rules at the start of the next step.
    void QueueInput(InputEvent event);
    // Told of every input event as the rules take it, with its step (recordings).
    void SetInputObserver(std::function<void(const InputEvent&, uint64_t step)> observer) {
        inputObserver_ = std::move(observer);
    }
    // Asked at the start of every step for the events of that step (replays).
    void SetInputSource(std::function<void(Engine&, uint64_t step)> source) {
        inputSource_ = std::move(source);
    }
    // The back action (Escape, a phone's back key): true when something took it.
    void SetBackHandler(std::function<bool()> handler) { backHandler_ = std::move(handler); }
    // Asked before the back handler, the latest first: an overlay drawn over the whole game
    // (the local ad) takes the back action from the screens below it. Returns a token for
    // RemoveBackFilter.
    int AddBackFilter(std::function<bool()> filter);
    void RemoveBackFilter(int token);
    // Told after every rules step, when the state is whole (the session log keeps it there).
    void SetStepObserver(std::function<void(Engine&)> observer) { stepObserver_ = std::move(observer); }
    // Takes the clock moves that reach the rules as input (see InputEvent::Kind::Clock).
    void SetClockHandler(std::function<void(int64_t)> handler) { clockHandler_ = std::move(handler); }
    // A phone's back key nobody took: the application should close.
    bool QuitRequested() const { return quitRequested_; }

    // The tree: the world root holds the persistent root (managers that live for the whole
    // run) and the scene root (replaced on every scene change).
    Node& WorldRoot() { return *world_; }
    Node& PersistentRoot() { return *persistent_; }
    Node& SceneRoot() { return *scene_; }
    Node* FindNode(std::string_view path);  // from the world root, e.g. "Scene/Kitchen/Cooker"

    // The screen in design pixels, its top left corner at (0, 0): kDesignSize unless the window
    // backend gives the shape of its window. The world's roots take this size, and the nodes
    // that stretch grow with them (Layout).
    Vec2 FrameSize() const { return frame_; }
    void SetFrameSize(Vec2 frame);
    // Sizes every stretched node for the frame. Runs before each drawing; a prefab fits
    // itself when it is placed. Nothing to do on the 9:16 screen.
    void Layout();

    // Scenes by name, built by factories that the application registers.
    using SceneFactory = std::function<void(Node& sceneRoot)>;
    void RegisterScene(const std::string& name, SceneFactory factory);
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    struct SceneLoad {
        std::string name;
        bool isDone = false;
        bool failed = false;
    };
    // Replaces the scene at the next fixed point; the returned load reports when done.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }

    // Structural changes queued from anywhere, applied at the frame's fixed point.
    void Defer(std::function<void()> change);
    void ApplyDeferred();

    // Taps: real ones arrive as screen points; tests may name a node.
    bool TapAt(Vec2 designPoint);
    void TapNode(Node* node);
    bool InjectTap(std::string_view path);
    // Topmost tappable (or draggable) active node under the point, by drawing order, where no
    // clipping ancestor hides it.
    Node* HitTest(Vec2 designPoint);
    // True when an input blocker drawn above `node` covers its centre outside the hole.
    bool IsBehindBlocker(Node* node);

    // Draw order: layer, then order within it, then tree order.
    static int LayerIndex(const std::string& layer);
    void CollectDrawOrder(std::vector<Node*>& out);

    TweenManager& Tweens() { return *tweens_; }
    // What the player asked of the screens (see Accessibility).
    Accessibility& Access() { return access_; }

    // Called after the world is drawn each frame (the window backend renders here).
    void SetRenderer(std::function<void(Engine&)> renderer) { renderer_ = std::move(renderer); }
    // Called at the start of each frame (the window backend polls input here).
    void SetInputPoller(std::function<void(Engine&)> poller) { poller_ = std::move(poller); }

    // Routines (used by Behaviour).
    uint64_t AddRoutine(Behaviour* owner, void* handle);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(Behaviour* owner);
    size_t RunningRoutineCount() const;
    // Times the behaviour list was walked anew (it is kept while no tree changes).
    uint64_t BehaviourListWalks() const { return updateListWalks_; }

    // Node bookkeeping (used by Node).
    void NodeDestroyed(Node* node);

    // Destroys every node, routine and tween (tests and quitting).
    void Clear();

private:
    void DispatchInput(const InputEvent& event);
    void UpdateBehaviours(float dt);
    void RunRoutines(bool endOfFrame, float dt);
    void CompactRoutines();
    void ResumeRecord(RoutineRecord& record);

    FrameTime time_;
    double accumulator_ = 0.0;
    bool background_ = false;
    bool skipNextDelta_ = false;
    Random rng_;
    Vec2 frame_ = kDesignSize;
    bool layoutDirty_ = false;  // the frame changed since the last layout
    std::unique_ptr<Node> world_;
    Node* persistent_ = nullptr;
    Node* scene_ = nullptr;
    std::map<std::string, SceneFactory> scenes_;
    std::string activeScene_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    uint64_t nextRoutineId_ = 1;
    std::unique_ptr<TweenManager> tweens_;
    Accessibility access_;
    std::function<void(Engine&)> renderer_;
    std::function<void(Engine&)> poller_;
    std::vector<InputEvent> input_;
    std::unique_ptr<PointerInput> pointer_;
    int pointerId_ = 0;  // the pointer holding a press
    std::function<void(const InputEvent&, uint64_t)> inputObserver_;
    std::function<void(Engine&, uint64_t)> inputSource_;
    std::function<bool()> backHandler_;
    std::vector<std::pair<int, std::function<bool()>>> backFilters_;
    int nextBackFilter_ = 1;
    std::function<void(int64_t)> clockHandler_;
    std::function<void(Engine&)> stepObserver_;
    // What the last walk of the tree found, in its order: the behaviours still to start and
    // those with an Update of their own. Each entry's reference reads it after a tree change.
    struct UpdateEntry {
        Behaviour* behaviour;
        ObjectRef<Behaviour> ref;
    };
    struct UpdateLists {
        std::vector<UpdateEntry> starting, updating;
    };
    void CollectUpdateLists(UpdateLists& lists);
    UpdateLists updateLists_;
    std::vector<Behaviour*> walkScratch_;
    bool updating_ = false;
    bool quitRequested_ = false;
    uint64_t updateVersion_ = 0;  // Node::TreeVersion() when the lists were walked
    bool updateListValid_ = false;
    uint64_t updateListWalks_ = 0;
    Node* lastTapNode_ = nullptr;
    std::weak_ptr<char> lastTapToken_;
    double lastTapTime_ = -1.0;
    Engine* previous_ = nullptr;
};

}  // namespace pantrova
