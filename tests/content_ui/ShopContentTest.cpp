// The shipped shop: its gem offer window sells the store's gem packs, smallest first, and offers
// the first pack that covers the gems a player is short of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Services.h"
#include "content/UI.h"
#include "engine/core/Template.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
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
  for (const auto& offer : window->offersData) {
    ids.push_back(offer.productData->id);
    gems.push_back(Core::UI::GemOfferUI::GemsOf(*offer.productData));
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"Fistful_of_Gems", "Pouch_of_Gems", "Bag_of_Gems", "Sack_of_Gems",
                                           "Chest_of_Gems", "Truck_of_Gems"}));
  EXPECT_EQ(gems, (std::vector<uint64_t>{80, 220, 480, 1000, 2800, 6000}));
  window->ManualAwake();
  window->Init(300, nullptr);
  EXPECT_EQ(window->CurrentProduct()->id, "Bag_of_Gems");
  EXPECT_EQ(window->currencyText->text(), "480");
}

}  // namespace
