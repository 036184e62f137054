// The truck's on-screen offers played as a person: the idle-income window comes up by itself, is
// closed and brought back by its HUD button, and its video pays; the income boost's HUD button
// starts its video, the income carries the boost for its five minutes while the HUD's multiplier
// badge counts it down, and the next button comes once it has run out. In the coffee house a VIP
// reserves a seat, is met and taken with a video, drops its money and is served; the next, left
// alone, walks away after its minute.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "RvBoostFixture.h"
#include "VenueFixture.h"
#include "content/CarService.h"
#include "content/CoffeeHouse.h"
#include "content/GasStation.h"
#include "content/VipVisitors.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/VIP/VIPActorOfferTrigger.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_SitPlace.h"
#include "game/Core/RvPlacements/ReservableSign.h"
#include "game/Core/RvPlacements/VIPActorSpawner.h"
#include "game/Core/RvPlacements/VIPCarsSpawner_CarService.h"
#include "game/Core/RvPlacements/VIPCarsSpawner_GasStation.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"
#include "content/Progression.h"
#include "content/RvBoosts.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/HUD/IncomeMultiplierTimerPanel.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeButtonUI.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostButton.h"

namespace PlayTest {
namespace {

class VipAndIdleIncomePlayTest : public RvBoostFixture {
 protected:
  static Core::UI::RvIdleIncomeUI* IdleWindow() {
    auto* p = P::IdleIncomeOfferUIProvider::Instance;
    return p ? p->spawnedRvIdleIncomeUI.get() : nullptr;
  }
  static bool IdleShown() { return IdleWindow() && IdleWindow()->isDisplayed; }
  static Core::UI::RvIdleIncomeButtonUI* IdleButton() {
    auto* p = P::IdleIncomeOfferUIProvider::Instance;
    return p ? p->spawnedRvIdleIncomeButtonUI.get() : nullptr;
  }
  static Core::UI::RvIncomeBoostButton* BoostButton() {
    auto* p = P::IncomeBoostOfferUIProvider::Instance;
    return p ? p->spawnedButton.get() : nullptr;
  }
  static bool BoostButtonShown() { return BoostButton() && BoostButton()->IsShown(); }
  static float Income() { return Content::PlayerStatsOfTheRun().incomeMultiplierStat->StatValue(); }
  static Core::UI::IncomeMultiplierTimerPanel* Badge() {
    return Engine::FindObjectOfType<Core::UI::IncomeMultiplierTimerPanel>(true).get();
  }
  static bool BadgeShown() { return Badge() && Badge()->gameObject()->activeInHierarchy(); }
  // What the badge's countdown row reads ("04:59"), in seconds; -1 when it reads no time.
  static int BadgeSecondsLeft() {
    int minutes = 0, seconds = 0;
    const auto* text = Badge() && Badge()->timerUI ? Badge()->timerUI->timerText.get() : nullptr;
    if (!text || std::sscanf(text->text().c_str(), "%d:%d", &minutes, &seconds) != 2) return -1;
    return minutes * 60 + seconds;
  }
};

TEST_F(VipAndIdleIncomePlayTest, TheIdleIncomeWindowComesByItselfAndTheIncomeBoostRunsItsFiveMinutes) {
  BootToTruck();
  ASSERT_FALSE(HasFatalFailure());
  BuyTheTruck();
  ASSERT_FALSE(HasFatalFailure());
  KeepOfferedName();
  ASSERT_FALSE(HasFatalFailure());
  MakeVideosReady();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::string> idlePaid;
  money->OnCurrencyValueAdded.Add([&](Cur::CurrencyType type, uint64_t amount, const std::string& place) {
    if (type == Cur::CurrencyType::BlueMoney && place == "rew_idle_income") idlePaid.push_back(std::to_string(amount));
  });

  // The idle income pops up on its own; closed, its HUD button brings it back.
  ASSERT_TRUE(RunUntil([] { return IdleShown(); }, Content::kIdleIncomeStartAfter + 5.0));
  const uint64_t base = IdleWindow()->moneyAmount;
  const uint64_t bonus = IdleWindow()->bonusMoneyAmount;
  EXPECT_GT(base, 0u);
  Advance(1.0);
  Tap(IdleWindow()->closeButton.get());
  ASSERT_TRUE(RunUntil([] { return !IdleShown(); }, 2.0));
  ASSERT_TRUE(RunUntil([] { return IdleButton() && IdleButton()->IsShown(); }, 2.0));
  Tap(IdleButton()->openButton.get());
  ASSERT_TRUE(RunUntil([] { return IdleShown(); }, 3.0));
  Advance(1.0);
  Tap(IdleWindow()->applyButton.get());
  WatchAdvert();
  ASSERT_TRUE(RunUntil([&] { return !idlePaid.empty(); }, 5.0));
  EXPECT_EQ(idlePaid, std::vector<std::string>{std::to_string(base + bonus)});

  // The income boost: its button starts the video at once; the income doubles for five minutes.
  ASSERT_TRUE(RunUntil([] { return BoostButtonShown(); }, Content::kIncomeBoostStartAfter + 5.0));
  const float before = Income();
  ASSERT_TRUE(Badge()) << "the HUD carries the multiplier badge";
  EXPECT_EQ(BadgeShown(), before != 1.0f) << "the badge shows only a multiplier off its default";
  Tap(BoostButton()->openButton.get());
  WatchAdvert();
  ASSERT_TRUE(RunUntil([&] { return Income() > before; }, 5.0));
  EXPECT_FLOAT_EQ(Income(), before * 2.0f);
  const float boostedAt = Engine::Time::time();
  EXPECT_FALSE(BoostButtonShown());
  // The badge shows the doubled multiplier and opens its row on the boost's five minutes.
  ASSERT_TRUE(RunUntil([] { return BadgeShown() && Badge()->isShowedTimer; }, 2.0));
  EXPECT_EQ(Badge()->multiplierText->text(), Core::UI::IncomeMultiplierTimerPanel::FormatedMultiplier(Income()) + "x");
  const int counted = BadgeSecondsLeft();
  EXPECT_NEAR(counted, Content::kIncomeBoostSeconds, 3);
  Advance(60.0);
  EXPECT_NEAR(BadgeSecondsLeft(), counted - 60, 2) << "the row counts the boost down";
  EXPECT_TRUE(BadgeShown());
  ASSERT_TRUE(RunUntil([&] { return Income() == before; }, Content::kIncomeBoostSeconds + 5.0));
  EXPECT_NEAR(Engine::Time::time() - boostedAt, Content::kIncomeBoostSeconds, 3.0);
  // Run out, the row closes; back at its default the badge hides.
  ASSERT_TRUE(RunUntil([] { return !Badge()->isShowedTimer; }, 2.0));
  EXPECT_EQ(BadgeShown(), before != 1.0f);
  EXPECT_FALSE(BoostButtonShown()) << "not until startAfterTime after the boost ran out";
  ASSERT_TRUE(RunUntil([] { return BoostButtonShown(); }, Content::kIncomeBoostStartAfter + 5.0));
  EXPECT_NEAR(Engine::Time::time() - boostedAt, Content::kIncomeBoostSeconds + Content::kIncomeBoostStartAfter, 5.0);
}

// A player who owns the coffee house, online, with the videos ready: the VIPs come to it by
// themselves, and the hero meets them with the stick and the VIP window's buttons.
class VipVisitorPlayTest : public VenueFixture {
 protected:
  using Ads = Engine::Devices::AdMediation;
  using Seat = Core::Locations::C1_CoffeeHouse::C1_SitPlace;

