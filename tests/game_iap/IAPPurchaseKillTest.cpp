// A purchase against a store that keeps what reached its file apart from what the game sees: the
// game is "killed" at every write between the store's answer and its confirmation (the restart
// sees only the file and the store's account as they were then), and each restart must have the
// product's contents exactly once.
#include <unistd.h>

#include <filesystem>
#include <map>

#include "IAPFixture.h"
#include "engine/data/Files.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace IAPTesting {

namespace {

// One run of the game: its services and the purchase service on the fixture's catalogue.
struct Session {
  explicit Session(const std::vector<Ptr<Core::IAP::IAPProductData>>& products) {
    locator.Init();
    locator.Register(&globalData);
    locator.Register(&currency);
    catalogue.productsData = products;
    provider.allProductsData = Ptr<Core::IAP::IAPProducts>(&catalogue);
    locator.Register(&provider);
  }
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Core::IAP::IAPProducts catalogue;
  Core::IAP::IAPProvider provider;
  // Goes first, as a closing game drops its services' registry before the services.
  Infrastructure::Services::ServiceLocator locator;
};

class IAPPurchaseKillTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    accountPath = (std::filesystem::temp_directory_path() / ("bt_store_" + std::to_string(::getpid()) + ".json")).string();
    std::filesystem::remove(accountPath);
    InAppStore::UseAccountFile(accountPath);
  }
  void TearDown() override {
    session.reset();
    OrvantaSpace::OrvantaManager::initialized = false;
    Engine::Devices::PublisherPlugin::Reset();
    std::filesystem::remove(accountPath);
    IAPTest::TearDown();
  }
  // A new process on `saved` and the account file as it is; `started` runs before the store
  // answers (and delivers what is pending).
  DiskStore& Open(const Values& saved, const std::function<void(Session&)>& started = {}) {
    session.reset();
    Core::IAP::IAPProvider::ResetForNewRun();
    InAppStore::Restart();
    InAppStore::UseAccountFile(accountPath);
    auto disk = std::make_shared<DiskStore>(saved);
    Engine::PlayerPrefs::SetCurrent(disk);
    session = std::make_unique<Session>(catalogue.productsData);
    if (started) started(*session);
    Step(2);
    return *disk;
  }
  std::string AccountText() const { return Engine::Files::ReadAllText(accountPath).value_or(""); }
  uint64_t Balance(CurrencyType type) const { return session->currency.GetValue(type); }

  std::string accountPath;
  std::unique_ptr<Session> session;
};

}  // namespace

TEST_F(IAPPurchaseKillTest, AKillAtAnyWriteBetweenTheStoresAnswerAndItsConfirmationGrantsTheProductOnce) {
  const struct {
    const char* product;
    uint64_t money, gems;
  } cases[] = {{"pack", 500, 5}, {"gems", 0, 100}};
  for (const auto& c : cases) {
    std::filesystem::remove(accountPath);
    DiskStore& first = Open({});
    const uint64_t money = Balance(CurrencyType::BlueMoney), gems = Balance(CurrencyType::Gem);
    const Values before = first.disk;
    std::vector<KillState> kills;
    first.aroundWrite = [&] {
      if (!InAppStore::PendingPurchases().empty()) kills.push_back({first.disk, AccountText()});
    };
    session->provider.BuyProductById(c.product);
    Step(2);
    ASSERT_TRUE(InAppStore::PendingPurchases().empty()) << c.product;
    // Before and after the one write of the grant; the first is a kill right after the answer.
    EXPECT_EQ(kills.size(), 2u) << c.product;
    EXPECT_EQ(kills.front().disk, before);

    for (size_t k = 0; k < kills.size(); ++k) {
      Engine::Files::WriteAllText(accountPath, kills[k].account);
      Open(kills[k].disk);
      SCOPED_TRACE(std::string(c.product) + ", kill " + std::to_string(k));
      EXPECT_EQ(Balance(CurrencyType::BlueMoney), money + c.money);
      EXPECT_EQ(Balance(CurrencyType::Gem), gems + c.gems);
      EXPECT_EQ(session->catalogue.PurchaseCount(c.product), 1);
      EXPECT_TRUE(InAppStore::PendingPurchases().empty());
      // And again: nothing more comes.
      const Values saved = static_cast<DiskStore&>(Engine::PlayerPrefs::Current()).disk;
      Open(saved);
      EXPECT_EQ(Balance(CurrencyType::Gem), gems + c.gems);
      EXPECT_EQ(session->catalogue.PurchaseCount(c.product), 1);
    }
  }
}

