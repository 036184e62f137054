#pragma once
// The manager offer: the animated portrait, the information line, a get button for a temporary
// hire (free the first time, else with an owned manager item, else for a rewarded video) with the
// work time it gives, a purchase button for the permanent manager with its price, and close. Each
// answer goes to the selection callback; the window then hides through its provider.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/IAP/StoreReadyWaiter.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class ManagerData;
namespace Core::ConsumableItems {
class ManagerConsumableItem;
}
namespace Core::IAP {
class IAPProvider;
class IAPProductData;
}

namespace Core::UI::Managers {

class ManagerIconUIBase;
class ManagerGetButtonBase;
class ManagerFreeGetButton;

class ManagerOfferUI : public Engine::Behaviour,
                       public ::Core::UI::Foundation::IConfigurableUIElement,
                       public ::Infrastructure::IManualAwakeOwner {
 public:
  using ManagerType = ::Core::Spawners::ManagerSpawner::ManagerType;
  using SelectedCallback = std::function<void(ManagerType, ::Core::ConsumableItems::ManagerConsumableItem*, bool)>;
  static constexpr const char* kPlacement = "rew_temporary_manager";

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::Transform> managerCartBG;
  Engine::Ptr<Engine::Transform> managerImageParrent;
  Engine::Ptr<Engine::Transform> redLineBG;
  Engine::Ptr<Engine::UI::Text> infoText;
  float middleShowTime = 0.5f;
  Engine::Ptr<ManagerFreeGetButton> freeGetButton;
  Engine::Ptr<ManagerGetButtonBase> iapGetButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<Engine::UI::Text> priceText;
  ::Core::UI::Foundation::UIConfig config;

  std::string infoTextValue;
  Engine::Ptr<::ManagerData> managerData;
  ::Core::ConsumableItems::ManagerConsumableItem* useManagerItem = nullptr;
  bool isFreeManager = false;
  SelectedCallback onSelectedCallback;
  Engine::Ptr<ManagerIconUIBase> spawnedManagerIcon;
  ::Core::IAP::IAPProvider* iAPProvider = nullptr;

  ~ManagerOfferUI() override;
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;
  void ManualAwake() override;

  void Init(SelectedCallback callback, ::ManagerData* data, ::Core::ConsumableItems::ManagerConsumableItem* item,
            bool isFree);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  bool IsShown() const { return isShown_; }

  void OnApplyButtonPressed();
  void OnIAPApplyButtonPressed();
  void OnCloseButtonPressed();

 protected:
  void OnDestroy() override;

 private:
  void UpdateProductPrice();
  Engine::Routine ShowRoutine();
  Engine::Routine CatchPointerAfterDelay();
  void PurchaseRequest();
  void StopListeningToPurchase();
  void IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product);
  void IAPProvider_OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product);

  bool isShown_ = false;
  bool awake_ = false;
  Engine::RoutineHandle showRoutine_;
  Engine::RoutineHandle catchPointer_;
  Engine::Tweening::Tween fade_;
  ::Core::IAP::StoreReadyWaiter priceWaiter_;
  ::Core::IAP::IAPProvider* purchaseStore_ = nullptr;
  Engine::SubscriptionId freeClick_ = 0, iapClick_ = 0, purchased_ = 0, purchaseFailed_ = 0;
};

}  // namespace Core::UI::Managers
