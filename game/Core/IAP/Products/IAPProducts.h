#pragma once
// The catalogue of every store product by store id, with a saved purchase count per product.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/dotnet/Dictionary.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Products/SerializablePurchasedProduct.h"

namespace Core::IAP {

class IAPProvider;

class IAPProducts : public Engine::DataAsset {
 public:
  struct SaveData {
    std::vector<SerializablePurchasedProduct> purchasedProducts;
    ENGINE_JSON_FIELDS(SaveData, purchasedProducts)
  };

  static inline IAPProducts* Instance = nullptr;

  std::string uniqueID = "IAPProducts";
  std::vector<Engine::Ptr<IAPProductData>> productsData;
  std::unordered_map<std::string, IAPProductData*> iAPProductsDataById;
  Engine::Dictionary<std::string, SerializablePurchasedProduct> purchasedProductsMap;
  SaveData saveData;

  ~IAPProducts() override;
  // Called by the purchase service at its start; a second call starts over.
  void Initialize(IAPProvider& provider);
  IAPProductData* GetProductDataByID(const std::string& id) const;
  static IAPProductData* StaticGetProductDataByID(const std::string& id);
  const std::vector<Engine::Ptr<IAPProductData>>& GetAllProductsData() const { return productsData; }
  int PurchaseCount(const std::string& id) const;

 private:
  void IAPProvider_OnProductPurchased(const IAPProductData& product);

  IAPProvider* provider_ = nullptr;
  Engine::SubscriptionId subscription_ = 0;
};

}  // namespace Core::IAP
