#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/core/World.h"
#include "game/Features/LeaderBoard/ConsumableItems/Creators/LeaderboardConsumableItemsCreator.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSitSpot.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Currency/CurrencyType.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace App {

Autopilot::Autopilot(Engine::World& world) : Autopilot(world, Settings{}) {}

Autopilot::Autopilot(Engine::World& world, Settings settings)
    : world(world), settings(settings), watch(settings.patience), windows(world) {
  look = [this] { return AutopilotSituation::OfGame(&scene); };
  windows.scene = &scene;
  // A paid area builds what it opens; a room or a building part comes in once built.
  areaSubscription = Core::Businesses::SpendArea::OnComplete_static.Add([this](Core::Businesses::SpendArea*) { sceneDue = 0.0; });
  roomSubscription = Core::Room::OnBuildComplete_static.Add([this](Core::Room*) { sceneDue = 0.0; });
  windows.watchAdverts = settings.watchAdverts;
  windows.buyOffers = settings.buyOffers;
  chooser.staysInBusinesses = settings.staysInBusinesses;
  windows.openPassTasks = settings.openPassTasks;
  windows.answerPromotions = settings.answerPromotions;
}

Autopilot::~Autopilot() {
  Release();
  Core::Businesses::SpendArea::OnComplete_static.Remove(areaSubscription);
  Core::Room::OnBuildComplete_static.Remove(roomSubscription);
  namespace Svc = Infrastructure::Services;
  if (auto* loader = Svc::Service::Find<Svc::SceneLoader>(); loader && loader == sceneLoader)
    loader->OnLocationLoadEnd.Remove(loadedSubscription);
}

void Autopilot::ListenToTheGame() {
  namespace Svc = Infrastructure::Services;
  auto* loader = Svc::Service::Find<Svc::SceneLoader>();
  if (!loader || loader == sceneLoader) return;
  sceneLoader = loader;
  loadedSubscription = loader->OnLocationLoadEnd.Add([this](LocationKey) { sceneDue = 0.0; });
  sceneDue = 0.0;
}

void Autopilot::RefreshScene(double now) {
  ListenToTheGame();
  if (sceneDue < 0.0 || now < sceneDue) {
    if (sceneSettled < 0.0 || now < sceneSettled) return;
    sceneSettled = -1.0;
  } else {
    sceneSettled = now + kSceneSettleTime;
  }
  sceneDue = -1.0;
  scene.Rebuild();
}

void Autopilot::Say(const std::string& line) const {
  if (print) print(line);
}

void Autopilot::Release() {
  if (!stickHeld) return;
  Engine::InputInjector(world).ReleaseJoystick();
  stickHeld = false;
}

void Autopilot::Frame() {
  const double now = world.time().time;
  RefreshScene(now);
  if (now >= nextRecordLook) {
    nextRecordLook = now + 1.0;
    SayBusinessChanges();
  }
  if (settings.statusEvery > 0.0 && now >= nextStatus) {
    nextStatus = now + settings.statusEvery;
    Say("status: " + StatusLine());
  }
  if (windows.Frame(now, print)) {
    if (windowsHeldSince < 0.0) windowsHeldSince = now;
    Release();
    Stands(now, windows.HoldReason());
    return;
  }
  if (windowsHeldSince >= 0.0) {
    // Answering a level-up choice on the way is no time the target stood still.
    if (target) watch.Extend(std::min(now - windowsHeldSince, settings.windowHoldCredit));
    windowsHeldSince = -1.0;
  }
  const AutopilotSituation situation = look ? look() : AutopilotSituation{};
  if (Fly(situation, now)) return;
  // The bus and the camera are watched as a player watches them, even while the stick would move.
  const char* hold = situation.busDrives     ? "the bus is on the road"
                     : situation.cameraFlies ? "the camera flies"
                     : !situation.present    ? nullptr
                     : !situation.hasControl ? "player input is off"
                                             : nullptr;
  if (!situation.present || !situation.hasControl || situation.busDrives || situation.cameraFlies) {
    Release();
    if (hold && waitingFor != hold) Say(std::string("waits: ") + hold);
    waitingFor = hold ? hold : "";
    Stands(now, hold ? std::string(hold) : "there is no player to steer");
    // The clock of a target does not run while the player cannot move.
    if (target) watch.Start(now, PathSteering::FlatDistance(situation.position, target->point), TargetChooser::ProgressMark(*target, situation));
    return;
  }
  waitingFor.clear();
  if (situation.location != arrivedIn) {
    if (arrivedIn != LocationKey::None && chooser.NoteArrival(didSomethingHere, now))
      Say("goes back and forth between locations with nothing done; works where it is for " +
          std::to_string(static_cast<int>(TargetChooser::kTripPause)) + " s");
    arrivedIn = situation.location;
    didSomethingHere = false;
  }
  if (target && !target->subject) Drop("is gone");
  if (now >= nextDecision) {
    nextDecision = now + settings.decisionInterval;
    Decide(situation, now);
  }
  if (!target) {
    Release();
    Stands(now, chooser.WhyIdle(situation));
    return;
  }
  standingSince = -1.0;
  const float distance = PathSteering::FlatDistance(situation.position, target->point);
  if (distance <= target->radius) {
    Release();
  } else {
    Engine::InputInjector(world).SetJoystick(steering.Steer(situation.position, target->point, situation.cameraYaw, now));
    stickHeld = true;
  }
  if (watch.Stalled(now, distance, TargetChooser::ProgressMark(*target, situation))) {
    chooser.GiveUp(target->subject.get(), now + settings.retryAfter);
    Drop("made no progress; given up");
    nextDecision = now;
  }
}

