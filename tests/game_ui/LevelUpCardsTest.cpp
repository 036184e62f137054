#include <gtest/gtest.h>

#include <memory>

#include "engine/net/Http.h"
#include "engine/ui/Factory.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/LevelUp/RVLevelUpSelectBar.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/GemOfferWindow.h"
#include "test_support/WorldFixture.h"
#include "GemShopFixture.h"

namespace {

namespace Svc = Infrastructure::Services;
using Core::UI::LevelUpSelectBar;
using Core::UI::RVLevelUpSelectBar;
using Infrastructure::Currencies::CurrencyType;

class LevelUpCardsTest : public UITest::GemShopFixture {
 protected:
  // The rewarded card as a template lays it out: the advert button, the gem button above its
  // lower place, the line.
  Engine::Ptr<RVLevelUpSelectBar> MakeCard() {
    auto root = Engine::UI::CreateUIObject("RVCard");
    auto card = root->AddComponent<RVLevelUpSelectBar>();
    card->content = Engine::UI::CreateUIObject("Content", root->transform())->AddComponent<Engine::UI::CanvasGroup>();
    card->getButton = Engine::UI::CreateUIObject("Video", card->content->transform())->AddComponent<Engine::UI::Button>();
    card->getButtonWithGems = Engine::UI::CreateUIObject("Gems", card->content->transform())->AddComponent<Engine::UI::Button>();
    card->getButtonWithGems->transform()->SetLocalPosition({0.0f, 40.0f, 0.0f});
    card->getButtonWithGemsDownPos = Engine::UI::CreateUIObject("Down", card->content->transform())->transform();
    card->getButtonWithGemsDownPos->SetLocalPosition({0.0f, -40.0f, 0.0f});
    card->line = Engine::UI::CreateUIObject("Line", card->content->transform());
    card->line->SetActive(false);
    card->Init();
    card->Redraw(nullptr, "More income", Core::StatsSystem::Stats::StatsType::GlobalPlayerIncome);
    taken = 0;
    card->OnGetButtonClickAction.Add([this](LevelUpSelectBar*) { ++taken; });
    return card;
  }

  int taken = 0;
};

TEST_F(LevelUpCardsTest, TheRewardedCardsButtonsFollowTheVideoFlagAndTheShop) {
  struct Case {
    bool video, shop;
    bool advertShown, gemsShown, gemsDown, lineShown;
  };
  for (const Case& c : {Case{true, true, true, true, false, false}, Case{true, false, true, false, false, true},
                        Case{false, true, false, true, true, false}, Case{false, false, true, false, true, true}}) {
    Orvanta::remoteConfig().IsEnableRVInLevelUpUI = c.video;
    Core::Shop::ShopController::IsShopEnabled = c.shop;
    auto card = MakeCard();
    SCOPED_TRACE(testing::Message() << "video " << c.video << " shop " << c.shop);
    EXPECT_EQ(card->getButton->gameObject()->activeSelf(), c.advertShown);
    EXPECT_EQ(card->getButtonWithGems->gameObject()->activeSelf(), c.gemsShown);
    EXPECT_FLOAT_EQ(card->getButtonWithGems->transform()->localPosition().y, c.gemsDown ? -40.0f : 40.0f);
    EXPECT_EQ(card->line->activeSelf(), c.lineShown);
  }
}

TEST_F(LevelUpCardsTest, FifteenGemsPayAtOnceAndFourteenOpenTheGemOfferForTheFullPrice) {
  MakeShop({5, 20, 100});
  Core::Shop::ShopController::IsShopEnabled = true;
  auto card = MakeCard();
  currency.SetValue(CurrencyType::Gem, 15);
  card->getButtonWithGems->Press();
  EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 0u);
  EXPECT_EQ(taken, 1);

  currency.SetValue(CurrencyType::Gem, 14);
  card->getButtonWithGems->Press();
  EXPECT_EQ(taken, 1);
  ASSERT_TRUE(shop->spawnedGemOfferUI && shop->spawnedGemOfferUI->IsDisplayed());
  EXPECT_EQ(shop->spawnedGemOfferUI->CurrentProduct()->id, "gems_20") << "the first pack that covers 15";
  BuyPack(20);
  EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 19u);
  EXPECT_EQ(taken, 2);
}

TEST_F(LevelUpCardsTest, APackSmallerThanThePriceNeverBuysTheCardForFewerGems) {
  MakeShop({5, 10});
  Core::Shop::ShopController::IsShopEnabled = true;
  auto card = MakeCard();
  currency.SetValue(CurrencyType::Gem, 3);
  card->getButtonWithGems->Press();
  ASSERT_TRUE(shop->spawnedGemOfferUI);
  EXPECT_EQ(shop->spawnedGemOfferUI->CurrentProduct()->id, "gems_10") << "none covers 15: the largest";
  BuyPack(10);
  EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 13u) << "nothing taken";
  EXPECT_EQ(taken, 0) << "the card stays available";
  currency.Add(CurrencyType::Gem, 2, "test");
  card->getButtonWithGems->Press();
  EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 0u);
  EXPECT_EQ(taken, 1);
}

TEST_F(LevelUpCardsTest, ARefusedVideoShakesTheButtonAndASecondPressEndsTheFirstShakeAtOnce) {
  Orvanta::remoteConfig().IsEnableRVInLevelUpUI = true;
  auto card = MakeCard();
  card->getButton->Press();
  EXPECT_EQ(taken, 0);
  Engine::Tweening::Tween first = card->noRVButtonShakeTween;
  ASSERT_TRUE(first.IsActive());
  Advance(0.1);
  card->getButton->Press();
  EXPECT_FALSE(first.IsActive()) << "completed, not left running under the second";
  EXPECT_TRUE(card->noRVButtonShakeTween.IsActive());
  Advance(0.6);
  EXPECT_EQ(card->getButton->transform()->localEulerAngles(), Engine::Vector3(0.0f)) << "settled upright";
  EXPECT_EQ(taken, 0);
}

}  // namespace
