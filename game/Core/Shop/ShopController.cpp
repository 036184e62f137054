#include "game/Core/Shop/ShopController.h"

#include "engine/core/Log.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/IAP/Extras/IAPDoubleReward.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Shop {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::ShopUIProvider;
using ::Infrastructure::Analytics::AnalyticsHelper;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::Service;

namespace {

// The first currency item of a product, or none.
::Core::IAP::IAPCurrencyItem* FirstCurrencyItem(const ::Core::IAP::ProductData& product) {
  ::Core::IAP::IAPCurrencyItem* item = nullptr;
  return product.TryGetItem(item) ? item : nullptr;
}

void UseAll(const ::Core::IAP::ProductData& product) {
  for (const auto& item : product.GetAllItems())
    if (item) item->Use();
}

}  // namespace

ShopController::~ShopController() { Unsubscribe(); }

void ShopController::OnServiceCreated() {
  iAPProvider_ = Service::Find<::Core::IAP::IAPProvider>();
  currencyDataStore_ = Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
  gameFactory_ = Service::Find<::Infrastructure::Services::GameFactory>();
  globalData_ = Service::Find<::Infrastructure::Services::GlobalData>();
  if (!iAPProvider_ || !iAPProvider_->RemoteData().isShopEnabled) return;
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  Unsubscribe();
  subscribed_ = true;
  ShopUIProvider::OnOpenButtonPressed.Add(this, &ShopController::OnOpenButtonPressed);
  ShopUIProvider::OnOpenButtonRedDotStateChange.Add([](bool on) { ShopUIProvider::OpenButtonUI_RedDotActive(on); }, this);
  ShopUIProvider::OnMainUIShowed.Add(
      [this] {
        ++saveData.showShopAnalyticsNumID;
        Save();
        AnalyticsHelper::shop.Showed(saveData.showShopAnalyticsNumID, kAnalyticsId, CurrentTileId());
      },
      this);
  ShopUIProvider::OnMainUIHided.Add(
      [this] {
        ++saveData.hideShopAnalyticsNumID;
        Save();
        AnalyticsHelper::shop.Hided(saveData.hideShopAnalyticsNumID, kAnalyticsId, CurrentTileId());
      },
      this);
  ShopUIProvider::OnCloseButtonPressed.Add([] { ShopUIProvider::HideShopUI(); }, this);
  ShopUIProvider::OnPurchaseRequest.Add(this, &ShopController::OnPurchaseRequest);
  ShopUIProvider::OnMoneyOffersRefreshed.Add(
      [this] {
        ++saveData.moneyOffersRefreshAnalyticsNumID;
        Save();
        AnalyticsHelper::shop.MoneyRefresh(saveData.moneyOffersRefreshAnalyticsNumID, kAnalyticsId, CurrentTileId());
      },
      this);
  ShopUIProvider::OnShopCurrencyBarScroll.Add(this, &ShopController::OnShopCurrencyBarScroll);
  // No player yet: only a saved unlock or review mode opens the shop here.
  CheckShopEnabled();
  if (gameFactory_) {
    gameFactory_->OnPlayerCreated.Add(this, &ShopController::GameFactory_OnPlayerCreated);
    // A factory that made its player before the shop came up has no event left to raise.
    if (auto hero = gameFactory_->Player()) GameFactory_OnPlayerCreated(hero);
  }
}

void ShopController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  ShopUIProvider::OnOpenButtonPressed.RemoveAll(this);
  ShopUIProvider::OnOpenButtonRedDotStateChange.RemoveAll(this);
  ShopUIProvider::OnMainUIShowed.RemoveAll(this);
  ShopUIProvider::OnMainUIHided.RemoveAll(this);
  ShopUIProvider::OnCloseButtonPressed.RemoveAll(this);
  ShopUIProvider::OnPurchaseRequest.RemoveAll(this);
  ShopUIProvider::OnMoneyOffersRefreshed.RemoveAll(this);
  ShopUIProvider::OnShopCurrencyBarScroll.RemoveAll(this);
  if (gameFactory_ && Service::Find<::Infrastructure::Services::GameFactory>() == gameFactory_)
    gameFactory_->OnPlayerCreated.RemoveAll(this);
  if (iAPProvider_ && ::Core::IAP::IAPProvider::Instance == iAPProvider_) iAPProvider_->OnInitComplete.RemoveAll(this);
  if (starsOf_)
    if (auto* levels = starsOf_->LevelController()) levels->OnProgressChanged.RemoveAll(this);
  starsOf_ = {};
}

void ShopController::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

std::string ShopController::CurrentTileId() const {
  return globalData_ ? globalData_->saveData->currentSpendAreaId.value() : std::string();
}

bool ShopController::CheckShopEnabled() {
  if (saveData.isShopEnabled) {
    IsShopEnabled = true;
    return true;
  }
  const auto& remote = iAPProvider_->RemoteData();
  if (!remote.reviewModeEnabled) {
    auto* levels = player ? player->LevelController() : nullptr;
    if (!levels || levels->CurrentProgress() < remote.starsCountForEnableShop) return false;
  }
  saveData.isShopEnabled = true;
  IsShopEnabled = true;
  Save();
  return true;
}

