// The shipped cross-promotion: its template makes the manager with a wired window, media loader
// and reward handler, and the module idles while the remote configuration carries no section.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "game/SdkExtensions/CrossPromo/CrossPromoRewardHandler.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromo/CrossPromo.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"
#include "sdk_extensions/CrossPromo/CrossPromoResourcesSetter.h"
#include "sdk_extensions/CrossPromo/CrossPromoUI.h"
#include "test_support/WorldFixture.h"

namespace {

namespace CP = Kestrow::OrvantaExternals::CrossPromo;

class CrossPromoContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    CP::CrossPromoManager::ResetForNewRun();
    Content::RegisterAll();
  }
  void TearDown() override {
    CP::CrossPromoManager::ResetForNewRun();
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
};

TEST_F(CrossPromoContentTest, TheTemplateWiresTheWindowAndTheModuleIdlesWithoutItsSection) {
  CP::CrossPromo::Initialize();
  ASSERT_TRUE(CP::CrossPromoManager::instance);
  auto root = CP::CrossPromoManager::instance->gameObject();
  EXPECT_EQ(root->name(), "[CrossPromoManager]");
  EXPECT_TRUE(root->GetComponent<SdkExtensions::CrossPromo::CrossPromoRewardHandler>());
  auto ui = root->GetComponentInChildren<CP::CrossPromoUI>(true);
  ASSERT_TRUE(ui);
  for (const bool wired : {bool(ui->windowAnimation), bool(ui->content), bool(ui->background), bool(ui->playNowButton),
                           bool(ui->closeButton), bool(ui->videoPlayer), bool(ui->titleText), bool(ui->descriptionText),
                           bool(ui->rewardText), bool(ui->rewardIconHolder), bool(ui->getRewardEffect),
                           bool(ui->windowAnimation->rewardHolder), bool(ui->windowAnimation->panel)})
    EXPECT_TRUE(wired);
  auto setter = root->GetComponent<CP::CrossPromoResourcesSetter>();
  ASSERT_TRUE(setter);
  EXPECT_TRUE(setter->icon && setter->logo);
  EXPECT_EQ(setter->videoPlayer, ui->videoPlayer);
  OrvantaSpace::OrvantaManager::initialized = true;
  Step(3);
  EXPECT_FALSE(ui->content->gameObject()->activeSelf());
  EXPECT_EQ(ui->content->alpha(), 0.0f);
  EXPECT_FALSE(Orvanta::remoteConfig().CrossPromoData.has_value());
  EXPECT_FALSE(CP::CrossPromoManager::Initialized);
  EXPECT_FALSE(CP::CrossPromoManager::instance->isEnabled);
}

}  // namespace
