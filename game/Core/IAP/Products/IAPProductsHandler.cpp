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

void IAPProductsHandler::HandleProduct(const IAPProductData& product) {
  ::Infrastructure::Services::AdsProvider::ResetInterstitialTimer();
  if (product.type == 1 && globalData_) {
    auto& bought = globalData_->saveData->purchasedIAPProducts;
    std::vector<std::string> ids = bought.value();
    // A non-consumable is granted once, however often the store reports it.
    if (std::find(ids.begin(), ids.end(), product.id) != ids.end()) return;
    ids.push_back(product.id);
    bought.SetValue(ids);
  }
  for (const auto& item : product.items)
    if (item) item->Use();
}

}  // namespace Core::IAP
