#include "game/Core/Shop/ShopMoneyOffersRefresher.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/UI/Shop/ShopItemUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Shop {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::ShopUIProvider;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::Service;

namespace {

::Core::IAP::IAPRemoteData Remote() {
  auto* iap = ::Core::IAP::IAPProvider::Instance;
  return iap ? iap->RemoteData() : ::Core::IAP::IAPRemoteData{};
}

}  // namespace

ShopMoneyOffersRefresher::~ShopMoneyOffersRefresher() { Unsubscribe(); }

void ShopMoneyOffersRefresher::Awake() {
  // A card built after this component woke has nothing to subscribe yet; Initialize tries again.
  if (subscribed_ || (!refreshButton && updatableOffers.empty())) return;
  subscribed_ = true;
  if (refreshButton) refreshButton->onClick.AddListener(this, &ShopMoneyOffersRefresher::RefreshButton_OnClick);
  for (auto& offer : updatableOffers)
    if (offer.shopItemUI) offer.shopItemUI->OnSoldOut.Add(this, &ShopMoneyOffersRefresher::OnSoldOut);
}

void ShopMoneyOffersRefresher::Unsubscribe() {
  if (subscribed_) {
    subscribed_ = false;
    if (refreshButton) refreshButton->onClick.RemoveListener(this, &ShopMoneyOffersRefresher::RefreshButton_OnClick);
    for (auto& offer : updatableOffers)
      if (offer.shopItemUI) offer.shopItemUI->OnSoldOut.RemoveAll(this);
  }
  RetireTimer();
  retired_.reset();
}

// The saved end keeps the countdown going while the shop is closed.
void ShopMoneyOffersRefresher::OnDestroy() { Unsubscribe(); }

void ShopMoneyOffersRefresher::RetireTimer() {
  if (!timer) return;
  timer->OnComplete.RemoveAll(this);
  timer->Stop();
  retired_ = std::move(timer);
}

void ShopMoneyOffersRefresher::Initialize() {
  Awake();
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  const auto remote = Remote();
  if (currencyRequirement)
    currencyRequirement->requiredCurrency = {CurrencyType::Gem, static_cast<uint64_t>(std::max(0, remote.refreshMoneyOffersCost))};
  const size_t count = std::min(remote.moneyPacksValueMultipliers.size(), updatableOffers.size());
  for (size_t i = 0; i < count; ++i) {
    updatableOffers[i].moneyMultiplier = remote.moneyPacksValueMultipliers[i];
    UpdateAmount(updatableOffers[i]);
  }
  // A new shop window has cards of its own: those bought before the refresh show sold out again.
  for (auto& offer : updatableOffers)
    if (offer.shopItemUI && offer.shopProductData &&
        std::ranges::find(saveData.soldOutProducts, offer.shopProductData->key) != saveData.soldOutProducts.end())
      offer.shopItemUI->ShowSoldOut();
  // One live countdown per refresher: the one before would complete too and refresh once more.
  RetireTimer();
  timer = std::make_shared<::Core::Helpers::SavableTimer>(&::Core::Infrastructure::CoroutineRunner::Instance(), uniqueID + "_timer");
  timer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { Timer_OnComplete(); }, this);
  SetTimer();
}

void ShopMoneyOffersRefresher::SetTimer() {
  if (!timer) return;
  if (timerUI) {
    timerUI->Init(timer.get());
    timerUI->Hide();
    timerUI->Show();
  }
  timer->ResumeOrStart(Remote().refreshMoneyOffersIntervalInMinutes * 60, true);
}

void ShopMoneyOffersRefresher::Timer_OnComplete() {
  SetTimer();
  saveData = SaveData{};
  SaveLoadSystem::Save(uniqueID, saveData);
  UpdateOffers();
}

void ShopMoneyOffersRefresher::UpdateOffers() {
  for (auto& offer : updatableOffers) {
    if (!offer.shopItemUI || !offer.shopProductData) {
      Engine::Log::Error("Offer in ShopMoneyOffers is null");
      return;
    }
    if (std::ranges::find(saveData.soldOutProducts, offer.shopProductData->key) != saveData.soldOutProducts.end())
      offer.shopItemUI->TrySoldOut();
    else
      offer.shopItemUI->ResetSoldOut();
    UpdateAmount(offer);
  }
  if (moneyItemBar) {
    moneyItemBar->Init();
    moneyItemBar->Show();
  }
}

void ShopMoneyOffersRefresher::UpdateAmount(UpdatableMoneyOffer& offer) {
  if (!offer.shopProductData) {
    Engine::Log::Error("Offer in ShopMoneyOffers is null");
    return;
  }
  ::Core::IAP::IAPCurrencyItem* item = nullptr;
  if (!offer.shopProductData->TryGetItem(item)) {
    Engine::Log::Error("Something went wrong.. Cannot find currency item for product " + offer.shopProductData->name() + ".");
    return;
  }
  auto* globalData = Service::Find<::Infrastructure::Services::GlobalData>();
  const auto cost = globalData ? globalData->saveData->nextSpendAreaCost.value()
                               : ::Infrastructure::Currencies::Currency{CurrencyType::BlueMoney,
                                                                        ::Infrastructure::Services::GlobalData::nextSpendAreaDefaultCost};
  item->currency.type = cost.type;
  // Single precision, truncated, as the amounts have always been worked out.
  const float amount = offer.moneyMultiplier * static_cast<float>(cost.value);
  item->currency.value = amount > 0.0f ? static_cast<uint64_t>(amount) : 0;
}

void ShopMoneyOffersRefresher::RefreshButton_OnClick() {
  Engine::Haptics::Light();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  const ::Infrastructure::Currencies::Currency price =
      currencyRequirement ? currencyRequirement->requiredCurrency
                          : ::Infrastructure::Currencies::Currency{CurrencyType::Gem, static_cast<uint64_t>(std::max(0, Remote().refreshMoneyOffersCost))};
  auto* store = Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
  if (!store || store->GetValue(price.type) < price.value) {
    ShopUIProvider::InvokeShopCurrencyBarScroll(price.type);
    return;
  }
  store->Remove(price.type, price.value, "currency_outcome_shop");
  if (timer) timer->Complete();
  ShopUIProvider::OnShopMoneyOffersRefreshed();
}

void ShopMoneyOffersRefresher::OnSoldOut(::Core::UI::Shop::ShopItemUI*, ::Core::IAP::ProductData* product) {
  if (!product || std::ranges::find(saveData.soldOutProducts, product->key) != saveData.soldOutProducts.end()) return;
  saveData.soldOutProducts.push_back(product->key);
  SaveLoadSystem::Save(uniqueID, saveData);
}

}  // namespace Core::Shop
