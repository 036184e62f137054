#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "content/BattlePass.h"
#include "content/Businesses.h"
#include "content/Content.h"
#include "content/ContentAssets.h"
#include "content/Services.h"
#include "content/Localization.h"
#include "content/UI.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/BattlePass/BattlePass_TaskUI.h"
#include "game/Core/UI/BattlePass/BattlePass_UI.h"
#include "game/Localization/TextSetter/LocalizationSelfInitializer.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialCard.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialDownInfo.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/OrvantaRemoteJSONConfig.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::BattlePass::BattlePass_Service;
using Core::BattlePass::Tasks::BattlePass_TaskService;

class BattlePassContentTest : public TestSupport::WorldTest {};

TEST_F(BattlePassContentTest, ThePassAndItsTasksJoinTheMainQueueAfterTheClockTheGlobalDataAndTheStore) {
  auto& locator = Content::ServiceLocatorAsset();
  auto index = [&](auto* wanted) {
    const auto& queue = locator.initializationQueueServices;
    for (size_t i = 0; i < queue.size(); ++i)
      if (queue[i]->service && dynamic_cast<decltype(wanted)>(queue[i]->service.get())) return static_cast<int>(i);
    return -1;
  };
  const int pass = index(static_cast<BattlePass_Service*>(nullptr));
  const int tasks = index(static_cast<BattlePass_TaskService*>(nullptr));
  ASSERT_GE(pass, 0);
  EXPECT_EQ(tasks, pass + 1);
  EXPECT_LT(index(static_cast<Infrastructure::Services::UserTimeTracker*>(nullptr)), pass);
  EXPECT_LT(index(static_cast<Core::IAP::IAPProvider*>(nullptr)), pass);
}

TEST_F(BattlePassContentTest, TheSeasonLastsThirtyDaysWithThreeRewardsALevelAndGemsOnThePaidTracks) {
  Content::ServiceLocatorAsset();
  auto& assets = Content::ContentAssets::Current();
  auto& service = assets.Get<BattlePass_Service>("BattlePass_Service");
  ASSERT_EQ(service.eventsData.size(), 1u);
  const auto& season = *service.eventsData.front();
  EXPECT_EQ(season.daysDuration, 30);
  ASSERT_FALSE(season.levelsData.empty());
  for (size_t i = 0; i < season.levelsData.size(); ++i) {
    const auto& level = season.levelsData[i];
    EXPECT_EQ(level.level, static_cast<int>(i) + 1);
    EXPECT_GT(level.progress, 0);
    ASSERT_EQ(level.items.size(), 3u) << level.level;
    for (size_t track = 0; track < 2; ++track) {
      auto* item = dynamic_cast<const Core::ConsumableItems::CurrencyConsumableItem*>(level.items[track].get());
      ASSERT_NE(item, nullptr) << level.level;
      EXPECT_EQ(item->currency.type, Infrastructure::Currencies::CurrencyType::Gem) << level.level;
    }
  }
  EXPECT_EQ(service.remoteData.firstShowAfterSpendArea, "C1_SA_room_6");
  // The season's steps tutorial: cards, and an information line whose button closes it.
  ASSERT_FALSE(season.stepsTutorialData.cards.empty());
  for (const auto& card : season.stepsTutorialData.cards) EXPECT_TRUE(Engine::Instantiate<Core::UI::StepsTutorialCard>(card));
  auto info = Engine::Instantiate<Core::UI::StepsTutorialDownInfo>(season.stepsTutorialData.downInfo);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->closeButton);

  auto& tasks = assets.Get<BattlePass_TaskService>("BattlePass_TaskService");
  std::set<std::string> kinds, ids;
  for (const auto& task : tasks.allTasks) {
    kinds.insert(typeid(*task).name());
    EXPECT_TRUE(ids.insert(task->uniqueID).second) << task->uniqueID;
  }
  EXPECT_EQ(kinds.size(), 14u) << "every task kind is in the pool";
  // Each priority holds more than twice the sheet's count, so a refresh finds a fresh set.
  for (const auto& row : tasks.taskPrioritySheet) {
    int inPool = 0;
    for (const auto& task : tasks.allTasks) inPool += task->priority == row.taskPriority ? 1 : 0;
    EXPECT_GE(inPool, 2 * row.taskCount) << row.taskPriority;
  }
}

