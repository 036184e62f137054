#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetFixture.h"

using namespace Engine;
using namespace Engine::Assets;

namespace AssetsTest {
namespace {

TEST_F(AssetTest, LoadsCompleteInALaterFrameInStartOrderUnlessSlower) {
  RegisterNumbers("slow", 1);
  RegisterNumbers("a", 2);
  RegisterNumbers("b", 3);
  assets().SetLoadDelay("slow", 0.1);
  std::vector<std::string> trace;
  auto track = [&](const std::string& key) {
    auto h = assets().LoadAssetAsync<Numbers>(key, [&trace, key](const Ptr<Numbers>& n) {
      trace.push_back(key + " loaded " + std::to_string(n->value));
    });
    h.OnCompleted([&trace, key](const AsyncOperationHandle<Ptr<Numbers>>&) { trace.push_back(key + " done"); });
    return h;
  };
  auto slow = track("slow");
  auto a = track("a");
  auto b = track("b");
  EXPECT_FALSE(a.IsDone());  // never within the call
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a loaded 2", "a done", "b loaded 3", "b done"}));
  EXPECT_FALSE(slow.IsDone());
  Advance(0.1);
  ASSERT_TRUE(slow.IsDone());
  EXPECT_EQ(trace.back(), "slow done");
  EXPECT_EQ(slow.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(a.Result()->value, 2);
}

TEST_F(AssetTest, AssetsStayUntilReleasedAndUnloaded) {
  RegisterNumbers("kept", 1);
  RegisterNumbers("dropped", 2);
  auto kept = assets().LoadAssetAsync<Numbers>("kept");
  auto first = assets().LoadAssetAsync<Numbers>("dropped");
  auto second = assets().LoadAssetAsync<Numbers>("dropped");
  Step();
  EXPECT_EQ(first.Result(), second.Result());  // one object per address
  EXPECT_EQ(assets().ReferenceCount("dropped"), 2);
  first.Release();
  first.Release();  // once per handle
  EXPECT_EQ(assets().ReferenceCount("dropped"), 1);
  second.Release();

  Ptr<Numbers> dropped = second.Result();
  auto unload = assets().UnloadUnusedAssets();
  Step();
  EXPECT_EQ(unload.Result(), 1);
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(kept.Result());
  EXPECT_TRUE(assets().IsLoaded("kept"));
}

TEST_F(AssetTest, FailuresAreReportedOnTheHandle) {
  RegisterNumbers("numbers", 1);
  AssetRegistry::RegisterText("text", "a,b");
  assets().SetMissing("numbers", true);
  auto missing = assets().LoadAssetAsync<Numbers>("numbers");
  auto unknown = assets().LoadAssetAsync<Numbers>("nowhere");
  auto wrongType = assets().LoadAssetAsync<Numbers>("text");
  auto text = assets().LoadAssetAsync<TextAsset>("text");
  Step();
  for (auto* h : {&missing, &unknown, &wrongType}) {
    EXPECT_EQ(h->Status(), AsyncOperationStatus::Failed) << h->DebugName();
    EXPECT_FALSE(h->Result());
    EXPECT_FALSE(h->OperationException().empty());
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_EQ(text.Result()->text, "a,b");
  EXPECT_EQ(assets().ReferenceCount("text"), 1);  // the refused typed load took nothing
}

TEST_F(AssetTest, InjectedFailuresRunOutAndCallbacksMaySafelyStartNewLoads) {
  RegisterNumbers("flaky", 7);
  assets().FailLoads("flaky", 2);
  int attempts = 0;
  Ptr<Numbers> result;
  std::function<void()> attempt = [&] {
    ++attempts;
    assets().LoadAssetAsync<Numbers>("flaky").OnCompleted([&](const AsyncOperationHandle<Ptr<Numbers>>& h) {
      if (h.Status() == AsyncOperationStatus::Failed)
        attempt();
      else
        result = h.Result();
    });
  };
  attempt();
  Step(3);
  EXPECT_EQ(attempts, 3);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->value, 7);
}

class Host : public Behaviour {};

TEST_F(AssetTest, ARoutineAwaitsALoad) {
  RegisterNumbers("awaited", 42);
  assets().SetLoadDelay("awaited", 0.05);
  auto host = GameObject::Create("host")->AddComponent<Host>();
  int seen = 0;
  int64_t frameSeen = 0;
  auto body = [&]() -> Routine {
    auto h = assets().LoadAssetAsync<Numbers>("awaited");
    co_await h;
    seen = h.Result()->value;
    frameSeen = Time::frameCount();
  };
  host->StartCoroutine(body());
  EXPECT_EQ(seen, 0);
  Step(2);
  EXPECT_EQ(seen, 0);
  ASSERT_TRUE(RunUntil([&] { return seen != 0; }, 1.0));
  EXPECT_EQ(seen, 42);
  EXPECT_GE(frameSeen, 3);
}

TEST_F(AssetTest, TemplatesAndLabels) {
  AssetRegistry::RegisterTemplate("crate", [](GameObject& root) { root.SetName("Crate"); });
  RegisterNumbers("n1", 1, {0, {"group"}});
  RegisterNumbers("n2", 2, {0, {"group", "other"}});
  RegisterNumbers("n3", 3, {0, {"other"}});
  auto crate = assets().LoadAssetAsync<Template>("crate");
  std::vector<int> each;
  auto group = assets().LoadAssetsAsync<Numbers>("group", [&](const Ptr<Numbers>& n) { each.push_back(n->value); });
  auto none = assets().LoadAssetsAsync<Numbers>("no-such-label");
  Step();
  ASSERT_TRUE(crate.Result());
  EXPECT_EQ(Instantiate(crate.Result())->name(), "Crate");
  EXPECT_EQ(each, (std::vector<int>{1, 2}));
  EXPECT_EQ(group.Result().size(), 2u);
  EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
  group.Release();
  EXPECT_EQ(assets().ReferenceCount("n2"), 0);
}

TEST_F(AssetTest, ReferencesLoadThroughTheCurrentWorld) {
  RegisterNumbers("referenced", 5);
  AssetReferenceT<Numbers> reference("referenced");
  AssetReference empty;
  EXPECT_FALSE(empty.RuntimeKeyIsValid());
  auto loaded = Assets::LoadAssetAsync(reference);
  auto none = Assets::LoadAssetAsync<Numbers>(empty);
  Step();
  EXPECT_EQ(loaded.Result()->value, 5);
  EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetTest, HandlesThatOutliveTheirWorldAreHarmless) {
  RegisterNumbers("n", 1);
  auto pending = assets().LoadAssetAsync<Numbers>("n");
  pending.OnCompleted([](const AsyncOperationHandle<Ptr<Numbers>>&) {});
  auto done = assets().LoadAssetAsync<Numbers>("n");
  Step();
  auto stillPending = assets().LoadAssetAsync<Numbers>("n");
  NewWorld();
  done.Release();
  EXPECT_FALSE(done.Result());  // its object went with the world
  EXPECT_FALSE(stillPending.IsDone());
}

}  // namespace
}  // namespace AssetsTest
