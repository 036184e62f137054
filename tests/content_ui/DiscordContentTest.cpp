// The shipped community module: its template makes the manager with a wired invitation window and
// the reward handler, and the module idles while the remote configuration carries no section.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/World.h"
#include "game/SdkExtensions/Discord/OrvantaDiscordRewardHandler.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/Discord/Discord.h"
#include "sdk_extensions/Discord/DiscordManager.h"
#include "sdk_extensions/Discord/DiscordUI.h"
#include "test_support/WorldFixture.h"

namespace {

namespace DC = Kestrow::OrvantaExternals::Discord;

class DiscordContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    DC::DiscordManager::ResetForNewRun();
    Content::RegisterAll();
  }
  void TearDown() override {
    DC::DiscordManager::ResetForNewRun();
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
};

TEST_F(DiscordContentTest, TheTemplateWiresTheWindowAndTheModuleIdlesWithoutItsSection) {
  DC::Discord::Initialize();
  auto root = world->Find("[DiscordManager]");
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->GetComponent<DC::DiscordManager>());
  EXPECT_TRUE(root->GetComponent<SdkExtensions::Discord::OrvantaDiscordRewardHandler>());
  auto ui = root->GetComponentInChildren<DC::DiscordUI>(true);
  ASSERT_TRUE(ui);
  for (const bool wired : {bool(ui->windowAnimation), bool(ui->content), bool(ui->background), bool(ui->discordButton),
                           bool(ui->closeButton), bool(ui->rewardText), bool(ui->rewardIconHolder),
                           bool(ui->getRewardEffect), bool(ui->windowAnimation->rewardHolder)})
    EXPECT_TRUE(wired);
  OrvantaSpace::OrvantaManager::initialized = true;
  Step(3);
  EXPECT_FALSE(ui->content->gameObject()->activeSelf());
  EXPECT_FALSE(Orvanta::remoteConfig().DiscordData.has_value());
  EXPECT_FALSE(DC::DiscordManager::Initialized);
}

}  // namespace
