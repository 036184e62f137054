/*
 * Offers static calls to the rest of the game over one shared asset. Those calls have no object of
 * their own, so Instance, null until ManualAwake runs, is the link from them to the templates and
 * live windows held here. The private members take the same arguments as their static namesakes
 * and work on the asset itself.
 */
#pragma once
// The manager offer window and the HUD countdown of a temporary manager: the window made once from
// its template and queued in the popup chain, kept when it hides; the countdown made with the
// window's first Init. HideAll destroys both.
#include <functional>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class ManagerData;
namespace Core::ConsumableItems {
class ManagerConsumableItem;
}
namespace Core::Helpers {
class Timer;
}
namespace Core::UI::Managers {
class ManagerOfferUI;
class ManagerWorkTimerUI;
}  // namespace Core::UI::Managers

namespace Core::UI::Providers {

class ManagerUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  using ManagerType = ::Core::Spawners::ManagerSpawner::ManagerType;
  using SelectedCallback = std::function<void(ManagerType, ::Core::ConsumableItems::ManagerConsumableItem*, bool)>;
  static constexpr float kInternalOrder = 0.5f;
  // A plain pointer that owns nothing. It has to be cleared when the asset it names is destroyed.
  static inline ManagerUIProvider* Instance = nullptr;

  Engine::Template managerOfferUIPrefab;
  int generalOrder = 2;
  Engine::Ptr<::Core::UI::Managers::ManagerOfferUI> spawnedmanagerOfferUi;
  Engine::Template managerWorkTimerUIPrefab;
  Engine::Ptr<::Core::UI::Managers::ManagerWorkTimerUI> spawnedManagerWorkTimerUI;

  // Both events are static, so a subscription is not tied to the lifetime of one provider, and a
  // subscriber that goes away must remove itself.
  static inline Engine::Event<> OnOfferUIShow;
  static inline Engine::Event<> OnOfferUIHide;

  ~ManagerUIProvider() override;
  // The last asset to awake wins: a second one replaces the first without destroying it.
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Init(SelectedCallback onSelectedCallback, ::ManagerData* managerData,
                   ::Core::ConsumableItems::ManagerConsumableItem* manager_ConsumableItem, bool isFree);
  static void Show();
  static void Hide();
  static void ShowTimer(::Core::Helpers::Timer* timer, std::function<void()> onTimerEndCallback);
  static void HideTimer();
  static void HideAll();

 private:
  void InternalInit(SelectedCallback onSelectedCallback, ::ManagerData* managerData,
                    ::Core::ConsumableItems::ManagerConsumableItem* manager_ConsumableItem, bool isFree);
  void InternalShow();
  void InternalHide();
  void InternalShowTimer(::Core::Helpers::Timer* timer, std::function<void()> onTimerEndCallback);
  void InternalHideAll();
  bool SpawnOffer();
  bool SpawnTimer();
};

}  // namespace Core::UI::Providers
