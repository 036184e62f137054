#pragma once
// The shop's managers card, in review mode only: a row per business's manager, bought from the
// store. The manager of the location the player is in starts working for good at once; another
// business's manager is marked bought in that business's record and the bought panel says so.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/Core/Shop/Cards/ManagerShopOfferPart.h"

namespace Engine {
class Transform;
}
namespace Core::IAP {
class IAPProvider;
}

namespace Core::Shop {

class ManagersBoughtUI;

class ManagersShopOffer : public Engine::Behaviour {
 public:
  // The row template: carries a ManagerShopOfferPart.
  Engine::Template partTemplate;
  Engine::Ptr<Engine::Transform> partParrent;
  std::vector<ManagerPartData> managerPartData;
  Engine::Ptr<ManagersBoughtUI> onBoughtUI;
  Engine::Ptr<::Core::IAP::IAPProvider> iAPProvider;

  // Counts as bought: purchased and no work time left.
  static bool IsBought(const ManagerPartData& data);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateParts();
  void DestroyParts();
  void Part_OnPurchased(ManagerShopOfferPart& part, const ManagerPartData& data);
};

}  // namespace Core::Shop
