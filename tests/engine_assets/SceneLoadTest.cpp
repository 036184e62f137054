#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetFixture.h"

using namespace Engine;
using namespace Engine::Assets;

namespace AssetsTest {
namespace {

class SceneLoadTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    for (const char* name : {"Boot", "Level", "Other"}) {
      std::string root = std::string(name) + "Root";
      SceneManager::Register(name, [root](Scene) { GameObject::Create(root); });
    }
  }
};

TEST_F(SceneLoadTest, ProgressRunsFromZeroToOneAndAFailedLoadCanBeRetried) {
  assets().SetLoadDelay("Level", 0.5);
  assets().FailLoads("Level", 1);
  auto failed = assets().LoadSceneAsync("Level", LoadSceneMode::Additive);
  Advance(0.5);
  Step();
  ASSERT_TRUE(failed.IsDone());
  EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed);
  EXPECT_FALSE(world->Find("LevelRoot"));

  auto load = assets().LoadSceneAsync("Level", LoadSceneMode::Additive);
  EXPECT_EQ(load.PercentComplete(), 0.0f);
  float last = 0.0f;
  int frames = 0;
  while (!load.IsDone() && frames < 100) {
    Step();
    ++frames;
    EXPECT_GE(load.PercentComplete(), last);
    last = load.PercentComplete();
    if (!load.IsDone()) {
      EXPECT_LT(last, 1.0f);
      EXPECT_FALSE(world->Find("LevelRoot"));
    }
  }
  EXPECT_GT(frames, 20);
  EXPECT_EQ(load.PercentComplete(), 1.0f);
  ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_TRUE(load.Result().activated);
  EXPECT_EQ(load.Result().scene.name(), "Level");
  EXPECT_TRUE(world->Find("LevelRoot"));
}

TEST_F(SceneLoadTest, SingleReplacesAdditiveAddsAndUnloadRemoves) {
  auto boot = assets().LoadSceneAsync("Boot");
  Step();
  auto level = assets().LoadSceneAsync("Level", LoadSceneMode::Additive);
  Step();
  EXPECT_TRUE(world->Find("BootRoot"));
  EXPECT_TRUE(world->Find("LevelRoot"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");

  auto unload = assets().UnloadSceneAsync(level);
  EXPECT_TRUE(world->Find("LevelRoot"));  // asynchronous
  Step();
  EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_FALSE(world->Find("LevelRoot"));
  EXPECT_TRUE(level.released());
  auto again = assets().UnloadSceneAsync(level);
  Step();
  EXPECT_EQ(again.Status(), AsyncOperationStatus::Failed);

  assets().LoadSceneAsync("Other", LoadSceneMode::Single);
  Step();
  EXPECT_FALSE(world->Find("BootRoot"));
  EXPECT_TRUE(world->Find("OtherRoot"));
}

TEST_F(SceneLoadTest, HigherPriorityCompletesFirstAndActivationCanWait) {
  std::vector<std::string> order;
  auto low = assets().LoadSceneAsync("Level", LoadSceneMode::Additive, true, 10);
  auto high = assets().LoadSceneAsync("Other", LoadSceneMode::Additive, false, 100);
  low.OnCompleted([&](const auto&) { order.push_back("Level"); });
  high.OnCompleted([&](const auto&) { order.push_back("Other"); });
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"Other", "Level"}));
  EXPECT_FALSE(high.Result().activated);
  EXPECT_FALSE(world->Find("OtherRoot"));

  auto activation = assets().ActivateSceneAsync(high);
  Step();
  EXPECT_EQ(activation.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_TRUE(world->Find("OtherRoot"));
  EXPECT_TRUE(high.Result().activated);
}

TEST_F(SceneLoadTest, UnknownSceneFails) {
  auto load = assets().LoadSceneAsync("Nowhere");
  Step();
  EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
}

TEST_F(SceneLoadTest, DownloadSizesQueriesAndTheirFailures) {
  AssetRegistry::RegisterScene("Level", {2048, {}});
  assets().FailDownloadSizeQueries("Level", 1);
  auto failed = assets().GetDownloadSizeAsync("Level");
  auto boot = assets().GetDownloadSizeAsync("Boot");
  auto unknown = assets().GetDownloadSizeAsync("Nowhere");
  Step();
  EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(boot.Result(), 0);
  EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);

  assets().SetOffline(true);
  auto offline = assets().GetDownloadSizeAsync("Level");
  auto offlineLoad = assets().LoadSceneAsync("Level", LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(offline.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(offlineLoad.Status(), AsyncOperationStatus::Failed);

  assets().SetOffline(false);
  auto size = assets().GetDownloadSizeAsync("Level");
  Step();
  EXPECT_EQ(size.Result(), 2048);
  auto load = assets().LoadSceneAsync("Level", LoadSceneMode::Additive);
  EXPECT_EQ(load.GetDownloadStatus().totalBytes, 2048);
  Step();
  EXPECT_TRUE(load.GetDownloadStatus().isDone);
  auto downloaded = assets().GetDownloadSizeAsync("Level");
  Step();
  EXPECT_EQ(downloaded.Result(), 0);

  // Downloaded content stays on the device, across a restart and without a network.
  NewWorld();
  assets().SetOffline(true);
  auto after = assets().GetDownloadSizeAsync("Level");
  Step();
  EXPECT_EQ(after.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(after.Result(), 0);
}

}  // namespace
}  // namespace AssetsTest
