#include "game/Core/PiggyBank/PiggyBankController.h"

#include "engine/core/Log.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::PiggyBank {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::Service;

PiggyBankController::~PiggyBankController() {
  StopListeningPurchase();
  StopListeningInit();
}

void PiggyBankController::OnServiceCreated() { Load(); }

void PiggyBankController::Save() { SaveLoadSystem::Save(uniqueID, localSaveData); }

void PiggyBankController::Load() { localSaveData = SaveLoadSystem::Load<LocalSaveData>(uniqueID); }

float PiggyBankController::PiggyBankBuyLeftTime_seconds() const {
  auto* clock = Service::Find<::Infrastructure::Services::UserTimeTracker>();
  if (!clock || localSaveData.closeTime == std::numeric_limits<int64_t>::max()) return 0.0f;
  const long double left = static_cast<long double>(localSaveData.closeTime) - clock->CurrentDateTime().Ticks();
  return static_cast<float>(left / Engine::TicksPerSecond);
}

void PiggyBankController::PurchaseRequest(std::function<void()> callback) {
  iap_ = ::Core::IAP::IAPProvider::Instance;
  if (!iap_ || !productData) {
    Engine::Log::Error("Something went wrong.. The piggy bank cannot be bought without the store or its product.");
    return;
  }
  productPurchasedCallback = std::move(callback);
  StopListeningPurchase();
  purchased_ = iap_->OnProductPurchased.Add(this, &PiggyBankController::IAPProvider_OnProductPurchased);
  failed_ = iap_->OnProductPurchaseFailed.Add(this, &PiggyBankController::IAPProvider_OnProductPurchaseFailed);
  iap_->BuyProductById(productData->id);
}

void PiggyBankController::IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product) {
  if (!productData || product.key != productData->key) return;
  OnPurchased();
  StopListeningPurchase();
}

void PiggyBankController::IAPProvider_OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product) {
  if (!productData || product.key != productData->key) return;
  StopListeningPurchase();
}

void PiggyBankController::OnPurchased() {
  if (auto callback = std::move(productPurchasedCallback)) callback();
  productPurchasedCallback = nullptr;
  using ::Infrastructure::Currencies::CurrencyType;
  if (auto* store = Service::Find<::Infrastructure::Currencies::CurrencyDataStore>()) {
    store->Add(CurrencyType::BlueMoney, localSaveData.targetPiggyBankCapacity, kPurchasePlace);
    store->Add(CurrencyType::Gem, localSaveData.generatedGemReward, kPurchasePlace);
  }
  localSaveData.isGenerated = false;
  Save();
}

void PiggyBankController::StopListeningPurchase() {
  if (iap_) {
    if (purchased_) iap_->OnProductPurchased.Remove(purchased_);
    if (failed_) iap_->OnProductPurchaseFailed.Remove(failed_);
  }
  purchased_ = failed_ = 0;
}

void PiggyBankController::UpdatePrice() {
  auto* iap = ::Core::IAP::IAPProvider::Instance;
  if (!iap || !productData) return;
  if (!::Core::IAP::IAPProvider::IsInitialized()) {
    if (!initComplete_) {
      iap_ = iap;
      initComplete_ = iap->OnInitComplete.Add([this] {
        StopListeningInit();
        UpdatePrice();
      }, this);
    }
    return;
  }
  if (auto entry = iap->GetProductById(productData->id))
    ::Core::UI::Providers::PiggyBankUIProvider::MainUI_UpdatePrice(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*entry));
  else
    Engine::Log::Error("Something went wrong.. No product with id: " + productData->id + ".");
}

void PiggyBankController::StopListeningInit() {
  if (iap_ && initComplete_) iap_->OnInitComplete.Remove(initComplete_);
  initComplete_ = 0;
}

}  // namespace Core::PiggyBank