// The areas whose completion opens the two passes are areas the game has: the season pass's default
// and the area of the truck that the shipped configuration gives the daily pass, which it turns on.
TEST_F(BattlePassContentTest, TheAreasThatOpenThePassesAreSpendAreasOfTheGame) {
  const auto config = OrvantaSpace::ReadRemoteConfigText<OrvantaSpace::OrvantaRemoteJSONConfig>(Content::EmbeddedRemoteConfig());
  ASSERT_TRUE(config && config->game_config && config->game_config->DailyPassData);
  Core::DailyPass::DailyPassController::RemoteData daily;
  daily.SetJson(*config->game_config->DailyPassData, daily);
  EXPECT_TRUE(daily.isEnable);
  EXPECT_EQ(daily.firstShowAfterArea, "H1_SA_Table_2");

  // The season pass keeps its default area unless the configuration names another.
  Core::BattlePass::BattlePass_RemoteData season;
  if (config->game_config->BattlePassData) season.SetJson(*config->game_config->BattlePassData, season);
  EXPECT_EQ(season.firstShowAfterSpendArea, "C1_SA_room_6");

  Core::Businesses::AllSpendAreaData areas;
  Content::FillAllSpendAreaData(areas);
  for (const std::string& id : {season.firstShowAfterSpendArea, daily.firstShowAfterArea}) {
    const auto found = areas.allSpendAreaDataMap.find(id);
    ASSERT_NE(found, areas.allSpendAreaDataMap.end()) << id;
    ASSERT_TRUE(found->second) << id;
    EXPECT_EQ(found->second->uniqueID, id);
    EXPECT_GT(found->second->openCost, 0u) << id;
  }
}

TEST_F(BattlePassContentTest, ThePassProviderHasItsWindowsButtonsAndIntroduction) {
  const auto providers = Content::PassUIProviders();
  ASSERT_EQ(providers.size(), 1u);
  auto* provider = dynamic_cast<Core::UI::Providers::BattlePassUIProvider*>(providers.front().get());
  ASSERT_NE(provider, nullptr);
  for (const auto* t : {&provider->battlePass_UIPrefab, &provider->battlePass_TaskUIUIPrefab, &provider->battlePass_OfferUIPrefab,
                        &provider->battlePass_OpenButtonPrefab, &provider->battlePass_TasksOpenButtonPrefab,
                        &provider->battlePass_TaskControllerPrefab})
    EXPECT_TRUE(t->valid()) << t->key();
  EXPECT_EQ(provider->generalOrder, 5);
}

