#pragma once
// A world with the services a gem button reaches (global data, the balances, the connection and a
// bare purchase service) and, once made, a shop whose gem offer window sells packs of the given
// sizes; a bought pack is granted as the store grants it and the window closes after its thanks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/GemOfferWindow.h"
#include "test_support/WorldFixture.h"

namespace UITest {

class GemShopFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    Infrastructure::Services::AdsProvider::ResetForNewRun();
    Core::Shop::ShopController::IsShopEnabled = false;
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    Infrastructure::Services::Service::Register(&globalData);
    Infrastructure::Services::Service::Register(&currency);
    Infrastructure::Services::Service::Register(&internet);
    Core::IAP::IAPProvider::Instance = &iap;
  }
  void TearDown() override {
    shop.reset();
    Core::IAP::IAPProvider::Instance = nullptr;
    Core::Shop::ShopController::IsShopEnabled = false;
    Orvanta::ResetForNewRun();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    locator.reset();
    WorldTest::TearDown();
  }
  void MakeShop(std::initializer_list<uint64_t> sizes) {
    packs = std::make_unique<TestSupport::GemPacks>(sizes);
    shop = std::make_unique<Core::UI::Providers::ShopUIProvider>();
    shop->gemOfferUIPrefab = packs->Window();
    shop->ManualAwake();
  }
  void BuyPack(uint64_t gems) {
    currency.Add(Infrastructure::Currencies::CurrencyType::Gem, gems, "purchase");
    iap.OnProductPurchased.Invoke(packs->Pack(gems));
    Advance(Core::UI::GemOfferUI::kCloseAfterPurchase + 0.1);
  }

  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Infrastructure::Services::InternetStatus internet;
  Core::IAP::IAPProvider iap;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<TestSupport::GemPacks> packs;
  std::unique_ptr<Core::UI::Providers::ShopUIProvider> shop;
};

}  // namespace UITest
