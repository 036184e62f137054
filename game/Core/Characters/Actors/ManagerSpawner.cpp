// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include "game/Core/Characters/Actors/ManagerSpawner.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/dotnet/DateTime.h"
#include "engine/dotnet/Numeric.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Managers/Manager.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Core/Characters/Managers/ManagerOfferTrigger.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/ManagerConsumableItem.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorldUI.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/ManagersRemoteData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::Spawners {

namespace Svc = ::Infrastructure::Services;
using ::Core::Characters::Managers::Manager;
using ::Core::ConsumableItems::ConsumableItemsDataStore;
using ::Core::ConsumableItems::ManagerConsumableItem;
using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::ManagerUIProvider;
using ::Infrastructure::Analytics::AnalyticsHelper;

void ManagerSpawner::LocalSaveData::Save(const std::string& uniqueID) { SaveLoadSystem::Save(uniqueID, *this); }

ManagerSpawner::~ManagerSpawner() {
  if (Instance == this) Instance = nullptr;
}

// ---- set-up ----

void ManagerSpawner::Awake() {
  isEnabledByRemote_ = ManagersRemoteData::IsEnableManager_Static(uniqueID);
  if (!isEnabledByRemote_) return;
  Instance = this;
  if (Svc::Service::Has<Svc::GlobalData>()) Svc::Service::SetTo(globalData);
  if (Svc::Service::Has<Svc::SceneLoader>()) Svc::Service::SetTo(sceneLoader);
  if (Svc::Service::Has<Svc::UserTimeTracker>()) Svc::Service::SetTo(userTimeTracker);
  offerUIHideSubscription_ = ManagerUIProvider::OnOfferUIHide.Add(this, &ManagerSpawner::UIEventsProvider_ManagerOfferUI_Hide);
  if (sceneLoader) locationLoadSubscription_ = sceneLoader->OnLocationLoadEnd.Add([](LocationKey) {});
  workTimer = std::make_unique<::Core::Helpers::Timer>(&::Core::Infrastructure::CoroutineRunner::Instance());
  Load();
  if (!IsPurchased() && globalData)
    productsSubscription_ = globalData->saveData->purchasedIAPProducts.OnValueChanged.Add(
        this, &ManagerSpawner::PurchasedIAPProducts_OnValueChanged);
}

void ManagerSpawner::Start() {
  if (!isEnabledByRemote_) return;
  if (IsTemporaryActive() && RemainingWorkSeconds() < 1) ResetTemporaryPurchased();
  if (_disableSpawnOnTimer) return;
  StartCoroutine(DelayedSpawnRoutine(IsPurchased() ? 0.5f : spawnTime));
}

Engine::Routine ManagerSpawner::DelayedSpawnRoutine(float delay) {
  co_await Engine::WaitForSeconds{delay};
  SpawnAndInit();
}

void ManagerSpawner::OnDestroy() {
  if (globalData && globalData->saveData) globalData->saveData->purchasedIAPProducts.OnValueChanged.Remove(productsSubscription_);
  if (sceneLoader) sceneLoader->OnLocationLoadEnd.Remove(locationLoadSubscription_);
  ManagerUIProvider::OnOfferUIHide.Remove(offerUIHideSubscription_);
  ManagerUIProvider::OnOfferUIHide.Remove(oneShotOfferUIHide_);
  if (workTimer) workTimer->OnComplete.Remove(workTimerSubscription_);
  if (!isEnabledByRemote_) return;
  if (Instance == this) Instance = nullptr;
  ManagerUIProvider::HideAll();
}

// A record whose end lies outside the clock's range cannot be a hire anyone bought: it is read as
// no temporary hire. Its analytics numbers stay.
void ManagerSpawner::Load() {
  localSaveData = SaveLoadSystem::Load<LocalSaveData>(uniqueID);
  if (localSaveData.endTime < 0 || localSaveData.endTime > Engine::DateTime::MaxTicks) {
    Engine::Log::Warning("Manager spot \"" + uniqueID + "\": the saved endTime " + std::to_string(localSaveData.endTime) +
                             " lies outside the game clock's range; it counts as no temporary hire.",
                         this);
    localSaveData.endTime = 0;
    localSaveData.isPurchased = false;
  }
  ActivateOnRestorePurchased();
}

void ManagerSpawner::Save() { localSaveData.Save(uniqueID); }

int64_t ManagerSpawner::NowTicks() const {
  if (userTimeTracker) return userTimeTracker->CurrentDateTime().Ticks();
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->clock().UtcNowTicks() : 0;
}

