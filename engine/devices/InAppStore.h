#pragma once
// The phone's in-app purchase store, simulated. Whoever owns the device sets the listing of what
// the store sells; the game initialises it with the ids it wants, looks entries up, buys and
// restores. Every answer arrives on the main thread in a later frame, during an update, as steered
// per operation ("Initialize", "Purchase", "Restore") and, for purchases, per product: succeed,
// fail with a reason, answer after some real seconds, or stay silent. A completed purchase stays
// pending until the game confirms it and is delivered again at the next initialisation; owned
// non-consumables are kept in the account, which may live in a file so that it survives restarts.
// The store keeps a record of every payment it took, each with a keyed checksum, and delivers
// (and restores) only what such a record backs. A purchase is refused before its payment when
// the store could not record it: the account cannot be written, or no transaction number is
// left (each is given once).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/dotnet/Decimal.h"

namespace Engine::Devices {

enum class StoreProductType { Consumable = 0, NonConsumable = 1 };

enum class StoreInitFailure { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class StorePurchaseFailure {
  UserCancelled = 0,
  PaymentDeclined = 1,
  ProductUnavailable = 2,
  ExistingPurchasePending = 3,
  Unknown = 4,
};

const char* StoreInitFailureName(StoreInitFailure reason);
const char* StorePurchaseFailureName(StorePurchaseFailure reason);
// "UserCancelled", "PaymentDeclined", … (the names above); false for any other text.
bool TryParseStorePurchaseFailure(const std::string& text, StorePurchaseFailure& out);

// One entry of the listing; a lookup hands out the same facts.
struct StoreProduct {
  std::string id;
  StoreProductType type = StoreProductType::Consumable;
  bool available = true;
  Decimal localizedPrice;
  std::string isoCurrencyCode = "USD";
};

struct StorePurchase {
  std::string productId;
  std::string transactionId;
  // Ticks of the UTC clock.
  int64_t purchaseTimeTicks = 0;
  Decimal localizedPrice;
  std::string isoCurrencyCode;
  std::string receipt;
  // A restored purchase names the transaction that first bought the product; empty otherwise.
  std::string originalTransactionId;
  ENGINE_JSON_FIELDS(StorePurchase, productId, transactionId, purchaseTimeTicks, localizedPrice, isoCurrencyCode,
                     receipt, originalTransactionId)
};

// How one operation answers.
struct StoreAnswer {
  enum class Mode { Succeed, Fail, Delay, Silent };
  Mode mode = Mode::Succeed;
  double delaySeconds = 0.0;
  StorePurchaseFailure purchaseFailure = StorePurchaseFailure::Unknown;
  StoreInitFailure initFailure = StoreInitFailure::PurchasingUnavailable;
  std::string message;

  static StoreAnswer Succeed() { return {}; }
  static StoreAnswer Fail(StorePurchaseFailure reason, std::string message = "Simulated store failure") {
    StoreAnswer a;
    a.mode = Mode::Fail;
    a.purchaseFailure = reason;
    a.message = std::move(message);
    return a;
  }
  static StoreAnswer FailInit(StoreInitFailure reason, std::string message = "Simulated store failure") {
    StoreAnswer a;
    a.mode = Mode::Fail;
    a.initFailure = reason;
    a.message = std::move(message);
    return a;
  }
  // Succeeds after that many real seconds.
  static StoreAnswer After(double seconds) {
    StoreAnswer a;
    a.mode = Mode::Delay;
    a.delaySeconds = seconds;
    return a;
  }
  static StoreAnswer Silent() {
    StoreAnswer a;
    a.mode = Mode::Silent;
    return a;
  }
};

// What the game asked of the store, in order.
struct StoreRequest {
  std::string operation;  // "Initialize", "Purchase", "Restore", "Confirm"
  std::string productId;  // the purchase's or confirmation's product; empty otherwise
  int64_t frame = 0;
};

// The listener the game hands over at initialisation. Each member may be left empty.
struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(StoreInitFailure, const std::string& message)> onInitializeFailed;
  std::function<void(const StorePurchase&)> onPurchaseCompleted;
  std::function<void(const std::string& productId, StorePurchaseFailure, const std::string& message)> onPurchaseFailed;
};

class InAppStore {
 public:
  static constexpr const char* kInitialize = "Initialize";
  static constexpr const char* kPurchase = "Purchase";
  static constexpr const char* kRestore = "Restore";
  static constexpr const char* kConfirm = "Confirm";

  // The listing; entries replace those with the same id.
  static void SetListing(std::vector<StoreProduct> products);
  static const std::vector<StoreProduct>& listing();

  // Steering of one operation for every product, or of purchases of one product (which wins).
  static void SetAnswer(const std::string& operation, StoreAnswer answer);
  static void SetPurchaseAnswer(const std::string& productId, StoreAnswer answer);
  static void ClearAnswers();

  // The account kept in a file: loaded now and written after every change. Empty: memory only.
  // A missing file gives an empty account. A damaged one (empty, not JSON, members of the wrong
  // type) is moved aside as "<path>.corrupt[N]" with a line naming the damage, and the account
  // keeps the members that could be read; a file that cannot be read at all (or moved aside) is
  // left alone, the session keeps the account in memory and refuses purchases, which it could
  // not record.
  static void UseAccountFile(const std::string& path);
  // The key of the payment records' checksums. Empty (the default): the store's own, made from the
  // system's random source at the first payment and kept beside the account file as
  // "<path>.key", readable by its owner only (in memory for an account without a file). Set it
  // before the account is used; payments recorded under another key are not delivered.
  static void SetPaymentKey(std::string key);
  // Kill-test seam: called before each write of the account's files (the account, its key).
  static void SetBeforeAccountWriteForTests(std::function<void()> hook);

  // Answers ready once the ids known to the listing were registered, or failed. The ids the
  // listing lacks are left out of the session, as a phone store leaves them out.
  static void Initialize(StoreListener listener, const std::vector<std::string>& productIds);
  static bool IsReady();
  // The entry of a registered id; nothing for an unknown one. Before the store is ready the
  // lookup fails: false, and the reason in `error`.
  static bool TryGetProduct(const std::string& productId, std::optional<StoreProduct>& out, std::string& error);

  // A non-consumable that is owned, or whose purchase is on its way or not confirmed, is refused
  // (ExistingPurchasePending), as a phone's store refuses it. A purchase the store cannot record
  // fails (Unknown) with a line, and nothing is paid.
  static void Purchase(const std::string& productId);
  // The game has settled the purchase; it is no longer delivered again.
  static void ConfirmPendingPurchase(const std::string& transactionId);
  // Delivers the owned non-consumables as completed purchases, then answers.
  static void Restore(std::function<void(bool success, const std::string& message)> answer);

  // Records for tests and the runner.
  static const std::vector<StoreRequest>& requests();
  static size_t RequestCount(const std::string& operation, const std::string& productId = "");
  static std::vector<std::string> ConfirmedTransactions();
  static std::vector<StorePurchase> PendingPurchases();
  static std::vector<std::string> OwnedProducts();
  static size_t AnswersInFlight();

  // The game was closed: the session, its listener and answers in flight end; listing, steering,
  // the account and the records stay.
  static void Restart();
  // A fresh device: everything back to its defaults.
  static void Reset();
};

// The per-world delivery of the store's answers.
class InAppStorePump : public WorldSystem {
 public:
  void OnUpdate() override;
};

}  // namespace Engine::Devices
