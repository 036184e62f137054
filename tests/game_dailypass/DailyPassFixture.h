/*
 * Runs the daily pass on real service objects, so a test steers it through saved data, time,
 * currency and button presses. SetUp fills the content once; Boot then creates the locator, the
 * services, the windows and last the controller, and Close releases them in exactly the reverse
 * order. Tests read the outcome from the controller's save record, the spawned windows and two
 * journals, one of used rewards and one of analytics events. Content, journals and the remote
 * settings belong to the fixture, not to a run, so they carry over when Reopen replaces the rest.
 */
#pragma once
// The daily pass on its services: the game clock, the currencies, the consumable store, one spend
// area that opens the pass ("H1_SA_Table_2", 100 to open), the popup chain with the pass's windows
// and the steps tutorial, and one content of three levels (x1, x2, x3 of the next area's price)
// whose rewards write their use into a journal. Reopen closes the game and boots it again on the
// same store.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/devices/PublisherPlugin.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenButtonUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenProgressUI.h"
#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

namespace DailyPassTests {

using Core::DailyPass::DailyPassController;
using Core::UI::Providers::DailyPassUIProvider;
using Infrastructure::Currencies::CurrencyType;

// A reward whose sole effect is to append its uniqueID to the journal. Repeated use appends the id
// again, so a test can check order and count as well as presence.
class RecordingItem : public Core::ConsumableItems::ConsumableItem {
 public:
  // Borrowed; with null, Use records nothing. SetUp points it at the fixture's used list.
  std::vector<std::string>* journal = nullptr;
  void Use() override {
    if (journal) journal->push_back(uniqueID);
  }
};

// The area named here has to equal the uniqueID that SetUp gives to area.
inline const char* kEnabled = R"({"isEnable":true,"firstShowAfterArea":"H1_SA_Table_2"})";

class DailyPassTest : public TestSupport::WorldTest {
 protected:
  // The world comes first because Boot builds templates and providers in it, and the content comes
  // before Boot because Boot hands out pointers to area and pass.
  void SetUp() override {
    WorldTest::SetUp();
    area.uniqueID = "H1_SA_Table_2";
    area.openCost = 100;
    pass.uniqueID = "pass_A";
    // The level's number serves as multiplier, label and name: i = 2 gives 2.0, "2", "Level 2" and
    // the reward "reward_2".
    for (int i = 1; i <= 3; ++i) {
      auto item = std::make_unique<RecordingItem>();
      item->uniqueID = "reward_" + std::to_string(i);
      item->journal = &used;
      // The level borrows the raw pointer, so it is taken before the move below empties item. The
      // reward itself sits on the heap and stays put when items grows.
      pass.passLevels.push_back({static_cast<float>(i), std::to_string(i), "Level " + std::to_string(i), {}, item.get()});
      items.push_back(std::move(item));
    }
    Boot();
  }
  // Close goes first, while the world that holds the windows still exists.
  void TearDown() override {
    Close();
    WorldTest::TearDown();
  }

  // Starts one run. The SDK state is reset before the remote settings and the event handler are
  // put in, so the reset cannot take them along.
  void Boot() {
    Orvanta::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = true;
    Orvanta::remoteConfig().DailyPassData = remoteJson;
    // Subscribed before the services exist, so events sent while they are being created are
    // journalled too. The id is kept because Close has to remove the handler that captures this
    // fixture.
    sentSubscription = Orvanta::OnEventSent().Add(
        [this](const std::string& name, const std::string& context) { sent.emplace_back(name, context); });
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    internet = std::make_unique<Infrastructure::Services::InternetStatus>();
    clock = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    consumables = std::make_unique<Core::ConsumableItems::ConsumableItemsDataStore>();
    areas = std::make_unique<Core::Businesses::AllSpendAreaData>();
    // The map points at the fixture's own area, so every run sees the same object.
    areas->allSpendAreaDataMap[area.uniqueID] = &area;
    for (Infrastructure::Services::IService* s : std::initializer_list<Infrastructure::Services::IService*>{
             internet.get(), clock.get(), globalData.get(), currency.get(), consumables.get(), areas.get()})
      locator->Register(s);
    // Needs the registered services in place, and precedes the controller.
    MakeWindows();
    controller = std::make_unique<DailyPassController>();
    // Filled before registration, so the locator receives a controller that already knows its one
    // candidate pass.
    controller->possibleDailyPassDatas = {&pass};
    locator->Register(controller.get());
  }
  // Users go before what they use: the controller, then the chain with the providers it points at,
  // then the services, and the locator after them. The event handler is removed after that, so
  // events sent during the shutdown still reach the journal.
  void Close() {
    controller.reset();
    chain.reset();
    steps.reset();
    provider.reset();
    areas.reset();
    consumables.reset();
    currency.reset();
    globalData.reset();
    clock.reset();
    internet.reset();
    locator.reset();
    Orvanta::OnEventSent().Remove(sentSubscription);
    Orvanta::ResetForNewRun();
  }
  // Controller, providers and windows are new objects afterwards, so pointers and references taken
  // earlier must be fetched again.
  void Reopen() {
    Close();
    // Runs between Close and Boot, when no service, provider or controller of the fixture is
    // alive.
    NewWorld();
    Boot();
  }

