#include "IAPFixture.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferSpendAreaActivator.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace IAPTesting {

using Core::IAP::IAPOffer;
using Core::IAP::IAPOfferSpendAreaActivator;
using Core::IAP::InvokeRequestType;

namespace {
// The least family: buys `productId` and writes down every answer it is handed.
class RecordingOffer : public IAPOffer {
 public:
  std::string productId = "pack";
  std::vector<std::string> answers;

  void Initialize() override {}
  void Invoke() override { isActive_ = true; }
  void ShowOffer() override {}
  void ActivateSilently() override {}
  void Buy() {
    SubscribeToPurchases(productId);
    Core::IAP::IAPProvider::Instance->BuyProductById(productId);
  }
  void Arm(const std::shared_ptr<Core::IAP::IAPOfferActivator::Data>& data) { InitializeActivator(data); }
  void Repeat(int64_t endedAtTicks, int intervalInMinutes) { SetupRepeat(endedAtTicks, intervalInMinutes, nullptr); }
  int64_t Now() const { return NowTicks(); }
  static int64_t Remaining(int64_t ended, int interval, int64_t now) { return RepeatRemainingSeconds(ended, interval, now); }

 protected:
  void InitializeActivator(const std::shared_ptr<Core::IAP::IAPOfferActivator::Data>& data) override {
    activator->Initialize([this](InvokeRequestType t) { Activate(t); }, data);
  }
  void OnProductPurchaseFailed(const Core::IAP::IAPProductData& p) override {
    UnsubscribeFromPurchases();
    answers.push_back("failed " + p.id);
  }
  void OnProductPurchased(const Core::IAP::IAPProductData& p) override {
    UnsubscribeFromPurchases();
    answers.push_back("purchased " + p.id);
    isActive_ = false;
    InvokeOnPurchased();
  }
};
}  // namespace

TEST_F(IAPTest, AnOfferIsAnsweredOnlyForItsOwnProductAndOnce) {
  Start();
  RecordingOffer offer;
  offer.uniqueID = "test_offer";
  int purchasedRaised = 0;
  offer.OnPurchased.Add([&](IAPOffer*) { ++purchasedRaised; });
  InAppStore::SetPurchaseAnswer("pack", StoreAnswer::After(1.0));
  offer.Buy();
  offer.Buy();  // a second tap while waiting
  Buy("gems");  // the shop sells a pack meanwhile
  Step(2);
  EXPECT_TRUE(offer.answers.empty()) << "another product's answer is not the offer's";
  Advance(1.1);
  EXPECT_EQ(offer.answers, std::vector<std::string>{"purchased pack"});
  EXPECT_EQ(purchasedRaised, 1);

  // The pack is owned now; the same with a product sold again and again.
  offer.productId = "gems";
  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Fail(StorePurchaseFailure::PaymentDeclined));
  offer.Buy();
  Step(2);
  Buy("gems");  // bought elsewhere after the offer's answer came: not the offer's
  Step(2);
  EXPECT_EQ(offer.answers, (std::vector<std::string>{"purchased pack", "failed gems"}));
}

TEST_F(IAPTest, TheSpendAreaActivatorAsksAtStartOrADelayAfterTheLevelIsReached) {
  Start();
  auto level = [&](int l) {
    auto data = globalData->saveData->currentSpendAreaData.value();
    data.curLevel = l;
    globalData->saveData->currentSpendAreaData.SetValue(data);
  };
  const struct {
    const char* what;
    int levelAtStart;
    int showAfter;
    bool enabled;
    std::vector<InvokeRequestType> atStart, afterReaching, afterDelay;
  } cases[] = {
      {"the default index 0 asks at once", 0, 0, true, {InvokeRequestType::OnStart}, {}, {}},
      {"reached before start asks at once", 2, 1, true, {InvokeRequestType::OnStart}, {}, {}},
      {"reached in play asks 30 s later", 0, 1, true, {}, {}, {InvokeRequestType::General}},
      {"switched off never asks", 5, 1, false, {}, {}, {}},
  };
  for (const auto& c : cases) {
    level(c.levelAtStart);
    IAPOfferSpendAreaActivator activator;
    RecordingOffer offer;
    offer.uniqueID = "offer";
    offer.activator = Ptr<Core::IAP::IAPOfferActivator>(&activator);
    std::vector<InvokeRequestType> asked;
    offer.OnInvokeRequest.Add([&](IAPOffer*, InvokeRequestType t) { asked.push_back(t); });
    auto data = std::make_shared<IAPOfferSpendAreaActivator::ActivatorData>();
    data->showAfterAreaIndex = c.showAfter;
    data->isActivationEnabled = c.enabled;
    offer.Arm(data);
    EXPECT_EQ(asked, c.atStart) << c.what;
    asked.clear();
    level(c.levelAtStart + 1);
    Advance(29.0);
    EXPECT_EQ(asked, c.afterReaching) << c.what;
    Advance(2.0);
    EXPECT_EQ(asked, c.afterDelay) << c.what;
  }
  EXPECT_TRUE(log.Contains("Offer activated with ID: offer."));
}

TEST_F(IAPTest, TheRepeatArmsTheActivatorOnceItsIntervalHasPassedOnTheGameClock) {
  using Engine::TicksPerSecond;
  const int64_t minute = Engine::TicksPerMinute;
  // Whole seconds, truncated: what is left of the wait decides between at once and a timer.
  EXPECT_EQ(RecordingOffer::Remaining(0, 2160, 2160 * minute), 0);
  EXPECT_EQ(RecordingOffer::Remaining(0, 1, minute - TicksPerSecond / 2), 0);
  EXPECT_EQ(RecordingOffer::Remaining(0, 1, minute - 3 * TicksPerSecond / 2), 1);
  EXPECT_EQ(RecordingOffer::Remaining(0, 2160, 0), 2160 * 60);

  Start();
  Infrastructure::Services::UserTimeTracker tracker;
  locator->Register(&tracker);
  const struct {
    const char* what;
    int64_t endedSecondsAgo;
    int intervalInMinutes;
    bool atOnce;
    double armedAfterSeconds;  // from setup, for a wait still running
  } cases[] = {
      {"expired two days ago, 36 h wait", 48 * 3600, 2160, true, 0},
      {"the wait ends within the second", 60, 1, true, 0},
      {"bought a minute ago, 3 min wait", 60, 3, false, 120},
      {"just ended, 10 min wait", 0, 10, false, 600},
  };
  for (const auto& c : cases) {
    auto activator = std::make_unique<IAPOfferSpendAreaActivator>();
    RecordingOffer offer;
    offer.uniqueID = "repeating";
    offer.activator = Ptr<Core::IAP::IAPOfferActivator>(activator.get());
    int asked = 0;
    offer.OnInvokeRequest.Add([&](IAPOffer*, InvokeRequestType) { ++asked; });
    offer.Repeat(offer.Now() - c.endedSecondsAgo * Engine::TicksPerSecond, c.intervalInMinutes);
    EXPECT_EQ(asked, c.atOnce ? 1 : 0) << c.what;
    if (c.atOnce) continue;
    Advance(c.armedAfterSeconds - 1.5);
    EXPECT_EQ(asked, 0) << c.what << ": still waiting";
    Advance(2.0);
    EXPECT_EQ(asked, 1) << c.what << ": armed when the wait is over";
    Advance(5.0);
    EXPECT_EQ(asked, 1) << c.what << ": armed once";
  }
}

}  // namespace IAPTesting
