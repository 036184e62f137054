#include "game/Core/Shop/ShopDemandOffersUpdater.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Core::Shop {

void ShopDemandOffersUpdater::Initialize() {
  HandleRemoteData();
  UpdateProductData(remoteData.demandItems);
}

void ShopDemandOffersUpdater::HandleRemoteData() {
  const std::string& text = RemoteGameConfig::TextOf(Orvanta::remoteConfig().DemandShopData);
  if (!Engine::RecordJson::FromJsonOverwrite(text, remoteData))
    Engine::Log::Warning("DemandShopData is not a readable object; the energy packs keep their values.");
}

void ShopDemandOffersUpdater::UpdateProductData(const std::vector<DemandItemData>& items) {
  std::ranges::stable_sort(demandProducts, [](const auto& a, const auto& b) {
    return (a ? a->price.value : 0) < (b ? b->price.value : 0);
  });
  std::vector<DemandItemData> byCost = items;
  std::ranges::stable_sort(byCost, [](const DemandItemData& a, const DemandItemData& b) { return a.gemsCost < b.gemsCost; });
  for (size_t i = 0; i < demandProducts.size() && i < byCost.size(); ++i) {
    auto& product = demandProducts[i];
    if (!product) continue;
    ::Core::IAP::IAPCurrencyItem* item = nullptr;
    if (!product->TryGetItem(item)) {
      Engine::Log::Info("<color=red>Something went wrong.. Cannot find currency reward for product <" +
                        ::Core::IAP::ToString(product->key) + ">.</color>");
      return;
    }
    item->currency.value = byCost[i].energyValue;
    product->price.value = byCost[i].gemsCost;
  }
}

}  // namespace Core::Shop
