#include "game/Core/IAP/IAPProvider.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "sdk/Orvanta.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::IAP {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using Engine::Devices::InAppStore;
using Engine::Devices::StoreProduct;
using Engine::Devices::StorePurchase;
using ::Infrastructure::Services::InternetStatus;

IAPProvider::~IAPProvider() {
  if (connectedSubscription_) InternetStatus::OnConnected.Remove(connectedSubscription_);
  if (Instance == this) Instance = nullptr;
}

void IAPProvider::OnServiceCreated() {
  Instance = this;
  transactions_ = SaveLoadSystem::Load<TransactionsData>(kTransactionsKey);
  if (allProductsData) allProductsData->Initialize(*this);
  productsHandler = std::make_unique<IAPProductsHandler>();
  processingHandler = std::make_unique<IAPProcessingHandler>(*this, processingConfig);
  HandleRemoteData();
  TryInitialize();
}

void IAPProvider::HandleRemoteData() {
  if (overwriteDataFromRemote) {
    const auto& json = Orvanta::remoteConfig().IAPData;
    if (json && !json->empty()) remoteData.SetJson(*json, remoteData);
  }
  if (remoteData.reviewModeEnabled) remoteData.starsCountForEnableShop = 0;
}

void IAPProvider::TryInitialize() {
  if (InternetStatus::IsConnected()) {
    Initialize();
    return;
  }
  if (!connectedSubscription_) connectedSubscription_ = InternetStatus::OnConnected.Add([this] { InternetStatus_OnConnected(); });
}

void IAPProvider::InternetStatus_OnConnected() {
  if (connectedSubscription_) InternetStatus::OnConnected.Remove(connectedSubscription_);
  connectedSubscription_ = 0;
  Initialize();
}

void IAPProvider::Initialize() {
  if (initializeStarted_) return;
  initializeStarted_ = true;
  std::vector<std::string> ids;
  if (allProductsData)
    for (const auto& p : allProductsData->productsData) {
      if (!p) continue;
      Engine::Log::Info("Register product: " + p->id);
      ids.push_back(p->id);
    }
  Engine::Devices::StoreListener listener;
  listener.onInitialized = [this] { Store_OnInitialized(); };
  listener.onInitializeFailed = [this](Engine::Devices::StoreInitFailure r, const std::string& m) {
    Store_OnInitializeFailed(r, m);
  };
  listener.onPurchaseCompleted = [this](const StorePurchase& p) { Store_OnPurchaseCompleted(p); };
  listener.onPurchaseFailed = [this](const std::string& id, Engine::Devices::StorePurchaseFailure r,
                                     const std::string& m) { Store_OnPurchaseFailed(id, r, m); };
  InAppStore::Initialize(std::move(listener), ids);
  if (isFakeInitialize) {
    isInitialized_ = true;
    OnInitComplete.Invoke();
  }
}

void IAPProvider::Store_OnInitialized() {
  Engine::Log::Info("In-App Purchasing successfully initialized");
  storeReady_ = true;
  isInitialized_ = true;
  OnInitComplete.Invoke();
}

void IAPProvider::Store_OnInitializeFailed(Engine::Devices::StoreInitFailure reason, const std::string& message) {
  Engine::Log::Warning(std::string("In-App Purchasing initialize failed: ") +
                       Engine::Devices::StoreInitFailureName(reason) + ", " + message);
}

IAPProductData* IAPProvider::Catalogued(const std::string& productId) const {
  return allProductsData ? allProductsData->GetProductDataByID(productId) : nullptr;
}

std::optional<StoreProduct> IAPProvider::GetProductById(const std::string& productId) const {
  if (!storeReady_) {
    Engine::Log::Warning("Product lookup failed: the store is not initialized.");
    return std::nullopt;
  }
  std::optional<StoreProduct> entry;
  std::string error;
  if (!InAppStore::TryGetProduct(productId, entry, error)) {
    Engine::Log::Warning("Product lookup failed: " + error);
    return std::nullopt;
  }
  return entry;
}

bool IAPProvider::BuyProductById(const std::string& productId) { return BuyProductById(productId, {}); }

bool IAPProvider::BuyProductById(const std::string& productId, std::function<void(bool)> callback) {
  const auto entry = GetProductById(productId);
  IAPProductData* product = Catalogued(productId);
  // An id the catalogue lacks is refused like an unknown one: nothing could grant or announce it.
  if (!entry || !entry->available || !product) {
    Engine::Log::Info("Purchasing process failed. Product not founded or not available: " + productId);
    return false;
  }
  // A second purchase of a non-consumable would be paid for and grant nothing.
  if (product->type == 1 && (IsPurchasePending(productId) || (productsHandler && productsHandler->IsOwned(*product)))) {
    Engine::Log::Info("Purchasing process failed. Product already owned or its purchase is pending: " + productId);
    return false;
  }
  purchaseResultCallbacks[productId].push_back(std::move(callback));
  Engine::Log::Info("Purchasing product async: '" + productId + "'");
  InAppStore::Purchase(productId);
  OnProductPurchaseRequest.Invoke(*product);
  return true;
}