bool Autopilot::Fly(const AutopilotSituation& situation, double now) {
  using Core::TrafficSystem::HelicopterMountSpot;
  Core::TrafficSystem::HelicopterController* helicopter = nullptr;
  for (const auto& h : scene.helicopters)
    if (h && h->gameObject()->activeInHierarchy()) helicopter = h.get();
  auto* hero = situation.present ? HeroNow() : nullptr;
  const bool aboard = helicopter && hero && helicopter->helicopterSitSpot &&
                      hero->transform()->parent() == helicopter->helicopterSitSpot->transform();
  if (!aboard) {
    if (flightTo) {
      // Let out on the pad it landed on.
      Say("is out of the helicopter at " + flightTo->UniqueID());
      chooser.NoteFlight();
      flightTo = {};
    }
    return false;
  }
  if (target) Drop("is done: the hero is aboard the helicopter");
  if (!flightTo) {
    // Over to a pad of another island than the one boarded on.
    for (const auto& pad : scene.helicopterPads)
      if (pad && pad->gameObject()->activeInHierarchy() && pad->IslandType() != situation.island) flightTo = pad;
    if (!flightTo) return false;
    Say("flies the helicopter to " + flightTo->UniqueID());
  }
  auto* markers = Core::UI::Providers::ScreenMarkersUIProvider::Instance;
  auto* marker = markers ? dynamic_cast<Core::UI::TargetUI::HelicopterSpot_TargetUIPart*>(markers->MarkerOf(flightTo->HelicopterSpotTarget()))
                         : nullptr;
  if (!helicopter->IsControlled) {
    // Rising, or landing by itself.
    Release();
    Stands(now, "the helicopter flies by itself");
    return true;
  }
  // Over the pad its marker turns into the landing button: a tap lands it.
  if (marker && marker->landButton && marker->landButton->isActiveAndEnabled() && marker->canvasGroup &&
      marker->canvasGroup->interactable()) {
    Release();
    if (now >= nextLandTap) {
      nextLandTap = now + WindowTapper::kTapInterval;
      if (auto point = WindowTapper::TapPoint(*marker->landButton)) {
        Engine::InputInjector(world).Tap(*point);
        Say("taps land at " + flightTo->UniqueID());
      }
    }
    return true;
  }
  const Engine::Vector3 from = helicopter->transform()->position(), to = flightTo->transform()->position();
  if (PathSteering::FlatDistance(from, to) < kLandingReach) {
    // Near enough: it coasts on over the pad.
    Release();
    return true;
  }
  float yaw = 0.0f;
  if (auto camera = Engine::Camera::main()) yaw = camera->transform()->eulerAngles().y;
  Engine::Vector3 heading = to - from;
  heading.y = 0.0f;
  Engine::InputInjector(world).SetJoystick(PathSteering::StickToward(Engine::Normalized(heading), yaw));
  stickHeld = true;
  standingSince = -1.0;
  return true;
}