int ManagerSpawner::RemainingWorkSeconds() const {
  // Both ends lie within the clock's range, so the difference cannot overflow.
  const int64_t seconds = (localSaveData.endTime - NowTicks()) / Engine::kTicksPerSecond;
  return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string ManagerSpawner::ProductDataID() const { return managerData ? managerData->productData.id : std::string(); }

// ---- the manager ----

void ManagerSpawner::SpawnAndInit() {
  Load();
  SpawnManager();
  if (!controledManager) return;
  controledManager->SetManagerType(ManagerType::Permanently);
  DisableOfferTrigger();
  if (IsPurchased() && IsTemporaryActive()) {
    controledManager->SetManagerType(ManagerType::Temporary);
    ActivateTimeManager();
  } else if (controledManager->managerWorldUI) {
    controledManager->managerWorldUI->EnableCard();
  }
  EnableOfferTrigger();
}

void ManagerSpawner::SpawnManager() {
  if (!managerData || !managerData->managerTemplate) {
    Engine::Log::Error("Manager spot \"" + uniqueID + "\" has no manager template; no manager is spawned.", this);
    return;
  }
  // A spot has one manager: one spawned again (by its step, or by the step beside the spot's own
  // timed spawn) replaces the one standing there, which would otherwise walk on unowned for good.
  // The location keeps a manager, so nobody is told of a despawn.
  if (controledManager) {
    if (auto trigger = controledManager->managerOfferTrigger) trigger->OnTriggered.Remove(triggerSubscription_);
    Engine::Pool::Despawn(controledManager->gameObject());
    controledManager = {};
  }
  Engine::Transform* at = spawnPoint ? spawnPoint.get() : transform();
  auto go = Engine::Pool::Spawn(managerData->managerTemplate, at->position(), at->rotation(), managerParent.get());
  controledManager = go ? go->GetComponent<Manager>() : Engine::Ptr<Manager>();
  if (!controledManager) {
    Engine::Log::Error("Manager spot \"" + uniqueID + "\": its template carries no Manager.", this);
    return;
  }
  if (auto trigger = controledManager->managerOfferTrigger) {
    trigger->OnTriggered.Remove(triggerSubscription_);
    triggerSubscription_ = trigger->OnTriggered.Add(this, &ManagerSpawner::ManagerOfferTrigger_OnTriggered);
  }
  controledManager->Spawn(managerData.get(), this);
}

void ManagerSpawner::DespawnManager() {
  if (!controledManager) return;
  if (auto trigger = controledManager->managerOfferTrigger) trigger->OnTriggered.Remove(triggerSubscription_);
  Engine::Pool::Despawn(controledManager->gameObject());
  controledManager = {};
  OnDespawnManager.Invoke();
}

void ManagerSpawner::ResetTemporaryPurchased() {
  localSaveData.isPurchased = false;
  localSaveData.endTime = 0;
  Save();
}

void ManagerSpawner::EnableManagerOfferTrigger() {
  if (!controledManager) return;
  if (controledManager->managerOfferTrigger) controledManager->managerOfferTrigger->SetIsInteractionEnabled(true);
  if (controledManager->managerWorldUI) controledManager->managerWorldUI->AlertIconControll(true);
}

void ManagerSpawner::DisableOfferTrigger() {
  if (!controledManager) return;
  if (controledManager->managerOfferTrigger) controledManager->managerOfferTrigger->SetIsInteractionEnabled(false);
  if (controledManager->managerWorldUI) controledManager->managerWorldUI->AlertIconControll(false);
}

Engine::RoutineHandle ManagerSpawner::EnableOfferTrigger() { return StartCoroutine(WaitToEnableRoutine()); }

Engine::Routine ManagerSpawner::WaitToEnableRoutine() {
  if (IsPurchased()) co_return;
  // The routine ends with its host, so the spot outlives every check.
  if (!controledManager || !controledManager->HasArrived(transform())) {
    Engine::WaitUntil home{[this] { return !controledManager || controledManager->HasArrived(transform()); }};
    co_await home;
  }
  EnableManagerOfferTrigger();
}

// ---- the offer ----

void ManagerSpawner::ManagerOfferTrigger_OnTriggered(::Core::Characters::IInteractableObject*) {
  // The longest owned manager item; the first of equal ones.
  ManagerConsumableItem* best = nullptr;
  for (const auto& [item, count] : ConsumableItemsDataStore::GetItemsByType<ManagerConsumableItem>())
    if (count > 0 && (!best || item->Duration_seconds() > best->Duration_seconds())) best = item;
  SendAnalytics(AnalyticsKind::Showed);
  Engine::Ptr<ManagerSpawner> self(this);
  ManagerUIProvider::Init(
      [self](ManagerType type, ManagerConsumableItem* item, bool isFree) {
        if (self) self->OnManagerSelected(type, item, isFree);
      },
      managerData.get(), best, !localSaveData.isShowedFirstFree);
  ManagerUIProvider::Show();
  ManagerUIProvider::OnOfferUIHide.Remove(oneShotOfferUIHide_);
  oneShotOfferUIHide_ = ManagerUIProvider::OnOfferUIHide.Add(this, &ManagerSpawner::OnOfferUIHide);
  Svc::InputSystem::InputEnable(false);
  DisableOfferTrigger();
}

void ManagerSpawner::OnOfferUIHide() {
  ManagerUIProvider::OnOfferUIHide.Remove(oneShotOfferUIHide_);
  oneShotOfferUIHide_ = 0;
  if (!IsPurchased()) EnableManagerOfferTrigger();
}

void ManagerSpawner::UIEventsProvider_ManagerOfferUI_Hide() {
  Svc::InputSystem::InputEnable(true);
  EnableOfferTrigger();
  SendAnalytics(AnalyticsKind::Hided);
}

void ManagerSpawner::OnManagerSelected(ManagerType managerType, ManagerConsumableItem* itemToUse, bool isFree) {
  if (userTimeTracker) userTimeTracker->SyncTimeImmediately();
  if (controledManager) controledManager->SetManagerType(managerType);
  localSaveData.isPurchased = true;
  Save();
  DisableOfferTrigger();
  if (managerType == ManagerType::Permanently) {
    SendAnalytics(AnalyticsKind::Purchased);
    localSaveData.endTime = 0;
    StopWorkTimer();
    if (controledManager && controledManager->managerWorldUI) controledManager->managerWorldUI->EnableCard();
  } else {
    localSaveData.endTime = Engine::DateTime(NowTicks())
                                .AddTicks(Engine::Numeric::TruncateToInt64(
                                    static_cast<double>(managerData ? managerData->managerTemporaryWorkTime : 0.0f) *
                                    static_cast<double>(Engine::kTicksPerSecond)))
                                .Ticks();
    if (isFree) {
      localSaveData.isShowedFirstFree = true;
      SendAnalytics(AnalyticsKind::FreeActivate);
    } else if (itemToUse) {
      // The item's own use adds its time from now.
      localSaveData.endTime = NowTicks();
    } else {
      SendAnalytics(AnalyticsKind::RVActivate);
    }
    ActivateTimeManager();
  }
  PlayHireShow();
  Save();
  OnActiveManager.Invoke();
}

void ManagerSpawner::PlayHireShow() {
  if (!controledManager) return;
  controledManager->PurchaseAnimation();
  Engine::Transform* body = controledManager->transform();
  body->SetLocalScale(Engine::Vector3(0.6f, 0.2f, 0.6f));
  Engine::Tweening::DOScale(*body, Engine::Vector3(1.0f), 0.5f).SetEase(Engine::Tweening::Ease::OutBack);
  if (spawnVfx) Engine::Pool::Spawn(spawnVfx, body->position(), Engine::Quat::identity, nullptr);
  if (!spawnSounds.empty()) {
    const int pick = Engine::Random::Range(0, static_cast<int>(spawnSounds.size()));
    Svc::AudioService::PlaySound(spawnSounds[static_cast<size_t>(pick)], transform());
  }
}

// ---- hires ----

void ManagerSpawner::ActivateTimeManager() {
  const int remaining = RemainingWorkSeconds();
  Engine::Log::Info("ActivateTimeManager. remainTime = " + std::to_string(remaining) +
                    ", localSaveData.endTime = " + std::to_string(localSaveData.endTime));
  if (remaining < 1) return;
  if (workTimer) {
    workTimer->OnComplete.Remove(workTimerSubscription_);
    workTimer->Stop();
  }
  workTimer = std::make_unique<::Core::Helpers::Timer>(&::Core::Infrastructure::CoroutineRunner::Instance());
  workTimer->Start(remaining);
  workTimerSubscription_ =
      workTimer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { WorkTimer_OnComplete(); });
  ManagerUIProvider::ShowTimer(workTimer.get(), nullptr);
  if (controledManager && controledManager->managerWorldUI) controledManager->managerWorldUI->EnableTimer(workTimer.get());
  if (workTimeRoutine.valid()) StopCoroutine(workTimeRoutine);
}

