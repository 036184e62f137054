#include "IAPFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/Shop/Cards/BusinessPassShopOffer.h"
#include "game/Core/Shop/Cards/OnAwakeDisableWithShop.h"
#include "game/Core/Shop/Cards/PiggyBankShopOffer.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "test_support/PiggyBankWindow.h"

namespace IAPTesting {

namespace {

// The shop's review-only cards and the remote switch of the shop, each made as the shop window
// makes it, on the store started with the remote shop settings; the piggy bank's next area costs
// 2,500.
class ShopReviewCardsTest : public IAPTest {
 protected:
  void TearDown() override {
    bank.reset();
    IAPTest::TearDown();
  }
  void StartWith(const char* iapData) {
    Orvanta::remoteConfig().IAPData = iapData;
    Start();
    globalData->saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 2500});
    bank = std::make_unique<Core::PiggyBank::PiggyBankController>();
    locator->Register(bank.get());
  }
  template <class Card>
  Ptr<Card> Make(const char* name) {
    auto go = Engine::UI::CreateUIObject(name, nullptr);
    go->SetActive(false);
    auto card = go->template AddComponent<Card>();
    if constexpr (!std::is_same_v<Card, Core::Shop::OnAwakeDisableWithShop>)
      card->purchaseButton = Engine::UI::CreateUIObject("Buy", go->transform())->template AddComponent<Engine::UI::Button>();
    if constexpr (std::is_same_v<Card, Core::Shop::PiggyBankShopOffer>) {
      card->gemsCountText = Engine::UI::CreateUIObject("Gems", go->transform())->template AddComponent<Engine::UI::Text>();
      card->moneyCountText = Engine::UI::CreateUIObject("Money", go->transform())->template AddComponent<Engine::UI::Text>();
      card->gemCountTextFormat = "+{0}";
      card->moneyCountTextFormat = "{0} money";
    }
    go->SetActive(true);
    return card;
  }
  std::unique_ptr<Core::PiggyBank::PiggyBankController> bank;
};

}  // namespace

TEST_F(ShopReviewCardsTest, TheReviewCardsShowOnlyInReviewModeAndTheShopSwitchHidesItsObjects) {
  const struct {
    const char* iapData;
    bool review;
    bool shop;
  } cases[] = {{R"({"reviewModeEnabled":true})", true, true},
               {R"({"reviewModeEnabled":false})", false, true},
               {R"({"reviewModeEnabled":false,"isShopEnabled":false})", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iapData);
    bank.reset();
    locator.reset();
    Core::IAP::IAPProvider::ResetForNewRun();
    StartWith(c.iapData);
    EXPECT_EQ(Make<Core::Shop::PiggyBankShopOffer>("Piggy")->gameObject()->activeSelf(), c.review);
    EXPECT_EQ(Make<Core::Shop::BusinessPassShopOffer>("Pass")->gameObject()->activeSelf(), c.review);
    EXPECT_EQ(Make<Core::Shop::OnAwakeDisableWithShop>("ShopOnly")->gameObject()->activeSelf(), c.shop);
  }
}

TEST_F(ShopReviewCardsTest, TheReviewPiggyCardMakesANewBankAndFillsItToItsTarget) {
  StartWith(R"({"reviewModeEnabled":true})");
  TestSupport::SetBank(*bank, 40, 500, 7);
  auto card = Make<Core::Shop::PiggyBankShopOffer>("Piggy");
  EXPECT_EQ(bank->TargetPiggyBankCapacity(), 75000u);
  EXPECT_EQ(bank->CurrentPiggyBankCapacity(), 0u) << "a new bank, whatever one was running";
  EXPECT_EQ(card->gemsCountText->text(), "+100");
  EXPECT_EQ(card->moneyCountText->text(), SimpleTypeExtentions::FormatToBigNumber(75000) + " money");
  card->purchaseButton->Press();
  EXPECT_TRUE(bank->IsCompleted());
}

}  // namespace IAPTesting