  // Assigns templates without creating a window: each lambda runs when its window is instantiated,
  // and wires just the parts these tests touch.
  void MakeWindows() {
    using namespace Core::UI::DailyPass;
    provider = std::make_unique<DailyPassUIProvider>();
    provider->disablePlayerInputOnShow = provider->disableInterstitialOnShow = false;
    // The templates capture this helper, and hudContent below, by copy, since their lambdas stay
    // in use after MakeWindows has returned.
    auto button = [](const char* name, Engine::GameObject& root) {
      return Engine::UI::CreateUIObject(name, root.transform())->AddComponent<Engine::UI::Button>();
    };
    auto hudContent = [](Engine::GameObject& root) {
      return Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
    };
    provider->dailyPass_IntroductionUIPrefab = Engine::UI::UITemplate("DailyPass_IntroductionUI", [button](Engine::GameObject& root) {
      auto window = root.AddComponent<DailyPass_IntroductionUI>();
      window->playButton = button("Play", root);
      window->hideButton = button("Hide", root);
    });
    provider->dailyPass_MainUIPrefab = Engine::UI::UITemplate("DailyPass_MainUI", [button](Engine::GameObject& root) {
      root.AddComponent<DailyPass_MainUI>()->hideButton = button("Close", root);
    });
    provider->dailyPass_RewardUIPrefab = Engine::UI::UITemplate("DailyPass_RewardUI", [button](Engine::GameObject& root) {
      auto window = root.AddComponent<DailyPass_RewardUI>();
      window->closeButton = button("Close", root);
      window->rewardNameText = Engine::UI::CreateUIObject("Name", root.transform())->AddComponent<Engine::UI::Text>();
    });
    provider->dailyPass_OnScreenProgressUIUIPrefab =
        Engine::UI::UITemplate("DailyPass_OnScreenProgressUI", [hudContent](Engine::GameObject& root) {
          auto panel = root.AddComponent<DailyPass_OnScreenProgressUI>();
          panel->content = hudContent(root);
          panel->collectedValueText = Engine::UI::CreateUIObject("Value", root.transform())->AddComponent<Engine::UI::Text>();
          // With 100 collected of 200 the text reads "100/200".
          panel->collectedValueTextFormat = "{0}/{1}";
        });
    provider->dailyPass_OnScreenButtonUIPrefab =
        Engine::UI::UITemplate("DailyPass_OnScreenButtonUI", [button, hudContent](Engine::GameObject& root) {
          auto hud = root.AddComponent<DailyPass_OnScreenButtonUI>();
          hud->content = hudContent(root);
          hud->openUIButton = button("Open", root);
        });
    steps = std::make_unique<Core::UI::Providers::StepsTutorialUIProvider>();
    steps->stepsTutorialUIProviderPrefab = Engine::UI::UITemplate("StepsTutorialUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::StepsTutorialUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      content->SetActive(false);
      window->cardParrent = Engine::UI::CreateUIObject("Cards", content->transform())->transform();
      window->downInfoParrent = Engine::UI::CreateUIObject("DownInfo", content->transform())->transform();
    });
    // The providers wake with their templates assigned, and the chain wakes after both, once its
    // list is filled.
    provider->ManualAwake();
    steps->ManualAwake();
    chain = std::make_unique<Core::UI::Providers::UIChainProvider>();
    // Raw pointers into the two unique_ptrs, which is why Close drops the chain before either
    // provider.
    chain->allUIChainProviders_Editor = {provider.get(), steps.get()};
    chain->ManualAwake();
  }

