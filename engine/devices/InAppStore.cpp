#include "engine/devices/InAppStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace Engine::Devices {

namespace {
// The transaction that bought an owned product.
struct OriginalTransaction {
  std::string productId;
  std::string transactionId;
  ENGINE_JSON_FIELDS(OriginalTransaction, productId, transactionId)
};

// A payment the store took, with a keyed checksum of its transaction and product: an entry written
// into the file by other hands has none that holds, and is never delivered.
struct Payment {
  std::string transactionId;
  std::string productId;
  std::string check;
  ENGINE_JSON_FIELDS(Payment, transactionId, productId, check)
};

struct Account {
  std::vector<std::string> owned;
  std::vector<StorePurchase> pending;
  int64_t nextTransaction = 1;
  // The transaction that bought each owned product, which its restores name.
  std::vector<OriginalTransaction> originalTransactions;
  // The payments of the pending purchases and of the owned products.
  std::vector<Payment> payments;
  ENGINE_JSON_FIELDS(Account, owned, pending, nextTransaction, originalTransactions, payments)
};

struct Answer {
  int64_t afterFrame = 0;
  double due = 0.0;
  std::function<void()> run;
};

struct State {
  std::vector<StoreProduct> listing;
  std::map<std::string, StoreAnswer> answers;
  std::map<std::string, StoreAnswer> purchaseAnswers;
  std::string accountFile;
  // The account file was given but cannot be kept this session: nothing can be recorded.
  bool accountUnwritable = false;
  Account account;
  // The key of the payments' checksums: the owner's setting, else the store's own (kept in the
  // account's key file, made at the first payment).
  std::string paymentKey;
  std::string ownKey;
  bool ready = false;
  std::set<std::string> session;
  StoreListener listener;
  std::vector<StoreRequest> requests;
  std::vector<std::string> confirmed;
  std::vector<Answer> queue;
  // Products whose purchase was taken and not answered yet, once per purchase.
  std::multiset<std::string> inFlight;
  std::function<void()> beforeAccountWrite;
};
State& S() {
  static State s;
  return s;
}

int64_t Frame() {
  World* w = World::CurrentOrNull();
  return w ? w->time().frameCount : 0;
}
double Realtime() {
  World* w = World::CurrentOrNull();
  return w ? w->time().realtimeSinceStartup : 0.0;
}
int64_t UtcNow() {
  World* w = World::CurrentOrNull();
  return w ? w->clock().UtcNowTicks() : 0;
}

void Record(const char* operation, std::string productId = "") {
  S().requests.push_back({operation, std::move(productId), Frame()});
}

// Never in the frame of the call: a phone store answers through its own thread, later.
void Later(double delaySeconds, std::function<void()> run) {
  S().queue.push_back({Frame(), Realtime() + std::max(0.0, delaySeconds), std::move(run)});
  if (World* w = World::CurrentOrNull()) w->System<InAppStorePump>();
}

bool SaveAccount() {
  if (S().accountFile.empty()) return true;
  if (S().beforeAccountWrite) S().beforeAccountWrite();
  if (Files::WriteAllText(S().accountFile, RecordJson::ToJson(S().account))) return true;
  Log::Warning("Simulated store: the account could not be written to " + S().accountFile);
  return false;
}

std::string KeyFile() { return S().accountFile + ".key"; }

std::string Hex(const unsigned char* bytes, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < size; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 0xf];
  }
  return text;
}

constexpr size_t kKeyBytes = 32;

