#pragma once
// The shop's business-pass card, in review mode only and while that pass is not bought: a press
// opens the pass's purchase window and closes the shop.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Core/BattlePass/BattlePassType.h"

namespace Engine::UI {
class Button;
}
namespace Core::IAP {
class IAPProvider;
}
namespace Core::BattlePass {
class BattlePass_Service;
}

namespace Core::Shop {

class BusinessPassShopOffer : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  ::Core::BattlePass::BattlePassType offerType = ::Core::BattlePass::BattlePassType::Elite;
  Engine::Ptr<::Core::IAP::IAPProvider> iAPProvider;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> battlePass_Service;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void PurchaseButton_OnClick();
  bool listening_ = false;
};

}  // namespace Core::Shop
