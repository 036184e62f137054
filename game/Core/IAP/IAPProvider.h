#pragma once
// The game's one door to the store: owns the catalogue, brings the store up once online, buys by
// store id, has the items granted and tells the game through its events. Each request that the
// store took is answered once, with the outcome of its own product, in request order per product.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "engine/devices/InAppStore.h"
#include "game/Core/IAP/IAPProcessingConfig.h"
#include "game/Core/IAP/IAPProcessingHandler.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/IAPRemoteData.h"
#include "game/Core/IAP/Products/IAPProducts.h"
#include "game/Core/IAP/Products/IAPProductsHandler.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::IAP {

class IAPProvider : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static inline IAPProvider* Instance = nullptr;

  Engine::Event<const IAPProductData&> OnProductPurchaseRequest;
  Engine::Event<const IAPProductData&> OnProductPurchased;
  Engine::Event<const IAPProductData&> OnProductPurchaseFailed;
  // Raised twice with a fake initialisation: once the list is handed over, again once the store
  // confirms.
  Engine::Event<> OnInitComplete;

  bool isFakeInitialize = true;
  Engine::Ptr<IAPProducts> allProductsData;
  Engine::Ptr<IAPProcessingConfig> processingConfig;
  bool overwriteDataFromRemote = true;
  IAPRemoteData remoteData;
  // Result callbacks of the requests the store took, by store id in request order; a request
  // without a callback holds an empty one, so later requests keep their own answers.
  std::unordered_map<std::string, std::deque<std::function<void(bool)>>> purchaseResultCallbacks;
  std::unique_ptr<IAPProductsHandler> productsHandler;
  std::unique_ptr<IAPProcessingHandler> processingHandler;

  ~IAPProvider() override;
  void OnServiceCreated() override;
  void HandleRemoteData();
  static bool IsInitialized() { return isInitialized_; }
  const IAPRemoteData& RemoteData() const { return remoteData; }

  // A non-consumable that is owned or whose purchase is on its way is refused like an unknown id.
  // True when the purchase was handed to the store; a refused one gets no event and no answer, so
  // a caller waiting for one must not wait then.
  bool BuyProductById(const std::string& productId);
  bool BuyProductById(const std::string& productId, std::function<void(bool)> callback);
  // Whether a purchase of the product was asked for and the store has not answered it yet.
  bool IsPurchasePending(const std::string& productId) const;
  // The store's entry; nothing for an id it does not know or while it is not ready (a warning).
  std::optional<Engine::Devices::StoreProduct> GetProductById(const std::string& productId) const;
  static std::string GetFormattedPriceForProduct(const Engine::Devices::StoreProduct& product);
  static std::string GetFormattedPriceForProduct(const IAPProductData& productData);
  void Restore(std::function<void(bool)> callback);

  // A fresh process: no instance, not initialised.
  static void ResetForNewRun();

  // The store's transaction ids of the purchases granted last (newest at the end), saved under
  // "IAPTransactions" in the commit of each grant: a transaction the store delivers again is
  // recognised and only confirmed. The store delivers again only what was not confirmed, which
  // is never more than the last few, so the oldest ids are dropped beyond kKeptTransactions.
  struct TransactionsData {
    std::vector<std::string> transactionIds;
    ENGINE_JSON_FIELDS(TransactionsData, transactionIds)
  };
  static constexpr const char* kTransactionsKey = "IAPTransactions";
  static constexpr size_t kKeptTransactions = 100;

 private:
  void TryInitialize();
  void InternetStatus_OnConnected();
  void Initialize();
  void Store_OnInitialized();
  void Store_OnInitializeFailed(Engine::Devices::StoreInitFailure reason, const std::string& message);
  void Store_OnPurchaseCompleted(const Engine::Devices::StorePurchase& purchase);
  void Store_OnPurchaseFailed(const std::string& productId, Engine::Devices::StorePurchaseFailure reason,
                              const std::string& message);
  void Answer(const std::string& productId, bool success);
  IAPProductData* Catalogued(const std::string& productId) const;
  bool IsGranted(const std::string& transactionId) const;
  void RecordGranted(const std::string& transactionId);

  TransactionsData transactions_;
  static inline bool isInitialized_ = false;
  bool storeReady_ = false;
  bool initializeStarted_ = false;
  Engine::SubscriptionId connectedSubscription_ = 0;
};

}  // namespace Core::IAP
