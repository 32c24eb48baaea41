/*
 * Checks that the engine's kept list of behaviours gives the same updates as a walk of the tree,
 * and that the tree is walked again only after a change. Test behaviours write their starts and
 * updates to one shared log. For each tree change, a separate recursive walk works out the
 * expected order before the step runs, and the log is then compared with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"

using namespace pantrova;

namespace {

// Shared by all the tests here and never reset between them, so clear it before a step whose lines
// are compared.
std::vector<std::string> gLog;

struct Named : Behaviour {
    explicit Named(std::string n) : name(std::move(n)) {}
    void Start() override { gLog.push_back("start " + name); }
    void Update(float) override {
        gLog.push_back(name);
        // Runs after the name is logged, so what it changes can only affect later entries.
        if (onUpdate) onUpdate();
    }
    std::string name;
    std::function<void()> onUpdate;
};

Named* Add(Node& parent, const std::string& name) {
    return parent.CreateChild(name)->AddComponent<Named>(name);
}

// What a fresh walk of the tree would update, in its order.
void Expected(const Node& node, std::vector<std::string>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    // A node's own behaviours come before its children's, and an inactive node cuts off its whole
    // subtree. The starting tree gives a, b, b1, b2, c.
    for (auto& c : node.Components())
        if (auto* b = dynamic_cast<Named*>(c.get()); b && b->IsActiveAndEnabled()) out.push_back(b->name);
    for (auto& ch : node.Children()) Expected(*ch, out);
}

std::vector<std::string> StepAndLog(Engine& engine) {
    gLog.clear();
    engine.FixedStep();
    std::vector<std::string> updates;
    // Start lines are dropped because the expected list holds updates only; rfind at position 0
    // tests for the prefix.
    for (auto& line : gLog)
        if (line.rfind("start ", 0) != 0) updates.push_back(line);
    return updates;
}

}  // namespace

// The kept list must give the same updates, in the same order, as walking the tree every step,
// whatever changed between the steps.
TEST(BehaviourUpdate, KeptListFollowsEveryKindOfTreeChange) {
    Engine engine(1);
    Node& scene = engine.SceneRoot();
    Add(scene, "a");
    Named* b = Add(scene, "b");
    Add(*b->GetNode(), "b1");
    Add(*b->GetNode(), "b2");
    Add(scene, "c");
    // Builds the kept list first, so that each case below has to refresh an existing one.
    engine.FixedStep();

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Looked up now because the path b/b1 stops working once the node moves under c.
    Node* b1 = scene.Find("b/b1");
    Node* c = scene.Find("c");
    // The cases build on each other, so their order matters. After b1 moves under c and c goes to
    // the front, the order is c, b1, a, b, b2. Detaching b comes after every other use of it, as
    // the detached subtree is dropped when the lambda ends.
    const Case cases[] = {
        {"deactivate a subtree", [&] { b->GetNode()->SetActive(false); }},
        {"activate it again", [&] { b->GetNode()->SetActive(true); }},
        {"move a node to another parent", [&] { b1->SetParent(c); }},
        {"move it to the front of its siblings", [&] { c->SetAsFirstSibling(); }},
        {"add a node", [&] { Add(*scene.Find("a"), "a1"); }},
        {"add a behaviour to a node that has one", [&] { c->AddComponent<Named>("c-second"); }},
        {"remove that behaviour", [&] { c->RemoveComponent(c->Components().back().get()); }},
        {"disable a behaviour", [&] { b->SetEnabled(false); }},
        {"enable it again", [&] { b->SetEnabled(true); }},
        {"destroy a node", [&] { scene.Find("a")->Destroy(); }},
        {"detach a subtree", [&] { auto kept = scene.DetachChild(b->GetNode()); }},
        {"nothing", [] {}},
    };
    for (const Case& k : cases) {
        k.change();
        // Applies put-off changes first, so the expected walk and the step see the same tree.
        engine.ApplyDeferred();
        std::vector<std::string> expected;
        Expected(engine.WorldRoot(), expected);
        EXPECT_EQ(StepAndLog(engine), expected) << k.what;
    }
}

TEST(BehaviourUpdate, TreeIsWalkedOnlyAfterAChange) {
    Engine engine(1);
    Add(engine.SceneRoot(), "a");
    engine.FixedStep();
    // Read after a step, so the walk caused by adding a is already counted.
    uint64_t walks = engine.BehaviourListWalks();
    engine.StepFrames(30);
    EXPECT_EQ(engine.BehaviourListWalks(), walks);
    Add(engine.SceneRoot(), "b");
    engine.FixedStep();
    // Adding a node and its behaviour costs one walk, not two.
    EXPECT_EQ(engine.BehaviourListWalks(), walks + 1);
}

// Changes made by an update show from the next step: what it destroys stops at once, what it
// adds starts and updates in the next step.
TEST(BehaviourUpdate, ChangesFromInsideAnUpdate) {
    Engine engine(1);
    Node& scene = engine.SceneRoot();
    Named* a = Add(scene, "a");
    Add(scene, "b");
    engine.FixedStep();
    a->onUpdate = [&] {
        a->onUpdate = nullptr;
        scene.Find("b")->Destroy();
        Add(scene, "c");
    };
    // Node b was in the list for this step but is destroyed before its turn, and c has to wait.
    EXPECT_EQ(StepAndLog(engine), (std::vector<std::string>{"a"}));
    gLog.clear();
    engine.FixedStep();
    // Reads the raw log to see the start line too: c starts before any update of the step, even
    // a's.
    EXPECT_EQ(gLog, (std::vector<std::string>{"start c", "a", "c"}));
}
