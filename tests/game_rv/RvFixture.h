/*
 * Sets up and takes down one small world per test, with helpers to build a location, place
 * pick-ups and let adverts play out. SetUp brings up adverts, services, templates and window
 * providers, and ends once a rewarded advert is ready. A test then calls BuildLocation,
 * AddSpawners if it wants spawners, and StartLocation last, because the controller's object stays
 * inactive until then. Interacting with a pick-up leads through a provider's chain to a window,
 * and from its video button to the advert and the reward counters. TearDown removes the static
 * subscriptions that would otherwise outlive the test.
 */
#pragma once
// A location's rewarded placements in small: a placements controller with holders at known
// places, the hero as a bare object, both boost spawners on pooled pick-up templates, the two
// offer windows with their providers, the warning, the currency store and the simulated adverts.
// The popup chain is stood in for by running each queued window's turn at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/devices/AdMediation.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Stats/IRVIncomeMultiplierStatValue.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/RvPlacements/RvMoneyBoostSpawner.h"
#include "game/Core/RvPlacements/RvPlacementHolder.h"
#include "game/Core/RvPlacements/RvPlacementsController.h"
#include "game/Core/RvPlacements/RvSpeedBoost.h"
#include "game/Core/RvPlacements/RvSpeedBoostSpawner.h"
#include "game/Core/RvPlacements/Rules/SpawnRuleBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarning.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Helpers/Timer/TimerWithUI.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaAds.h"
#include "test_support/SimulatedAdverts.h"
#include "test_support/WorldFixture.h"

