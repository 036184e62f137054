#include "game/Core/IAP/Products/IAPProductsHandler.h"

#include <algorithm>

#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::IAP {

IAPProductsHandler::IAPProductsHandler() {
  using ::Infrastructure::Services::GlobalData;
  using ::Infrastructure::Services::Service;
  if (Service::Has<GlobalData>()) globalData_ = Service::Get<GlobalData>();
}

bool IAPProductsHandler::IsOwned(const IAPProductData& product) const {
  if (product.type != 1 || !globalData_) return false;
  const auto& ids = globalData_->saveData->purchasedIAPProducts.value();
  return std::find(ids.begin(), ids.end(), product.id) != ids.end();
}

void IAPProductsHandler::HandleProduct(const IAPProductData& product) {
  ::Infrastructure::Services::AdsProvider::ResetInterstitialTimer();
  if (product.type == 1 && globalData_) {
    // A non-consumable is granted once, however often the store reports it.
    if (IsOwned(product)) return;
    auto& bought = globalData_->saveData->purchasedIAPProducts;
    std::vector<std::string> ids = bought.value();
    ids.push_back(product.id);
    bought.SetValue(ids);
  }
  for (const auto& item : product.items)
    if (item) item->Use();
}

}  // namespace Core::IAP
