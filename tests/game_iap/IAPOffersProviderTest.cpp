#include <functional>

#include "IAPFixture.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Core/IAP/Offers/IAPOffersProvider.h"

namespace IAPTesting {

using Core::IAP::IAPOffer;
using Core::IAP::IAPOffersProvider;
using Core::IAP::IAPOfferType;
using Core::IAP::InvokeRequestType;

namespace {
// An offer that asks when told and writes down what the provider did with it.
class ScheduledOffer : public IAPOffer {
 public:
  ScheduledOffer(std::string id, IAPOfferType offerType, std::vector<std::string>* log) : log_(log) {
    uniqueID = std::move(id);
    type = offerType;
    maxAutoShowCount_ = 3;
    autoShowCooldownInSeconds_ = 300;
  }
  bool askOnStart = false;

  void Initialize() override {
    log_->push_back("init " + uniqueID);
    if (askOnStart) Activate(InvokeRequestType::OnStart);
  }
  void Invoke() override {
    isActive_ = true;
    log_->push_back("invoke " + uniqueID);
  }
  void ShowOffer() override { log_->push_back("show " + uniqueID); }
  void ActivateSilently() override {
    isActive_ = true;
    log_->push_back("silent " + uniqueID);
  }
  void Ask(InvokeRequestType t) { Activate(t); }
  void End() { Expire(); }
  void SetAutoShow(int count, int cooldown) {
    maxAutoShowCount_ = count;
    autoShowCooldownInSeconds_ = cooldown;
  }

 protected:
  void InitializeActivator(const std::shared_ptr<Core::IAP::IAPOfferActivator::Data>&) override {}
  void OnProductPurchaseFailed(const Core::IAP::IAPProductData&) override {}
  void OnProductPurchased(const Core::IAP::IAPProductData&) override {}

 private:
  std::vector<std::string>* log_;
};

class IAPOffersProviderTest : public IAPTest {
 protected:
  void TearDown() override {
    Orvanta::remoteConfig().IAPOffersData.reset();
    IAPTest::TearDown();
  }
  ScheduledOffer& Add(const std::string& id, IAPOfferType t = IAPOfferType::Generic) {
    offers.push_back(std::make_unique<ScheduledOffer>(id, t, &log));
    scheduler.allOffers.push_back(Engine::Ptr<IAPOffer>(offers.back().get()));
    return *offers.back();
  }
  void Run(const std::string& remote = "") {
    if (!remote.empty()) Orvanta::remoteConfig().IAPOffersData = remote;
    Start();
    locator->Register(&internet);
    locator->Register(&scheduler);
  }
  std::vector<std::string> Active() const {
    std::vector<std::string> ids;
    for (auto* o : scheduler.activeOffers) ids.push_back(o->UniqueID());
    return ids;
  }
  std::vector<std::string> Delayed() const {
    std::vector<std::string> ids;
    for (auto* o : scheduler.delayedOffers) ids.push_back(o->UniqueID());
    return ids;
  }

