/*
 * Decides once per completed purchase whether it is new revenue or a restore, and sends the
 * matching events. SendIAPRoutine drives the rest: it waits for the SDK, looks up the product's
 * token, checks the age and then the stored ids, and builds the record. The check of the ids also
 * writes the new one, so it is part of the reporting and not a plain query.
 */
#include "sdk/OrvantaIAPManager.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/Attribution.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace OrvantaSpace {

namespace {
using Prefs = Engine::PlayerPrefs;

// Gives the parts between separators, empty ones included, so an empty text yields one empty part.
// The separator must not be empty, or start would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + separator.size();
  }
}

// Age in whole seconds. A purchase without a time, or a call without a world, gives 0 and so
// counts as fresh, which leaves the decision to the stored ids.
int64_t AgeSeconds(const Engine::Devices::StorePurchase& purchase) {
  if (purchase.purchaseTimeTicks == 0) return 0;
  Engine::World* w = Engine::World::CurrentOrNull();
  if (!w) return 0;
  return (w->clock().UtcNowTicks() - purchase.purchaseTimeTicks) / Engine::kTicksPerSecond;
}
}  // namespace

std::string OrvantaIAPManager::GetEventIdFromProductId(const std::string& productId,
                                                       const std::vector<std::string>& adjustIapTokens) {
  for (const std::string& entry : adjustIapTokens) {
    const std::vector<std::string> parts = Split(entry, ":");
    // An entry must have exactly two parts: "gems:abc" gives "abc" for "gems", while "gems:abc:x"
    // is skipped.
    if (parts.size() == 2 && parts[0] == productId) return parts[1];
  }
  return "";
}

// Not repeatable: a successful call stores the id, so a second call with the same id returns
// false.
bool OrvantaIAPManager::NewIAPTransaction(const std::string& transactionId) {
  const bool listed = Prefs::HasKey(kTransactionsKey);
  const std::string stored = Prefs::GetString(kTransactionsKey);
  if (listed) {
    // Whole ids only: "sim-1" is not reported because "sim-12" was.
    for (const std::string& id : Split(stored, kSeparator))
      if (id == transactionId) return false;
  }
  Engine::PreferenceStore::Batch batch(Prefs::Current());
  Prefs::SetString(kTransactionsKey, listed ? stored + kSeparator + transactionId : transactionId);
  if (!batch.Commit()) {
    // Returning true here keeps a failed write from turning a new purchase into a restore.
    Orvanta::SendEvent("iap_save_error", "The reported transactions could not be written to the preference store");
    return true;
  }
  Prefs::Save();
  return true;
}

bool OrvantaIAPManager::SendToAdjustIapEventFromServer() {
  return OrvantaRemoteConfig::gameInternalSettings.s2s_adjust_iap_events;
}

std::string OrvantaIAPManager::PurchaseRecord(const Engine::Devices::StorePurchase& purchase,
                                              const std::string& eventToken, bool sendToAdjust) {
  Engine::Json::ObjectWriter w;
  w.Add("product_id", purchase.productId)
      .Add("currency", purchase.isoCurrencyCode)
      .Add("price", purchase.localizedPrice.ToDouble())
      .Add("transaction_id", purchase.transactionId)
      .Add("send_to_adjust", sendToAdjust)
      .Add("event_token", eventToken)
      .Add("app_token", OrvantaRemoteConfig::gameSettings.adjust_id);
  if (!purchase.originalTransactionId.empty()) w.Add("original_transaction_id", purchase.originalTransactionId);
  return w.ToString();
}

// The purchase and placement are taken by value because the routine outlives the call; references
// could dangle after the first wait.
Engine::Routine OrvantaIAPManager::SendIAPRoutine(Engine::Devices::StorePurchase purchase, std::string placement,
                                                  bool /*valid*/) {
  // At least one frame: the purchase service calls in the middle of its own save, which the
  // report's store write stays apart from.
  do {
    co_await Engine::NextFrame{};
  } while (!OrvantaManager::initialized);

  const std::string token =
      GetEventIdFromProductId(purchase.productId, OrvantaRemoteConfig::gameSettings.adjust_iap_tokens);
  // The age is tested first, so an old purchase never enters the stored list. Division drops
  // fractions: 3599.9 s counts as 3599 and is fresh, 3600 s is a restore.
  if (AgeSeconds(purchase) <= kFreshSeconds && NewIAPTransaction(purchase.transactionId)) {
    const bool serverReports = SendToAdjustIapEventFromServer();
    const bool sendToAdjust = OrvantaRemoteConfig::debug ? false : serverReports;
    // Placement "shop" and product "gems" give "shop_gems"; an empty placement stays empty.
    const std::string eventPlacement = placement.empty() ? "" : placement + "_" + purchase.productId;
    OrvantaManager::SendIAPEvent("iap", eventPlacement, PurchaseRecord(purchase, token, sendToAdjust), false);
    if (token.empty()) {
      Orvanta::SendEvent("error_adjust_token", token);
      co_return;
    }
    // The server sends this revenue itself, so tracking it here too would count it twice.
    if (serverReports) co_return;
    Engine::Devices::Attribution::TrackEvent(
        {token, {}, purchase.localizedPrice.ToDouble(), purchase.isoCurrencyCode, purchase.transactionId});
    co_return;
  }
  Orvanta::SendEvent("iap_restore", PurchaseRecord(purchase, token, false));
}

}  // namespace OrvantaSpace