TEST_F(IAPPurchaseKillTest, ADeliveredAgainTransactionThatWasGrantedIsOnlyConfirmed) {
  DiskStore& first = Open({});
  KillState beforeConfirmation;
  first.aroundWrite = [&] {
    if (!InAppStore::PendingPurchases().empty()) beforeConfirmation = {first.disk, AccountText()};
  };
  session->provider.BuyProductById("gems");
  Step(2);
  const uint64_t gems = Balance(CurrencyType::Gem);
  Engine::Files::WriteAllText(accountPath, beforeConfirmation.account);
  std::vector<std::string> sent;
  const auto watch = OrvantaSpace::OrvantaManager::OnIAPSent.Add(
      [&](const Engine::Devices::StorePurchase& p, bool, const std::string&) { sent.push_back(p.productId); });
  Open(beforeConfirmation.disk);
  OrvantaSpace::OrvantaManager::OnIAPSent.Remove(watch);
  EXPECT_EQ(Balance(CurrencyType::Gem), gems);
  EXPECT_EQ(session->catalogue.PurchaseCount("gems"), 1);
  EXPECT_TRUE(sent.empty()) << "the purchase is reported once";
  EXPECT_TRUE(InAppStore::PendingPurchases().empty());
  EXPECT_TRUE(log.Contains("was granted before; it is confirmed and grants nothing again"));
}

// What the grant reports (here an analytics event sent by a listener of the purchase, as the piggy
// bank's is) reaches the publisher only after the grant's commit: a kill before it leaves the
// publisher untold, and the delivery again at the next start reports it once in all.
TEST_F(IAPPurchaseKillTest, AnEventTheGrantSendsGoesOutOnlyAfterTheGrantIsOnDisk) {
  OrvantaSpace::OrvantaManager::initialized = true;
  Engine::Devices::PublisherPlugin::Reset();
  const auto reports = [](Session& s) {
    s.provider.OnProductPurchased.Add([](const Core::IAP::IAPProductData& p) { Orvanta::SendEvent("bought_" + p.id, ""); });
  };
  const auto told = [] { return Engine::Devices::PublisherPlugin::EventsNamed("bought_gems").size(); };
  DiskStore& first = Open({}, reports);
  std::vector<size_t> toldAtWrites;
  KillState beforeCommit;
  first.aroundWrite = [&] {
    if (InAppStore::PendingPurchases().empty()) return;
    if (toldAtWrites.empty()) beforeCommit = {first.disk, AccountText()};
    toldAtWrites.push_back(told());
  };
  session->provider.BuyProductById("gems");
  Step(2);
  EXPECT_EQ(toldAtWrites, (std::vector<size_t>{0, 0})) << "nothing told before the grant is kept";
  EXPECT_EQ(told(), 1u);

  Engine::Devices::PublisherPlugin::Reset();  // killed before the commit: the first run told nothing
  Engine::Files::WriteAllText(accountPath, beforeCommit.account);
  Open(beforeCommit.disk, reports);
  EXPECT_EQ(session->catalogue.PurchaseCount("gems"), 1);
  EXPECT_EQ(told(), 1u);
}

TEST_F(IAPPurchaseKillTest, AGrantTheDiskCannotTakeIsLeftUnconfirmedAndComesAgainAtTheNextStart) {
  DiskStore& first = Open({});
  const uint64_t gems = Balance(CurrencyType::Gem);
  const Values before = first.disk;
  first.full = true;
  session->provider.BuyProductById("gems");
  Step(2);
  EXPECT_EQ(InAppStore::PendingPurchases().size(), 1u);
  EXPECT_TRUE(InAppStore::ConfirmedTransactions().empty());
  EXPECT_TRUE(log.Contains("could not be saved; it is left unconfirmed"));

  Open(before);
  EXPECT_EQ(Balance(CurrencyType::Gem), gems + 100);
  EXPECT_EQ(session->catalogue.PurchaseCount("gems"), 1);
  EXPECT_TRUE(InAppStore::PendingPurchases().empty());
}

TEST_F(IAPPurchaseKillTest, AnOwnedOrPendingNonConsumableIsNotBoughtAgain) {
  Open({});
  InAppStore::SetPurchaseAnswer("pack", StoreAnswer::After(5.0));
  session->provider.BuyProductById("pack");
  EXPECT_TRUE(session->provider.IsPurchasePending("pack"));
  session->provider.BuyProductById("pack");  // the second tap while the store is slow
  Advance(6.0);
  session->provider.BuyProductById("pack");  // owned now
  Step(2);
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase, "pack"), 1u);
  EXPECT_EQ(InAppStore::ConfirmedTransactions().size(), 1u);
  EXPECT_FALSE(session->provider.IsPurchasePending("pack"));
  EXPECT_TRUE(log.Contains("Product already owned or its purchase is pending: pack"));
}

}  // namespace IAPTesting