bool IsKeyText(const std::string& text) {
  return text.size() == 2 * kKeyBytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

const std::string& PaymentKey() { return S().paymentKey.empty() ? S().ownKey : S().paymentKey; }

// The store's own key, made from the system's random source and kept beside the account, readable
// by its owner only. False when it cannot be kept: then no payment can be recorded.
bool EnsurePaymentKey() {
  if (!PaymentKey().empty()) return true;
  unsigned char bytes[kKeyBytes];
  if (RAND_bytes(bytes, static_cast<int>(kKeyBytes)) != 1) {
    Log::Warning("Simulated store: no random key can be made for the record of payments");
    return false;
  }
  const std::string key = Hex(bytes, kKeyBytes);
  OPENSSL_cleanse(bytes, sizeof bytes);
  if (!S().accountFile.empty()) {
    if (S().beforeAccountWrite) S().beforeAccountWrite();
    if (!Files::WriteAllText(KeyFile(), key)) {
      Log::Warning("Simulated store: the key of the record of payments could not be written to " + KeyFile());
      return false;
    }
    std::error_code ec;
    std::filesystem::permissions(KeyFile(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
  }
  S().ownKey = key;
  return true;
}

std::string PaymentCheck(const std::string& transactionId, const std::string& productId) {
  const std::string& key = PaymentKey();
  const std::string message = transactionId + "\n" + productId;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
            message.size(), digest, &size))
    return {};
  return Hex(digest, size);
}

// Whether the store took the payment of that transaction for that product.
bool Paid(const std::string& transactionId, const std::string& productId) {
  if (PaymentKey().empty()) return false;
  const std::string expected = PaymentCheck(transactionId, productId);
  if (expected.empty()) return false;
  for (const Payment& p : S().account.payments)
    if (p.transactionId == transactionId && p.productId == productId && p.check.size() == expected.size() &&
        CRYPTO_memcmp(p.check.data(), expected.data(), expected.size()) == 0)
      return true;
  return false;
}

const std::string* OriginalOf(const std::string& productId) {
  for (const OriginalTransaction& original : S().account.originalTransactions)
    if (original.productId == productId) return &original.transactionId;
  return nullptr;
}

const StoreProduct* Listed(const std::string& id) {
  for (const StoreProduct& p : S().listing)
    if (p.id == id) return &p;
  return nullptr;
}

const StoreAnswer& AnswerFor(const std::string& operation) {
  static const StoreAnswer succeed;
  auto it = S().answers.find(operation);
  return it == S().answers.end() ? succeed : it->second;
}

void Deliver(const StoreAnswer& steer, std::function<void()> succeeded, std::function<void()> failed) {
  switch (steer.mode) {
    case StoreAnswer::Mode::Silent:
      return;
    case StoreAnswer::Mode::Fail:
      Later(0.0, std::move(failed));
      return;
    case StoreAnswer::Mode::Delay:
      Later(steer.delaySeconds, std::move(succeeded));
      return;
    case StoreAnswer::Mode::Succeed:
      Later(0.0, std::move(succeeded));
      return;
  }
}

// Whether `count` more transaction numbers are left beside those the purchases on their way will
// take. A number is given once: the counter stops at the largest value, which is never given.
bool NumbersLeft(size_t count) {
  const int64_t next = S().account.nextTransaction;
  const int64_t max = std::numeric_limits<int64_t>::max();
  if (next <= 0) return true;
  const uint64_t left = static_cast<uint64_t>(max - next);
  return left >= count + S().inFlight.size();
}

std::optional<int64_t> NextTransaction() {
  int64_t& next = S().account.nextTransaction;
  if (next == std::numeric_limits<int64_t>::max()) return std::nullopt;
  return next++;
}

const char* kNumbersRunOut = "The store has run out of transaction numbers";

StorePurchase NewPurchase(const StoreProduct& product, const char* kind, int64_t number) {
  StorePurchase p;
  p.productId = product.id;
  p.transactionId = std::string(kind) + "-" + std::to_string(number);
  p.purchaseTimeTicks = UtcNow();
  p.localizedPrice = product.localizedPrice;
  p.isoCurrencyCode = product.isoCurrencyCode;
  p.receipt = Json::ObjectWriter()
                  .Add("Store", "SimulatedStore")
                  .Add("TransactionID", p.transactionId)
                  .Add("ProductID", p.productId)
                  .ToString();
  return p;
}

void Landed(const std::string& productId) {
  auto it = S().inFlight.find(productId);
  if (it != S().inFlight.end()) S().inFlight.erase(it);
}

// Why a phone's store would not take a purchase of a non-consumable now, or nothing.
const char* Refusal(const StoreProduct& product) {
  if (product.type != StoreProductType::NonConsumable) return nullptr;
  const auto& owned = S().account.owned;
  if (std::find(owned.begin(), owned.end(), product.id) != owned.end()) return "The product is already owned";
  const auto& pending = S().account.pending;
  if (S().inFlight.contains(product.id) || std::any_of(pending.begin(), pending.end(), [&](const StorePurchase& p) {
        return p.productId == product.id && Paid(p.transactionId, p.productId);
      }))
    return "A purchase of the product is pending";
  return nullptr;
}

// Reads the saved account member by member; `damage` names what could not be read, and the
// members that could are kept.
bool ReadAccount(const std::string& text, Account& out, std::string& damage) {
  Json::Value v;
  std::string why;
  if (text.empty()) {
    damage = "it is empty";
    return false;
  }
  if (!Json::TryParse(text, v, why)) {
    damage = why;
    return false;
  }
  if (!v.is_object()) {
    damage = "it is not a JSON object";
    return false;
  }
  const Json::ReadContext ctx{Json::Dialect::Record, "store account"};
  std::string wrong;
  auto member = [&](const char* name, auto& into) {
    auto it = v.find(name);
    if (it == v.end()) return;
    std::remove_reference_t<decltype(into)> value{};
    if (Json::FromValue(*it, value, ctx))
      into = std::move(value);
    else
      wrong += std::string(wrong.empty() ? "" : ", ") + "\"" + name + "\"";
  };
  member("owned", out.owned);
  member("pending", out.pending);
  member("nextTransaction", out.nextTransaction);
  member("originalTransactions", out.originalTransactions);
  member("payments", out.payments);
  if (!wrong.empty()) damage = "members of the wrong type: " + wrong;
  return wrong.empty();
}

// Reads the store's own key from beside the account; a damaged one is moved aside with a line, and
// the payments it checked can no longer be told from others.
void LoadOwnKey() {
  const std::string path = KeyFile();
  if (!Files::Exists(path)) return;
  const auto text = Files::ReadAllText(path);
  if (text && IsKeyText(*text)) {
    S().ownKey = *text;
    return;
  }
  std::error_code ec;
  const std::string aside = Files::AsideName(path);
  std::filesystem::rename(path, aside, ec);
  Log::Warning("Simulated store: the key file " + path + " is damaged; " +
               (ec ? "it cannot be moved aside (" + ec.message() + ")" : "it is kept as \"" + aside + "\"") +
               ", and payments recorded with it are not delivered.");
}

void FailPurchase(const std::string& productId, StorePurchaseFailure reason, const std::string& message) {
  if (S().listener.onPurchaseFailed) S().listener.onPurchaseFailed(productId, reason, message);
}

// The payment is taken only once its record is kept: a purchase that cannot be recorded is
// refused, and the account stays as it was.
void Complete(const std::string& productId) {
  Landed(productId);
  const StoreProduct* product = Listed(productId);
  if (!product) return;
  const Account before = S().account;
  const std::optional<int64_t> number = NextTransaction();
  if (!number) {
    Log::Warning("Simulated store: transaction numbers have run out; the purchase of " + productId +
                 " is refused and nothing is paid");
    FailPurchase(productId, StorePurchaseFailure::Unknown, kNumbersRunOut);
    return;
  }
  StorePurchase purchase = NewPurchase(*product, "sim", *number);
  const bool keyed = EnsurePaymentKey();
  if (keyed) {
    S().account.pending.push_back(purchase);
    S().account.payments.push_back({purchase.transactionId, productId, PaymentCheck(purchase.transactionId, productId)});
    auto& owned = S().account.owned;
    if (product->type == StoreProductType::NonConsumable && std::find(owned.begin(), owned.end(), productId) == owned.end()) {
      owned.push_back(productId);
      S().account.originalTransactions.push_back({productId, purchase.transactionId});
    }
  }
  if (!keyed || !SaveAccount()) {
    S().account = before;
    Log::Warning("Simulated store: the purchase of " + productId + " cannot be recorded; it is refused and nothing is paid");
    FailPurchase(productId, StorePurchaseFailure::Unknown, "The purchase could not be recorded; nothing was paid");
    return;
  }
  if (S().listener.onPurchaseCompleted) S().listener.onPurchaseCompleted(purchase);
}
}  // namespace

