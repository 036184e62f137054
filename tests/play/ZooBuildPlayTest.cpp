// The real game in the city, online, on a phone whose save holds money and the level the zoo's
// first part asks for. The hero walks onto the first part's area and pays it; the player picks the
// second style in the business style window and applies it, and the part's build timer counts
// down. Offline the panel reads "No Internet!" and the countdown waits; back online it goes on. The
// shop is not open yet, so a tap on the panel's skip button plays a rewarded video, and the timer
// loses the skip's minutes. The game is closed and opened again once the UTC clock has passed the
// saved end: the apply button is up at start, and a tap on it shows the finished part in the chosen
// style and offers the next part. Building that last part buys the zoo's business by itself, and
// the building shows the entrance to the zoo's location. The safari, the zoo's second building,
// offers its parts only once the zoo is completed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "PlayFixture.h"
#include "content/LoopbackPublisher.h"
#include "content/Zoo.h"
#include "app/autopilot/WindowTapper.h"
#include "engine/camera/Camera.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Core/BuildSystem/BuildingTimerUI.h"
#include "game/Core/BuildSystem/BuildingVisualPart.h"
#include "game/Core/BuildSystem/PartialBusinessBuilding.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Input/WorldRaycastTrigger.h"
#include "game/Core/Interactable/TextArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUI.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"
#include "game/Core/UI/Offers/NewbieOfferUI.h"
#include "game/Core/UI/Markers/TextMarker.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "sdk/OrvantaAds.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::BuildSystem::BuildingPart;
using Core::BuildSystem::PartialBusinessBuilding;
using Core::UI::Providers::BusinessVisualSelectionUIProvider;
using Engine::Devices::AdMediation;
using Engine::Devices::NativeAnswer;
using Engine::Vector3;

