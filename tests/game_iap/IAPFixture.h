#pragma once
// A purchase service on the simulated store with a small catalogue: "gems" (consumable, 4.99 USD,
// 100 gems), "pack" (non-consumable, 12 EUR, 500 money then 5 gems) and, sold by the store but
// not in the catalogue, "stray". `trace` records the grant, the SDK report, the events and the
// callbacks in the order they happened. `DiskStore` is a preference store that keeps what reached
// its file apart from what the game sees, for kills and full disks.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/devices/InAppStore.h"
#include "engine/net/Http.h"
#include "game/Core/IAP/IAPProvider.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

namespace IAPTesting {

using Engine::Ptr;
using Engine::Devices::InAppStore;
using Engine::Devices::StoreAnswer;
using Engine::Devices::StoreProductType;
using Engine::Devices::StorePurchaseFailure;
using Infrastructure::Currencies::CurrencyType;

inline Engine::Decimal Price(const char* text) {
  Engine::Decimal d;
  Engine::Decimal::TryParse(text, d);
  return d;
}

using Values = std::map<std::string, Engine::PreferenceStore::StoredValue, std::less<>>;

// What a kill leaves: the file of the preference store and the store's account file.
struct KillState {
  Values disk;
  std::string account;
};

// Keeps `disk` as the file would hold it; can refuse every write, as a full disk does.
class DiskStore final : public Engine::PreferenceStore {
 public:
  explicit DiskStore(const Values& saved) : disk(saved) {
    for (const auto& [key, value] : saved) Load(key, value);
  }
  Values disk;
  bool full = false;
  // Called before and after every write that reaches the file.
  std::function<void()> aroundWrite;

 protected:
  void OnWrite(const std::string& key, const StoredValue& value) override { Commit({{key, &value}}); }
  void OnDelete(const std::string& key) override { Commit({{key, nullptr}}); }
  void OnDeleteAll() override { disk.clear(); }
  bool OnCommit(const std::vector<Change>& changes) override { return Commit(changes); }

 private:
  bool Commit(const std::vector<Change>& changes) {
    if (full) return false;
    if (aroundWrite) aroundWrite();
    for (const Change& c : changes) {
      if (c.value)
        disk[c.key] = *c.value;
      else
        disk.erase(c.key);
    }
    if (aroundWrite) aroundWrite();
    return true;
  }
};

class IAPTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    InAppStore::Reset();
    InAppStore::SetListing({{"gems", StoreProductType::Consumable, true, Price("4.99"), "USD"},
                            {"pack", StoreProductType::NonConsumable, true, Price("12"), "EUR"},
                            {"stray", StoreProductType::NonConsumable, true, Price("1.99"), "USD"}});
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    gemItem.currency = {CurrencyType::Gem, 100};
    moneyItem.currency = {CurrencyType::BlueMoney, 500};
    smallGemItem.currency = {CurrencyType::Gem, 5};
    gems.id = "gems";
    gems.items = {Ptr<Core::IAP::IAPItem>(&gemItem)};
    pack.id = "pack";
    pack.type = 1;
    pack.items = {Ptr<Core::IAP::IAPItem>(&moneyItem), Ptr<Core::IAP::IAPItem>(&smallGemItem)};
    catalogue.productsData = {Ptr<Core::IAP::IAPProductData>(&gems), Ptr<Core::IAP::IAPProductData>(&pack)};
    provider.allProductsData = Ptr<Core::IAP::IAPProducts>(&catalogue);
    sdkSubscription = OrvantaSpace::OrvantaManager::OnIAPSent.Add(
        [this](const Engine::Devices::StorePurchase& p, bool valid, const std::string& placement) {
          trace.push_back("sdk " + p.productId + (valid ? " valid" : " invalid") + " [" + placement + "]");
        });
  }
  void TearDown() override {
    OrvantaSpace::OrvantaManager::OnIAPSent.Remove(sdkSubscription);
    locator.reset();
    InAppStore::Reset();
    Core::IAP::IAPProvider::ResetForNewRun();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    Orvanta::remoteConfig().IAPData.reset();
    Core::UI::UIRoot::Instance = nullptr;
    WorldTest::TearDown();
  }

  // Registers the services and the provider; the store answers within two frames.
  void Start(bool waitForStore = true) {
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    locator->Register(globalData.get());
    locator->Register(currency.get());
    currency->OnCurrencyValueAdded.Add([this](CurrencyType type, uint64_t amount, const std::string&) {
      trace.push_back("grant " + std::string(type == CurrencyType::Gem ? "gems " : "money ") + std::to_string(amount));
    });
    provider.OnProductPurchased.Add([this](const Core::IAP::IAPProductData& p) { trace.push_back("purchased " + p.id); });
    provider.OnProductPurchaseFailed.Add([this](const Core::IAP::IAPProductData& p) { trace.push_back("failed " + p.id); });
    provider.OnProductPurchaseRequest.Add([this](const Core::IAP::IAPProductData& p) { trace.push_back("request " + p.id); });
    locator->Register(&provider);
    if (waitForStore) Step(2);
  }
  // A UI root for the windows and overlays of the purchase; cleared in TearDown.
  static void MakeUIRoot() {
    Core::UI::UIRoot::Instance =
        Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<Core::UI::UIRoot>();
    Core::UI::UIRoot::Instance->ManualAwake();
  }
  std::function<void(bool)> Callback(const std::string& name) {
    return [this, name](bool ok) { trace.push_back(name + (ok ? " true" : " false")); };
  }
  void Buy(const std::string& id, const std::string& callbackName = "") {
    if (callbackName.empty())
      provider.BuyProductById(id);
    else
      provider.BuyProductById(id, Callback(callbackName));
  }

  Core::IAP::IAPCurrencyItem gemItem, moneyItem, smallGemItem;
  Core::IAP::IAPProductData gems, pack;
  Core::IAP::IAPProducts catalogue;
  Core::IAP::IAPProvider provider;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::vector<std::string> trace;
  Engine::SubscriptionId sdkSubscription = 0;
};

}  // namespace IAPTesting
