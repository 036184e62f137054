/*
 * Assembles the truck's manager: a character driven by a behaviour tree, its data and stats, and
 * the spawner that places it. The tree has two branches under a selector, fetching money first and
 * going home second, and its tasks share values through variables matched by name. BuildManager
 * binds the mover, home and spawner variables under the names BuildTree uses, so the two must
 * change together. RegisterHotDogTruckManager has to run before BuildTruckManager, because the
 * manager data looks the character's template up by key.
 */
#include "content/HotDogTruckManager.h"

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruck.h"
#include "content/Managers.h"
#include "content/PlayerContent.h"
#include "content/ScreenOverlays.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/bt/BehaviorTreeComponent.h"
#include "engine/bt/Composites.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/AnimationEventsHandler.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/Characters/Managers/BehaviorTree/ActorMoveToTarget.h"
#include "game/Core/Characters/Managers/BehaviorTree/CanManagerWork.h"
#include "game/Core/Characters/Managers/BehaviorTree/GetClossestAvailableResourceInLocation.h"
#include "game/Core/Characters/Managers/BehaviorTree/HasArrived.h"
#include "game/Core/Characters/Managers/BehaviorTree/HasAvailableResourceInLocation.h"
#include "game/Core/Characters/Managers/BehaviorTree/IsActorCanMove.h"
#include "game/Core/Characters/Managers/Manager.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Core/Characters/Managers/ManagerOfferTrigger.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/ManagerStatsHolder.h"
#include "game/Core/UI/RvBoosts/ManagerUI/Manager1Icon.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorldUI.h"