void ManagerSpawner::WorkTimer_OnComplete() {
  if (workTimer) workTimer->OnComplete.Remove(workTimerSubscription_);
  workTimerSubscription_ = 0;
  ResetTemporaryPurchased();
  if (controledManager && controledManager->managerWorldUI) controledManager->managerWorldUI->EnableCard();
  EnableOfferTrigger();
  OnTimerComplete.Invoke();
}

void ManagerSpawner::StopWorkTimer() {
  if (!workTimer || !workTimer->IsWork()) return;
  workTimer->OnComplete.Remove(workTimerSubscription_);
  workTimerSubscription_ = 0;
  workTimer->Stop();
  ManagerUIProvider::HideTimer();
}

void ManagerSpawner::ActivatePermanentManager() {
  StopWorkTimer();
  if (controledManager && controledManager->managerWorldUI) controledManager->managerWorldUI->EnableCard();
  PlayHireShow();
}

void ManagerSpawner::ActivateOnRestorePurchased() {
  if (!globalData || !globalData->saveData || !managerData) return;
  const auto& granted = globalData->saveData->purchasedIAPProducts.value();
  if (std::find(granted.begin(), granted.end(), managerData->productData.id) == granted.end()) return;
  localSaveData.isPurchased = true;
  localSaveData.endTime = 0;
  if (CanActivateManager()) ActivatePermanentManager();
}

