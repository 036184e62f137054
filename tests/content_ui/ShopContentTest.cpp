// The shipped shop: its gem offer window sells the store's gem packs, smallest first, and offers
// the first pack that covers the gems a player is short of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Services.h"
#include "content/UI.h"
#include "engine/core/Template.h"
#include "content/Shop.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/Shop/IncomeMultiplierShopOffer.h"
#include "game/Core/Shop/ShopAutoScroll.h"
#include "game/Core/Shop/ShopDemandOffersUpdater.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/Shop/ShopMoneyOffersRefresher.h"
#include "game/Core/UI/PiggyBank/PiggyBankBoughtUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankUIAnimation.h"
#include "game/Core/UI/Shop/Currency_ShopItemUI_Rv.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "test_support/WorldFixture.h"

namespace {

namespace P = Core::UI::Providers;

class ShopContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::RegisterAll();
  }
};

TEST_F(ShopContentTest, TheGemOfferSellsTheStoreGemPacksSmallestFirstWithABuyAndACloseButton) {
  Content::ServiceLocatorAsset();  // the store's catalogue, with what each pack grants
  P::ShopUIProvider* shop = nullptr;
  for (const auto& provider : Content::BootUIProviders())
    if (auto* found = dynamic_cast<P::ShopUIProvider*>(provider.get())) shop = found;
  ASSERT_TRUE(shop);
  auto window = Engine::Instantiate<Core::UI::GemOfferUI>(shop->gemOfferUIPrefab);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->content && window->closeButton && window->currencyText && window->priceText);
  ASSERT_EQ(window->purchaseButtons.size(), 1u);
  std::vector<std::string> ids;
  std::vector<uint64_t> gems;
  std::vector<Core::IAP::ProductKey> keys;
  for (const auto& offer : window->offersData) {
    ids.push_back(offer.productData->id);
    gems.push_back(Core::UI::GemOfferUI::GemsOf(*offer.productData));
    keys.push_back(offer.productData->key);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"Fistful_of_Gems", "Pouch_of_Gems", "Bag_of_Gems", "Sack_of_Gems",
                                           "Chest_of_Gems", "Truck_of_Gems"}));
  EXPECT_EQ(gems, (std::vector<uint64_t>{80, 220, 480, 1000, 2800, 6000}));
  using Key = Core::IAP::ProductKey;
  EXPECT_EQ(keys, (std::vector<Key>{Key::Fistful_of_Gems, Key::Pile_of_Gems, Key::Bag_of_Gems, Key::Case_of_Gems,
                                    Key::Safe_of_Gems, Key::Truck_of_Gems}))
      << "each pack its own key, as the shop records and reports it";
  window->ManualAwake();
  window->Init(300, nullptr);
  EXPECT_EQ(window->CurrentProduct()->id, "Bag_of_Gems");
  EXPECT_EQ(window->currencyText->text(), "480");
}

TEST_F(ShopContentTest, TheShopListsFreeGemsAndTheGemPacksThenMoneyAndEnergyPacksForGemsAndTheMultiplierLadder) {
  Content::ServiceLocatorAsset();
  auto window = Engine::Instantiate<Core::UI::ShopUI>(Content::ShopUITemplate());
  ASSERT_TRUE(window);
  ASSERT_EQ(window->currencyItemBars.size(), 3u);
  const auto& gems = *window->currencyItemBars[0];
  ASSERT_EQ(gems.shopItems.size(), 7u);
  auto* free = dynamic_cast<Core::UI::Shop::Currency_ShopItemUI_Rv*>(gems.shopItems[0].get());
  ASSERT_TRUE(free);
  EXPECT_EQ(free->uniqueID, Content::kFreeGemsCardId);
  EXPECT_EQ(window->redDotOwnersEditor.size(), 1u);
  EXPECT_EQ(dynamic_cast<Core::IAP::IAPProductData*>(gems.productsData[1].get())->id, "Fistful_of_Gems");
  for (size_t i = 1; i < gems.productsData.size(); ++i)
    EXPECT_EQ(gems.itemsData[i]->key, gems.productsData[i]->key) << "the entry copies its pack's key";
  EXPECT_EQ(gems.itemsData[2]->key, Core::IAP::ProductKey::Pile_of_Gems);
  EXPECT_TRUE(gems.itemsData[1]->hasFirstPurchaseBonus) << "the doubled packs carry the bonus mark";
  const auto& money = *window->currencyItemBars[1];
  ASSERT_EQ(money.shopItems.size(), 3u);
  for (size_t i = 0; i < money.productsData.size(); ++i) {
    auto* product = dynamic_cast<Core::IAP::ShopProductData*>(money.productsData[i].get());
    ASSERT_TRUE(product);
    EXPECT_EQ(product->price.type, Infrastructure::Currencies::CurrencyType::Gem);
    EXPECT_TRUE(money.itemsData[i]->canSoldOut);
  }
  EXPECT_EQ(money.productsData[0]->key, Core::IAP::ProductKey::Pile_of_Money);
  EXPECT_TRUE(money.gameObject()->GetComponent<Core::Shop::ShopMoneyOffersRefresher>()) << "the packs follow the next area's cost";
  const auto& energy = *window->currencyItemBars[2];
  ASSERT_EQ(energy.shopItems.size(), 3u);
  EXPECT_TRUE(energy.gameObject()->GetComponent<Core::Shop::ShopDemandOffersUpdater>()) << "priced from the remote list";
  EXPECT_TRUE(window->gameObject()->GetComponent<Core::Shop::ShopAutoScroll>());
  ASSERT_TRUE(window->moneyMultiplierOffer);
  std::vector<std::string> ladder;
  for (const auto& product : window->moneyMultiplierOffer->productsData) ladder.push_back(product->id);
  EXPECT_EQ(ladder, (std::vector<std::string>{"Income_Multiplier_x1_5", "Income_Multiplier_x2", "Income_Multiplier_x2_5",
                                              "Income_Multiplier_x3"}));
  EXPECT_TRUE(window->noAdsOffer && window->moneyMultiplierOffer && window->closeButton);
  auto button = Engine::Instantiate<Core::UI::ShopButton>(Content::ShopButtonTemplate());
  EXPECT_EQ(button->OnScreenUIPanelType(), P::OnScreenUIProvider::OnScreenUIPanelType::Down_Left);
}

TEST_F(ShopContentTest, ThePiggyBankHasItsPileOfCoinsAThreeStagePigAndItsButtonMiddleLeft) {
  auto window = Engine::Instantiate<Core::UI::PiggyBank::PiggyBankUI>(Content::PiggyBankUITemplate());
  ASSERT_TRUE(window);
  auto animation = window->gameObject()->GetComponent<Core::UI::PiggyBank::PiggyBankUIAnimation>();
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation->moneyPile.size(), 4u);
  EXPECT_TRUE(animation->content && animation->cartBG && animation->pigImage && animation->goldPigImage &&
              animation->progressBarFill && animation->progressBarRed && animation->timerPanel);
  ASSERT_TRUE(window->piggyBankBoughtUI);
  EXPECT_EQ(window->piggyBankBoughtUI->piggyStages.size(), 3u);
  EXPECT_TRUE(window->piggyBankBoughtUI->moneyUI && window->piggyBankBoughtUI->gemUI);
  auto button = Engine::Instantiate<Core::UI::PiggyBank::PiggyBankOpenButton>(Content::PiggyBankOpenButtonTemplate());
  EXPECT_EQ(button->OnScreenUIPanelType(), P::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left);
  EXPECT_TRUE(button->collectedMoneyParticle.valid());
}

}  // namespace
