#pragma once
// Creates, queues and removes the energy restore offer's window. The window sends the player's
// choices through the four request delegates, which the demand service answers.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UICallback.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "engine/core/DataAsset.h"

namespace Core::Helpers {
class Timer;
}
namespace Core::ConsumableItems {
class ConsumableItem;
}
namespace Core::Demand {
class DemandEnergyRestoreOfferUI;
}

namespace Core::UI::Providers {

class DemandEnergyRestoreOfferProvider : public Engine::DataAsset,
                                         public ::Infrastructure::IManualAwakeOwner,
                                         public UIChainEvents {
 public:
  using Item = ::Core::ConsumableItems::ConsumableItem;
  using TimerGetter = std::function<::Core::Helpers::Timer*()>;
  using GetRVItemRequestDelegate = std::function<UICallback(Item*, std::function<void(bool)>)>;
  using GetFreeItemRequestDelegate = std::function<void(Item*)>;
  using GetIAPItemRequestDelegate = std::function<void(Item*, std::function<void(UICallback)>)>;
  using TryShowOfferRequestDelegate = std::function<bool()>;

  static inline DemandEnergyRestoreOfferProvider* Instance = nullptr;
  static inline GetRVItemRequestDelegate GetRVItemRequest;
  static inline GetFreeItemRequestDelegate GetFreeItemRequest;
  static inline GetIAPItemRequestDelegate GetIAPItemRequest;
  static inline TryShowOfferRequestDelegate TryShowOfferRequest;
  static constexpr float kInternalOrder = 0.0f;

  int generalOrder = 2;
  Engine::Template demandEnergyRestoreOfferUIPrefab;
  Engine::Ptr<::Core::Demand::DemandEnergyRestoreOfferUI> spawnedDemandEnergyRestoreOfferUI;

  ~DemandEnergyRestoreOfferProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static bool IsShowed();
  static void OfferUI_Init(TimerGetter nextVisitor, Item* freeItem, Item* iapItem, Item* tutorialItem,
                           const std::string& price, bool isShowTutorial);
  static void OfferUI_Show();
  static void OfferUI_Hide();
  // The request delegates back to empty (a new run).
  static void ResetRequests();

 private:
  void DisableADS();
  void EnableADS();
  void Despawn();
  bool hiding_ = false;
};

}  // namespace Core::UI::Providers
