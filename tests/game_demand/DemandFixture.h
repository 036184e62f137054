#pragma once
// A run with the balances, the clock, the global data and the store registered, and the demand
// service created on a remote configuration of the test's choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/devices/InAppStore.h"
#include "engine/net/Http.h"
#include "game/Core/ConsumableItems/DemandEnergyConsumableItem.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Products/IAPProducts.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/RunServices.h"
#include "test_support/WorldFixture.h"

namespace DemandTests {

using Core::Demand::DemandService;
using Infrastructure::Currencies::CurrencyType;

// The truck costs 3 energy an arrival.
inline const char* const kDemandOn =
    R"({"isEnable":true,"locationDemainData":[{"locationKey":5,"needEnergyToSpawn":3,)"
    R"("minMaxTimeToSpawn_OnHasEnergy":{"x":3,"y":5},"minMaxTimeToSpawn_OnNotHasEnergy":{"x":30,"y":60}}]})";

class DemandTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Devices::InAppStore::Reset();
    Engine::Devices::InAppStore::SetListing({{"energy", Engine::Devices::StoreProductType::Consumable, true, 1, "USD"},
                                            {"other", Engine::Devices::StoreProductType::Consumable, true, 1, "USD"}});
    products.productsData = {Engine::Ptr<Core::IAP::IAPProductData>(&energyProduct), Engine::Ptr<Core::IAP::IAPProductData>(&otherProduct)};
    iap.allProductsData = Engine::Ptr<Core::IAP::IAPProducts>(&products);
    rvItem.addValue = 100;
    iapItem.addValue = 500;
    service_.rvOfferItem = Engine::Ptr<Core::ConsumableItems::DemandEnergyConsumableItem>(&rvItem);
    service_.iapOfferItem = Engine::Ptr<Core::ConsumableItems::DemandEnergyConsumableItem>(&iapItem);
    service_.tutorialOfferItem = Engine::Ptr<Core::ConsumableItems::DemandEnergyConsumableItem>(&tutorialItem);
    service_.productData = Engine::Ptr<Core::IAP::IAPProductData>(&energyProduct);
  }
  void TearDown() override {
    service_.OnServiceDestroyed();
    run.locator.reset();
    Orvanta::remoteConfig().DemandData.reset();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = false;
    Core::UI::Providers::DemandEnergyRestoreOfferProvider::ResetRequests();
    Engine::Devices::InAppStore::Reset();
    Core::IAP::IAPProvider::ResetForNewRun();
    WorldTest::TearDown();
  }

  // A run whose previous one ended `offlineSeconds` ago, in the truck.
  void Start(const std::string& demandData, double offlineSeconds = 0.0, bool online = true) {
    Orvanta::remoteConfig().DemandData = demandData;
    store->SetString("LastLocation", R"({"currentValue":5,"uniqueID":"LastLocation"})");
    run.Start(*store, offlineSeconds, online);
    locator = run.locator.get();
    globalData = run.globalData.get();
    currency = run.currency.get();
    locator->Register(&iap);
    locator->Register(&service_);
  }
  DemandService& service() { return service_; }
  uint64_t Energy() const { return currency->GetValue(CurrencyType::Energy); }
  // The length the recovery countdown was started with.
  double Countdown() { return service_.energyRecoverTimer->totalTime.TotalSeconds(); }
  // What the previous run left: the balance and the seconds to the next pack.
  void Saved(uint64_t energy, uint64_t countdown) {
    store->SetString("currency_data", R"({"resources":[{"type":150,"value":)" + std::to_string(energy) + "}]}");
    store->SetString("DemandService", R"({"isShowTutorial":false,"isStartValueAssigned":true,"energyRecoveryPackTime_seconds":)" +
                                          std::to_string(countdown) + "}");
  }

  Core::IAP::IAPProductData energyProduct{"energy"};
  Core::IAP::IAPProductData otherProduct{"other"};
  Core::IAP::IAPProducts products;
  Core::IAP::IAPProvider iap;
  Core::ConsumableItems::DemandEnergyConsumableItem rvItem, iapItem, tutorialItem;
  TestSupport::RunServices run;
  Infrastructure::Services::ServiceLocator* locator = nullptr;
  Infrastructure::Services::GlobalData* globalData = nullptr;
  Infrastructure::Currencies::CurrencyDataStore* currency = nullptr;

 private:
  DemandService service_;
};

}  // namespace DemandTests
