#pragma once
// A location's manager spot: spawns the manager, offers it when the player walks into it idle, and
// keeps the hire (free first, by video, by item, or permanent) in its own save record under its id.
// A temporary hire ends on the game clock, so it runs on while the game is closed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Infrastructure/Saves/SaveInterfaces.h"

class ManagerData;
namespace Core::ConsumableItems {
class ManagerConsumableItem;
}
namespace Core::Characters::Managers {
class Manager;
}
namespace Infrastructure::Services {
class SceneLoader;
class UserTimeTracker;
class GlobalData;
}  // namespace Infrastructure::Services

namespace Core::Spawners {

class ManagerSpawner : public Engine::Behaviour, public ::Core::Infrastructure::Saves::ILoadData {
 public:
  enum class ManagerType : int32_t { Temporary = 0, Permanently = 1 };

  struct LocalSaveData : public ::Core::Infrastructure::Saves::ISaveData {
    int32_t showedAnalyticsNumID = 1;
    int32_t hidedAnalyticsNumID = 1;
    int32_t purchasedAnalyticsNumID = 1;
    int32_t freeActivateAnalyticsNumID = 1;
    int32_t rvActivateAnalyticsNumID = 1;
    int32_t itemActivateAnalyticsNumID = 1;
    bool isShowedFirstFree = false;
    bool isPurchased = false;
    // Game-clock ticks of the end of a temporary hire; 0 when there is none.
    int64_t endTime = 0;

    void Save(const std::string& uniqueID) override;
    ENGINE_JSON_FIELDS(LocalSaveData, showedAnalyticsNumID, hidedAnalyticsNumID, purchasedAnalyticsNumID,
                       freeActivateAnalyticsNumID, rvActivateAnalyticsNumID, itemActivateAnalyticsNumID,
                       isShowedFirstFree, isPurchased, endTime)
  };

  static inline ManagerSpawner* Instance = nullptr;

  std::string uniqueID;
  Engine::Ptr<Engine::Transform> spawnPoint;
  bool _disableSpawnOnTimer = false;
  float spawnTime = 1.5f;
  Engine::Ptr<ManagerData> managerData;
  Engine::Ptr<Engine::Transform> managerParent;
  Engine::Template spawnVfx;
  std::vector<::Audio::AudioKey> spawnSounds;
  ::Infrastructure::Services::SceneLoader* sceneLoader = nullptr;
  ::Infrastructure::Services::UserTimeTracker* userTimeTracker = nullptr;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  LocalSaveData localSaveData;
  Engine::Ptr<::Core::Characters::Managers::Manager> controledManager;
  Engine::RoutineHandle workTimeRoutine;
  std::unique_ptr<::Core::Helpers::Timer> workTimer;
  Engine::Event<> OnTimerComplete;
  Engine::Event<> OnActiveManager;
  Engine::Event<> OnDespawnManager;

  ~ManagerSpawner() override;

  void Load() override;
  void SpawnAndInit();
  void SpawnManager();
  void DespawnManager();
  void ResetTemporaryPurchased();
  void OnManagerSelected(ManagerType managerType, ::Core::ConsumableItems::ManagerConsumableItem* itemToUse, bool isFree);
  void EnableManagerOfferTrigger();
  void DisableOfferTrigger();
  Engine::RoutineHandle EnableOfferTrigger();
  void ActivateTimeManager();
  void ActivatePermanentManager();

  bool IsPurchased() const { return localSaveData.isPurchased; }
  bool IsTemporaryActive() const { return localSaveData.endTime != 0; }
  std::string ProductDataID() const;
  // Whole seconds of the temporary hire left on the game clock, truncated toward zero; within the
  // timer's range.
  int RemainingWorkSeconds() const;

  static bool HasManagerInLocation();
  static bool IsPurchasedManager();
  static ManagerType PurchasedManagerType();
  static bool CanActivateManager();
  static std::string UniqueID();
  static void TimeActivateManager(float duration_seconds);
  static void ConsumableItemActivateManager(::Core::ConsumableItems::ManagerConsumableItem* reward);
  static void PermanentActivateManager();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  enum class AnalyticsKind { Showed, Hided, Purchased, FreeActivate, RVActivate, ItemActivate };

  void ActivateOnRestorePurchased();
  void ManagerOfferTrigger_OnTriggered(::Core::Characters::IInteractableObject* character);
  void OnOfferUIHide();
  void UIEventsProvider_ManagerOfferUI_Hide();
  void PurchasedIAPProducts_OnValueChanged(const std::vector<std::string>& products);
  void WorkTimer_OnComplete();
  // A permanent hire has no work time: the running countdown and its views stop.
  void StopWorkTimer();
  void PlayHireShow();
  void SendAnalytics(AnalyticsKind kind, const std::string& itemUniqueID = {});
  int64_t NowTicks() const;
  void Save();
  Engine::Routine WaitToEnableRoutine();
  Engine::Routine DelayedSpawnRoutine(float delay);

  bool isEnabledByRemote_ = false;
  Engine::SubscriptionId offerUIHideSubscription_ = 0;
  Engine::SubscriptionId oneShotOfferUIHide_ = 0;
  Engine::SubscriptionId productsSubscription_ = 0;
  Engine::SubscriptionId locationLoadSubscription_ = 0;
  Engine::SubscriptionId workTimerSubscription_ = 0;
  Engine::SubscriptionId triggerSubscription_ = 0;
};

}  // namespace Core::Spawners
