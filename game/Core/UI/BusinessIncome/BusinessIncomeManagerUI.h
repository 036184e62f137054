#pragma once
// The small offer that sells a business's manager so that automatic collection can be switched on.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/IAP/StoreReadyWaiter.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/UICallback.h"

class ManagerData;
namespace Core::IAP {
class IAPProvider;
}

namespace Core::UI::BusinessIncome {

class BusinessIncomeManagerUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::Transform> managerIconParent;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  std::vector<Engine::Ptr<Engine::UI::Button>> closeButtons;
  Foundation::UIConfig config;

  ~BusinessIncomeManagerUI() override { *alive_ = false; }
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void Initialize(::ManagerData* managerData, std::function<void(bool)> resultCallback);
  void Show();
  void Hide(std::function<void()> callback);
  void SetManagerData(::ManagerData* data) { managerData = data; }

 protected:
  void OnDestroy() override;

 private:
  void TrySetPrice();
  void PurchaseButton_OnClick();
  void CloseButton_OnClick();

  ::ManagerData* managerData = nullptr;
  ::Core::IAP::IAPProvider* iapProvider = nullptr;
  std::function<void(bool)> purchaseResultCallback;
  Engine::SubscriptionId purchase_ = 0;
  ::Core::IAP::StoreReadyWaiter priceWaiter_;
  std::vector<Engine::SubscriptionId> closes_;
  Engine::Tweening::Tween fade_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Core::UI::BusinessIncome