  void TearDown() override {
    // The autopilot lets the stick go in the world it drives, so it goes before the world does.
    pilot.reset();
    Ads::Reset();
    VenueFixture::TearDown();
  }
  // Boots online into the bought venue with `money`, the videos ready, the autopilot at the controls.
  // `served`: online through the loopback publisher, whose answer comes at the same game time on
  // every run; without it the publisher's address is looked up for real, and a slow lookup on a
  // loaded machine shifts the play. The gas station's walk to the VIP's notes is laid out for the
  // shipped configuration's timing, so it stays with the real lookup.
  void EnterOnline(LocationKey key, const std::string& building, uint64_t money, bool served = true) {
    WriteVenueBought(key, building, money);
    if (served)
      servedConfig = Content::LoopbackPublisher::SecondAnswer();
    else
      Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    BootToCityAsPlayer();
    if (HasFatalFailure()) return;
    Ads::SetAnswer("LoadRewardedAd", Engine::Devices::NativeAnswer::Succeed());
    pilot.emplace(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    ASSERT_TRUE(Play(*pilot, [this] { return InVenue(); }, 120.0)) << pilot->StatusLine();
    ASSERT_TRUE(RunUntil([] { return OrvantaSpace::OrvantaAds::rewardedFetched; }, 60.0));
  }
  void EnterTheCoffeeHouseOnline() {
    // Every area with a little to spare: the autopilot builds the tables the VIPs sit at.
    uint64_t money = 100;
    for (const std::string& id : Content::CoffeeHouseAreaIds()) money += Content::CoffeeHouseAreaData(id).openCost;
    EnterOnline(LocationKey::C1_Coffee_House, "CT_building_C1", money);
    if (HasFatalFailure()) return;
    spawner = Engine::FindObjectOfType<Core::RvPlacements::VIPActorSpawner>();
    ASSERT_TRUE(spawner);
  }
  static Core::UI::VIPActorUI* VipWindow() {
    auto* p = Core::UI::Providers::VIPActorOfferUIProvider::Instance;
    auto* w = p ? p->spawnedVIPActorUI.get() : nullptr;
    return w && w->IsShown() ? w : nullptr;
  }
  Seat* ReservedSeat() const { return dynamic_cast<Seat*>(spawner->currentReservablePlace.get()); }
  static bool SignShown(const Seat& seat) {
    if (!seat.reservedSign || seat.reservedSign->reserveParts.empty()) return false;
    for (const auto& part : seat.reservedSign->reserveParts)
      if (!part || !part->gameObject()->activeSelf()) return false;
    return true;
  }
  Core::Characters::Actors::Actor* Vip() const {
    return spawner->actorWrapper ? spawner->actorWrapper->Actor() : nullptr;
  }
  // The VIP has reached its wait slot: its offer trigger is on.
  bool VipWaits() const {
    auto* wrapper = spawner->actorWrapper.get();
    return spawner->isSpawned && wrapper && wrapper->actorTrigger && wrapper->actorTrigger->IsInteractionEnabled();
  }

  // The hero walks into the waiting VIP, its window opens, and its video button's advert is
  // watched to its close button. A driver stands beside its car (`besides`), which blocks the way
  // from that side: the hero comes round to the far side first, and then tries the others.
  void TakeTheOfferWithAVideo(Core::Characters::Actors::Actor& vip, const Engine::Component* besides = nullptr) {
    answerWindows = [] { return false; };
    std::vector<Engine::Vector3> sides = {{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}, {0.0f, 0.0f, -3.0f}};
    if (besides) {
      Engine::Vector3 away = SpotOf(vip) - SpotOf(*besides);
      if (Engine::Magnitude(away) > 0.1f) sides.front() = Engine::Normalized(away) * 3.0f;
    }
    for (const Engine::Vector3& side : sides) {
      if (VipWindow()) break;
      if (Engine::Magnitude(side) > 0.0f) WalkTo(*hero, SpotOf(vip) + side, 8.0);
      // The window opening stops the walk short of the VIP's middle.
      WalkTo(*hero, SpotOf(vip), 8.0, 0.6f);
      RunUntil([] { return VipWindow() != nullptr; }, 1.0);
    }
    ASSERT_TRUE(RunUntil([] { return VipWindow() != nullptr; }, 3.0)) << "the VIP's window opens";
    Advance(App::WindowTapper::kReadTime);
    Tap(VipWindow()->applyButton.get());
    ASSERT_TRUE(RunUntil([] { return Ads::CloseButton().has_value(); }, Ads::settings().showSeconds + 1.0)) << "the video plays";
    Engine::InputInjector(*world).Tap(Ads::CloseButton()->center());
    ASSERT_TRUE(RunUntil([] { return !VipWindow(); }, 3.0));
  }
  // The hero picks up the notes lying about.
  void CollectTheNotes() {
    for (int round = 0; round < 30 && !Engine::FindObjectsOfType<Core::Income::ResourceItem>().empty(); ++round)
      WalkTo(*hero, SpotOf(*Engine::FindObjectsOfType<Core::Income::ResourceItem>().front()), 10.0, 0.3f);
    Advance(2.0);
  }

  // The player serves the coffee house (the autopilot plays) until a VIP has come in for a seat
  // a customer left: it does not seek the VIP out.
  void PlayUntilAVipComes(double maxSeconds) {
    ASSERT_TRUE(Play(*pilot, [this] { return spawner->isSpawned; }, maxSeconds))
        << "active " << spawner->activeReservablePlaces().size() << " waits for a slot " << spawner->IsWaitingForSlot();
  }

  Engine::Ptr<Core::RvPlacements::VIPActorSpawner> spawner;
  std::optional<App::Autopilot> pilot;
};

TEST_F(VipVisitorPlayTest, AVipReservesASeatIsPresentedTakenWithAVideoDropsItsMoneyAndTheNextLeftAloneWalksAway) {
  EnterTheCoffeeHouseOnline();
  ASSERT_FALSE(HasFatalFailure());
  int focuses = 0;
  Service::Get<Svc::CameraController>()->OnFocusOnTargetStart.Add([&focuses] { ++focuses; });

  // A VIP comes in for a seat it has reserved, whose sign shows, and waits to be met; the camera
  // flies to it.
  PlayUntilAVipComes(Content::kVipStartAfter + 300.0);
  ASSERT_FALSE(HasFatalFailure());
  Engine::Ptr<Seat> seat(ReservedSeat());
  ASSERT_TRUE(seat);
  EXPECT_TRUE(seat->IsReserved());
  ASSERT_TRUE(RunUntil([&] { return SignShown(*seat); }, 2.0)) << "the reserved sign over the seat";
  ASSERT_TRUE(RunUntil([&] { return VipWaits(); }, 40.0)) << "the VIP walks to its wait slot";
  ASSERT_TRUE(RunUntil([&] { return focuses > 0 && !spawner->isPresentProceed; }, 10.0)) << "the camera presents it";

  // The hero walks into it; its window's video is watched.
  Engine::Ptr<Core::Characters::Actors::Actor> vip(Vip());
  ASSERT_TRUE(vip);
  TakeTheOfferWithAVideo(*vip);
  ASSERT_FALSE(HasFatalFailure());

  // It walks to its seat, dropping its money in ten steps on the way; the hero picks the notes up.
  const uint64_t before = Balance();
  int steps = 0;
  size_t lying = 0;
  double lastStep = -10.0;
  const auto countDrops = [&] {
    const size_t now = Engine::FindObjectsOfType<Core::Income::ResourceItem>().size();
    if (now > lying && Engine::Time::time() - lastStep > 0.5) ++steps, lastStep = Engine::Time::time();
    lying = now;
  };
  ASSERT_TRUE(RunUntil([&] {
    countDrops();
    return steps >= 1;
  }, 5.0)) << "the drop starts as the VIP sets off";
  bool seated = false;
  RunUntil([&] {
    countDrops();
    seated = seated || Engine::Distance(SpotOf(*vip), SpotOf(*seat)) < 1.5f;
    return false;
  }, 10.0);
  if (!seated) {
    ASSERT_TRUE(RunUntil([&] { return Engine::Distance(SpotOf(*vip), SpotOf(*seat)) < 1.5f; }, 20.0)) << "it walks to its seat";
  }
  EXPECT_EQ(steps, 10) << "one step a second";
  CollectTheNotes();
  EXPECT_GT(Balance(), before) << "the VIP's money collected";

  // Served at its seat as any customer, it leaves.
  ASSERT_TRUE(Play(*pilot, [&] { return !spawner->isSpawned; }, 300.0)) << pilot->StatusLine();

  // The next one, left alone, walks away once its minute is up, and its seat's sign hides.
  PlayUntilAVipComes(Content::kVipCooldown + 300.0);
  ASSERT_FALSE(HasFatalFailure());
  const double cameAt = Engine::Time::time();
  Engine::Ptr<Seat> second(ReservedSeat());
  ASSERT_TRUE(second);
  Engine::Ptr<Core::Characters::Actors::Actor> alone(Vip());
  ASSERT_TRUE(RunUntil([&] { return VipWaits(); }, 40.0));
  ASSERT_TRUE(RunUntil([&] { return !spawner->isSpawned; }, 70.0));
  EXPECT_NEAR(Engine::Time::time() - cameAt, 60.0, 1.0);
  EXPECT_FALSE(second->IsReserved());
  ASSERT_TRUE(RunUntil([&] { return !SignShown(*second); }, 2.0)) << "the sign hides";
  ASSERT_TRUE(RunUntil([&] { return !alone || !alone->gameObject()->activeInHierarchy(); }, 40.0)) << "it walks out";
}

// A player who owns the gas station or the car service, online, with the videos ready: the
// autopilot works the venue while a VIP car drives in by itself to a place it has reserved; the
// hero meets its driver with the stick and takes the offer with the VIP window's video button.
class VipCarPlayTest : public VipVisitorPlayTest {
 protected:
  using Car = Core::TrafficSystem::Car;
  using Pump = Core::Interactable::GasStation;
  using Bay = Core::CarService::CarServicePlace;

