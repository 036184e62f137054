/*
 * Gives tests a small running game: Boot builds the services and registers them, MakePart
 * assembles a building part by hand, and small readers turn what the part shows into values a test
 * can compare. A test makes a part, adjusts its fields, then calls Init with a Row,
 * WaitForPurchase and Pay in that order. The clock and the saved store come from the base fixture,
 * and Reopen replaces the world and the services to act out a restart. Several switches are
 * static, so SetUp and TearDown put them back around each test.
 */
#pragma once
// One building part with everything it is authored with (spend area, requirement text, timer
// panel with its two tap targets, one construction look and two finished styles) over the
// services it takes: the clock, the reachability, the balances and the player-wide data. No
// camera service: the camera moves are left out.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/net/Http.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Core/BuildSystem/BuildingTimerUI.h"
#include "game/Core/BuildSystem/BuildingVisualPart.h"
#include "game/Core/BuildSystem/PartialBusinessBuilding.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Input/WorldRaycastTrigger.h"
#include "game/Core/Interactable/TextArea.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Requirements/RequirementBase.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/Markers/TextMarker.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/GemOfferWindow.h"
#include "test_support/WorldFixture.h"

namespace BuildSystemTest {

using Core::BuildSystem::BuildingPart;
using Core::BuildSystem::BuildingPartData;
using Core::BuildSystem::BuildingTimerUI;
using Core::BuildSystem::BuildingVisualPart;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
using Infrastructure::Currencies::CurrencyType;
namespace Svc = Infrastructure::Services;

// A condition the test meets when it likes.
class FakeRequirement : public Core::Requirements::RequirementBase {
 public:
  explicit FakeRequirement(std::string text) : text(std::move(text)) {}
  Engine::Event<RequirementBase*>& OnRequirementMet() override { return onMet; }
  bool IsRequirementMet() override { return met; }
  std::string Description() override { return text; }
  // The flag is set before the event goes out, so a listener that asks IsRequirementMet while
  // handling it already gets true.
  void Meet() {
    met = true;
    onMet.Invoke(this);
  }
  bool met = false;
  std::string text;
  Engine::Event<RequirementBase*> onMet;
};

inline Ptr<GameObject> Child(const std::string& name, GameObject& parent) {
  auto go = GameObject::Create(name);
  go->transform()->SetParent(parent.transform(), false);
  return go;
}

inline Ptr<Engine::Transform> UIChild(const char* name, Engine::Transform* parent) {
  return Ptr<Engine::Transform>(Engine::UI::CreateUIObject(name, parent)->transform());
}

// The panel as the content authors it: buttons and triggers off until shown.
inline Ptr<BuildingTimerUI> MakePanel(GameObject& parent) {
  auto root = Engine::UI::CreateUIObject("TimerPanel", parent.transform());
  auto panel = root->AddComponent<BuildingTimerUI>();
  auto content = UIChild("Content", root->transform());
  panel->content = content->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
  panel->header = UIChild("Header", content.get());
  panel->timerText = UIChild("Time", panel->header.get())->gameObject()->AddComponent<Engine::UI::Text>();
  auto bar = UIChild("Progress", content.get());
  panel->progressSlider = bar->gameObject()->AddComponent<Engine::UI::Slider>();
  auto buttons = UIChild("Buttons", content.get());
  panel->buttonsParent = Ptr<GameObject>(buttons->gameObject());
  panel->skipButtonUnderlay = UIChild("SkipUnderlay", buttons.get());
  panel->skipText = UIChild("SkipText", panel->skipButtonUnderlay.get())->gameObject()->AddComponent<Engine::UI::Text>();
  panel->skipByGemsObjects = {Ptr<GameObject>(UIChild("Gem", panel->skipButtonUnderlay.get())->gameObject())};
  panel->skipByRvObjects = {Ptr<GameObject>(UIChild("Video", panel->skipButtonUnderlay.get())->gameObject())};
  panel->applyButtonUnderlay = UIChild("ApplyUnderlay", buttons.get());
  // The tap targets hang under the part's own object, not under the panel, so hiding the content
  // leaves them as they are and each has to be switched off by itself. The loop walks the
  // addresses of the two panel fields to fill both the same way.
  for (auto* slot : {&panel->skipButtonRaycastTrigger, &panel->applyButtonRaycastTrigger}) {
    auto go = Child("Trigger", parent);
    go->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    *slot = go->AddComponent<Core::Helpers::WorldRaycastTrigger>();
    go->SetActive(false);
  }
  panel->skipButtonUnderlay->gameObject()->SetActive(false);
  panel->applyButtonUnderlay->gameObject()->SetActive(false);
  content->gameObject()->SetActive(false);
  panel->OnValidate();
  return panel;
}

class BuildSystemFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // These values are static and outlive a test, so they are cleared before Boot builds the
    // services.
    Orvanta::ResetForNewRun();
    Svc::InternetStatus::ResetForNewRun();
    Svc::UserTimeTracker::workTimers.clear();
    Svc::AdsProvider::ResetForNewRun();
    Core::Shop::ShopController::IsShopEnabled = false;
    SetOnline(true);
    // Events reach the plugin only once the SDK is up.
    OrvantaSpace::OrvantaManager::initialized = true;
    sent = Orvanta::OnEventSent().Add([this](const std::string& n, const std::string& c) { events.push_back(n + " " + c); });
    Boot();
  }
  void TearDown() override {
    // The handler captures this, so it is removed while the fixture still exists.
    Orvanta::OnEventSent().Remove(sent);
    OrvantaSpace::OrvantaManager::initialized = false;
    CloseGame();
    Core::Shop::ShopController::IsShopEnabled = false;
    Svc::InternetStatus::ResetForNewRun();
    Svc::UserTimeTracker::workTimers.clear();
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    WorldTest::TearDown();
  }
  // Changes only what a reachability query returns. No event goes out, so a part that is already
  // counting isn't told; Connection does both.
  static void SetOnline(bool online) {
    Engine::Net::Network::SetReachability(online ? Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : Engine::Net::NetworkReachability::NotReachable);
  }
  // The reachability poll's answer, as it comes every few seconds.
  void Connection(bool online) {
    SetOnline(online);
    // Reachability is changed first, so a listener that queries it during the event finds the same
    // answer as the status it was handed.
    internet->OnConnectionStatusChanged.Invoke(online ? Svc::NetworkStatus::Connected : Svc::NetworkStatus::NoInternet);
  }
  // Runs from SetUp and again from Reopen, giving each pointer a fresh object. The locator is
  // ready before any service is built, and registration comes last. Register gets raw pointers;
  // the unique_ptr members keep the ownership.
  void Boot() {
    locator = std::make_unique<Svc::ServiceLocator>();
    locator->Init();
    globalData = std::make_unique<Svc::GlobalData>();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    internet = std::make_unique<Svc::InternetStatus>();
    tracker = std::make_unique<Svc::UserTimeTracker>();
    iap = std::make_unique<Core::IAP::IAPProvider>();
    Core::IAP::IAPProvider::Instance = iap.get();
    shop = std::make_unique<Core::UI::Providers::ShopUIProvider>();
    shop->gemOfferUIPrefab = gemPacks.Window();
    shop->ManualAwake();
    Svc::Service::Register(globalData.get());
    Svc::Service::Register(currency.get());
    Svc::Service::Register(internet.get());
    Svc::Service::Register(tracker.get());
  }
  // Goes in the reverse of Boot's order, so the locator is destroyed last, after the services
  // registered with it.
  void CloseGame() {
    shop.reset();
    iap.reset();
    tracker.reset();
    internet.reset();
    currency.reset();
    globalData.reset();
    locator.reset();
  }
  // The game closes, `awaySeconds` of UTC time pass, the game opens again with the same store.
  void Reopen(double awaySeconds) {
    // Read before NewWorld, because the world that holds this clock is replaced there.
    const int64_t utc = world->clock().UtcNowTicks();
    CloseGame();
    // A real restart would lose static state, so it is cleared by hand. The store is left alone,
    // which is how saved parts and timer ends reach the next run.
    Svc::InternetStatus::ResetForNewRun();
    Svc::UserTimeTracker::workTimers.clear();
    NewWorld();
    // The clock is moved before Boot, so the services start at the later moment. After 600.0 away,
    // a timer end that was 3595 seconds ahead is 2995 seconds ahead.
    world->clock().SetUtcNowTicks(utc + static_cast<int64_t>(awaySeconds * Engine::TicksPerSecond));
    Boot();
  }

  // Stops short of Init, so a test can still set fields such as hasVisualSelection or add
  // listeners. The requirements are shared pointers: Meet called by the test acts on the same
  // object the part holds.
  Ptr<BuildingPart> MakePart(const std::string& id, std::vector<std::shared_ptr<FakeRequirement>> reqs = {}) {
    auto go = GameObject::Create(id);
    auto part = go->AddComponent<BuildingPart>();
    part->uniqueID = id;
    auto areaData = std::make_unique<Core::Businesses::SpendAreaData>();
    areaData->uniqueID = id + "_SA";
    areaData->openCost = 300;
    auto areaGo = Child("SpendArea", *go);
    part->spendArea = areaGo->AddComponent<Core::Businesses::SpendArea>();
    // Taken before areaData is moved into areas. Moving a unique_ptr leaves the object where it
    // is, so this pointer stays good, and areas keeps the data alive for the fixture's whole life,
    // across Reopen too.
    part->spendArea->areaData = Ptr<Core::Businesses::SpendAreaData>(areaData.get());
    part->spendArea->saveData.isEnabled = true;
    areaGo->SetActive(false);
    areas.push_back(std::move(areaData));
    auto textGo = Child("Text", *go);
    part->textArea = textGo->AddComponent<Core::Interactions::TextArea>();
    auto zone = Child("Zone", *textGo)->AddComponent<Core::Interactions::InteractableArea>();
    part->textArea->interactableArea = zone;
    part->textArea->textMarker = Child("Marker", *zone->gameObject())->AddComponent<TextMarker>();
    zone->gameObject()->SetActive(false);
    for (const auto& r : reqs) part->requirements.push_back(r);
    part->timerUI = MakePanel(*go);
    part->skipTimerRequirement = go->AddComponent<Core::Requirements::CurrencyRequirement>();
    // Each look starts inactive, so Look gives -2 until the part shows one.
    auto visual = [&](const char* name, StyleType style) {
      auto v = Child(name, *go)->AddComponent<BuildingVisualPart>();
      v->visualStyleData.style = style;
      v->gameObject()->SetActive(false);
      return v;
    };
    part->uncompletedParts = {visual("Construction", StyleType::None)};
    part->completedParts = {visual("Style1", StyleType::Style_1), visual("Style2", StyleType::Style_2)};
    part->hasVisualSelection = false;
    return part;
  }
  static BuildingPartData Row(const std::string& id, int minutes = 60, int skipMinutes = 30, uint64_t gems = 20,
                              bool rv = false) {
    // The fields are filled by position, in another order than the parameters: gems come second
    // and minutes fourth. Row("P1", 120, 30, 20) becomes {"P1", 20, 30, 120, false}. Reordering
    // the struct could still compile and swap the numbers.
    return BuildingPartData{id, gems, skipMinutes, minutes, rv};
  }
  // Asks for activeInHierarchy, so an object that is on under a hidden parent counts as not shown.
  // A null pointer gives false.
  static bool Active(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Active(const Ptr<GameObject>& go) { return go && go->activeInHierarchy(); }
  static std::string TimeText(BuildingPart& p) { return p.timerUI->timerText->text(); }
  static float Bar(BuildingTimerUI& ui) { return ui.progressSlider->value(); }
  static float Bar(BuildingPart& p) { return Bar(*p.timerUI); }
  // Needs a part whose timer exists; one that loads as already built has none.
  static int Remain(BuildingPart& p) { return p.timer->RemainTimeInSeconds(); }
  // The visible look: the finished style shown, or -1 for the construction, or -2 for nothing.
  static int Look(BuildingPart& p) {
    // Finished styles are tried first, so a finished look wins even if the construction is on as
    // well.
    for (const auto& v : p.completedParts)
      if (Active(v.get())) return static_cast<int>(v->Style());
    return Active(p.uncompletedParts.front().get()) ? -1 : -2;
  }
  // The player pays the part's area.
  static void Pay(BuildingPart& p) { p.spendArea->OnComplete.Invoke(p.spendArea.get()); }

  std::unique_ptr<Svc::ServiceLocator> locator;
  std::unique_ptr<Svc::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Svc::InternetStatus> internet;
  std::unique_ptr<Svc::UserTimeTracker> tracker;
  // The gem packs the gem offer sells, and the store that reports their purchase.
  TestSupport::GemPacks gemPacks{5, 20, 100};
  std::unique_ptr<Core::IAP::IAPProvider> iap;
  std::unique_ptr<Core::UI::Providers::ShopUIProvider> shop;
  std::vector<std::unique_ptr<Core::Businesses::SpendAreaData>> areas;
  std::vector<std::string> events;
  Engine::SubscriptionId sent = 0;
};

}  // namespace BuildSystemTest
