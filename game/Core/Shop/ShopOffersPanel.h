#pragma once
// The review-mode panel of offer buttons in the shop: each button shows while its offer is active,
// and tapping any of them closes the shop (the button's own handler opens its offer).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::UI {
class Button;
}
namespace Core::IAP {
class IAPOffer;
class IAPOffersProvider;
}  // namespace Core::IAP

namespace Core::Shop {

class ShopOffersPanel : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  struct OfferData {
    Engine::Ptr<::Core::IAP::IAPOffer> offer;
    Engine::Ptr<Engine::GameObject> button;
  };

  std::vector<OfferData> offersData;
  // Every button below the panel, inactive ones included.
  std::vector<Engine::Ptr<Engine::UI::Button>> offersButtons;

  ~ShopOffersPanel() override;
  void ManualAwake() override;
  // Authoring: collects offersButtons from the panel's children.
  void CollectButtons();

 private:
  void SetUpButtons();
  void SetButton(::Core::IAP::IAPOffer* offer, bool active);
  void CloseShop();
  void Unsubscribe();

  ::Core::IAP::IAPOffersProvider* offers_ = nullptr;
  bool subscribed_ = false;
};

}  // namespace Core::Shop