void ManagerSpawner::PurchasedIAPProducts_OnValueChanged(const std::vector<std::string>&) {
  ActivateOnRestorePurchased();
  if (IsPurchased() && globalData) {
    globalData->saveData->purchasedIAPProducts.OnValueChanged.Remove(productsSubscription_);
    productsSubscription_ = 0;
  }
}

// ---- analytics ----

void ManagerSpawner::SendAnalytics(AnalyticsKind kind, const std::string& itemUniqueID) {
  const std::string tile = globalData && globalData->saveData ? globalData->saveData->currentSpendAreaId.value() : std::string();
  auto& events = AnalyticsHelper::managers;
  auto& d = localSaveData;
  switch (kind) {
    case AnalyticsKind::Showed: events.Showed(d.showedAnalyticsNumID++, uniqueID, tile); break;
    case AnalyticsKind::Hided: events.Hided(d.hidedAnalyticsNumID++, uniqueID, tile); break;
    case AnalyticsKind::Purchased: events.Purchased(d.purchasedAnalyticsNumID++, uniqueID, tile); break;
    case AnalyticsKind::FreeActivate: events.FreeActivate(d.freeActivateAnalyticsNumID++, uniqueID, tile); break;
    case AnalyticsKind::RVActivate: events.RVActivate(d.rvActivateAnalyticsNumID++, uniqueID, tile); break;
    case AnalyticsKind::ItemActivate:
      events.ItemActivate(d.itemActivateAnalyticsNumID++, uniqueID, tile, itemUniqueID);
      break;
  }
  Save();
}

// ---- the location's spot ----

bool ManagerSpawner::HasManagerInLocation() { return Instance && Instance->controledManager; }

bool ManagerSpawner::IsPurchasedManager() { return Instance && Instance->IsPurchased(); }

ManagerSpawner::ManagerType ManagerSpawner::PurchasedManagerType() {
  if (!Instance || !Instance->controledManager) return ManagerType::Permanently;
  return Instance->controledManager->ManagerType();
}

bool ManagerSpawner::CanActivateManager() {
  return HasManagerInLocation() && (!IsPurchasedManager() || PurchasedManagerType() == ManagerType::Temporary);
}

std::string ManagerSpawner::UniqueID() { return Instance ? Instance->uniqueID : std::string(); }

void ManagerSpawner::TimeActivateManager(float duration_seconds) {
  ManagerSpawner* self = Instance;
  if (!self) return;
  auto& d = self->localSaveData;
  if (d.endTime == 0) d.endTime = self->NowTicks();
  self->DisableOfferTrigger();
  d.isPurchased = true;
  if (self->controledManager) self->controledManager->SetManagerType(ManagerType::Temporary);
  // Past the clock's last date the end stays at that date.
  d.endTime = Engine::DateTime(d.endTime)
                  .AddTicks(Engine::Numeric::TruncateToInt64(static_cast<double>(duration_seconds) *
                                                             static_cast<double>(Engine::kTicksPerSecond)))
                  .Ticks();
  self->Save();
  self->ActivateTimeManager();
}

void ManagerSpawner::ConsumableItemActivateManager(ManagerConsumableItem* reward) {
  if (!Instance || !reward) return;
  Instance->SendAnalytics(AnalyticsKind::ItemActivate, reward->uniqueID);
  TimeActivateManager(reward->Duration_seconds());
}

void ManagerSpawner::PermanentActivateManager() {
  ManagerSpawner* self = Instance;
  if (!self) return;
  self->DisableOfferTrigger();
  self->localSaveData.isPurchased = true;
  if (self->controledManager) self->controledManager->SetManagerType(ManagerType::Permanently);
  self->localSaveData.endTime = 0;
  self->Save();
  self->ActivatePermanentManager();
}

}  // namespace Core::Spawners