class ZooBuildPlayTest : public PlayFixture {
 protected:
  using PlayFixture::Tap;
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(40);
  }
  void TearDown() override {
    publisher.reset();
    AdMediation::Reset();
    PlayFixture::TearDown();
  }

  // Online, with the videos loading; the hero stands in the city.
  void Launch() {
    // The publisher has the shop switched off: a player of 16 stars would have it open, and with
    // it the skip would be paid in gems rather than by a video.
    publisher.reset();
    publisher = std::make_unique<Content::LoopbackPublisher>();
    publisher->gameConfigOverride = R"({"IAPData":"{\"isShopEnabled\":false}"})";
    ASSERT_TRUE(publisher->Start(*world));
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    AdMediation::SetAnswer("LoadRewardedAd", NativeAnswer::Succeed());
    BootToCity();
    if (HasFatalFailure()) return;
    hero = Svc::Service::Get<Svc::GameFactory>()->Player();
    ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 5.0));
    zoo.reset();
    for (const auto& go : world->FindGameObjectsWithTag(PartialBusinessBuilding::kTag)) {
      auto building = go->GetComponent<PartialBusinessBuilding>();
      if (building && building->UniqueID() == "Z1_Zoo_Part_1") zoo = building;
    }
    ASSERT_TRUE(zoo);
    ASSERT_EQ(zoo->buildingParts.size(), 2u);
  }
  // Closes the game and opens it again on the same phone once `awaySeconds` of UTC time passed;
  // `whileClosed` runs with the game closed.
  void Reopen(double awaySeconds, const std::function<void()>& whileClosed = {}) {
    const int64_t utc = world->clock().UtcNowTicks();
    hero.reset();
    zoo.reset();
    world.reset();
    ResetProcess();
    if (whileClosed) whileClosed();
    NewWorld();
    world->clock().SetUtcNowTicks(utc + static_cast<int64_t>(awaySeconds * Engine::TicksPerSecond));
    Launch();
  }

  BuildingPart& Part(size_t i) const { return *zoo->buildingParts[i]; }
  static Engine::Ptr<PartialBusinessBuilding> Building(const std::string& id) {
    for (const auto& go : Engine::World::Current().FindGameObjectsWithTag(PartialBusinessBuilding::kTag)) {
      auto building = go->GetComponent<PartialBusinessBuilding>();
      if (building && building->UniqueID() == id) return building;
    }
    return {};
  }
  static bool Active(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static int Remain(const BuildingPart& p) { return p.timer->RemainTimeInSeconds(); }
  static std::string TimeText(const BuildingPart& p) { return p.timerUI->timerText->text(); }
  static Core::UI::BusinessVisualSelection::BusinessVisualSelectionUI* StyleWindow() {
    auto* provider = BusinessVisualSelectionUIProvider::Instance;
    auto* window = provider ? provider->spawnedBusinessVisualSelectionUI.get() : nullptr;
    return window && window->IsShown() ? window : nullptr;
  }
  // Lets time pass as the player waits, closing any advert that covers the screen and the offer
  // that may come up after a purchase.
  bool Wait(const std::function<bool()>& done, double seconds) {
    return RunUntil(
        [&] {
          if (const auto close = AdMediation::CloseButton()) Engine::InputInjector(*world).Tap(close->center());
          auto* offers = Core::UI::Providers::NewbieOfferUIProvider::Instance;
          auto* offer = offers ? offers->spawnedOffer.get() : nullptr;
          if (offer && offer->IsShown() && offer->closeButton && offer->closeButton->isActiveAndEnabled()) {
            if (const auto point = App::WindowTapper::TapPoint(*offer->closeButton))
              Engine::InputInjector(*world).Tap(*point);
            else
              offer->closeButton->Press();
          }
          return done();
        },
        seconds);
  }
  // A tap where the camera shows the world button.
  void Tap(const Core::Helpers::WorldRaycastTrigger& button) {
    ASSERT_TRUE(button.isActiveAndEnabled());
    const Vector3 at = Engine::Camera::main()->WorldToScreenPoint(button.transform()->position());
    Engine::InputInjector(*world).Tap(Engine::Vector2(at.x, at.y));
    Step(2);
  }
  // Walks onto the part's area and stands there until it is paid.
  void PayWithTheStick(BuildingPart& part) {
    ASSERT_TRUE(Wait([&] { return Active(part.spendArea.get()); }, 5.0)) << "the part is offered";
    Vector3 at = part.spendArea->transform()->position();
    at.y = 0.0f;
    // Up the street onto the square first: the kerbs line the street on both sides.
    if (hero->transform()->position().z < 32.0f) {
      ASSERT_TRUE(WalkTo(*hero, Vector3(0.0f, 0.0f, 40.0f), 40.0, 0.5f));
    }
    ASSERT_TRUE(WalkTo(*hero, at, 40.0, 0.3f));
    ASSERT_TRUE(Wait([&] { return part.IsPurchased(); }, 30.0));
  }
  // The player picks the bar of `index` and applies it.
  void ChooseStyle(size_t index) {
    ASSERT_TRUE(Wait([] { return StyleWindow() != nullptr; }, 5.0));
    Advance(0.5);
    ASSERT_GT(StyleWindow()->visualBars.size(), index);
    Tap(StyleWindow()->visualBars[index]->selectButton.get());
    Tap(StyleWindow()->visualBars[index]->applyButton.get());
    ASSERT_TRUE(Wait([] { return StyleWindow() == nullptr; }, 3.0));
  }
  // The skip is a rewarded video: the player watches it and taps its close button.
  void SkipByVideo(BuildingPart& part) {
    ASSERT_TRUE(Wait([&] { return Active(part.timerUI->skipButtonRaycastTrigger.get()); }, 5.0));
    ASSERT_TRUE(Wait([] { return OrvantaSpace::OrvantaAds::rewardedFetched; }, 60.0));
    Tap(*part.timerUI->skipButtonRaycastTrigger);
    ASSERT_TRUE(RunUntil([] { return AdMediation::CloseButton().has_value(); }, AdMediation::settings().showSeconds + 2.0))
        << "the video plays";
    Engine::InputInjector(*world).Tap(AdMediation::CloseButton()->center());
    Advance(1.0);
  }
  static Core::BuildSystem::BuildingVisualPart* Shown(const BuildingPart& part) {
    for (const auto& v : part.completedParts)
      if (Active(v.get())) return v.get();
    return nullptr;
  }

  Engine::Ptr<Core::Characters::Player::Hero> hero;
  Engine::Ptr<PartialBusinessBuilding> zoo;
  std::unique_ptr<Content::LoopbackPublisher> publisher;
};