const char* StoreInitFailureName(StoreInitFailure reason) {
  switch (reason) {
    case StoreInitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case StoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
    case StoreInitFailure::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* StorePurchaseFailureName(StorePurchaseFailure reason) {
  switch (reason) {
    case StorePurchaseFailure::UserCancelled: return "UserCancelled";
    case StorePurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case StorePurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case StorePurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case StorePurchaseFailure::Unknown: return "Unknown";
  }
  return "Unknown";
}

bool TryParseStorePurchaseFailure(const std::string& text, StorePurchaseFailure& out) {
  for (int i = 0; i <= static_cast<int>(StorePurchaseFailure::Unknown); ++i) {
    const auto reason = static_cast<StorePurchaseFailure>(i);
    if (text == StorePurchaseFailureName(reason)) {
      out = reason;
      return true;
    }
  }
  return false;
}

void InAppStore::SetListing(std::vector<StoreProduct> products) {
  for (StoreProduct& p : products) {
    auto it = std::find_if(S().listing.begin(), S().listing.end(), [&](const StoreProduct& e) { return e.id == p.id; });
    if (it != S().listing.end())
      *it = std::move(p);
    else
      S().listing.push_back(std::move(p));
  }
}
const std::vector<StoreProduct>& InAppStore::listing() { return S().listing; }

void InAppStore::SetAnswer(const std::string& operation, StoreAnswer answer) { S().answers[operation] = std::move(answer); }
void InAppStore::SetPurchaseAnswer(const std::string& productId, StoreAnswer answer) {
  S().purchaseAnswers[productId] = std::move(answer);
}
void InAppStore::ClearAnswers() {
  S().answers.clear();
  S().purchaseAnswers.clear();
}

void InAppStore::UseAccountFile(const std::string& path) {
  S().accountFile = path;
  S().accountUnwritable = false;
  S().account = {};
  S().ownKey.clear();
  if (path.empty()) return;
  LoadOwnKey();
  if (!Files::Exists(path)) return;
  const auto text = Files::ReadAllText(path);
  if (!text) {
    // What it owns may still be there for a later run: it is never written over.
    S().accountFile.clear();
    S().accountUnwritable = true;
    Log::Warning("Simulated store: the account file " + path + " cannot be read; this session keeps the account in memory only.");
    return;
  }
  Account loaded;
  std::string damage;
  if (!ReadAccount(*text, loaded, damage)) {
    const std::string aside = Files::AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      S().accountFile.clear();
      S().accountUnwritable = true;
      Log::Warning("Simulated store: the account file " + path + " is damaged (" + damage + ") and cannot be moved aside (" +
                   ec.message() + "); this session keeps the account in memory only.");
    } else {
      Log::Warning("Simulated store: the account file " + path + " is damaged (" + damage + "); it is kept as \"" + aside +
                   "\" and the account starts from what could be read.");
    }
  }
  S().account = std::move(loaded);
}

void InAppStore::SetPaymentKey(std::string key) { S().paymentKey = std::move(key); }

void InAppStore::SetBeforeAccountWriteForTests(std::function<void()> hook) { S().beforeAccountWrite = std::move(hook); }

void InAppStore::Initialize(StoreListener listener, const std::vector<std::string>& productIds) {
  Record(kInitialize);
  S().listener = std::move(listener);
  std::set<std::string> ids(productIds.begin(), productIds.end());
  const StoreAnswer steer = AnswerFor(kInitialize);
  Deliver(
      steer,
      [ids] {
        S().session.clear();
        for (const std::string& id : ids)
          if (Listed(id)) S().session.insert(id);
        if (S().session.empty()) {
          if (S().listener.onInitializeFailed)
            S().listener.onInitializeFailed(StoreInitFailure::NoProductsAvailable, "No product of the list is sold");
          return;
        }
        S().ready = true;
        if (S().listener.onInitialized) S().listener.onInitialized();
        // Purchases the game did not confirm in an earlier session come again, whatever this
        // session registered, as a phone store delivers them.
        // Only what the store took payment for: an entry without its record is kept, not delivered.
        const std::vector<StorePurchase> pending = S().account.pending;
        for (const StorePurchase& p : pending) {
          if (!Paid(p.transactionId, p.productId)) {
            Log::Warning("Simulated store: the pending purchase " + p.transactionId + " of " + p.productId +
                         " has no record of a payment; it is not delivered.");
            continue;
          }
          if (S().listener.onPurchaseCompleted) S().listener.onPurchaseCompleted(p);
        }
      },
      [steer] {
        if (S().listener.onInitializeFailed) S().listener.onInitializeFailed(steer.initFailure, steer.message);
      });
}

bool InAppStore::IsReady() { return S().ready; }

bool InAppStore::TryGetProduct(const std::string& productId, std::optional<StoreProduct>& out, std::string& error) {
  out.reset();
  if (!S().ready) {
    error = "The store is not initialized.";
    return false;
  }
  if (S().session.contains(productId))
    if (const StoreProduct* p = Listed(productId)) out = *p;
  return true;
}

void InAppStore::Purchase(const std::string& productId) {
  Record(kPurchase, productId);
  const StoreProduct* product = Listed(productId);
  if (!S().ready || !product || !product->available || !S().session.contains(productId)) {
    const std::string message = S().ready ? "Product unavailable" : "The store is not initialized.";
    Later(0.0, [productId, message] { FailPurchase(productId, StorePurchaseFailure::ProductUnavailable, message); });
    return;
  }
  if (const char* refusal = Refusal(*product)) {
    const std::string message = refusal;
    Later(0.0, [productId, message] { FailPurchase(productId, StorePurchaseFailure::ExistingPurchasePending, message); });
    return;
  }
  // Refused before any payment: a purchase the store could not record, or give a number of its own.
  const char* unrecordable = S().accountUnwritable ? "The store cannot record purchases this session"
                             : !NumbersLeft(1)     ? kNumbersRunOut
                                                   : nullptr;
  if (unrecordable) {
    const std::string message = unrecordable;
    Log::Warning("Simulated store: " + std::string(S().accountUnwritable ? "the account file cannot be written"
                                                                         : "transaction numbers have run out") +
                 "; the purchase of " + productId + " is refused and nothing is paid");
    Later(0.0, [productId, message] { FailPurchase(productId, StorePurchaseFailure::Unknown, message); });
    return;
  }
  auto it = S().purchaseAnswers.find(productId);
  const StoreAnswer steer = it != S().purchaseAnswers.end() ? it->second : AnswerFor(kPurchase);
  if (steer.mode != StoreAnswer::Mode::Fail) S().inFlight.insert(productId);
  Deliver(
      steer, [productId] { Complete(productId); },
      [productId, steer] { FailPurchase(productId, steer.purchaseFailure, steer.message); });
}

void InAppStore::ConfirmPendingPurchase(const std::string& transactionId) {
  auto& pending = S().account.pending;
  auto it = std::find_if(pending.begin(), pending.end(),
                         [&](const StorePurchase& p) { return p.transactionId == transactionId; });
  Record(kConfirm, it != pending.end() ? it->productId : "");
  S().confirmed.push_back(transactionId);
  if (it == pending.end()) return;
  const std::string productId = it->productId;
  pending.erase(it);
  // The payment of an owned product stays: its restores are delivered on it.
  const std::string* original = OriginalOf(productId);
  if (!original || *original != transactionId) {
    auto& payments = S().account.payments;
    payments.erase(std::remove_if(payments.begin(), payments.end(),
                                  [&](const Payment& p) { return p.transactionId == transactionId; }),
                   payments.end());
  }
  SaveAccount();
}

void InAppStore::Restore(std::function<void(bool, const std::string&)> answer) {
  Record(kRestore);
  if (!S().ready) {
    Later(0.0, [answer] {
      if (answer) answer(false, "The store is not initialized.");
    });
    return;
  }
  const StoreAnswer steer = AnswerFor(kRestore);
  Deliver(
      steer,
      [answer] {
        // Only the owned products whose payment the store recorded.
        std::vector<const StoreProduct*> restored;
        for (const std::string& id : S().account.owned) {
          const StoreProduct* product = Listed(id);
          if (!product) continue;
          const std::string* original = OriginalOf(id);
          if (!original || !Paid(*original, id)) {
            Log::Warning("Simulated store: " + id + " is listed as owned with no record of its payment; it is not restored.");
            continue;
          }
          restored.push_back(product);
        }
        if (!NumbersLeft(restored.size())) {
          Log::Warning("Simulated store: transaction numbers have run out; nothing is restored");
          if (answer) answer(false, kNumbersRunOut);
          return;
        }
        size_t count = 0;
        for (const StoreProduct* product : restored) {
          StorePurchase p = NewPurchase(*product, "restore", *NextTransaction());
          p.originalTransactionId = *OriginalOf(product->id);
          ++count;
          if (S().listener.onPurchaseCompleted) S().listener.onPurchaseCompleted(p);
        }
        SaveAccount();
        if (answer) answer(true, "Restored " + std::to_string(count) + " purchase(s)");
      },
      [answer, steer] {
        if (answer) answer(false, steer.message);
      });
}

const std::vector<StoreRequest>& InAppStore::requests() { return S().requests; }

size_t InAppStore::RequestCount(const std::string& operation, const std::string& productId) {
  return static_cast<size_t>(std::count_if(S().requests.begin(), S().requests.end(), [&](const StoreRequest& r) {
    return r.operation == operation && (productId.empty() || r.productId == productId);
  }));
}

std::vector<std::string> InAppStore::ConfirmedTransactions() { return S().confirmed; }
std::vector<StorePurchase> InAppStore::PendingPurchases() { return S().account.pending; }
std::vector<std::string> InAppStore::OwnedProducts() { return S().account.owned; }
size_t InAppStore::AnswersInFlight() { return S().queue.size(); }

void InAppStore::Restart() {
  S().ready = false;
  S().session.clear();
  S().listener = {};
  S().queue.clear();
  S().inFlight.clear();
}

void InAppStore::Reset() { S() = State{}; }

void InAppStorePump::OnUpdate() {
  auto& queue = S().queue;
  if (queue.empty()) return;
  const int64_t frame = world().time().frameCount;
  const double now = world().time().realtimeSinceStartup;
  std::vector<Answer> due;
  for (auto it = queue.begin(); it != queue.end();) {
    if (it->afterFrame < frame && it->due <= now) {
      due.push_back(std::move(*it));
      it = queue.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Answer& a, const Answer& b) { return a.due < b.due; });
  for (Answer& a : due) a.run();
}

}  // namespace Engine::Devices
