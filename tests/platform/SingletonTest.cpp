/*
 * Takes one Singleton type through creation on demand, discovery in the scene, duplication and
 * destruction, and checks which object Instance() hands out each time. Static counters add up the
 * life-cycle calls of all instances, while a counter in each object tells whether that one was
 * initialised. The fixture gives each test its own engine and a cleared log; the last test needs a
 * world without an engine and so does not use it.
 */
#include "platform/Singleton.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace pantrova {

// Counts its life-cycle calls; the counters are reset by each test.
class FlowTestManager : public Singleton<FlowTestManager> {
public:
    static inline int inits = 0;
    static inline int enables = 0;
    int ownInits = 0;

    void Init() override {
        ++inits;
        ++ownInits;
    }
    void OnEnable() override { ++enables; }
};

}  // namespace pantrova

using namespace pantrova;

namespace {

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        FlowTestManager::inits = 0;
        FlowTestManager::enables = 0;
        Log::ClearRecent();
    }
    // A member, so it is built before SetUp runs and destroyed after each test, taking the nodes
    // of that test with it.
    Engine engine{3};
};

TEST_F(SingletonTest, NoneInTheWorldCreatesATemporaryInstanceOnce) {
    EXPECT_FALSE(FlowTestManager::HasInstance());
    FlowTestManager* first = FlowTestManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Log::Contains("No instance of FlowTestManager, a temporary one is created."));
    EXPECT_TRUE(FlowTestManager::isTemporaryInstance);
    Node* made = engine.PersistentRoot().Find("Temp Instance of FlowTestManager");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<FlowTestManager>(), first);

    EXPECT_EQ(FlowTestManager::Instance(), first);
    EXPECT_EQ(FlowTestManager::inits, 1);
    // One child and one Init after two calls: the second call created nothing.
    EXPECT_EQ(engine.PersistentRoot().ChildCount(), 1u);
}

TEST_F(SingletonTest, AnInstanceInTheSceneIsFoundNotCreated) {
    auto* placed = engine.SceneRoot().CreateChild("Managers")->AddComponent<FlowTestManager>();
    EXPECT_EQ(FlowTestManager::Instance(), placed);
    EXPECT_FALSE(FlowTestManager::isTemporaryInstance);
    EXPECT_EQ(placed->ownInits, 1);
    EXPECT_EQ(engine.PersistentRoot().ChildCount(), 0u);
}

TEST_F(SingletonTest, AnInactiveInstanceIsFoundAndInitialisedOnlyOnce) {
    Node* holder = engine.SceneRoot().CreateChild("Managers");
    holder->SetActive(false);
    auto* placed = holder->AddComponent<FlowTestManager>();
    // Adding the component to an inactive node does not wake it, so this call has to find the
    // object and initialise it. The activation below must then not run Init again.
    EXPECT_EQ(FlowTestManager::Instance(), placed);
    EXPECT_EQ(placed->ownInits, 1);
    holder->SetActive(true);  // Awake now: it is the instance already
    EXPECT_EQ(placed->ownInits, 1);
    EXPECT_EQ(FlowTestManager::Instance(), placed);
}

TEST_F(SingletonTest, ASecondInstanceDestroysItself) {
    FlowTestManager* first = FlowTestManager::Instance();
    // Taken after the first instance is up, so any later rise could only come from the copy.
    const int enablesBefore = FlowTestManager::enables;
    Node* other = engine.SceneRoot().CreateChild("Copy");
    auto* copy = other->AddComponent<FlowTestManager>();
    EXPECT_TRUE(Log::Contains("Another instance of FlowTestManager is already exist! Destroying self..."));
    // Read before the next step, because the copy has already given itself up for destruction.
    EXPECT_EQ(copy->ownInits, 0);
    EXPECT_EQ(FlowTestManager::enables, enablesBefore);  // the copy never came alive
    EXPECT_EQ(other->GetComponent<FlowTestManager>(), nullptr);
    engine.Step(0.1f);
    EXPECT_EQ(FlowTestManager::Instance(), first);
    EXPECT_EQ(FlowTestManager::inits, 1);
}

TEST_F(SingletonTest, DestroyingTheInstanceClearsIt) {
    FlowTestManager::Instance();
    engine.PersistentRoot().Find("Temp Instance of FlowTestManager")->Destroy();
    engine.Step(0.1f);
    EXPECT_FALSE(FlowTestManager::HasInstance());
    EXPECT_FALSE(FlowTestManager::isTemporaryInstance);
    FlowTestManager* second = FlowTestManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ownInits, 1);
    // Two Init calls in all but one on the new object: the second instance is a fresh one.
    EXPECT_EQ(FlowTestManager::inits, 2);
}

TEST_F(SingletonTest, AnInstanceFreedBeforeItEverWokeIsNotHandedOut) {
    Node* holder = engine.SceneRoot().CreateChild("Managers");
    holder->SetActive(false);
    holder->AddComponent<FlowTestManager>();
    // This call makes the singleton remember the sleeping object; without it there would be no
    // stale instance to notice below.
    ASSERT_NE(FlowTestManager::Instance(), nullptr);
    // Never active, so no OnDestroy: the singleton must notice on its own.
    engine.SceneRoot().DetachChild(holder);
    EXPECT_FALSE(FlowTestManager::HasInstance());
    FlowTestManager* fresh = FlowTestManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->ownInits, 1);
}

TEST(SingletonWithoutEngine, LogsTheCreationProblem) {
    // No fixture here, so the log is cleared by hand; otherwise a message from an earlier test
    // could satisfy the check.
    Log::ClearRecent();
    EXPECT_EQ(FlowTestManager::Instance(), nullptr);
    EXPECT_TRUE(Log::Contains("Problem during the creation of FlowTestManager"));
}

}  // namespace
