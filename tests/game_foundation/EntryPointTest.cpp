/*
 * Checks the manual awake and start passes that call owners in an authored order, the scene
 * component that drives those passes, and the shared coroutine runner. Owner and AssetOwner write
 * to g_calls when a pass or the engine reaches them, and the tests compare that log with the
 * expected sequence. The queue is driven by hand first, then through SceneEntryPoint in a loaded
 * scene, once with automatic passes and once with manualInvoke set.
 */
#include <gtest/gtest.h>

#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure;
using Core::Infrastructure::CoroutineRunner;

namespace {

std::vector<std::string> g_calls;

struct Owner : Engine::Behaviour, IManualAwakeOwner, IManualStartOwner {
  std::string id;
  void ManualAwake() override { g_calls.push_back(id + ".awake"); }
  void ManualStart() override { g_calls.push_back(id + ".start"); }
  // Logged under its own suffix so that the engine's awake can be told from the queue's pass.
  void Awake() override { g_calls.push_back(id + ".engineAwake"); }
};
struct AssetOwner : Engine::DataAsset, IManualAwakeOwner {
  void ManualAwake() override { g_calls.push_back("asset.awake"); }
};

class EntryPointTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_calls.clear();
  }
  static Engine::Ptr<Engine::GameObject> MakeOwner(const std::string& id) {
    auto go = Engine::GameObject::Create(id);
    // The id is set after AddComponent returns, so an awake that fires inside the call would log
    // an empty id. The tests that build owners outside a scene clear the log afterwards; in a
    // scene builder awake comes later, as the expected "A.engineAwake" shows.
    go->AddComponent<Owner>()->id = id;
    return go;
  }
};

TEST_F(EntryPointTest, QueueRunsObjectsThenAssetsAndNestsQueues) {
  auto q = Engine::GameObject::Create("queue")->AddComponent<InitializationQueue>();
  auto nested = Engine::GameObject::Create("nested")->AddComponent<InitializationQueue>();
  auto a = MakeOwner("A"), b = MakeOwner("B"), n = MakeOwner("N");
  g_calls.clear();
  AssetOwner asset;
  nested->manualAwakeOwnersEditor = {n};
  nested->manualStartOwnersEditor = {n};
  // The nested queue stands between A and B, so N has to run between them: a nested queue is run
  // in full at its own place in the list.
  q->manualAwakeOwnersEditor = {a, nested->gameObject(), b};
  q->manualAwakeScriptableOwnersEditor = {Engine::Ptr<Engine::DataAsset>(&asset)};
  q->manualStartOwnersEditor = {b, nested->gameObject(), a};
  q->ManualAwake();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.awake", "N.awake", "B.awake", "asset.awake"}));
  g_calls.clear();
  // The start pass follows its own list, which here reverses the awake order.
  q->ManualStart();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B.start", "N.start", "A.start"}));
}

TEST_F(EntryPointTest, StartWithoutAwakeCallsNobodyAndMissingOwnersContributeNothing) {
  auto q = Engine::GameObject::Create("queue")->AddComponent<InitializationQueue>();
  auto a = MakeOwner("A");
  auto plain = Engine::GameObject::Create("plain");
  g_calls.clear();
  q->manualStartOwnersEditor = {a};
  q->ManualStart();
  EXPECT_TRUE(g_calls.empty());
  // An object without an owner component and an empty pointer are both passed over, and the entry
  // after them still runs.
  q->manualAwakeOwnersEditor = {plain, Engine::Ptr<Engine::GameObject>(), a};
  q->ManualAwake();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.awake"}));
}

TEST_F(EntryPointTest, LocationEntryPointRunsBeforeDefaultOrderComponentsOfItsScene) {
  Engine::SceneManager::Register("Location", [](Engine::Scene) {
    auto a = MakeOwner("A");
    auto entry = Engine::GameObject::Create("EntryPoint");
    auto queue = entry->AddComponent<InitializationQueue>();
    queue->manualAwakeOwnersEditor = {a};
    queue->manualStartOwnersEditor = {a};
    entry->AddComponent<SceneEntryPoint>();
  });
  Engine::SceneManager::LoadScene("Location", Engine::LoadSceneMode::Additive);
  // A is created before the entry point, yet its manual awake precedes its engine awake, so
  // creation order does not decide this.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.awake", "A.engineAwake"}));
  Step();
  // The start pass is not part of loading; it arrives with the first step.
  EXPECT_EQ(g_calls.back(), "A.start");
}

TEST_F(EntryPointTest, ManualInvokeLeavesThePassesToTheCaller) {
  Engine::SceneManager::Register("Boot", [](Engine::Scene) {
    auto a = MakeOwner("A");
    auto entry = Engine::GameObject::Create("EntryPoint");
    entry->AddComponent<InitializationQueue>()->manualAwakeOwnersEditor = {a};
    entry->AddComponent<SceneEntryPoint>()->manualInvoke = true;
  });
  Engine::SceneManager::LoadScene("Boot");
  Step(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.engineAwake"}));
  auto entry = world->FindObjectOfType<SceneEntryPoint>();
  entry->AwakeHandle();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.engineAwake", "A.awake"}));
  entry->UpdateHandle();  // nothing listed: nothing happens
}

TEST_F(EntryPointTest, RunnerIsOneObjectAndKeyedRoutinesAreSingleInstance) {
  auto* first = &CoroutineRunner::Instance();
  EXPECT_EQ(first->gameObject()->name(), "Coroutine Runner");
  Engine::SceneManager::Register("Other", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Other");
  EXPECT_EQ(&CoroutineRunner::Instance(), first);

  std::vector<std::string> steps;
  // The id is taken by value so that it lives in the coroutine across co_await. The captured
  // reference lives in the lambda object, which must therefore outlive the routines.
  auto body = [&](std::string id) -> Engine::Routine {
    steps.push_back(id + " first");
    co_await Engine::NextFrame{};
    steps.push_back(id + " second");
  };
  auto h1 = CoroutineRunner::StartRoutine("key", body("one"));
  // The key is taken, so this start is refused. The routine's code before its first co_await has
  // still run, which is why "two first" is logged but "two second" does not follow.
  auto h2 = CoroutineRunner::StartRoutine("key", body("two"));
  EXPECT_TRUE(h1.valid());
  EXPECT_FALSE(h2.valid());
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"one first", "two first", "one second"}));
  EXPECT_TRUE(CoroutineRunner::IsHasStartedCoroutine("key")) << "kept after the routine ended";
  // A finished routine keeps its key, so the next start under it is refused until StopRoutine
  // frees it.
  EXPECT_FALSE(CoroutineRunner::StartRoutine("key", body("three")).valid());
  CoroutineRunner::StopRoutine("key");
  EXPECT_FALSE(CoroutineRunner::IsHasStartedCoroutine("key"));
  CoroutineRunner::StopRoutine(Engine::RoutineHandle());
}

}  // namespace
