#pragma once
// The report of completed store purchases: a fresh purchase (at most an hour old and not reported
// before) goes out as "iap" with its record and, when the product has an attribution token and the
// publisher's server does not report revenue itself, as a revenue event of the attribution SDK;
// anything else is a restore ("iap_restore"). The ids already reported are kept in the preference
// store, joined by " : ".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/devices/InAppStore.h"
#include "engine/routines/Routine.h"

namespace OrvantaSpace {

class OrvantaIAPManager {
 public:
  static constexpr const char* kTransactionsKey = "orvanta_iap_transactions";
  static constexpr const char* kSeparator = " : ";
  // A purchase older than this (seconds) is a restore.
  static constexpr int64_t kFreshSeconds = 3599;

  // Waits for the SDK, then reports the purchase (run on the SDK's object).
  static Engine::Routine SendIAPRoutine(Engine::Devices::StorePurchase purchase, std::string placement, bool valid);
  // The token of the first "product id:token" entry for the product, or empty.
  static std::string GetEventIdFromProductId(const std::string& productId, const std::vector<std::string>& adjustIapTokens);
  // True and recorded when the id is not in the stored list yet (ids compare whole); false when it
  // was reported before. A list that cannot be stored is reported and the purchase counts as new.
  static bool NewIAPTransaction(const std::string& transactionId);
  // The publisher's server reports purchase revenue to the attribution SDK itself.
  static bool SendToAdjustIapEventFromServer();
  // The purchase's record, as the "iap" and "iap_restore" events carry it.
  static std::string PurchaseRecord(const Engine::Devices::StorePurchase& purchase, const std::string& eventToken,
                                    bool sendToAdjust);
};

}  // namespace OrvantaSpace
