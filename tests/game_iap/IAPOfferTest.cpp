#include "IAPFixture.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferSpendAreaActivator.h"
#include "game/Core/IAP/Offers/IAPOffer.h"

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

}  // namespace IAPTesting
