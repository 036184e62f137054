#include <gtest/gtest.h>

#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/SdkExtensions/CrossPromo/CrossPromoRewardHandler.h"
#include "game/SdkExtensions/Discord/OrvantaDiscordRewardHandler.h"
#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"
#include "sdk_extensions/Discord/DiscordEvents.h"
#include "test_support/WorldFixture.h"

namespace {

using Infrastructure::Currencies::CurrencyDataStore;
using Infrastructure::Currencies::CurrencyType;
using Kestrow::OrvantaExternals::CrossPromo::CrossPromoEvents;

class CrossPromoRewardHandlerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    currency = std::make_unique<CurrencyDataStore>();
    currency->OnCurrencyValueAdded.Add(
        [this](CurrencyType, uint64_t amount, const std::string& place) { added.push_back(std::to_string(amount) + " " + place); });
    Engine::GameObject::Create("[CrossPromoManager]")->AddComponent<SdkExtensions::CrossPromo::CrossPromoRewardHandler>();
    Step();
  }
  void TearDown() override {
    world.reset();
    locator.reset();
    WorldTest::TearDown();
  }
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<CurrencyDataStore> currency;
  std::vector<std::string> added;
};

TEST_F(CrossPromoRewardHandlerTest, ARewardWaitsForTheCurrencyStoreAndIsPaidInGemsOnce) {
  CrossPromoEvents::ReceiveReward(30);
  Advance(2.5);
  EXPECT_TRUE(added.empty());
  locator->Register(currency.get());
  Advance(1.1);
  EXPECT_EQ(added, std::vector<std::string>{"30 currency_income_crosspromo"});
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 30u);
  Advance(3.0);
  EXPECT_EQ(added.size(), 1u);
}

TEST_F(CrossPromoRewardHandlerTest, ARewardBelowZeroPaysNothing) {
  locator->Register(currency.get());
  CrossPromoEvents::ReceiveReward(-5);
  CrossPromoEvents::ReceiveReward(0);
  Advance(1.0);
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 0u);
}

TEST_F(CrossPromoRewardHandlerTest, TheCommunityJoinRewardWaitsTooAndIsPaidInGemsUnderItsOwnTag) {
  Engine::GameObject::Create("[DiscordManager]")->AddComponent<SdkExtensions::Discord::OrvantaDiscordRewardHandler>();
  Step();
  Kestrow::OrvantaExternals::Discord::DiscordEvents::ReceiveReward(40);
  Advance(1.5);
  EXPECT_TRUE(added.empty());
  locator->Register(currency.get());
  Advance(1.1);
  EXPECT_EQ(added, std::vector<std::string>{"40 currency_income_discord"});
}

}  // namespace
