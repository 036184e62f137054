/*
 * Brings a manager to life in stages, then multiplies and credits what it collects. Spawn stores
 * the data and the spot and starts two stats loads, one after the other; when the second stage
 * ends, the mover and interactor are initialised and the tree gets its variables. Missing or
 * failed stats do not break that chain. HandleCollect reads its multipliers from the stats that
 * StatHolder picks by hire kind.
 */
#include "game/Core/Characters/Managers/Manager.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/dotnet/Numeric.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Core/Characters/Stats/IGlobalIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Characters::Managers {

using ::Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder;
using ::Core::Spawners::ManagerSpawner;

void Manager::Spawn(::ManagerData* data, ManagerSpawner* spawner) {
  managerSpawner.value = Engine::Ptr<ManagerSpawner>(spawner);
  managerData = Engine::Ptr<::ManagerData>(data);
  Init();
  // Does not wait for the loads. Without manager data both stages finish inside Init, so the
  // mover's own Init has already run here; with a load pending it comes later.
  if (actorMover.value) actorMover.value->SetToNavMesh(transform()->position(), true);
}

void Manager::Init() {
  // Makes pending callbacks of earlier spawns stale: a load that captured 1 finds 2 after the next
  // Init and stops without storing or finishing anything.
  ++spawnNumber_;
  LoadStats(false);
}

// The temporary stats, then the permanent ones, then the rest of the set-up: the tree hears of
// its variables only once both have loaded.
void Manager::LoadStats(bool permanent) {
  Engine::Ptr<Manager> self(this);
  const int spawn = spawnNumber_;
  // Ends a stage: after the temporary stats it starts the permanent ones, after those it completes
  // the set-up. Each path that skips or fails a load must still call it, or the tree never gets
  // its variables.
  auto finish = [self, spawn, permanent] {
    if (!self || self->spawnNumber_ != spawn) return;
    if (!permanent) {
      self->LoadStats(true);
      return;
    }
    if (self->actorMover.value) self->actorMover.value->Init();
    if (self->interactor) self->interactor->Init(static_cast<IInteractableObject*>(self.get()));
    self->SetVariablesToBehavior();
  };
  if (!managerData) {
    finish();
    return;
  }
  const auto& reference = permanent ? managerData->iapStatsRef : managerData->freeStatsRef;
  if (!reference.RuntimeKeyIsValid()) {
    Engine::Log::Warning("Manager " + gameObject()->name() + " has no " + (permanent ? "permanent" : "temporary") +
                             " stats; its pick-ups are not multiplied.",
                         this);
    finish();
    return;
  }
  auto load = Engine::Assets::LoadAssetAsync<ManagerStatsHolder>(reference);
  load.OnCompleted([self, spawn, permanent, finish](const auto& handle) {
    // The data is tested again because it may have gone during the load, and both branches below
    // read it.
    if (!self || self->spawnNumber_ != spawn || !self->managerData) return;
    // A failed load leaves the stats field as it was and still reaches finish below.
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded || !handle.Result()) {
      Engine::Log::Error("The manager stats '" +
                             (permanent ? self->managerData->iapStatsRef : self->managerData->freeStatsRef).RuntimeKey() +
                             "' did not load; the manager works without them.",
                         self.get());
    } else if (permanent) {
      self->managerData->iapStats = handle.Result();
    } else {
      self->managerData->freeStats = handle.Result();
    }
    finish();
  });
}

void Manager::SetVariablesToBehavior() {
  // The home point follows the spot's transform; without a spot it keeps the value it had.
  if (managerSpawner.value) homePoint.value = Engine::Ptr<Engine::Transform>(managerSpawner.value->transform());
  if (!behaviorTree) return;
  auto& tree = behaviorTree->tree();
  tree.SetVariableValue(actorMover.id, actorMover.value);
  tree.SetVariableValue(homePoint.id, homePoint.value);
  tree.SetVariableValue(managerSpawner.id, managerSpawner.value);
}

// Chosen anew on each call, so SetManagerType switches between the two loaded sets without another
// load.
Engine::Object* Manager::StatHolder() const {
  if (!managerData) return nullptr;
  return managerType == ManagerSpawner::ManagerType::Permanently ? managerData->iapStats.get()
                                                                  : managerData->freeStats.get();
}

void Manager::HandleCollect(::Core::Income::ResourceItem* resource, ::Infrastructure::Currencies::CurrencyType type,
                            uint64_t value, const std::string& place) {
  // Both factors start at 1, so stats that are absent or lack one of the interfaces leave the
  // value unchanged by that factor.
  float g = 1.0f;
  float m = 1.0f;
  ::Core::Characters::IGlobalIncomeMultiplierStatValue* global = nullptr;
  if (TryGetStats(global)) g = global->GlobalIncomeMultiplier();
  ::Core::Characters::IIncomeMultiplierStatValue* income = nullptr;
  if (TryGetStats(income)) m = income->IncomeMultiplier();
  // With g 1.5, value 5 and m 1 the product is 7.5, and 7 is credited; with m 2 it is 15.
  const float product = (g * static_cast<float>(value)) * m;
  // The conversion saturates: a negative or NaN product is 0, one past 64 bits the largest amount.
  const uint64_t amount = Engine::Numeric::TruncateToUInt64(static_cast<double>(product));
  namespace Svc = ::Infrastructure::Services;
  if (Svc::Service::Has<::Infrastructure::Currencies::CurrencyDataStore>())
    Svc::Service::Get<::Infrastructure::Currencies::CurrencyDataStore>()->Add(type, amount, place);
  // Listeners get the multiplied amount, not the value passed in.
  OnResourceCollected.Invoke(this, resource, type, amount, place);
}

bool Manager::IsCanMove() const { return actorMover.value && actorMover.value->IsCanMove(); }

void Manager::SetIsCanMove(bool value) {
  if (actorMover.value) actorMover.value->SetIsCanMove(value);
}

// Without a mover the manager has never arrived.
bool Manager::HasArrived(Engine::Transform* target) const { return actorMover.value && actorMover.value->HasArrived(target); }

void Manager::PurchaseAnimation() {
  // Walking is blocked before the spin starts, so IsCanMove is already false while the animation
  // plays.
  SetIsCanMove(false);
  if (characterAnimatorController) characterAnimatorController->PlaySpinAnimation();
  // The delayed call can outlive the manager; the tracked pointer then tests false and nothing is
  // touched.
  Engine::Ptr<Manager> self(this);
  Engine::Tweening::DOVirtual::DelayedCall(
      kPurchaseAnimationSeconds,
      [self] {
        if (self) self->SetIsCanMove(true);
      },
      true);
}

// Feeds the animator the length of the mover's velocity and its moving state each frame; without
// either component the frame is skipped.
void Manager::Update() {
  if (!characterAnimatorController || !actorMover.value) return;
  characterAnimatorController->PlayMoveAnimation(Engine::Magnitude(actorMover.value->GetCurrentVelocity()),
                                                 actorMover.value->IsMoving());
}

}  // namespace Core::Characters::Managers