TEST_F(ZooBuildPlayTest, TheZoosFirstPartIsPaidStyledTimedOnlineSkippedByVideoAppliedAndTheLastBuysTheBusiness) {
  // Money for both parts and the level the zoo waits for (16 stars begin level 4).
  store->SetString("currency_data", R"({"resources":[{"type":1,"value":5000}]})");
  store->SetString("player_level_data", R"({"level":4,"progress":16})");
  Launch();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(Core::Shop::ShopController::IsShopEnabled);
  BuildingPart& first = Part(0);
  EXPECT_FALSE(Active(Part(1).spendArea.get())) << "one part at a time";

  PayWithTheStick(first);
  ChooseStyle(1);
  EXPECT_EQ(first.saveData.selectedStyle, StyleType::Style_2);
  EXPECT_TRUE(Active(first.uncompletedParts.front().get())) << "the construction stands meanwhile";
  EXPECT_TRUE(Active(first.timerUI->content.get()));
  EXPECT_EQ(first.timerUI->skipText->text(), "SKIP 30 MIN");
  EXPECT_FALSE(first.UseGemsForSkip());
  const int started = Remain(first);
  EXPECT_GT(started, 59 * 60);
  Advance(5.0);
  EXPECT_LT(Remain(first), started);
  EXPECT_TRUE(first.timer->IsWork());

  // Offline: the reachability poll notices, the panel says so and the countdown waits.
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  ASSERT_TRUE(Wait([&] { return TimeText(first) == "No Internet!"; }, 5.0));
  EXPECT_FALSE(first.timer->IsWork());
  EXPECT_FALSE(first.timerUI->buttonsParent->activeSelf());
  Advance(6.0);
  EXPECT_EQ(TimeText(first), "No Internet!");
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(Wait([&] { return first.timer->IsWork(); }, 5.0));
  EXPECT_NE(TimeText(first), "No Internet!");
  EXPECT_TRUE(first.timerUI->buttonsParent->activeSelf());

  const int beforeSkip = Remain(first);
  SkipByVideo(first);
  if (HasFatalFailure()) return;
  EXPECT_NEAR(Remain(first), beforeSkip - 30 * 60, 5) << "one skip takes its 30 minutes";
  EXPECT_FALSE(first.IsTimerEnd());

  // Closed, and opened again once the saved end has passed.
  Reopen(Remain(first) + 60.0);
  if (HasFatalFailure()) return;
  BuildingPart& built = Part(0);
  EXPECT_TRUE(built.IsTimerEnd()) << "the end passed while the game was closed";
  ASSERT_TRUE(Wait([&] { return Active(built.timerUI->applyButtonRaycastTrigger.get()); }, 3.0));
  EXPECT_EQ(TimeText(built), "Complete!");
  Tap(*built.timerUI->applyButtonRaycastTrigger);
  ASSERT_TRUE(Wait([&] { return built.IsBuildCompleted() && Shown(built) != nullptr; }, 5.0));
  EXPECT_EQ(Shown(built)->Style(), StyleType::Style_2) << "finished in the chosen style";
  EXPECT_FALSE(Active(built.uncompletedParts.front().get()));
  BuildingPart& second = Part(1);
  ASSERT_TRUE(Wait([&] { return Active(second.spendArea.get()); }, 5.0)) << "the next part is offered";

  // The last part: paid, styled, its half hour skipped by one video, applied.
  Advance(4.0);
  PayWithTheStick(second);
  ChooseStyle(0);
  SkipByVideo(second);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(second.IsTimerEnd());
  ASSERT_TRUE(Wait([&] { return Active(second.timerUI->applyButtonRaycastTrigger.get()); }, 3.0));
  Tap(*second.timerUI->applyButtonRaycastTrigger);
  ASSERT_TRUE(Wait([&] { return zoo->IsCompleted(); }, 5.0));
  auto* globalData = Svc::Service::Get<Svc::GlobalData>();
  EXPECT_TRUE(globalData->saveData->purchasedBusinesses.Contains(LocationKey::Z1_Zoo_Part_1));
  EXPECT_NE(store->GetString("UnlockedBusinesses").find("55"), std::string::npos);
  EXPECT_FALSE(globalData->saveData->purchasedBusinesses.Contains(LocationKey::Z1_Zoo_Part_2));
  auto* building = Svc::Service::Get<Core::Businesses::CityBusinessPlacement>()->GetBusinessBuilding(LocationKey::Z1_Zoo_Part_1);
  ASSERT_TRUE(building);
  EXPECT_TRUE(building->IsPurchased());
  Advance(3.0);
  EXPECT_TRUE(Active(building->locationLoadTrigger.get())) << "the bought zoo shows its entrance";
}