namespace Content {

namespace Bt = Engine::Bt;
namespace M = Core::Characters::Managers;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

constexpr const char* kIconTemplate = "UI/H1_ManagerIcon";
// The tree's shared variables.
constexpr const char* kMoverVariable = "ActorMover";
// The home and spawner variables start empty in BuildManager; the tree reads them under these same
// names.
constexpr const char* kHomeVariable = "HomePoint";
constexpr const char* kSpotVariable = "ManagerSpawner";
// Written by the NearestMoney task and read by the move and arrival checks after it, so the search
// must come first in the sequence.
constexpr const char* kMoneyVariable = "MoneyTarget";
// Ticks of a walk to one pile before the nearest money is looked for again (half a second), so
// a pile another collector took first does not hold the manager.
constexpr int kReaimTicks = 30;
// The spot: the back left corner of the lot, off the player's ways between hatch, tables and gate.
const Vector3 kSpotPosition(-9.5f, 0.0f, 12.0f);

// The truck manager's portrait: he pops in and three notes fly into his hand.
void BuildTruckManagerIcon(GameObject& root) {
  auto icon = root.AddComponent<Core::UI::Managers::Manager1Icon>();
  // Creates one image under the portrait's root at a local position, so each part can be placed
  // and stored in a single line.
  auto image = [&](const char* name, Vector3 at) {
    auto go = Engine::UI::CreateUIObject(name, root.transform());
    go->transform()->SetLocalPosition(at);
    return go->AddComponent<Engine::UI::Image>();
  };
  icon->managerOutline = image("Outline", Vector3(0.0f));
  icon->managerIcon = image("Manager", Vector3(0.0f));
  // The notes sit by the hand, each shifted by (6, 4) from the one before: (55, -25), (61, -21)
  // and (67, -17).
  icon->managerHandIcon = image("Hand", Vector3(60.0f, -40.0f, 0.0f));
  for (int i = 0; i < 3; ++i)
    icon->moneyInHand.push_back(image("Note", Vector3(55.0f + 6.0f * static_cast<float>(i), -25.0f + 4.0f * static_cast<float>(i), 0.0f)));
}

template <class T>
T& Named(T& task, const char* name) {
  // The same task is handed back, so a call can name a task and set its fields in one expression.
  task.friendlyName = name;
  return task;
}

M::SharedActorMoverRef Mover() { return M::SharedActorMoverRef::Named(kMoverVariable); }
M::SharedTransformRef Var(const char* name) { return M::SharedTransformRef::Named(name); }

// Starts a walk to `target` and succeeds; the waits that follow keep the tree from asking again
// every tick, since the mover starts a walk a frame after it is asked.
void AddMove(Bt::Sequence& sequence, const char* target, bool align) {
  auto& move = Named(sequence.AddChild<M::ActorMoveToTarget>(), "Move");
  // In its continuous form the task never starts a first move.
  move.isContiniusTask = false;
  // Alignment is asked for on the way home and not on the way to money.
  move.targetAlignment = align;
  move.actorMover = Mover();
  move.moveTarget = Var(target);
}

M::HasArrived& Arrived(Bt::Composite& parent, const char* target) {
  // Serves composites, which take children through AddChild; the checks under an Inverter are
  // written out because a decorator takes its one child through SetChild.
  auto& arrived = Named(parent.AddChild<M::HasArrived>(), "HasArrived");
  arrived.actorMover = Mover();
  arrived.targetPoint = Var(target);
  return arrived;
}

// While hired: to the nearest money a path reaches, aiming again every half second until there.
// Otherwise, or with no money to fetch: back home.
void BuildTree(Bt::BehaviorTree& tree) {
  tree.behaviorName = "H1_Manager";
  // As a selector, the root tries Collect first and turns to GoHome when Collect fails, for
  // instance because the manager is not hired or no money is found.
  auto& root = Named(tree.SetRoot<Bt::Selector>(), "Root");

  auto& collect = Named(root.AddChild<Bt::Sequence>(), "Collect");
  Named(collect.AddChild<M::CanManagerWork>(), "CanManagerWork").managerSpawner =
      M::SharedManagerSpawnerRef::Named(kSpotVariable);
  Named(collect.AddChild<M::IsActorCanMove>(), "IsActorCanMove").actorMover = Mover();
  Named(collect.AddChild<M::GetClossestAvailableResourceInLocation>(), "NearestMoney").result = Var(kMoneyVariable);
  AddMove(collect, kMoneyVariable, false);
  // Walk succeeds either when the aiming time runs out or when the manager stands at the money.
  // Both end Collect without falling through to GoHome, so the next run of the tree picks a target
  // afresh.
  auto& walk = Named(collect.AddChild<Bt::Selector>(), "Walk");
  auto& aim = Named(walk.AddChild<Bt::Repeater>(), "Aim");
  aim.count = kReaimTicks;
  // Without this the repeater would go on counting after the manager arrived or his hire ended.
  aim.endOnFailure = true;
  // Succeeds on each tick that finds the manager still hired and still short of the pile, and so
  // uses up one of the 30 repeats.
  auto& onWay = Named(aim.SetChild<Bt::Sequence>(), "OnTheWay");
  Named(onWay.AddChild<M::CanManagerWork>(), "CanManagerWork").managerSpawner =
      M::SharedManagerSpawnerRef::Named(kSpotVariable);
  auto& notThere = Named(onWay.AddChild<Bt::Inverter>(), "NotThere");
  auto& arrivedMoney = Named(notThere.SetChild<M::HasArrived>(), "HasArrived");
  arrivedMoney.actorMover = Mover();
  arrivedMoney.targetPoint = Var(kMoneyVariable);
  // Tried when Aim has failed, to tell its two causes apart: at the money this succeeds, while a
  // hire that ended midway leaves it failing, so Collect fails and the root goes on to GoHome.
  Arrived(walk, kMoneyVariable);

  auto& home = Named(root.AddChild<Bt::Sequence>(), "GoHome");
  // A manager already home fails here, which ends the branch before a needless walk is started.
  auto& away = Named(home.AddChild<Bt::Inverter>(), "Away");
  auto& atHome = Named(away.SetChild<M::HasArrived>(), "HasArrived");
  atHome.actorMover = Mover();
  atHome.targetPoint = Var(kHomeVariable);
  Named(home.AddChild<M::IsActorCanMove>(), "IsActorCanMove").actorMover = Mover();
  AddMove(home, kHomeVariable, true);
  // Until home, or until money turns up for a hired manager.
  auto& wait = Named(home.AddChild<Bt::UntilFailure>(), "WaitHome");
  // Repeats while both parts succeed: not home yet, and nothing to fetch. Reaching home breaks the
  // first part, and money for a hired manager breaks the second; either ends the wait.
  auto& going = Named(wait.SetChild<Bt::Sequence>(), "Going");
  auto& notHome = Named(going.AddChild<Bt::Inverter>(), "NotHome");
  auto& arrivedHome = Named(notHome.SetChild<M::HasArrived>(), "HasArrived");
  arrivedHome.actorMover = Mover();
  arrivedHome.targetPoint = Var(kHomeVariable);
  // For a hired manager with money about, both inverted checks fail, so the selector fails and the
  // walk home is given up. For one not hired the first check succeeds and the money is not looked
  // at.
  auto& nothingToFetch = Named(going.AddChild<Bt::Selector>(), "NothingToFetch");
  Named(nothingToFetch.AddChild<Bt::Inverter>(), "NotHired").SetChild<M::CanManagerWork>().managerSpawner =
      M::SharedManagerSpawnerRef::Named(kSpotVariable);
  Named(nothingToFetch.AddChild<Bt::Inverter>(), "NoMoney").SetChild<M::HasAvailableResourceInLocation>();
}

void BuildManager(GameObject& root) {
  root.SetName("H1_Manager");
  auto agent = root.AddComponent<Engine::NavMeshAgent>();
  agent->radius = 0.35f;
  agent->height = 2.0f;
  auto mover = root.AddComponent<Core::Characters::Actors::ActorMover>();
  auto model = Child("Model", root);
  // The Animator sits on the model child, while the controller component that goes into the
  // manager is on the root.
  model->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(CharacterAnimator());
  // The walk's clip events land here.
  model->AddComponent<Core::Characters::Actors::AnimationEventsHandler>();
  auto animator = root.AddComponent<Core::Characters::Actors::CharacterAnimatorController>();

  // Touches the money it walks over.
  auto touch = Child("Interactor", root);
  auto capsule = touch->AddComponent<Engine::CapsuleCollider>();
  capsule->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  // The same radius as the agent's, so the touch reaches as wide as the body that walks.
  capsule->SetRadius(0.35f);
  auto interactor = touch->AddComponent<Core::Interactions::Interactor>();
  // Where the player walks in for the offer.
  auto offer = Child("OfferTrigger", root);
  auto box = offer->AddComponent<Engine::BoxCollider>();
  box->SetSize(Vector3(1.4f, 2.0f, 1.4f));
  // At a height of 2, a centre of 1 puts the box from the ground up to 2, and its width reaches
  // 0.7 to each side.
  box->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  box->SetIsTrigger(true);
  auto trigger = offer->AddComponent<ManagerOfferTrigger>();
  trigger->collider = box;
  AddManagerWorldUI(root);
  AddWorldMoneyCounter(root, Vector3(0.0f, 2.9f, 0.0f));

  auto runner = root.AddComponent<Bt::BehaviorTreeComponent>();
  // The tree is built into the runner before the manager receives it below.
  BuildTree(runner->tree());
  auto manager = root.AddComponent<M::Manager>();
  manager->behaviorTree = runner;
  manager->interactor = interactor;
  manager->characterAnimatorController = animator;
  manager->managerOfferTrigger = trigger;
  // Looked up among the children, so this has to follow AddManagerWorldUI.
  manager->managerWorldUI = root.GetComponentInChildren<Core::UI::Managers::ManagerWorldUI>(true);
  // The name in each pair must equal the one the tree's tasks use, or those tasks would not get
  // the value.
  manager->actorMover = {kMoverVariable, mover};
  manager->homePoint = {kHomeVariable, {}};
  manager->managerSpawner = {kSpotVariable, {}};
}

void FillStats(Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder& stats, const char* id, float income) {
  stats.SetName(id);
  stats.uniqueId = id;
  stats.defaultIncomeMultiplier = income;
  // Comes last, once the id and the income multiplier are in place.
  stats.Init();
}

}  // namespace

