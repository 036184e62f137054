#pragma once
// Carries one claim of the offline income out and answers the window: free at once, after a
// rewarded advert, for currency (with the shop's offer when short) or after a purchase.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItem.h"
#include "game/Core/UI/UICallback.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Core::IAP {
class IAPProvider;
}

namespace Core::Offers {

class OfflineIncomeItemsHandler : public IOfflineIncomeItemsVisitor, public std::enable_shared_from_this<OfflineIncomeItemsHandler> {
 public:
  static inline const char* const kIncomePlace = "currency_income_offline_time";
  static inline const char* const kRvPlacement = "rew_offline_income";

  ::Infrastructure::Currencies::CurrencyDataStore* currencyStore = nullptr;
  ::Core::IAP::IAPProvider* iAPProvider = nullptr;
  std::function<void(UICallback)> onVisitCallback;

  OfflineIncomeItemsHandler(::Infrastructure::Currencies::CurrencyDataStore* store, ::Core::IAP::IAPProvider* iap,
                            std::function<void(UICallback)> callback);
  ~OfflineIncomeItemsHandler() override;

  void Visit(OfflineIncomeFreeItem& item) override;
  void Visit(OfflineIncomeRvItem& item) override;
  void Visit(OfflineIncomeCurrencyItem& item) override;
  void Visit(OfflineIncomeIAPItem& item) override;
  // Drops a purchase still waiting for its answer (the window closed).
  void CancelPurchase();

 private:
  bool Offline();
  void Grant(const OfflineIncomeItem& item);
  void Answer(UICallback result);
  Engine::SubscriptionId purchased_ = 0, failed_ = 0;
};

}  // namespace Core::Offers