// The city buys the zoo businesses newest first and takes the safari bought to mean the zoo is
// too: the safari, its stars reached, offers no part and says what it waits for until the zoo is
// completed, so the two cannot be built side by side.
TEST_F(ZooBuildPlayTest, TheSafariOffersItsPartsOnlyOnceTheZooIsCompleted) {
  store->SetString("currency_data", R"({"resources":[{"type":1,"value":5000}]})");
  // 25 stars begin level 5: both zoo buildings' stars are reached.
  store->SetString("player_level_data", R"({"level":5,"progress":25})");
  Launch();
  if (HasFatalFailure()) return;
  auto safari = Building("Z1_Zoo_Part_2");
  ASSERT_TRUE(safari);
  ASSERT_TRUE(Wait([&] { return Active(Part(0).spendArea.get()); }, 5.0)) << "the zoo's first part is offered";
  Advance(3.0);
  BuildingPart& waiting = *safari->buildingParts.front();
  EXPECT_FALSE(Active(waiting.spendArea.get()));
  ASSERT_TRUE(waiting.textArea && waiting.textArea->GetTextMarker());
  EXPECT_EQ(waiting.textArea->GetTextMarker()->Text(), Content::kZooSafariRequirementText);

  // The zoo built, bought and completed while the phone was put away.
  Reopen(1.0, [this] {
    const std::string bought = R"({"items":[55],"uniqueID":")";
    store->SetString("UnlockedBusinesses", bought + R"(UnlockedBusinesses"})");
    store->SetString("CompletedBusinesses", bought + R"(CompletedBusinesses"})");
    store->SetString("CT_building_Z1_Part_1", R"({"isPurchased":true})");
    store->SetString("Z1_Zoo_Part_1", R"({"isBuildCompleted":true})");
    for (const char* part : {"Z1_Zoo_Part_1_1", "Z1_Zoo_Part_1_2"})
      store->SetString(part, R"({"isPurchased":true,"isBuildCompleted":true,"selectedStyle":1})");
  });
  if (HasFatalFailure()) return;
  safari = Building("Z1_Zoo_Part_2");
  ASSERT_TRUE(safari);
  EXPECT_TRUE(Wait([&] { return Active(safari->buildingParts.front()->spendArea.get()); }, 5.0))
      << "the safari's first part is offered";
}

}  // namespace
}  // namespace PlayTest