bool IAPProvider::IsPurchasePending(const std::string& productId) const {
  auto it = purchaseResultCallbacks.find(productId);
  return it != purchaseResultCallbacks.end() && !it->second.empty();
}

bool IAPProvider::IsGranted(const std::string& transactionId) const {
  const auto& ids = transactions_.transactionIds;
  return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void IAPProvider::RecordGranted(const std::string& transactionId) {
  auto& ids = transactions_.transactionIds;
  ids.push_back(transactionId);
  if (ids.size() > kKeptTransactions) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kKeptTransactions));
  SaveLoadSystem::Save(kTransactionsKey, transactions_);
}

void IAPProvider::Answer(const std::string& productId, bool success) {
  auto it = purchaseResultCallbacks.find(productId);
  if (it == purchaseResultCallbacks.end() || it->second.empty()) return;
  auto callback = std::move(it->second.front());
  it->second.pop_front();
  if (callback) callback(success);
}

void IAPProvider::Store_OnPurchaseCompleted(const StorePurchase& purchase) {
  IAPProductData* product = Catalogued(purchase.productId);
  if (!product) {
    // A restore or a re-delivery of something the game does not sell: settled, never granted.
    Engine::Log::Warning("<color=red>Something went wrong.. Purchased product with id <" + purchase.productId +
                         "> is not in the catalogue. It is confirmed and grants nothing.</color>");
    InAppStore::ConfirmPendingPurchase(purchase.transactionId);
    return;
  }
  if (IsGranted(purchase.transactionId)) {
    // Granted and saved in an earlier run that ended before the store heard of it.
    Engine::Log::Info("Purchase " + purchase.transactionId + " of " + purchase.productId +
                      " was granted before; it is confirmed and grants nothing again");
    InAppStore::ConfirmPendingPurchase(purchase.transactionId);
    return;
  }
  // Everything the purchase grants and saves (items, the owned mark, its count, the offer's
  // record) and its transaction id reach the store in one commit, and the store is told only
  // after that commit was kept: a kill at any point leaves it granted once or not yet granted,
  // and what is not yet granted the store delivers again.
  const bool kept = SaveLoadSystem::SaveTogether([&] {
    if (productsHandler) productsHandler->HandleProduct(*product);
    RecordGranted(purchase.transactionId);
    Orvanta::SendIAP(purchase, true);
    Engine::Log::Info("Purchase Complete - Product: " + purchase.productId);
    OnProductPurchased.Invoke(*product);
    Answer(purchase.productId, true);
  });
  if (!kept) {
    Engine::Log::Error("<color=red>Something went wrong.. The purchase of " + purchase.productId +
                       " could not be saved; it is left unconfirmed, so the store delivers it again at the next start.</color>");
    return;
  }
  InAppStore::ConfirmPendingPurchase(purchase.transactionId);
}

void IAPProvider::Store_OnPurchaseFailed(const std::string& productId, Engine::Devices::StorePurchaseFailure reason,
                                         const std::string& message) {
  Engine::Log::Info("Purchase failed - Product: '" + productId + "', PurchaseFailureReason: " +
                    Engine::Devices::StorePurchaseFailureName(reason) + " (" + message + ")");
  IAPProductData* product = Catalogued(productId);
  if (!product) return;
  OnProductPurchaseFailed.Invoke(*product);
  Answer(productId, false);
}

std::string IAPProvider::GetFormattedPriceForProduct(const StoreProduct& product) {
  const std::string price = Engine::Text::ToString(product.localizedPrice, "F2");
  std::vector<std::string> parts;
  std::string current;
  for (char c : price) {
    if (c == '.' || c == ',') {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(current);
  if (parts.size() == 1) return Engine::Format("{0} <size=-10>{1}</size>", price, product.isoCurrencyCode);
  return Engine::Format("{0}<size=+10><sup>{1}</sup></size> <size=-10>{2}</size>", parts[0], parts[1],
                        product.isoCurrencyCode);
}

std::string IAPProvider::GetFormattedPriceForProduct(const IAPProductData& productData) {
  std::optional<StoreProduct> entry;
  if (Instance) entry = Instance->GetProductById(productData.id);
  if (!entry) {
    Engine::Log::Error("<color=red>Something went wrong.. Product with id <" + productData.id +
                       "> cannot be found.</color>");
    return "???";
  }
  return GetFormattedPriceForProduct(*entry);
}

void IAPProvider::Restore(std::function<void(bool)> callback) {
  InAppStore::Restore([callback](bool success, const std::string& message) {
    Engine::Log::Info(Engine::Format("In-App OnRestore - Status: {0}, Message: {1}", success, message));
    if (callback) callback(success);
  });
}

void IAPProvider::ResetForNewRun() {
  Instance = nullptr;
  isInitialized_ = false;
}

}  // namespace Core::IAP
