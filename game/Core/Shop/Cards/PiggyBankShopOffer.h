#pragma once
// The shop's piggy-bank card, in review mode only: a new bank with its gem reward and money
// target; a press fills it to its target (so its full window comes) and closes the shop.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Core::IAP {
class IAPProvider;
}
namespace Core::PiggyBank {
class PiggyBankController;
}

namespace Core::Shop {

class PiggyBankShopOffer : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  Engine::Ptr<Engine::UI::Text> gemsCountText;
  std::string gemCountTextFormat = "{0}";
  Engine::Ptr<Engine::UI::Text> moneyCountText;
  std::string moneyCountTextFormat = "{0}";
  Engine::Ptr<::Core::PiggyBank::PiggyBankController> piggyBankController;
  Engine::Ptr<::Core::IAP::IAPProvider> iAPProvider;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PurchaseButton_OnClick();
  bool listening_ = false;
};

}  // namespace Core::Shop
