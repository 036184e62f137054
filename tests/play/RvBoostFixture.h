#pragma once
// The hot dog truck for the rewarded pick-ups: boots into it online, finds its placements, and
// walks the hero into a pick-up and taps the buttons of its offer window as the player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "app/autopilot/WindowTapper.h"
#include "content/HotDogTruck.h"
#include "engine/devices/AdMediation.h"
#include "engine/input/Input.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/RvPlacements/RvPlacement.h"
#include "game/Core/RvPlacements/RvPlacementsController.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "sdk/OrvantaAds.h"

namespace PlayTest {

namespace Svc = Infrastructure::Services;
namespace Cur = Infrastructure::Currencies;
namespace P = Core::UI::Providers;

class RvBoostFixture : public PlayFixture {
 protected:
  using Ads = Engine::Devices::AdMediation;

  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(23);
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  }
  void TearDown() override {
    Ads::Reset();
    PlayFixture::TearDown();
  }

  void BootToTruck() {
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    BootTo(LocationKey::H1_HotDog_Truck);
    if (HasFatalFailure()) return;
    hero = Svc::Service::Get<Svc::GameFactory>()->Player();
    ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 5.0));
    money = Svc::Service::Get<Cur::CurrencyDataStore>();
    paid.clear();
    money->OnCurrencyValueAdded.Add([this](Cur::CurrencyType type, uint64_t amount, const std::string& place) {
      if (type == Cur::CurrencyType::BlueMoney && place == "rew_money_boost") paid.push_back(amount);
    });
    controller = Engine::FindObjectOfType<Core::RvPlacements::RvPlacementsController>();
    ASSERT_TRUE(controller);
  }

  // The player buys the truck with the new game's money: its kitchen is built and shows its spots.
  void BuyTheTruck() {
    Engine::Ptr<Core::Businesses::SpendArea> truckArea;
    for (const auto& a : Engine::FindObjectsOfType<Core::Businesses::SpendArea>())
      if (a->ID() == Content::kTruckAreaTruck) truckArea = a;
    ASSERT_TRUE(truckArea);
    ASSERT_TRUE(WalkTo(*hero, Ground(*truckArea), 20.0));
    ASSERT_TRUE(RunUntil([&] { return truckArea->IsComplete(); }, 30.0));
    EXPECT_TRUE(WalkTo(*hero, Engine::Vector3(0.0f, 0.0f, 1.0f), 10.0));
  }

  // Boots into the truck, buys it, and waits for the money boost that grows in on one of its spots
  // within the first minute.
  void BootBuyAndAwaitMoneyBoost(Engine::Ptr<RvMoneyBoost>& boost) {
    BootToTruck();
    if (HasFatalFailure()) return;
    const float bootedAt = Engine::Time::time();
    BuyTheTruck();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return !Out<RvMoneyBoost>().empty(); }, 60.0 - (Engine::Time::time() - bootedAt)));
    boost = Out<RvMoneyBoost>().front();
  }

  Engine::Vector3 Ground(const Engine::Component& c) const {
    Engine::Vector3 at = c.transform()->position();
    at.y = 0.0f;
    return at;
  }

  template <class T>
  std::vector<Engine::Ptr<T>> Out() const {
    std::vector<Engine::Ptr<T>> out;
    for (const auto& p : Engine::FindObjectsOfType<T>())
      if (p->IsOut()) out.push_back(p);
    return out;
  }

  // Walks into the pick-up and waits for its window.
  template <class Window>
  bool WalkInto(const RvPlacement& pickup, Window* (*window)()) {
    if (!WalkTo(*hero, Ground(pickup), 20.0, 0.3f)) return false;
    return RunUntil([&] { return window() != nullptr && window()->content->activeSelf(); }, 3.0);
  }
  // Steps off the pick-up, out of its zone.
  void StepAway(const RvPlacement& pickup) {
    Engine::Vector3 away = Ground(pickup) + Engine::Vector3(0.0f, 0.0f, -3.0f);
    EXPECT_TRUE(WalkTo(*hero, away, 10.0));
  }

  static Core::UI::RvMoneyBoostUI* MoneyWindow() {
    return P::RvMoneyBoostUIProvider::Instance ? P::RvMoneyBoostUIProvider::Instance->spawnedRvMoneyBoostUI.get() : nullptr;
  }
  static Core::UI::RvSpeedBoostUI* SpeedWindow() {
    return P::SpeedBoostOfferUIProvider::Instance ? P::SpeedBoostOfferUIProvider::Instance->spawnedRvSpeedBoostUI.get() : nullptr;
  }
  // The video plays; once its close button shows, the player taps it. With no video nothing
  // shows, and the time passes all the same.
  void WatchAdvert() {
    if (!RunUntil([] { return Ads::CloseButton().has_value(); }, Ads::settings().showSeconds + 1.0))
      return;
    Engine::InputInjector(*world).Tap(Ads::CloseButton()->center());
    Advance(1.0);
  }
  void MakeVideosReady() {
    Ads::SetAnswer("LoadRewardedAd", Engine::Devices::NativeAnswer::Succeed());
    ASSERT_TRUE(RunUntil([] { return OrvantaSpace::OrvantaAds::rewardedFetched; }, 60.0));
  }

  Engine::Ptr<Core::Characters::Player::Hero> hero;
  Cur::CurrencyDataStore* money = nullptr;
  Engine::Ptr<Core::RvPlacements::RvPlacementsController> controller;
  std::vector<uint64_t> paid;
};

}  // namespace PlayTest