namespace RvTesting {

using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;

// The player's rewarded-income multiplier, settable.
class TestRvStats : public Core::Characters::IRVIncomeMultiplierStatValue {
 public:
  // Writing this field directly raises no event, which is enough before a pick-up is placed; once
  // one is out, use Set so that it hears of the change.
  float multiplier = 1.0f;
  Core::StatsSystem::Stats::StatBase stat;
  float RVIncomeMultiplier() const override { return multiplier; }
  Core::StatsSystem::Stats::StatBase* RVIncomeMultiplierStat() const override {
    // The getter is const but must hand out a mutable stat. The fixture's TestRvStats object is
    // not const, so casting the const away from its member is well defined.
    return const_cast<Core::StatsSystem::Stats::StatBase*>(&stat);
  }
  // The value is stored before the event is raised, so a handler that reads RVIncomeMultiplier
  // during the call gets the new number.
  void Set(float value) {
    multiplier = value;
    stat.InvokeOnStatUpdate();
  }
};

// A rule met when told.
class FlagRule : public Core::RvPlacements::Rules::SpawnRuleBase {
 public:
  bool done = false;
  Engine::Event<> OnRuleComplete;
  // The handler is filed under its owner, and that is the key by which UnsubscribeOnRuleComplete
  // later drops every handler of that owner.
  void SubscribeOnRuleComplete(const Engine::Object* owner, std::function<void()> handler) override {
    OnRuleComplete.Add(std::move(handler), owner);
  }
  void UnsubscribeOnRuleComplete(const Engine::Object* owner) override { OnRuleComplete.RemoveAll(owner); }
  bool IsComplete() const override { return done; }
  // The flag goes up first, so a listener that asks IsComplete from inside the event already gets
  // true. A second call would raise the event again.
  void Complete() {
    done = true;
    OnRuleComplete.Invoke();
  }
};

class RvTest : public TestSupport::WorldTest {
 protected:
  // Seconds a pick-up from either boost template stays out. Tests add a margin to it to get past
  // the countdown and the shrink that follows.
  static constexpr float kLifeTime = 20.0f;

  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::PrepareSimulatedAdverts();
    ads = std::make_shared<Infrastructure::Services::AdsProvider>();
    ads->OnServiceCreated();
    OrvantaSpace::OrvantaAds::Init();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&currency);
    locator->Register(&monowheel);
    RegisterTemplates();
    // Subscribed before the providers wake, so no queued window can be missed. The warning
    // provider is left out, as it does not go through this handler.
    for (Core::UI::Providers::IUIChainProvider* chained :
         std::vector<Core::UI::Providers::IUIChainProvider*>{&moneyProvider, &speedProvider})
      chained->AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData& entry) {
        // The order is kept so that a test can check the place in the chain a window asked for.
        chainOrders.push_back(entry.order);
        // Running the action inside the callback means the window is already up when Interact
        // returns, so tests can look at it without a step in between. An entry with no action is
        // just recorded.
        if (entry.mainAction) entry.mainAction();
      });
    moneyProvider.rvMoneyBoostUIPrefab = Engine::Template::Find("T/RvMoneyBoostUI");
    moneyProvider.ManualAwake();
    speedProvider.rvSpeedBoostUIPrefab = Engine::Template::Find("T/RvSpeedBoostUI");
    speedProvider.ManualAwake();
    warningProvider.noRvAvailableWarningPrefab = Engine::Template::Find("T/NoRvAvailableWarning");
    warningProvider.ManualAwake();
    moneyProvider.playerRVBoostStat = &stats;
    // These two events are static and the handlers capture this fixture, so the ids are kept for
    // TearDown; a handler left behind would write to a destroyed object.
    rewards = RvMoneyBoost::OnRewardReceived.Add([this](RvMoneyBoost*) { ++moneyRewards; });
    speedRewards = RvSpeedBoost::OnRewardReceived.Add([this](RvSpeedBoost*) { ++speedRewardCount; });
    // With an advert fetched here, a test may press a video button right away. If the wait fails,
    // googletest skips the test body but still runs TearDown.
    ASSERT_TRUE(RunUntil([] { return OrvantaSpace::OrvantaAds::rewardedFetched; }, 5.0));
  }

  void TearDown() override {
    RvMoneyBoost::OnRewardReceived.Remove(rewards);
    RvSpeedBoost::OnRewardReceived.Remove(speedRewards);
    // The world goes before the locator and the adverts, so objects that are destroyed with it can
    // still reach the services while they shut down.
    world.reset();
    locator.reset();
    ads.reset();
    // The advert state is static and survives the fixture's own objects, so it has to be reset
    // separately for the next test.
    Infrastructure::Services::AdsProvider::ResetForNewRun();
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }

  // The names given here must match the strings passed to Template::Find elsewhere in the fixture.
  // Each builder wires by hand the references its component needs.
  void RegisterTemplates() {
    Engine::Template::Register("T/MoneyBoost", [](Engine::GameObject& root) {
      auto boost = root.AddComponent<RvMoneyBoost>();
      boost->lifeTime = kLifeTime;
      AddCountdown(root);
      auto panel = Engine::GameObject::Create("Bonus");
      panel->transform()->SetParent(root.transform(), false);
      // The panel is a separate child because its scale is what shows or hides the bonus: 0 with
      // no bonus, 1 with one.
      boost->bonusMoneyAmountPanel = Ptr<Engine::Transform>(panel->transform());
      boost->bonusMoneyAmountText = panel->AddComponent<Engine::UI::Text>();
      auto money = Engine::GameObject::Create("Money");
      money->transform()->SetParent(root.transform(), false);
      boost->moneyAmountText = money->AddComponent<Engine::UI::Text>();
    });
    Engine::Template::Register("T/SpeedBoost", [](Engine::GameObject& root) {
      root.AddComponent<RvSpeedBoost>()->lifeTime = kLifeTime;
      AddCountdown(root);
    });
    Engine::Template::Register("T/RvMoneyBoostUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::RvMoneyBoostUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      // The video button starts off centre at x = 200, beside the gem button at -200. A test
      // relies on this to see it move to 0 when the gem button is hidden.
      window->applyButton = Button("Video", window->content.get(), 200.0f, -300.0f);
      window->gemApplyButton = Button("Gems", window->content.get(), -200.0f, -300.0f);
      window->closeButton = Button("Close", window->content.get(), 0.0f, 400.0f);
      window->moneyText = Engine::UI::CreateUIObject("Money", window->content->transform())->AddComponent<Engine::UI::Text>();
      window->bonusMoneyTextPanel = Engine::UI::CreateUIObject("BonusPanel", window->content->transform());
      window->bonusMoneyText = Engine::UI::CreateUIObject("Bonus", window->bonusMoneyTextPanel->transform())->AddComponent<Engine::UI::Text>();
    });
    Engine::Template::Register("T/RvSpeedBoostUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::RvSpeedBoostUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      window->applyButton = Button("Video", window->content.get(), 200.0f, -300.0f);
      window->gemApplyButton = Button("Gems", window->content.get(), -200.0f, -300.0f);
      window->itemApplyButton = Button("Item", window->content.get(), 0.0f, 0.0f);
      window->closeButton = Button("Close", window->content.get(), 0.0f, 400.0f);
      window->speedText = Engine::UI::CreateUIObject("Speed", window->content->transform())->AddComponent<Engine::UI::Text>();
      window->timerText = Engine::UI::CreateUIObject("Time", window->content->transform())->AddComponent<Engine::UI::Text>();
    });
    Engine::Template::Register("T/NoRvAvailableWarning", [](Engine::GameObject& root) {
      auto warning = root.AddComponent<NoRvAvailableWarning>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      // Just the content child starts inactive; the root that carries the component stays active,
      // so the warning can switch its content on.
      content->SetActive(false);
      warning->content = Ptr<Engine::Transform>(content->transform());
    });
  }

  // The countdown sits on a child of the pick-up, and its text is on the same child, so both are
  // pooled and destroyed along with the pick-up.
  static void AddCountdown(Engine::GameObject& root) {
    auto timer = Engine::GameObject::Create("Timer");
    timer->transform()->SetParent(root.transform(), false);
    timer->AddComponent<Core::Helpers::TimerWithUI>()->timerText = timer->AddComponent<Engine::UI::Text>();
  }

  static Ptr<Engine::UI::Button> Button(const char* name, Engine::GameObject* parent, float x, float y) {
    auto go = Engine::UI::CreateUIObject(name, parent->transform());
    go->transform()->SetLocalPosition(Engine::Vector3(x, y, 0.0f));
    return go->AddComponent<Engine::UI::Button>();
  }

  // The controller with holders at the given places (x along the ground); the hero stands at 0.
  void BuildLocation(const std::vector<float>& holderX) {
    auto heroObject = Engine::GameObject::Create("Hero");
    hero = heroObject->AddComponent<Core::Characters::Player::Hero>();
    auto root = Engine::GameObject::Create("Placements");
    // Kept inactive while it is put together, so that the controller and any spawners added later
    // do not start before their fields are set.
    root->SetActive(false);
    controller = root->AddComponent<Core::RvPlacements::RvPlacementsController>();
    controller->hero = hero;
    // Holders are appended, never cleared here. A test that builds a second location must empty
    // the list first, or its indexes will point at holders of the destroyed one.
    for (size_t i = 0; i < holderX.size(); ++i) {
      auto h = Engine::GameObject::Create("Holder" + std::to_string(i));
      h->transform()->SetParent(root->transform(), false);
      h->transform()->SetPosition({holderX[i], 0.0f, 0.0f});
      holders.push_back(h->AddComponent<RvPlacementHolder>());
    }
    controller->FindAllPlacementHolders();
  }

  // Spawners as the location authors them; started when the controller starts.
  void AddSpawners(float startAfter, float cooldown) {
    // Needs the controller from BuildLocation, and must run before StartLocation so that the
    // spawners start with the values set below.
    auto* root = controller->gameObject();
    moneySpawner = root->AddComponent<RvMoneyBoostSpawner>();
    moneySpawner->rvPlacementTemplate = Engine::Template::Find("T/MoneyBoost");
    // The first attempt comes after startAfter and later ones a cooldown apart: with 30 and 60 the
    // money spawner tries at 30, 90 and 150 seconds.
    moneySpawner->startAfterTime = startAfter;
    moneySpawner->spawnCooldown = cooldown;
    speedSpawner = root->AddComponent<RvSpeedBoostSpawner>();
    speedSpawner->rvPlacementTemplate = Engine::Template::Find("T/SpeedBoost");
    speedSpawner->startAfterTime = startAfter;
    speedSpawner->spawnCooldown = cooldown;
    controller->rvPlacementSpawners = {Ptr<Core::RvPlacements::RvPlacementSpawnerBase>(moneySpawner.get()),
                                       Ptr<Core::RvPlacements::RvPlacementSpawnerBase>(speedSpawner.get())};
  }

  void StartLocation() {
    controller->gameObject()->SetActive(true);
    // One step gives the newly activated components a frame in which to start.
    Step();
  }

  // A money boost placed on a holder by hand, as its spawner would.
  Ptr<RvMoneyBoost> PlaceMoneyBoost(RvPlacementHolder& holder, float amount) {
    auto boost = Engine::Pool::Spawn<RvMoneyBoost>(Engine::Template::Find("T/MoneyBoost"), holder.transform()->position(),
                                                   holder.transform()->rotation(), holder.transform());
    // The stat is set before Init, so the amount worked out there already includes the multiplier.
    // The holder is told last, when the pick-up is complete, and from then on counts as taken.
    boost->playerRVBoostStat = &stats;
    boost->Init(amount);
    holder.Init(boost.get());
    return boost;
  }

  // Null when no window is up, so tests also use it to check that a window has closed.
  Core::UI::RvMoneyBoostUI* MoneyWindow() const { return moneyProvider.spawnedRvMoneyBoostUI.get(); }
  Core::UI::RvSpeedBoostUI* SpeedWindow() const { return speedProvider.spawnedRvSpeedBoostUI.get(); }
  uint64_t Money() const { return currency.GetValue(CurrencyType::BlueMoney); }
  // Plays the simulated rewarded advert to its end.
  void WatchAdvert() { Advance(Engine::Devices::AdMediation::settings().showSeconds + 2.0); }

  std::shared_ptr<Infrastructure::Services::AdsProvider> ads;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  // The locator is given plain addresses of this and the next two members, so they must outlive
  // it; TearDown resets the locator while they still exist.
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Core::Monowheel::MonowheelService monowheel;
  Core::UI::Providers::RvMoneyBoostUIProvider moneyProvider;
  Core::UI::Providers::SpeedBoostOfferUIProvider speedProvider;
  Core::UI::Providers::NoRvAvailableWarningUIProvider warningProvider;
  TestRvStats stats;
  std::vector<float> chainOrders;
  Engine::SubscriptionId rewards = 0;
  Engine::SubscriptionId speedRewards = 0;
  int moneyRewards = 0;
  int speedRewardCount = 0;

  Ptr<Core::Characters::Player::Hero> hero;
  Ptr<Core::RvPlacements::RvPlacementsController> controller;
  // In the order of the places given to BuildLocation, so an index here is also the index of the
  // place.
  std::vector<Ptr<RvPlacementHolder>> holders;
  Ptr<RvMoneyBoostSpawner> moneySpawner;
  Ptr<RvSpeedBoostSpawner> speedSpawner;
};

}  // namespace RvTesting