  // The area that opens the pass, as its spend area saves it when paid.
  void CompleteArea() { Engine::PlayerPrefs::SetString(area.uniqueID, R"({"isEnabled":true,"spentValue":100})"); }
  // From creation to a generated pass for an area complete at start: 5 s, then 80 s.
  void RunToGeneratedPass() {
    // The two waits add up to 85 s, so the limit of 90 leaves 5 s to spare. A failed assertion
    // returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return controller->localSaveData.isGeneratedData; }, 90.0));
    Step(2);
  }
  void Earn(uint64_t amount) { currency->Add(CurrencyType::BlueMoney, amount, "currency_income_loot"); }
  // A null button fails the test and is not pressed, but the test itself continues after the
  // helper returns.
  static void Press(Engine::UI::Button* button) {
    ASSERT_TRUE(button);
    button->Press();
  }
  // This and the four getters below return borrowed pointers to what the provider has spawned;
  // pass them to Shown, which accepts null.
  Core::UI::DailyPass::DailyPass_IntroductionUI* Intro() const { return provider->spawnedDailyPass_IntroductionUI.get(); }
  Core::UI::DailyPass::DailyPass_MainUI* Main() const { return provider->spawnedDailyPass_MainUI.get(); }
  Core::UI::DailyPass::DailyPass_RewardUI* Rewards() const { return provider->spawnedDailyPass_RewardUI.get(); }
  Core::UI::DailyPass::DailyPass_OnScreenProgressUI* Panel() const { return provider->spawnedDailyPass_OnScreenProgressUI.get(); }
  Core::UI::DailyPass::DailyPass_OnScreenButtonUI* HudButton() const { return provider->spawnedDailyPass_OnScreenButtonUI.get(); }
  // A window that was not spawned and one that is hidden both read false; check the pointer to
  // tell them apart.
  template <class View>
  static bool Shown(const View* view) {
    return view && view->IsShown();
  }
  // Counts by name whatever the context. The journal is not cleared by Reopen, so compare with an
  // earlier count to judge a single run.
  size_t Sent(const std::string& event) const {
    size_t n = 0;
    for (const auto& [name, context] : sent) n += name == event;
    return n;
  }
  // The events of that name sent with exactly this context.
  size_t SentWith(const std::string& event, const std::string& context) const {
    size_t n = 0;
    for (const auto& e : sent) n += e.first == event && e.second == context;
    return n;
  }
  // A live reference into the controller, valid until Close.
  DailyPassController::LocalPassSaveData& Record() { return controller->localSaveData; }

  // Boot copies it into the SDK settings, so a change made after SetUp takes effect at the next
  // Reopen.
  std::string remoteJson = kEnabled;
  Core::Businesses::SpendAreaData area;
  Core::DailyPass::DailyPassData pass;
  // Owns the rewards that the levels of pass point at.
  std::vector<std::unique_ptr<RecordingItem>> items;
  // Ids in order of use, kept across Reopen, so a reward used in two runs stands here twice.
  std::vector<std::string> used;
  // Every analytics event of every run, as (name, context).
  std::vector<std::pair<std::string, std::string>> sent;
  Engine::SubscriptionId sentSubscription = 0;

  // The objects of one run, declared in the order Boot creates them and empty between Close and
  // Boot.
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<Infrastructure::Services::InternetStatus> internet;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> clock;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Core::ConsumableItems::ConsumableItemsDataStore> consumables;
  std::unique_ptr<Core::Businesses::AllSpendAreaData> areas;
  std::unique_ptr<DailyPassUIProvider> provider;
  std::unique_ptr<Core::UI::Providers::StepsTutorialUIProvider> steps;
  std::unique_ptr<Core::UI::Providers::UIChainProvider> chain;
  std::unique_ptr<DailyPassController> controller;
};

}  // namespace DailyPassTests
