#pragma once
// The shop's energy packs: their energy and gem prices come from the remote configuration, the
// cheapest pack taking the cheapest remote entry, and so on.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Core/Shop/IShopItemsUpdater.h"
#include "game/Infrastructure/Saves/RemoteData.h"

namespace Core::IAP {
class ShopProductData;
}

namespace Core::Shop {

struct DemandItemData {
  std::string name;
  uint64_t energyValue = 0;
  uint64_t gemsCost = 0;
  ENGINE_JSON_FIELDS(DemandItemData, name, energyValue, gemsCost)
};

class ShopDemandOffersUpdater : public Engine::Behaviour, public IShopItemsUpdater {
 public:
  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    std::vector<DemandItemData> demandItems;
    ENGINE_JSON_FIELDS(RemoteData, demandItems)
  };

  // Re-ordered by price at run time.
  std::vector<Engine::Ptr<::Core::IAP::ShopProductData>> demandProducts;
  RemoteData remoteData;

  void Initialize() override;
  // Missing or unreadable text keeps the current packs.
  void HandleRemoteData();
  void UpdateProductData(const std::vector<DemandItemData>& items);
};

}  // namespace Core::Shop