Core::Characters::Player::Hero* Autopilot::HeroNow() {
  namespace Svc = Infrastructure::Services;
  auto* factory = Svc::Service::Find<Svc::GameFactory>();
  return factory ? factory->Player().get() : nullptr;
}

void Autopilot::SayBusinessChanges() {
  namespace Svc = Infrastructure::Services;
  auto* global = Svc::Service::Find<Svc::GlobalData>();
  if (!global || !global->saveData) return;
  // The lists only grow; what is new since the last look is said once, in the order it came.
  auto say = [this](const StoredList<LocationKey>& list, size_t& known, std::set<LocationKey>& said, const char* what) {
    if (static_cast<size_t>(list.Count()) == known) return;
    known = static_cast<size_t>(list.Count());
    for (LocationKey key : list)
      if (said.insert(key).second) Say(std::string("business ") + what + ": " + ToString(key));
  };
  say(global->saveData->purchasedBusinesses, businessesBought, saidBought, "bought");
  say(global->saveData->completedBusinesses, businessesCompleted, saidCompleted, "completed");
}

std::string Autopilot::BusinessesLine() const {
  namespace Svc = Infrastructure::Services;
  auto* global = Svc::Service::Find<Svc::GlobalData>();
  auto* catalogue = Svc::Service::Find<Core::Businesses::AllBusinessesData>();
  auto* scenes = Svc::Service::Find<Svc::AllScenesData>();
  if (!global || !global->saveData || !catalogue || !scenes) return "";
  std::string line;
  for (const auto& business : catalogue->businesses) {
    if (!business || !business->isEnableBusiness || !scenes->dataTable.count(business->locationKey)) continue;
    const LocationKey key = business->locationKey;
    const char* state = global->saveData->completedBusinesses.Contains(key)   ? "completed"
                        : global->saveData->purchasedBusinesses.Contains(key) ? "bought"
                                                                              : "open";
    line += (line.empty() ? "" : " ") + ToString(key) + "=" + state;
  }
  return line;
}

void Autopilot::Stands(double now, const std::string& why) {
  if (standingSince < 0.0) {
    standingSince = now;
    standingSaid.clear();
    return;
  }
  if (now - standingSince < kStandingReport) return;
  if (why == standingSaid && now < nextStandingLine) return;
  standingSaid = why;
  nextStandingLine = now + kStandingRepeat;
  char stood[48];
  std::snprintf(stood, sizeof stood, "stood %.0f s: ", now - standingSince);
  Say(stood + why);
}

void Autopilot::Decide(const AutopilotSituation& situation, double now) {
  auto next = chooser.Choose(situation, now, target ? &*target : nullptr);
  if (!next) {
    if (target) Drop("is done");
    if (!idle) Say("nothing to do; stands still");
    idle = true;
    return;
  }
  idle = false;
  if (target && next->SameAs(*target)) {
    // The same target, perhaps at a spot that moved.
    target->point = next->point;
    return;
  }
  Take(std::move(*next), situation, now);
}

void Autopilot::Take(AutopilotTarget next, const AutopilotSituation& situation, double now) {
  target = std::move(next);
  steering.Reset();
  if (target->kind != AutopilotTarget::Kind::WayBack && target->kind != AutopilotTarget::Kind::Entrance) didSomethingHere = true;
  // Another doorway on the way would load its business as the hero passes: the walk goes around.
  std::vector<PathSteering::KeepOut> keepOut;
  const SceneIndex looked = situation.scene ? SceneIndex{} : SceneIndex::OfScene();
  const SceneIndex& seen = situation.scene ? *situation.scene : looked;
  for (const auto& trigger : seen.doorways) {
    if (!trigger || !trigger->gameObject()->activeInHierarchy()) continue;
    if (static_cast<Engine::Component*>(trigger.get()) == target->subject.get()) continue;
    // A guide line into a doorway leads to the doorway's own transform.
    if (target->subject && target->subject->transform() == trigger->transform()) continue;
    const auto* area = trigger->interactableArea ? trigger->interactableArea.get()
                                                 : trigger->GetComponentInChildren<Core::Interactions::InteractableArea>().get();
    if (!area || !area->gameObject()->activeInHierarchy()) continue;
    if (auto box = area->gameObject()->GetComponent<Engine::Collider>())
      keepOut.push_back({box->bounds().min(), box->bounds().max()});
  }
  for (const auto& zone : PickUpZonesToAvoid(seen, situation.carried, target->item)) keepOut.push_back(zone);
  steering.SetKeepOut(std::move(keepOut));
  watch.Start(now, PathSteering::FlatDistance(situation.position, target->point), TargetChooser::ProgressMark(*target, situation));
  // Boarding takes the pad's wait, standing still in its area.
  if (auto* pad = dynamic_cast<Core::TrafficSystem::HelicopterMountSpot*>(target->subject.get()))
    watch.Extend(pad->waitTimeToMount + kBoardingGrace);
  char at[64];
  std::snprintf(at, sizeof at, " at (%.1f, %.1f)", target->point.x, target->point.z);
  Say("target: " + target->label + at);
}

