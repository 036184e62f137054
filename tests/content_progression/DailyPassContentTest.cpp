#include <gtest/gtest.h>

#include "content/ContentAssets.h"
#include "content/DailyPass.h"
#include "content/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/UI.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialCard.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialDownInfo.h"
#include "game/Core/UI/DailyPass/DailyPassRewardPart.h"
#include "game/Core/UI/DailyPass/DailyPassUIAnimation.h"
#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenButtonUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenProgressUI.h"
#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Infrastructure/Currency/AllCurrenciesData.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::DailyPass::DailyPassController;

class DailyPassContentTest : public TestSupport::WorldTest {};

TEST_F(DailyPassContentTest, TheControllerJoinsTheMainQueueAfterTheBalancesTheClockAndTheSpendAreas) {
  auto& locator = Content::ServiceLocatorAsset();
  auto index = [&](auto* wanted) {
    const auto& queue = locator.initializationQueueServices;
    for (size_t i = 0; i < queue.size(); ++i)
      if (queue[i]->service && dynamic_cast<decltype(wanted)>(queue[i]->service.get())) return static_cast<int>(i);
    return -1;
  };
  const int pass = index(static_cast<DailyPassController*>(nullptr));
  ASSERT_GE(pass, 0);
  for (const int before : {index(static_cast<Infrastructure::Currencies::CurrencyDataStore*>(nullptr)),
                           index(static_cast<Infrastructure::Services::UserTimeTracker*>(nullptr)),
                           index(static_cast<Core::Businesses::AllSpendAreaData*>(nullptr))}) {
    EXPECT_GE(before, 0);
    EXPECT_LT(before, pass);
  }
}

// Levels that ask more as they go and pay gems (never main money, which the pass itself counts),
// and a steps tutorial whose information line closes it.
TEST_F(DailyPassContentTest, ThePassRisesInTargetsPaysGemsAndItsTutorialCanBeClosed) {
  auto* controller = dynamic_cast<DailyPassController*>(Content::DailyPassService().get());
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->possibleDailyPassDatas.size(), 1u);
  const auto& pass = *controller->possibleDailyPassDatas.front();
  EXPECT_FALSE(pass.uniqueID.empty());
  ASSERT_GE(pass.passLevels.size(), 2u);
  float previous = 0.0f;
  for (const auto& level : pass.passLevels) {
    EXPECT_GT(level.targetMoneyMultiplier, previous);
    previous = level.targetMoneyMultiplier;
    auto* reward = dynamic_cast<const Core::ConsumableItems::CurrencyConsumableItem*>(level.reward.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->currency.type, Infrastructure::Currencies::CurrencyType::Gem);
    EXPECT_GT(reward->currency.value, 0u);
  }
  EXPECT_EQ(Content::DailyPassRewardItems().size(), pass.passLevels.size());

  ASSERT_FALSE(pass.firstTutorialData.cards.empty());
  for (const auto& card : pass.firstTutorialData.cards) EXPECT_TRUE(Engine::Instantiate<Core::UI::StepsTutorialCard>(card));
  auto info = Engine::Instantiate<Core::UI::StepsTutorialDownInfo>(pass.firstTutorialData.downInfo);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->closeButton);
}

TEST_F(DailyPassContentTest, TheProviderHasEveryWindowThePassDrives) {
  const auto providers = Content::DailyPassUIProviders();
  ASSERT_EQ(providers.size(), 1u);
  auto* provider = dynamic_cast<Core::UI::Providers::DailyPassUIProvider*>(providers.front().get());
  ASSERT_NE(provider, nullptr);
  for (const auto* t : {&provider->dailyPass_IntroductionUIPrefab, &provider->dailyPass_MainUIPrefab, &provider->dailyPass_RewardUIPrefab, &provider->dailyPass_OnScreenProgressUIUIPrefab,
                        &provider->dailyPass_OnScreenButtonUIPrefab})
    EXPECT_TRUE(t->valid()) << t->key();
}

// The ladder from the shipped template: the first level at the bottom, sides and shades taking
// turns, every background in the shared layer, the line from the last card down to the first;
// the other views carry the widgets the players tap.
TEST_F(DailyPassContentTest, TheShippedViewsLayTheLadderFromTheBottomAndCarryTheirButtons) {
  Infrastructure::Services::ServiceLocator locator;
  locator.Init();
  Infrastructure::Currencies::AllCurrenciesData currencies;
  locator.Register(&currencies);
  auto* provider = dynamic_cast<Core::UI::Providers::DailyPassUIProvider*>(Content::DailyPassUIProviders().front().get());
  auto* controller = dynamic_cast<DailyPassController*>(Content::DailyPassService().get());
  const auto& pass = *controller->possibleDailyPassDatas.front();
  Core::DailyPass::DailyPassGeneratedData generated;
  generated.generatedLevels.resize(pass.passLevels.size());
  auto canvas = Engine::UI::CreateCanvas("Canvas");
  auto window = Engine::Instantiate<Core::UI::DailyPass::DailyPass_MainUI>(provider->dailyPass_MainUIPrefab, canvas->rectTransform());
  window->ManualAwake();
  window->Init(nullptr, &pass, generated);
  const auto& cards = window->createdParts;
  ASSERT_EQ(cards.size(), pass.passLevels.size());
  for (size_t i = 1; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(cards[i]->RectTransform()->localPosition().y, cards[i - 1]->RectTransform()->localPosition().y) << "above the level before";
    EXPECT_EQ(cards[i]->cardPanel->pivot().x, i % 2 == 0 ? 0.0f : 1.0f) << "sides take turns";
    EXPECT_EQ(cards[i]->myBG->transform()->parent(), window->cardBGParrent.get());
  }
  EXPECT_TRUE(cards.back()->isMaxLevel);
  EXPECT_GT(window->levelLineParrent->rect().height, 0.0f);
  EXPECT_GT(window->uIAnimation->GetMaxScrollPosition(), 0.0f) << "more ladder than view";
  EXPECT_FALSE(window->content->gameObject()->activeSelf()) << "off between presentations";

  auto intro = Engine::Instantiate<Core::UI::DailyPass::DailyPass_IntroductionUI>(provider->dailyPass_IntroductionUIPrefab);
  EXPECT_TRUE(intro->playButton && intro->hideButton && intro->animation && intro->progressSlider);
  auto reward = Engine::Instantiate<Core::UI::DailyPass::DailyPass_RewardUI>(provider->dailyPass_RewardUIPrefab);
  EXPECT_TRUE(reward->closeButton && reward->mainRewardCanvasGroup && reward->rewardIconParent && !reward->rewardIconFirstShowMovePath.empty());
  auto button = Engine::Instantiate<Core::UI::DailyPass::DailyPass_OnScreenButtonUI>(provider->dailyPass_OnScreenButtonUIPrefab);
  EXPECT_EQ(button->OnScreenUIPanelType(), Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Right);
  EXPECT_TRUE(button->openUIButton && button->OnScreenUIPart());
  auto panel = Engine::Instantiate<Core::UI::DailyPass::DailyPass_OnScreenProgressUI>(provider->dailyPass_OnScreenProgressUIUIPrefab);
  EXPECT_EQ(panel->OnScreenUIPanelType(), Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Up_Center);
  EXPECT_TRUE(panel->openMainUIButton && panel->OnScreenUIPart());
}

}  // namespace
