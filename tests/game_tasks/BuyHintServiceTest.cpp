/*
 * Drives the hint that draws a line from the player to the next spend area, using the real
 * triggers, rules and getter rather than fakes. Areas are listed in the progress manager, the
 * service is created, and a location load then arms its triggers. From there a money change or a
 * completed area makes the service pick an area, ask the rules and draw through the shared path
 * service. Tests must keep that order, since creating the service or loading the location draws
 * nothing by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerTasksKit.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialComponents.h"
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialService.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "sdk/OrvantaManager.h"

namespace {

using namespace Core::Tutorials::BuySpendAreaTutorial;
using Core::Businesses::SpendArea;
using Engine::GameObject;
using Infrastructure::Currencies::CurrencyType;

// The buy hint with the authored parts: the money and completion triggers, the affordability and
// line-on-screen rules and the cheapest-area getter, over a location of dormant spend areas.
class BuyHintServiceTest : public TaskKit::PlayerTaskTest {
 protected:
  void StartServices() override {
    PlayerTaskTest::StartServices();
    scenes = std::make_unique<Infrastructure::Services::AllScenesData>();
    locator->Register(scenes.get());
    loader = std::make_unique<Infrastructure::Services::SceneLoader>();
    locator->Register(loader.get());
    auto progressGo = GameObject::Create("Progress");
    // Switched off before the component is added, so the manager stays dormant and its area list
    // holds just what a test puts there.
    progressGo->SetActive(false);
    progress = progressGo->AddComponent<Core::Locations::ProgressManager>();
    locator->Register(progress.get());
  }
  void StopServices() override {
    // The service goes first because it holds pointers to the triggers, rules and getter released
    // after it.
    service.reset();
    money.reset();
    completion.reset();
    canBuy.reset();
    noLine.reset();
    cheapest.reset();
    loader.reset();
    scenes.reset();
    PlayerTaskTest::StopServices();
  }
  void TearDown() override {
    // The remote configuration is static and outlives the fixture; without this reset the
    // switch-off test would silence the hint in later tests.
    OrvantaSpace::OrvantaManager::remoteConfig = RemoteGameConfig{};
    PlayerTaskTest::TearDown();
  }
  // Made and registered as the main queue does, then a location loads.
  void CreateService(bool withPathRule = true) {
    // The fixture owns the parts and the service only gets pointers to them, so they are made
    // before it and must outlive it.
    money = std::make_unique<MoneyChangeSpendAreaTutorialTrigger>();
    completion = std::make_unique<SpendAreaCompleteTutorialTrigger>();
    canBuy = std::make_unique<CanBuySpendAreaTutorialRule>();
    noLine = std::make_unique<IsPathShowedSpendAreaTutorialRule>();
    cheapest = std::make_unique<SpendAreaGetters::SpendSpendAreaTutorialGetter>();
    service = std::make_unique<SpendAreaBuyTutorialService>();
    service->_activeTriggers = {Engine::Ptr<BaseActiveBuySpendAreaTutorialTrigger>(money.get()),
                                Engine::Ptr<BaseActiveBuySpendAreaTutorialTrigger>(completion.get())};
    service->_showRules = {Engine::Ptr<BaseShowBuySpendAreaTutorialRule>(canBuy.get())};
    // Leaving this rule out lets the service draw over a line that is already showing.
    if (withPathRule) service->_showRules.push_back(Engine::Ptr<BaseShowBuySpendAreaTutorialRule>(noLine.get()));
    service->_spendAreaGetters = {Engine::Ptr<SpendAreaGetters::BaseGetSpendSpendAreaTutorialGetter>(cheapest.get())};
    locator->Register(service.get());
  }
  // Load start disarms the service and load end arms it again, so this pair also works as a reload
  // when a location is already loaded.
  void LoadLocation() {
    loader->OnLocationLoadStart.Invoke(LocationKey::H1_HotDog_Truck);
    loader->OnLocationLoadEnd.Invoke(LocationKey::H1_HotDog_Truck);
  }
  // The area starts with its whole cost left to pay. The call order matters, because areas are
  // appended and the getter settles equal costs by list position.
  Engine::Ptr<SpendArea> Area(const std::string& name, uint64_t left, bool shown = true) {
    auto go = GameObject::Create(name);
    go->SetActive(false);
    auto area = go->AddComponent<SpendArea>();
    area->cost.value = left;
    if (shown) area->ShowImmediately();
    progress->nextAreas.push_back(area);
    return area;
  }
  // Reaches the amount through Add or Remove so that the money trigger hears a real change. The
  // values are unsigned, hence the comparison before subtracting: going from 300 to 400 adds 100,
  // going from 300 to 0 removes 300.
  void SetMoney(uint64_t value) {
    const uint64_t now = currency->GetValue(CurrencyType::BlueMoney);
    if (value >= now)
      currency->Add(CurrencyType::BlueMoney, value - now, "test");
    else
      currency->Remove(CurrencyType::BlueMoney, now - value, "test");
  }
  Engine::Transform* LineEnd() const { return paths->EndTarget(); }

  std::unique_ptr<Infrastructure::Services::AllScenesData> scenes;
  std::unique_ptr<Infrastructure::Services::SceneLoader> loader;
  Engine::Ptr<Core::Locations::ProgressManager> progress;
  std::unique_ptr<MoneyChangeSpendAreaTutorialTrigger> money;
  std::unique_ptr<SpendAreaCompleteTutorialTrigger> completion;
  std::unique_ptr<CanBuySpendAreaTutorialRule> canBuy;
  std::unique_ptr<IsPathShowedSpendAreaTutorialRule> noLine;
  std::unique_ptr<SpendAreaGetters::SpendSpendAreaTutorialGetter> cheapest;
  std::unique_ptr<SpendAreaBuyTutorialService> service;
};

// Having exactly the remaining cost is enough: 300 buys the 300 area, 299 does not.
TEST_F(BuyHintServiceTest, TheLineLeadsToTheCheapestOpenAreaOnceItIsAffordable) {
  struct Case {
    const char* name;
    uint64_t money;
    bool drawn;
  };
  for (const Case& c : {Case{"300 money", 300, true}, Case{"299 money", 299, false}}) {
    SCOPED_TRACE(c.name);
    FreshStart();
    // The dearer area is listed first, so picking the cheap one shows a choice by cost and not by
    // position.
    auto dear = Area("Dear", 500);
    auto cheap = Area("Cheap", 300);
    CreateService();
    LoadLocation();
    EXPECT_FALSE(paths->IsPathShowing()) << "nothing until a trigger fires";
    SetMoney(c.money);
    EXPECT_EQ(paths->IsPathShowing(), c.drawn);
    if (c.drawn) {
      EXPECT_EQ(LineEnd(), cheap->transform());
      EXPECT_EQ(service->_targetSpendArea.get(), cheap.get());
      // The service remembers the id its line was drawn under, which is how it later hides that
      // line and no other.
      EXPECT_EQ(paths->GeneratedUniqueId(), service->coroutineUniqueCoroutineID);
      EXPECT_EQ(service->coroutineUniqueCoroutineID.size(), 32u);
    }
  }
}

// The getter chooses by cost before visibility counts. The hidden 300 area is picked and then not
// shown, and the visible 500 area is not tried, although 1000 would pay for it.
TEST_F(BuyHintServiceTest, AHiddenCheapestAreaIsNotReplacedAndEqualCostsKeepTheListOrder) {
  Area("Dear", 500);
  Area("Cheap", 300, false);
  CreateService();
  LoadLocation();
  SetMoney(1000);
  EXPECT_FALSE(paths->IsPathShowing());

  FreshStart();
  auto first = Area("First", 300);
  Area("Second", 300);
  CreateService();
  LoadLocation();
  SetMoney(1000);
  EXPECT_EQ(LineEnd(), first->transform());
}

// Paid in full, its last bill still flying: the area costs nothing more, yet is no place to lead to.
TEST_F(BuyHintServiceTest, AnAreaPaidInFullAwaitingItsLastBillIsPassedOver) {
  auto paid = Area("Paid", 300);
  // Nothing is left to pay (300 - 300 = 0), which would make this the cheapest area if such areas
  // were not skipped.
  paid->saveData.spentValue = 300;
  auto next = Area("Next", 500);
  CreateService();
  LoadLocation();
  SetMoney(1000);
  EXPECT_EQ(LineEnd(), next->transform());
}

TEST_F(BuyHintServiceTest, AnyCompletionHidesItsOwnLineButNeverAnotherCallers) {
  auto dear = Area("Dear", 500);
  auto cheap = Area("Cheap", 300);
  CreateService();
  LoadLocation();
  SetMoney(300);
  ASSERT_TRUE(paths->IsPathShowing());
  // The dear one completes: this service's line goes all the same.
  progress->nextAreas = {cheap};
  // Completion is itself a trigger. With no money the affordability rule stops it from drawing a
  // fresh line to the cheap area, so the hiding can be observed.
  SetMoney(0);
  SpendArea::OnComplete_static.Invoke(dear.get());
  EXPECT_FALSE(paths->IsPathShowing());

  // A tutorial's line under its own id stays, and the line rule keeps this service off it.
  auto elsewhere = GameObject::Create("Elsewhere");
  paths->ShowPath(Player().transform(), elsewhere->transform());
  // The cheap area is affordable again and the money trigger fires, so only the line rule can hold
  // the service back here.
  SetMoney(300);
  EXPECT_EQ(LineEnd(), elsewhere->transform());
  SpendArea::OnComplete_static.Invoke(cheap.get());
  EXPECT_EQ(LineEnd(), elsewhere->transform());
}

// Shows what the line rule prevents: with it gone, the second money change starts a new line while
// the first is still showing.
TEST_F(BuyHintServiceTest, WithoutTheLineRuleEveryFiringDrawsAgainUnderANewId) {
  Area("Cheap", 300);
  CreateService(false);
  LoadLocation();
  SetMoney(300);
  const std::string first = paths->GeneratedUniqueId();
  SetMoney(400);
  EXPECT_TRUE(paths->IsPathShowing());
  EXPECT_NE(paths->GeneratedUniqueId(), first);
}

TEST_F(BuyHintServiceTest, ALoadHidesTheLineAndReArmsOnceWithoutStackingTheCompletionTrigger) {
  auto cheap = Area("Cheap", 300);
  CreateService();
  LoadLocation();
  SetMoney(300);
  ASSERT_TRUE(paths->IsPathShowing());
  // Taken while the service is armed, as the baseline for the comparisons after each later load.
  const size_t completionListeners = SpendArea::OnComplete_static.Count();
  loader->OnLocationLoadStart.Invoke(LocationKey::CT_City);
  EXPECT_FALSE(paths->IsPathShowing());
  SetMoney(350);
  EXPECT_FALSE(paths->IsPathShowing()) << "the triggers are off between locations";
  EXPECT_LT(SpendArea::OnComplete_static.Count(), completionListeners);
  loader->OnLocationLoadEnd.Invoke(LocationKey::CT_City);
  EXPECT_EQ(SpendArea::OnComplete_static.Count(), completionListeners) << "one completion subscription, as before";
  // A drop from 350 to 300 is also a money change, so it fires the trigger and the area is still
  // just affordable.
  SetMoney(300);
  EXPECT_EQ(LineEnd(), cheap->transform());

  // Loaded again and again: each completion still reaches the service once.
  for (int i = 0; i < 3; ++i) LoadLocation();
  // Each load must remove its old subscription before adding one; otherwise three loads would
  // raise this count.
  EXPECT_EQ(SpendArea::OnComplete_static.Count(), completionListeners);
}

TEST_F(BuyHintServiceTest, APlayerMadeAfterTheLoadArmsTheTriggers) {
  Engine::Object::Destroy(Player().gameObject());
  // Lets the destruction take effect, so that the location loads with no player to find.
  Step();
  auto cheap = Area("Cheap", 300);
  CreateService();
  LoadLocation();
  SetMoney(300);
  EXPECT_FALSE(paths->IsPathShowing()) << "no player yet";
  auto heroGo = GameObject::Create("LateHero");
  heroGo->SetActive(false);
  auto hero = heroGo->AddComponent<Core::Characters::Player::Hero>();
  factory->OnPlayerCreated.Invoke(hero);
  EXPECT_EQ(service->_hero.get(), hero.get());
  // The amount has to change for the money trigger to fire; the earlier rise to 300 came before
  // the triggers were armed.
  SetMoney(400);
  EXPECT_EQ(LineEnd(), cheap->transform());
  EXPECT_EQ(factory->OnPlayerCreated.Count(), 0u) << "it stopped waiting for a player";
}

TEST_F(BuyHintServiceTest, TheRemoteSwitchOffKeepsTheServiceQuietForTheRun) {
  // Set before the service is created and the location loads. Both triggers are then tried, a
  // money change and a completion, and neither may draw.
  OrvantaSpace::OrvantaManager::remoteConfig.IsNeedShowSpendAreaTutorial = false;
  Area("Cheap", 300);
  CreateService();
  LoadLocation();
  SetMoney(300);
  SpendArea::OnComplete_static.Invoke(nullptr);
  EXPECT_FALSE(paths->IsPathShowing());
}

}  // namespace