std::vector<PathSteering::KeepOut> Autopilot::PickUpZonesToAvoid(const SceneIndex& scene,
                                                                 const Core::InteractableItems::ItemHolderBase* carried,
                                                                 ItemType fetched) {
  const auto first = carried ? carried->GetFirstItem() : nullptr;
  const ItemType carriedKind = first ? first->Type() : ItemType::None;
  std::vector<PathSteering::KeepOut> zones;
  for (const auto& provider : scene.providers) {
    if (!provider || !provider->isActiveAndEnabled() || provider->ProviderType() != Core::InteractableItems::ProviderType::Output)
      continue;
    const auto* area = provider->InteractableArea();
    const auto* holder = provider->itemsHolder.get();
    if (!area || !area->gameObject()->activeInHierarchy() || !holder) continue;
    if ((static_cast<int32_t>(area->interactableCharacters) & static_cast<int32_t>(Core::Characters::CharacterType::Player)) == 0)
      continue;
    bool other = false;
    const bool fetchesAnother = fetched != ItemType::None && fetched != carriedKind;
    for (const auto& item : holder->Items())
      other |= item && item->Type() != fetched && (item->Type() != carriedKind || fetchesAnother);
    if (!other) continue;
    if (auto box = area->gameObject()->GetComponent<Engine::Collider>()) zones.push_back({box->bounds().min(), box->bounds().max()});
  }
  return zones;
}

void Autopilot::Drop(const std::string& why) {
  if (target) Say("target " + target->label + " " + why);
  target.reset();
  steering.Reset();
  Release();
}

// ", leaderboard place N of M" while a contest runs, else nothing.
std::string Autopilot::LeaderboardPlace() {
  namespace LB = Features::Leaderboard;
  auto* service = Infrastructure::Services::Service::Find<LB::Foundation::Core::LeaderboardService>();
  if (!service) return "";
  for (auto* creatorBase : service->allCreators)
    if (auto* creator = dynamic_cast<LB::ConsumableItems::LeaderboardConsumableItemsCreator*>(creatorBase); creator && creator->IsStarted() && !creator->bots.empty())
      return ", leaderboard place " + std::to_string(creator->PlayerPlace()) + " of " +
             std::to_string(creator->LeaderboardData().leaderboardCharacterData.size());
  return "";
}

std::string Autopilot::StatusLine() const {
  const AutopilotSituation s = look ? look() : AutopilotSituation{};
  int paid = 0, open = 0, total = 0;
  const SceneIndex looked = s.scene ? SceneIndex{} : SceneIndex::OfScene();
  for (const auto& area : (s.scene ? *s.scene : looked).spendAreas) {
    if (!area || !TargetChooser::IsSetUp(*area)) continue;
    ++total;
    if (area->IsComplete())
      ++paid;
    else if (area->IsEnabled())
      ++open;
  }
  int purchased = 0, completed = 0;
  if (s.globalData && s.globalData->saveData) {
    purchased = s.globalData->saveData->purchasedBusinesses.Count();
    completed = s.globalData->saveData->completedBusinesses.Count();
  }
  return "money " + std::to_string(s.Balance(Infrastructure::Currencies::CurrencyType::BlueMoney)) + ", location " +
         ToString(s.location) + ", spend areas paid " + std::to_string(paid) + " open " + std::to_string(open) + " of " +
         std::to_string(total) + ", businesses purchased " + std::to_string(purchased) + " completed " +
         std::to_string(completed) + " unlocked " + std::to_string(s.UnlockedBusinesses()) + ", stars " +
         std::to_string(s.stars) + LeaderboardPlace();
}

}  // namespace App
