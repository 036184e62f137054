/*
 * Carries out a claim for each kind of item: free at once, after a rewarded advert, for currency,
 * or through a store purchase. Each path first checks the connection, then reports through the one
 * callback and adds the income as blue money. Paths that end later keep what they need in their
 * callbacks, so the handler must be owned by a shared_ptr.
 */
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItemsHandler.h"

#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::Offers {

using ::Infrastructure::Currencies::CurrencyType;

OfflineIncomeItemsHandler::OfflineIncomeItemsHandler(::Infrastructure::Currencies::CurrencyDataStore* store,
                                                     ::Core::IAP::IAPProvider* iap, std::function<void(UICallback)> callback)
    : currencyStore(store), iAPProvider(iap), onVisitCallback(std::move(callback)) {}

// The store's events may outlive the handler, so its subscriptions go with it.
OfflineIncomeItemsHandler::~OfflineIncomeItemsHandler() { CancelPurchase(); }

// Gives the NoInternet answer itself, so on true the caller only has to return.
bool OfflineIncomeItemsHandler::Offline() {
  if (::Infrastructure::Services::InternetStatus::IsConnected()) return false;
  Answer(UICallback::NoInternet);
  return true;
}

void OfflineIncomeItemsHandler::Answer(UICallback result) {
  if (onVisitCallback) onVisitCallback(result);
}

void OfflineIncomeItemsHandler::Grant(const OfflineIncomeItem& item) {
  if (currencyStore) currencyStore->Add(CurrencyType::BlueMoney, item.GetIncomeValue(), kIncomePlace);
}

void OfflineIncomeItemsHandler::Visit(OfflineIncomeFreeItem& item) {
  if (Offline()) return;
  Grant(item);
  Answer(UICallback::Success);
}

void OfflineIncomeItemsHandler::Visit(OfflineIncomeRvItem& item) {
  using ::Infrastructure::Services::AdsProvider;
  if (Offline()) return;
  if (!AdsProvider::IsRewardedAvailable(kRvPlacement)) {
    Answer(UICallback::NoAdsAvailable);
    return;
  }
  // The shared pointer keeps the handler alive until the advert has ended; the item is held weakly
  // and checked before the grant.
  auto self = shared_from_this();
  Engine::Ptr<OfflineIncomeRvItem> kept(&item);
  if (!AdsProvider::TryShowRewarded(kRvPlacement, [self, kept](bool watched) {
        self->Answer(watched ? UICallback::Success : UICallback::Failed);
        // An advert that was not watched to its end grants nothing.
        if (watched && kept) self->Grant(*kept);
      }))
    Answer(UICallback::Failed);
}

void OfflineIncomeItemsHandler::Visit(OfflineIncomeCurrencyItem& item) {
  if (Offline()) return;
  auto self = shared_from_this();
  Engine::Ptr<OfflineIncomeCurrencyItem> kept(&item);
  // Shared by both ways to pay: it runs at once when the balance is enough, or as the gem offer's
  // answer, and checks the balance again either way.
  auto settle = [self, kept](bool success) {
    // A gem pack smaller than the shortfall still answers true: the option is paid only once the
    // balance covers its whole price, never for fewer gems.
    const bool covered = success && kept && self->currencyStore &&
                         self->currencyStore->GetValue(kept->cost.type) >= kept->cost.value;
    if (!covered) {
      self->Answer(UICallback::Failed);
      return;
    }
    self->Answer(UICallback::Success);
    self->Grant(*kept);
    self->currencyStore->Remove(kept->cost.type, kept->cost.value, kRvPlacement);
  };
  // A missing store counts as an empty balance. For a cost of 40 and a balance of 25, the gem
  // offer opens for the missing 15.
  const uint64_t balance = currencyStore ? currencyStore->GetValue(item.cost.type) : 0;
  if (balance >= item.cost.value) {
    settle(true);
    return;
  }
  ::Core::UI::Providers::ShopUIProvider::InitGemOfferUI(item.cost.value - balance, settle);
  ::Core::UI::Providers::ShopUIProvider::ShowGemOfferUI();
}

void OfflineIncomeItemsHandler::CancelPurchase() {
  // The raw pointer is used only while it is still the live provider; after that, just the ids are
  // cleared.
  if (iAPProvider && ::Core::IAP::IAPProvider::Instance == iAPProvider) {
    if (purchased_) iAPProvider->OnProductPurchased.Remove(purchased_);
    if (failed_) iAPProvider->OnProductPurchaseFailed.Remove(failed_);
  }
  purchased_ = failed_ = 0;
}

void OfflineIncomeItemsHandler::Visit(OfflineIncomeIAPItem& item) {
  if (Offline()) return;
  if (!iAPProvider) {
    Answer(UICallback::Failed);
    return;
  }
  // A repeated press drops the earlier attempt's listeners, so one purchase is not granted twice.
  CancelPurchase();
  // Only the answer for this product counts, and only once.
  const std::string id = item.productData.id;
  Engine::Ptr<OfflineIncomeIAPItem> kept(&item);
  // The provider stores these callbacks, and a strong pointer in them would keep the handler alive
  // for as long as they stay subscribed.
  std::weak_ptr<OfflineIncomeItemsHandler> weak = weak_from_this();
  purchased_ = iAPProvider->OnProductPurchased.Add([weak, id, kept](const ::Core::IAP::IAPProductData& product) {
    auto self = weak.lock();
    // Purchases of other products leave both listeners in place.
    if (!self || product.id != id) return;
    // Removes the success and failure listeners together, since either answer settles the attempt.
    self->CancelPurchase();
    self->Answer(UICallback::Success);
    if (kept) self->Grant(*kept);
  });
  failed_ = iAPProvider->OnProductPurchaseFailed.Add([weak, id](const ::Core::IAP::IAPProductData& product) {
    auto self = weak.lock();
    if (!self || product.id != id) return;
    self->CancelPurchase();
    self->Answer(UICallback::Failed);
  });
  // Comes last, so both listeners are in place even if the store answers at once.
  iAPProvider->BuyProductById(id);
}

}  // namespace Core::Offers
