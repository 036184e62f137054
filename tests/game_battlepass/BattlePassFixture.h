#pragma once
// A season of three levels (needs 10, 20, 30; each level pays 50 gems on Premium, 30 gems on
// Elite and 100 money on Free) run by the pass service on the game's own services, with the pass
// provider's windows built from small templates and a popup chain that grants every turn at once.
// `sent` records the analytics events as "name | context".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"
#include "game/Core/UI/BattlePass/BattlePass_TasksOpenButton.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

namespace BattlePassTesting {

using Core::BattlePass::BattlePass_ItemState;
using Core::BattlePass::BattlePass_Service;
using Core::BattlePass::BattlePassType;
using Core::UI::Providers::BattlePassUIProvider;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;

inline constexpr int64_t kTicksPerDay = 86'400LL * Engine::TicksPerSecond;

class BattlePassTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      premium[i].uniqueID = "premium_gems_" + std::to_string(i + 1);
      premium[i].currency = {CurrencyType::Gem, 50};
      elite[i].uniqueID = "elite_gems_" + std::to_string(i + 1);
      elite[i].currency = {CurrencyType::Gem, 30};
      free[i].uniqueID = "free_money_" + std::to_string(i + 1);
      free[i].currency = {CurrencyType::BlueMoney, 100};
      season.levelsData.push_back({i + 1, 10 * (i + 1),
                                   {Ptr<Core::ConsumableItems::ConsumableItem>(&premium[i]),
                                    Ptr<Core::ConsumableItems::ConsumableItem>(&elite[i]),
                                    Ptr<Core::ConsumableItems::ConsumableItem>(&free[i])}});
    }
    season.uniqueID = "season_1";
    OrvantaSpace::OrvantaManager::initialized = true;
    sentSubscription = Orvanta::OnEventSent().Add(
        [this](const std::string& name, const std::string& context) { sent.push_back(name + " | " + context); });
  }
  void TearDown() override {
    Orvanta::OnEventSent().Remove(sentSubscription);
    ShutDown();
    Orvanta::remoteConfig().BattlePassData.reset();
    OrvantaSpace::OrvantaManager::initialized = false;
    Core::IAP::IAPProvider::ResetForNewRun();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    WorldTest::TearDown();
  }

  void MakeProvider() {
    provider = std::make_unique<BattlePassUIProvider>();
    provider->battlePass_UIPrefab = Engine::Template("test_pass_window", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<Core::UI::BattlePass::BattlePass_UI>();
      ui->content = Engine::UI::CreateUIObject("Content", root.transform());
      ui->closeButton = ui->content->AddComponent<Engine::UI::Button>();
    });
    provider->battlePass_TaskUIUIPrefab = Engine::Template("test_tasks_window", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<Core::UI::BattlePass::BattlePass_TaskUI>();
      ui->content = Engine::UI::CreateUIObject("Content", root.transform());
      ui->closeButton = Engine::UI::CreateUIObject("Close", ui->content->transform())->AddComponent<Engine::UI::Button>();
      ui->refreshButton = Engine::UI::CreateUIObject("Refresh", ui->content->transform())->AddComponent<Engine::UI::Button>();
    });
    provider->battlePass_OfferUIPrefab = Engine::Template("test_offer_window", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<Core::UI::BattlePass::BattlePass_OfferUI>();
      ui->content = Engine::UI::CreateUIObject("Content", root.transform());
      ui->closeButton = ui->content->AddComponent<Engine::UI::Button>();
    });
    provider->battlePass_OpenButtonPrefab = Engine::Template("test_pass_button", [](Engine::GameObject& root) {
      auto b = root.AddComponent<Core::UI::BattlePass::BattlePass_OpenButton>();
      b->button = root.AddComponent<Engine::UI::Button>();
      b->rays = Engine::UI::CreateUIObject("Rays", root.transform());
      b->alert = Engine::UI::CreateUIObject("Alert", root.transform());
      b->rays->SetActive(false);
      b->alert->SetActive(false);
    });
    provider->battlePass_TasksOpenButtonPrefab = Engine::Template("test_tasks_button", [](Engine::GameObject& root) {
      auto b = root.AddComponent<Core::UI::BattlePass::BattlePass_TasksOpenButton>();
      b->button = root.AddComponent<Engine::UI::Button>();
      b->alert = Engine::UI::CreateUIObject("Alert", root.transform());
      b->alert->SetActive(false);
    });
    provider->ManualAwake();
    provider->AddToChain().Add([](const Core::UI::Providers::IUIChainProvider::AddToChainData& d) {
      if (d.mainAction) d.mainAction();
    });
  }

  // The services a run starts with, then the pass service.
  void Run(bool reviewMode = false) {
    MakeProvider();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    inventory = std::make_unique<Core::ConsumableItems::ConsumableItemsDataStore>();
    tracker = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    iap = std::make_unique<Core::IAP::IAPProvider>();
    iap->overwriteDataFromRemote = false;
    iap->remoteData.reviewModeEnabled = reviewMode;
    if (!catalogue.productsData.empty()) iap->allProductsData = Ptr<Core::IAP::IAPProducts>(&catalogue);
    for (auto* item : AllItems()) inventory->allConsumableItems.push_back(Ptr<Core::ConsumableItems::ConsumableItem>(item));
    locator->Register(globalData.get());
    locator->Register(currency.get());
    locator->Register(inventory.get());
    locator->Register(tracker.get());
    locator->Register(iap.get());
    pass = std::make_unique<BattlePass_Service>();
    pass->eventsData = {Ptr<Core::BattlePass::BattlePass_Data>(&season)};
    pass->OnInitialized.Add([this](bool available) { initialized.push_back(available); });
    locator->Register(pass.get());
  }
  virtual void ShutDown() {
    pass.reset();
    locator.reset();
    iap.reset();
    tracker.reset();
    inventory.reset();
    currency.reset();
    globalData.reset();
    provider.reset();
    BattlePassUIProvider::IsPassAlertEnabled = false;
  }
  // Quits and starts again `days` later on the game clock.
  void Restart(double days) {
    ShutDown();
    auto settings = TestSupport::TestWorldSettings();
    settings.utcStartTicks = *settings.utcStartTicks + static_cast<int64_t>(days * static_cast<double>(kTicksPerDay));
    NewWorld(settings);
    initialized.clear();
    Run();
  }

  std::vector<Core::ConsumableItems::CurrencyConsumableItem*> AllItems() {
    std::vector<Core::ConsumableItems::CurrencyConsumableItem*> items;
    for (int i = 0; i < 3; ++i) items.insert(items.end(), {&premium[i], &elite[i], &free[i]});
    return items;
  }
  // The sent events whose name starts with `prefix`.
  std::vector<std::string> Sent(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& s : sent)
      if (s.rfind(prefix, 0) == 0) found.push_back(s);
    return found;
  }
  Core::UI::BattlePass::BattlePass_UI* PassWindow() const { return provider->spawnedBattlePassMainUI.get(); }
  void Tap(Engine::UI::Button* b) { b->onClick.Invoke(); }

  Core::BattlePass::BattlePass_Data season;
  Core::ConsumableItems::CurrencyConsumableItem premium[3], elite[3], free[3];
  std::unique_ptr<BattlePassUIProvider> provider;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Core::ConsumableItems::ConsumableItemsDataStore> inventory;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> tracker;
  std::unique_ptr<Core::IAP::IAPProvider> iap;
  // The purchase service's catalogue when a test fills it.
  Core::IAP::IAPProducts catalogue;
  std::unique_ptr<BattlePass_Service> pass;
  std::vector<bool> initialized;
  std::vector<std::string> sent;
  Engine::SubscriptionId sentSubscription = 0;
};

}  // namespace BattlePassTesting