// The pass window: authored rows with their cells in track order, a row template for the rest, the
// scroller, both bars beside the rows, the offer buttons and their bought marks; the tasks window:
// a bar per task the service keeps, the refresher and the bonus label. Every fixed text is in the
// text table.
TEST_F(BattlePassContentTest, ThePassAndTasksWindowsHoldTheirRowsCellsBarsAndTexts) {
  Content::ServiceLocatorAsset();
  auto* provider = dynamic_cast<Core::UI::Providers::BattlePassUIProvider*>(Content::PassUIProviders().front().get());
  ASSERT_NE(provider, nullptr);
  namespace BPUI = Core::UI::BattlePass;
  std::set<std::string> keys;
  const auto table = Content::ReadTextTable(Content::LocalizationTableCsv(), Content::kTextTableFile);
  ASSERT_TRUE(table);
  for (const auto& row : *table) keys.insert(row[0]);
  auto textsInTable = [&](const Engine::GameObject& root) {
    for (const auto& label : root.GetComponentsInChildren<Core::Localization::LocalizationSelfInitializer>(true))
      EXPECT_EQ(keys.count(label->key), 1u) << label->key;
  };

  // Under an inactive holder nothing wakes: the templates are read, not run.
  auto holder = Engine::UI::CreateUIObject("Holder");
  holder->SetActive(false);
  auto pass = Engine::Instantiate<BPUI::BattlePass_UI>(provider->battlePass_UIPrefab, holder->transform());
  ASSERT_TRUE(pass);
  ASSERT_GE(pass->itemsBars.size(), 2u);
  auto spawned = Engine::Instantiate<BPUI::BattlePass_ItemsBar>(pass->itemsBarPrefab, holder->transform());
  ASSERT_TRUE(spawned);
  for (auto* row : {pass->itemsBars.front().get(), spawned.get()}) {
    ASSERT_EQ(row->itemsUI.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(row->itemsUI[i]->type, Core::BattlePass::kCellOrder[i]);
      EXPECT_TRUE(row->itemsUI[i]->getButton && row->itemsUI[i]->iconParent && row->itemsUI[i]->completeVfx);
      EXPECT_FALSE(row->itemsUI[i]->showOnAvailable.empty() || row->itemsUI[i]->showOnComplete.empty() ||
                   row->itemsUI[i]->showWhileLocked.empty());
    }
    EXPECT_TRUE(row->levelText && row->levelBar_Locked && row->levelBar_Unlocked);
  }
  EXPECT_TRUE(pass->scrollRect && pass->scrollRect->viewport && pass->scrollRect->content);
  EXPECT_TRUE(pass->autoScroll && pass->autoScroll->scrollRect && pass->timerUI && pass->verticalLayoutGroup);
  EXPECT_FALSE(pass->verticalLayoutGroup->enabled() || pass->contentSizeFitter->enabled()) << "on only while rebuilt";
  EXPECT_TRUE(pass->GetComponentInChildren<BPUI::BattlePass_VerticalProgressBar>(true));
  EXPECT_TRUE(pass->GetComponentInChildren<BPUI::BattlePass_VerticalBarsLocker>(true));
  std::set<Core::BattlePass::BattlePassType> offered, marked;
  for (const auto& button : pass->GetComponentsInChildren<BPUI::BattlePass_OfferButton>(true)) offered.insert(button->type);
  for (const auto& entry : pass->BattlePass_OffersRelativeObjects()->relativeObjects)
    if (!entry.showOnPurchased.empty() && !entry.hideOnPurchased.empty()) marked.insert(entry.passType);
  const std::set<Core::BattlePass::BattlePassType> paid{Core::BattlePass::BattlePassType::Elite,
                                                          Core::BattlePass::BattlePassType::Premium};
  EXPECT_EQ(offered, paid);
  EXPECT_EQ(marked, paid);
  textsInTable(*pass->gameObject());
  textsInTable(*spawned->gameObject());

  auto tasksWindow = Engine::Instantiate<BPUI::BattlePass_TaskUI>(provider->battlePass_TaskUIUIPrefab, holder->transform());
  ASSERT_TRUE(tasksWindow);
  int count = 0;
  for (const auto& row : Content::ContentAssets::Current().Get<BattlePass_TaskService>("BattlePass_TaskService").taskPrioritySheet)
    count += row.taskCount;
  EXPECT_EQ(tasksWindow->battlePassTaskBars.size(), static_cast<size_t>(count));
  for (const auto& bar : tasksWindow->battlePassTaskBars)
    EXPECT_TRUE(bar->activeCollectButton && bar->inactiveCollectButton && bar->customSlider && bar->collectedCheckMark);
  auto* refresher = tasksWindow->BattlePassTaskRefresher();
  ASSERT_NE(refresher, nullptr);
  EXPECT_EQ(refresher->uniqueID, "battle_pass_task_refresh");
  EXPECT_TRUE(refresher->timerUI && refresher->refreshButton && refresher->currencyRequirement);
  auto bonus = tasksWindow->GetComponentInChildren<BPUI::BattlePass_TaskCompleteBonus>(true);
  ASSERT_TRUE(bonus);
  EXPECT_EQ(bonus->bonusAmountFormat, "+{0}");
  EXPECT_TRUE(bonus->showAnimation && bonus->hideAnimation && bonus->bonusAmountText);
  EXPECT_TRUE(tasksWindow->battlePassButton && tasksWindow->battlePassButtonAlert && tasksWindow->layoutGroup);
  textsInTable(*tasksWindow->gameObject());
}

}  // namespace
