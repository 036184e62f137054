#include "game/Core/IAP/Products/IAPProducts.h"

#include "game/Core/IAP/IAPProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::IAP {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

IAPProducts::~IAPProducts() {
  if (Instance == this) Instance = nullptr;
}

void IAPProducts::Initialize(IAPProvider& provider) {
  Instance = this;
  if (provider_ == &provider && subscription_) provider_->OnProductPurchased.Remove(subscription_);
  provider_ = &provider;
  iAPProductsDataById.clear();
  for (const auto& p : productsData)
    if (p) iAPProductsDataById.emplace(p->id, p.get());
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  purchasedProductsMap.Clear();
  for (const auto& e : saveData.purchasedProducts) purchasedProductsMap.Set(e.productID, e);
  subscription_ = provider.OnProductPurchased.Add(
      [this](const IAPProductData& product) { IAPProvider_OnProductPurchased(product); }, this);
}

IAPProductData* IAPProducts::GetProductDataByID(const std::string& id) const {
  auto it = iAPProductsDataById.find(id);
  return it == iAPProductsDataById.end() ? nullptr : it->second;
}

IAPProductData* IAPProducts::StaticGetProductDataByID(const std::string& id) {
  return Instance ? Instance->GetProductDataByID(id) : nullptr;
}

int IAPProducts::PurchaseCount(const std::string& id) const {
  for (const auto& entry : purchasedProductsMap)
    if (entry.first == id) return entry.second.purchaseCount;
  return 0;
}

void IAPProducts::IAPProvider_OnProductPurchased(const IAPProductData& product) {
  if (auto* entry = purchasedProductsMap.Find(product.id))
    entry->purchaseCount += 1;
  else
    purchasedProductsMap.Add(product.id, {product.id, 1});
  saveData.purchasedProducts.clear();
  for (const auto& entry : purchasedProductsMap) saveData.purchasedProducts.push_back(entry.second);
  SaveLoadSystem::Save(uniqueID, saveData);
}

}  // namespace Core::IAP