void ShopController::GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero) {
  if (gameFactory_) gameFactory_->OnPlayerCreated.RemoveAll(this);
  if (player) return;
  player = hero;
  if (CheckShopEnabled()) {
    if (::Core::IAP::IAPProvider::IsInitialized()) {
      CreateShopButton();
    } else {
      iAPProvider_->OnInitComplete.Add(
          [this] {
            iAPProvider_->OnInitComplete.RemoveAll(this);
            CreateShopButton();
          },
          this);
    }
    return;
  }
  if (auto* levels = player ? player->LevelController() : nullptr) {
    starsOf_ = player;
    levels->OnProgressChanged.Add(this, &ShopController::OnStarsChanged);
  }
}

void ShopController::CreateShopButton() { ShopUIProvider::InitShopButton(saveData.isShopEnabled); }

void ShopController::OnStarsChanged(int stars) {
  if (stars < iAPProvider_->RemoteData().starsCountForEnableShop) return;
  if (starsOf_)
    if (auto* levels = starsOf_->LevelController()) levels->OnProgressChanged.RemoveAll(this);
  starsOf_ = {};
  EnableShop();
}

void ShopController::EnableShop() {
  if (saveData.isShopEnabled) return;
  saveData.isShopEnabled = true;
  IsShopEnabled = true;
  Save();
  ShopUIProvider::InitShopButton(true);
  ShopUIProvider::ShowShopButton();
}

void ShopController::OnShopCurrencyBarScroll(CurrencyType) {
  if (!IsShopEnabled) EnableShop();
}

void ShopController::OnOpenButtonPressed() {
  ShopUIProvider::InitShopUI();
  if (saveData.isFirstPurchaseBonusAvailable) ShopUIProvider::ShowShopFirstPurchaseBonus();
  ShopUIProvider::ShowShopUI();
}

void ShopController::OnPurchaseRequest(::Core::IAP::ProductData* product, ShopItemData*, ResultCallback callback) {
  purchasingProductData = product;
  if (!product) return;
  if (auto* store = dynamic_cast<::Core::IAP::IAPProductData*>(product)) {
    onProductPurchasedCallback = std::move(callback);
    // The purchase service's answer to this very request: another product's outcome, or this
    // product bought from elsewhere, is not the shop's.
    const unsigned request = ++request_;
    Engine::Ptr<ShopController> self(this);
    const bool started = iAPProvider_->BuyProductById(store->id, [self, request, product](bool success) {
      if (self) self->StorePurchaseAnswered(request, product, success);
    });
    // The service answers nothing to a purchase it refuses to start: the card hears no at once.
    if (!started) StorePurchaseAnswered(request, product, false);
    return;
  }
  if (auto* shopProduct = dynamic_cast<::Core::IAP::ShopProductData*>(product)) {
    const auto price = shopProduct->price;
    const bool enough = currencyDataStore_ && currencyDataStore_->GetValue(price.type) >= price.value;
    if (!enough)
      ShopUIProvider::InvokeShopCurrencyBarScroll(price.type);
    else
      BuyForGameCurrency(*shopProduct);
    if (callback) callback(enough);
  }
}

void ShopController::BuyForGameCurrency(::Core::IAP::ShopProductData& product) {
  currencyDataStore_->Remove(product.price.type, product.price.value, kOutcomePlace);
  UseAll(product);
  Record(product);
  ApplyFirstPurchaseBonus(product);
  const auto* item = FirstCurrencyItem(product);
  if (item && item->Currency().type == CurrencyType::BlueMoney) {
    ++saveData.moneyOffersPurchaseAnalyticsNumID;
    Save();
    AnalyticsHelper::shop.MoneyPurchase(saveData.moneyOffersPurchaseAnalyticsNumID, ::Core::IAP::ToString(product.key),
                                        CurrentTileId());
  }
}

void ShopController::StorePurchaseAnswered(unsigned request, ::Core::IAP::ProductData* product, bool success) {
  // The purchase service has granted the items already.
  if (success && product) {
    ApplyFirstPurchaseBonus(*product);
    Record(*product);
  }
  if (request != request_) return;  // a later request of the shop replaced this one
  auto callback = std::move(onProductPurchasedCallback);
  onProductPurchasedCallback = nullptr;
  purchasingProductData = nullptr;
  if (callback) callback(success);
}

void ShopController::ApplyFirstPurchaseBonus(::Core::IAP::ProductData& product) {
  if (!saveData.isFirstPurchaseBonusAvailable || !product.HasExtras<::Core::IAP::IAPDoubleReward>()) return;
  UseAll(product);
  saveData.isFirstPurchaseBonusAvailable = false;
  Save();
  ShopUIProvider::HideShopFirstPurchaseBonus();
}

void ShopController::Record(::Core::IAP::ProductData& product) {
  saveData.purchasedProducts.push_back(product.key);
  Save();
}

}  // namespace Core::Shop