  Infrastructure::Services::InternetStatus internet;
  IAPOffersProvider scheduler;
  std::vector<std::unique_ptr<ScheduledOffer>> offers;
  std::vector<std::string> log;
  using Ids = std::vector<std::string>;
};
}  // namespace

TEST_F(IAPOffersProviderTest, StartUpOffersStartWithinTheCapsAndOnlyTheFirstIsShown) {
  Add("a").askOnStart = true;
  Add("b", IAPOfferType::Chained).askOnStart = true;
  Add("c").askOnStart = true;  // the same type as "a"
  Run();
  EXPECT_EQ(log, (Ids{"init a", "invoke a", "show a", "init b", "invoke b", "init c"}));
  EXPECT_EQ(Active(), (Ids{"a", "b"}));
  EXPECT_EQ(Delayed(), Ids{"c"});
  ASSERT_EQ(scheduler.onStartOffers.size(), 1u);
  EXPECT_TRUE(scheduler.IsOffersOnCooldown());

  // "a" ends: "c" may not start while the pause between offers runs; it does once it ends.
  offers[0]->End();
  EXPECT_EQ(Active(), Ids{"b"});
  EXPECT_EQ(Delayed(), Ids{"c"});
  Advance(179.0);
  EXPECT_EQ(Delayed(), Ids{"c"});
  Advance(2.0);
  EXPECT_EQ(Active(), (Ids{"b", "c"}));
  EXPECT_TRUE(Delayed().empty());
}

TEST_F(IAPOffersProviderTest, GeneralRequestsWaitForTheCooldownTheCapsAndTheConnection) {
  auto& first = Add("first");
  auto& second = Add("second", IAPOfferType::Chained);
  auto& third = Add("third", IAPOfferType::Disposable);
  auto& fourth = Add("fourth", IAPOfferType::Pass);
  Run(R"({"minTimeBetweenOffersInMinutes":0.5})");
  EXPECT_EQ(scheduler.CooldownSeconds(), 30);
  first.Ask(InvokeRequestType::General);
  Advance(10.0);
  second.Ask(InvokeRequestType::General);  // 10 s after a start: parked
  EXPECT_EQ(Delayed(), Ids{"second"});
  Advance(21.0);
  EXPECT_EQ(Active(), (Ids{"first", "second"}));

  Advance(31.0);
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  Advance(3.5);
  third.Ask(InvokeRequestType::General);  // offline: parked until the connection comes back
  EXPECT_EQ(Delayed(), Ids{"third"});
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  Advance(3.5);
  EXPECT_EQ(Active(), (Ids{"first", "second", "third"}));

  Advance(31.0);
  fourth.Ask(InvokeRequestType::General);  // three running: parked although its type is new
  EXPECT_EQ(Delayed(), Ids{"fourth"});
  second.End();
  EXPECT_EQ(Active(), (Ids{"first", "third", "fourth"}));
  fourth.Ask(InvokeRequestType::None);
  EXPECT_TRUE(Delayed().empty());
}

TEST_F(IAPOffersProviderTest, ThePauseIsRoundedToWholeSecondsAndAPauseOfNothingStartsNoTimer) {
  const struct {
    const char* minutes;
    int seconds;
  } cases[] = {{"3", 180}, {"0.5", 30}, {"0.0125", 1}, {"0.025", 2}, {"0.0", 0}, {"0.005", 0}};
  for (const auto& c : cases) {
    IAPOffersProvider p;
    Orvanta::remoteConfig().IAPOffersData = std::string(R"({"minTimeBetweenOffersInMinutes":)") + c.minutes + "}";
    p.HandleRemoteData(p.remoteData);
    EXPECT_EQ(p.CooldownSeconds(), c.seconds) << c.minutes;
  }

  // With no pause, the offer that takes a freed place is counted before any parked one is tried.
  auto& a = Add("a");
  auto& b = Add("b");
  auto& c = Add("c");
  Run(R"({"minTimeBetweenOffersInMinutes":0})");
  a.Ask(InvokeRequestType::General);
  b.Ask(InvokeRequestType::General);
  c.Ask(InvokeRequestType::General);
  EXPECT_FALSE(scheduler.IsOffersOnCooldown());
  EXPECT_EQ(Delayed(), (Ids{"b", "c"}));
  a.End();
  EXPECT_EQ(Active(), Ids{"b"});
  EXPECT_EQ(Delayed(), Ids{"c"});
}

// A served cap or pause out of range keeps its default, with one line naming the section and the
// field: a cap of -1 would hold every offer back for good.
TEST_F(IAPOffersProviderTest, ServedCapsAndPausesOutOfRangeKeepTheirDefaults) {
  const struct {
    const char* json;
    const char* line;
    std::function<double(const IAPOffersProvider::RemoteData&)> value;
    double byDefault;
  } cases[] = {
      {R"({"maxActiveOffers":-1})", "maxActiveOffers -1 is out of range (0 to 2147483647); 3 is used.",
       [](const auto& r) { return r.maxActiveOffers; }, 3},
      {R"({"maxSameTypeOffers":-5})", "maxSameTypeOffers -5 is out of range", [](const auto& r) { return r.maxSameTypeOffers; }, 1},
      {R"({"maxOffersOnStart":-1})", "maxOffersOnStart -1 is out of range", [](const auto& r) { return r.maxOffersOnStart; }, 1},
      {R"({"minTimeBetweenOffersInMinutes":-3})", "minTimeBetweenOffersInMinutes -3 is out of range",
       [](const auto& r) { return r.minTimeBetweenOffersInMinutes; }, 3},
      {R"({"minTimeBetweenOffersInMinutes":1e30})", "minTimeBetweenOffersInMinutes 1E+30 is out of range",
       [](const auto& r) { return r.minTimeBetweenOffersInMinutes; }, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    TestSupport::WorldTest::log.Clear();
    IAPOffersProvider p;
    Orvanta::remoteConfig().IAPOffersData = c.json;
    p.HandleRemoteData(p.remoteData);
    EXPECT_EQ(c.value(p.remoteData), c.byDefault);
    EXPECT_TRUE(TestSupport::WorldTest::log.Contains(Engine::LogLevel::Warning, std::string("Served IAPOffersData: ") + c.line));
  }

  // With the cap of -1 kept at its default, an offer that asks is started.
  auto& a = Add("a");
  Run(R"({"maxActiveOffers":-1})");
  a.Ask(InvokeRequestType::General);
  EXPECT_EQ(Active(), Ids{"a"});
}

TEST_F(IAPOffersProviderTest, RunningOffersArePushedAgainAtTheirIntervalsThreeTimesAtMost) {
  auto& shown = Add("shown");
  auto& never = Add("never", IAPOfferType::Chained);
  never.SetAutoShow(0, 300);
  shown.SetAutoShow(3, 300);
  Run();
  std::vector<std::string> removed;
  scheduler.OnOfferRemoved.Add([&](IAPOffer* o) { removed.push_back(o->UniqueID()); });
  shown.Ask(InvokeRequestType::General);
  Advance(181.0);
  never.Ask(InvokeRequestType::General);
  EXPECT_FALSE(scheduler.autoShowHelper->HasOffer(&never));
  log.clear();
  // Due at 300 s while the pause after "never" runs (until 361 s): dropped, asked again after.
  Advance(125.0);
  EXPECT_EQ(log, Ids{});
  Advance(60.0);
  EXPECT_EQ(log, Ids{"show shown"});
  Advance(3000.0);
  EXPECT_EQ(log, (Ids{"show shown", "show shown", "show shown"}));
  EXPECT_FALSE(scheduler.autoShowHelper->HasOffer(&shown));
  EXPECT_TRUE(shown.IsActive());
  shown.End();
  EXPECT_EQ(removed, Ids{"shown"});
}

TEST_F(IAPOffersProviderTest, ReviewModeStartsEveryOfferSilentlyAndShowsNone) {
  Orvanta::remoteConfig().IAPData = R"({"reviewModeEnabled":true})";
  Add("a").askOnStart = true;
  Add("b").askOnStart = true;
  Run();
  EXPECT_EQ(log, (Ids{"silent a", "silent b"}));
  EXPECT_TRUE(Active().empty());
}

TEST_F(IAPOffersProviderTest, OffersWaitForTheStoreAndNoneRunsWhenSwitchedOff) {
  InAppStore::SetAnswer(InAppStore::kInitialize, StoreAnswer::After(2.0));
  Add("a").askOnStart = true;
  provider.isFakeInitialize = false;
  Start(false);
  locator->Register(&scheduler);
  Step(2);
  EXPECT_TRUE(log.empty());
  Advance(2.5);
  EXPECT_EQ(log, (Ids{"init a", "invoke a", "show a"}));

  IAPOffersProvider off;
  ScheduledOffer b("b", IAPOfferType::Generic, &log);
  off.allOffers.push_back(Engine::Ptr<IAPOffer>(&b));
  Orvanta::remoteConfig().IAPOffersData = R"({"isEnabled":false})";
  log.clear();
  locator->Register(&off);
  EXPECT_TRUE(log.empty());
}

}  // namespace IAPTesting