void RegisterHotDogTruckManager() {
  Engine::Template::Register(kTruckManagerTemplate, BuildManager);
  using Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder;
  // A temporary manager credits what a pile holds; a permanent one half as much again.
  Engine::Assets::AssetRegistry::RegisterDataAsset<ManagerStatsHolder>(
      kTruckManagerFreeStats, [](ManagerStatsHolder& stats) { FillStats(stats, "H1_Manager_Free", 1.0f); });
  Engine::Assets::AssetRegistry::RegisterDataAsset<ManagerStatsHolder>(
      kTruckManagerIapStats, [](ManagerStatsHolder& stats) { FillStats(stats, "H1_Manager_IAP", 1.5f); });
}

ManagerData& TruckManagerData() {
  // The portrait's template is made here from its builder, while the character's is looked up and
  // must already be registered. The stats are held as references by key.
  return ContentAssets::Current().Get<ManagerData>("H1_ManagerData", [](ManagerData& data) {
    data.locationKey = LocationKey::H1_HotDog_Truck;
    data.managerTemplate = Engine::Template::Find(kTruckManagerTemplate);
    data.managerIcon = Engine::UI::UITemplate(kIconTemplate, BuildTruckManagerIcon);
    data.managerTemporaryWorkTime = kTruckManagerWorkTime;
    data.freeStatsRef = Engine::Assets::AssetReferenceT<Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder>(kTruckManagerFreeStats);
    data.iapStatsRef = Engine::Assets::AssetReferenceT<Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder>(kTruckManagerIapStats);
    data.productData.id = kTruckManagerProduct;
  });
}

void BuildTruckManager(GameObject& site) {
  // The spot is given in scene coordinates, so the site's position is taken off: a site at (1, 0,
  // 2) gives an offset of (-10.5, 0, 10).
  auto go = Child("ManagerSpawner", site, kSpotPosition - site.transform()->position());
  // Filled before it wakes: its set-up reads the id.
  go->SetActive(false);
  auto spot = go->AddComponent<Core::Spawners::ManagerSpawner>();
  spot->uniqueID = kTruckManagerSpot;
  // The spawner's own transform serves as both spawn point and parent, so moving this object moves
  // the place where the manager appears.
  spot->spawnPoint = go->transform();
  spot->managerParent = go->transform();
  spot->managerData = Ptr<ManagerData>(&TruckManagerData());
  spot->spawnSounds = {Audio::AudioKey::Assistant_Spawn_1};
  // Must stay after the last field above is set, since waking starts the set-up.
  go->SetActive(true);
}

}  // namespace Content