  // Enough for every area of the venue and a little more: the autopilot opens every pump or bay.
  template <class AreaData>
  static uint64_t EveryArea(const std::vector<std::string>& ids, AreaData data) {
    uint64_t money = 120;
    for (const std::string& id : ids) money += data(id).openCost;
    return money;
  }
  // The driver is out and offers its deal: its trigger is on.
  template <class Spawner>
  static bool DriverOffers(const Spawner& vipCars) {
    auto* wrapper = vipCars.actorWrapper.get();
    return vipCars.car && wrapper && wrapper->actorTrigger && wrapper->actorTrigger->IsInteractionEnabled();
  }
  static bool VipButtonShown() {
    auto* p = Core::UI::Providers::VIPActorOfferUIProvider::Instance;
    auto* b = p ? p->spawnedVIPActorButtonUI.get() : nullptr;
    return b && b->gameObject()->activeInHierarchy();
  }
  // The VIP's notes that come down as it walks off, counted by the drops a second apart.
  struct Drops {
    int steps = 0;
    size_t lying = 0;
    double lastStep = -10.0;
    void Count() {
      const size_t now = Engine::FindObjectsOfType<Core::Income::ResourceItem>().size();
      if (now > lying && Engine::Time::time() - lastStep > 0.5) ++steps, lastStep = Engine::Time::time();
      lying = now;
    }
  };
  // The steps of the drop from the driver setting off until it has had time for all ten.
  int DropSteps() {
    Drops drops;
    RunUntil([&] {
      drops.Count();
      return drops.steps >= 1;
    }, 5.0);
    RunUntil([&] {
      drops.Count();
      return false;
    }, 12.0);
    return drops.steps;
  }
  static bool Gone(const Engine::Ptr<Car>& car) { return !car || !car->gameObject()->activeInHierarchy(); }
};

TEST_F(VipCarPlayTest, AtTheGasStationAVipCarTakesAFreedPumpItsDriverIsTakenWithAVideoPaysAndTheCarLeaves) {
  EnterOnline(LocationKey::GS_Gas_Station, "CT_building_GS", EveryArea(Content::GasStationAreaIds(), Content::GasStationAreaData),
              /*served=*/false);
  ASSERT_FALSE(HasFatalFailure());
  auto vipCars = Engine::FindObjectOfType<Core::RvPlacements::VIPCarsSpawner_GasStation>();
  ASSERT_TRUE(vipCars);

  // A pump whose car has left is reserved and a VIP car drives to it; no other car parks there.
  ASSERT_TRUE(Play(*pilot, [&] { return static_cast<bool>(vipCars->car); }, Content::kVipCarStartAfter + 600.0))
      << pilot->StatusLine();
  Engine::Ptr<Car> vipCar = vipCars->car;
  Engine::Ptr<Pump> pump = vipCars->gasStation;
  Engine::Ptr<Core::Characters::Actors::Actor> driver = vipCars->actor;
  ASSERT_TRUE(pump && driver);
  EXPECT_TRUE(pump->IsReserved());
  EXPECT_TRUE(pump->IsEmpty()) << "the pump was freed before it was reserved";
  bool otherParked = false, waitedForFuel = false;
  ASSERT_TRUE(Play(*pilot, [&] {
    Car* parked = pump->CarSlot()->GetCar();
    otherParked = otherParked || (parked && parked != vipCar.get());
    waitedForFuel = waitedForFuel || (parked == vipCar.get() && !pump->IsInteractionComplete());
    return DriverOffers(*vipCars);
  }, 180.0)) << pilot->StatusLine();
  EXPECT_FALSE(otherParked) << "the reserved pump is kept for the VIP car";
  // The driver gets out once the car is refuelled; the HUD carries the VIP's button.
  EXPECT_TRUE(waitedForFuel);
  EXPECT_TRUE(pump->IsInteractionComplete()) << "refuelled before the driver got out";
  EXPECT_EQ(pump->CarSlot()->GetCar(), vipCar.get());
  EXPECT_TRUE(VipButtonShown());

  // The hero walks into the driver and takes the offer with the video: the pump is released at
  // once, and the driver walks on dropping its money, which the hero picks up.
  const uint64_t before = Balance();
  TakeTheOfferWithAVideo(*driver, vipCar.get());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(pump->IsReserved());
  EXPECT_FALSE(VipButtonShown());
  EXPECT_EQ(DropSteps(), 10) << "one step a second";
  CollectTheNotes();
  EXPECT_GT(Balance(), before) << "the VIP's money collected";

  // Back from the cashier, the driver gets in and the car drives off; the pump takes cars again.
  ASSERT_TRUE(Play(*pilot, [&] { return pump->CarSlot()->GetCar() != vipCar.get(); }, 300.0)) << pilot->StatusLine();
  ASSERT_TRUE(Play(*pilot, [&] { return Gone(vipCar); }, 120.0)) << "the VIP car leaves the station";
  ASSERT_TRUE(Play(*pilot, [&] { return !pump->IsEmpty(); }, 180.0)) << "a car parks at the pump again";
}

TEST_F(VipCarPlayTest, AtTheCarServiceAVipCarsBayRunsItsStatesAfterTheVideoAndIsReleasedOnceTheDriverIsBackIn) {
  EnterOnline(LocationKey::CS_Car_Service, "CT_building_CS", EveryArea(Content::CarServiceAreaIds(), Content::CarServiceAreaData));
  ASSERT_FALSE(HasFatalFailure());
  auto vipCars = Engine::FindObjectOfType<VIPCarsSpawner_CarService>();
  ASSERT_TRUE(vipCars);
  // What the bays' states did for the VIP car.
  Engine::Ptr<Car> vipCar;
  int vipStates = 0;
  for (const auto& state : Engine::FindObjectsOfType<Core::CarService::CarServiceState>(true))
    state->OnStateComplete().Add([&](Core::CarService::CarServiceState*, Car* car) { vipStates += car && car == vipCar.get(); });

  // The bays are paid and serve cars while the first VIP car waits; then a freed bay is reserved
  // and the VIP car drives in.
  ASSERT_TRUE(Play(*pilot, [&] { return static_cast<bool>(vipCars->car); }, Content::kCarServiceVipCarStartAfter + 900.0))
      << Said() << pilot->StatusLine();
  vipCar = vipCars->car;
  Engine::Ptr<Bay> bay(dynamic_cast<Bay*>(vipCars->carServicePlace.get()));
  Engine::Ptr<Core::Characters::Actors::Actor> driver = vipCars->actor;
  ASSERT_TRUE(bay && driver);
  EXPECT_TRUE(bay->IsReserved());
  ASSERT_TRUE(Play(*pilot, [&] { return DriverOffers(*vipCars); }, 180.0)) << pilot->StatusLine();
  EXPECT_EQ(bay->carSlot->GetCar(), vipCar.get());
  EXPECT_TRUE(VipButtonShown());
  EXPECT_EQ(vipStates, 0) << "the bay waits for the offer to be taken";

  // Taken with the video, the bay serves the car as usual while it stays reserved.
  bool driverIn = false, releasedBeforeDriverIn = false;
  driver->OnEnterCar.Add([&](Core::Characters::Actors::Actor*) { driverIn = true; });
  bay->OnNotReserved().Add([&] { releasedBeforeDriverIn = releasedBeforeDriverIn || !driverIn; });
  const uint64_t before = Balance();
  TakeTheOfferWithAVideo(*driver, vipCar.get());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(bay->IsReserved());
  EXPECT_FALSE(VipButtonShown());
  EXPECT_EQ(DropSteps(), 10) << "one step a second";
  CollectTheNotes();
  EXPECT_GT(Balance(), before) << "the VIP's money collected";
  ASSERT_TRUE(Play(*pilot, [&] { return vipStates > 0; }, 600.0)) << Said() << pilot->StatusLine();
  EXPECT_TRUE(bay->IsReserved()) << "kept while the car is served";

  // Served, the driver comes back and gets in: only then is the bay released; the car backs out
  // and the bay takes the next car.
  ASSERT_TRUE(Play(*pilot, [&] { return !bay->IsReserved(); }, 600.0)) << Said() << pilot->StatusLine();
  EXPECT_TRUE(driverIn);
  EXPECT_FALSE(releasedBeforeDriverIn);
  ASSERT_TRUE(Play(*pilot, [&] { return bay->carSlot->GetCar() != vipCar.get(); }, 120.0)) << "the VIP car backs out";
  ASSERT_TRUE(Play(*pilot, [&] { return Gone(vipCar); }, 120.0)) << "and drives off";
  ASSERT_TRUE(Play(*pilot, [&] { return !bay->carSlot->IsEmpty(); }, 180.0)) << "the bay takes a car again";
}

}  // namespace
}  // namespace PlayTest
