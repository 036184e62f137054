// The autopilot answers the shop window as it answers an offer window: its close button, or when
// buying offers the first store pack's purchase button once and then close; it never opens the
// shop itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTapperFixture.h"
#include "app/autopilot/WindowTapper.h"
#include "engine/net/Http.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "game/Core/UI/Shop/ShopItemUI.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"

namespace {

using Core::UI::Providers::ShopUIProvider;

// A shop whose only row has a pack sold for gems, then one store pack.
class ShopWindowTapperTest : public WindowTapperFixture {
 protected:
  void SetUp() override {
    WindowTapperFixture::SetUp();
    // A purchase is only asked for online; a booted run before this one may have left the phone offline.
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    pack.SetName("Fistful_of_Gems");
    shop.shopUIPrefab = Engine::UI::UITemplate("ShopUI", [this](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::ShopUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      window->closeButton = DrawnButton("Close", window->content->transform());
      auto bar = Engine::UI::CreateUIObject("Row", window->content->transform())->AddComponent<Core::Shop::ShopItemsBar>();
      auto forGems = Engine::UI::CreateUIObject("MoneyPack", bar->transform())->AddComponent<Core::UI::Shop::ShopItemUI>();
      auto card = Engine::UI::CreateUIObject("Pack", bar->transform())->AddComponent<Core::UI::Shop::ShopItemUI>();
      for (auto* c : {forGems.get(), card.get()})
        c->purchaseButton = DrawnButton("Buy", c->transform());
      bar->shopItems = {forGems, card};
      bar->productsData = {Engine::Ptr<Core::IAP::ProductData>(&moneyPack), Engine::Ptr<Core::IAP::ProductData>(&pack)};
      window->currencyItemBars = {bar};
    });
    shop.ManualAwake();
    chain.allUIChainProviders_Editor = {&shop};
    chain.ManualAwake();
    ShopUIProvider::OnPurchaseRequest.Add([this](Core::IAP::ProductData* product, Core::Shop::ShopItemData*, std::function<void(bool)> answer) {
      requests.push_back(product ? product->name() : "none");
      answer(false);
    });
    // The shop closes on its close button, as its controller does.
    ShopUIProvider::OnCloseButtonPressed.Add([] { ShopUIProvider::HideShopUI(); });
    ShopUIProvider::OnOpenButtonPressed.Add([this] { ++opened; });
  }
  void TearDown() override {
    ShopUIProvider::OnPurchaseRequest.Clear();
    ShopUIProvider::OnCloseButtonPressed.Clear();
    ShopUIProvider::OnOpenButtonPressed.Clear();
    WindowTapperFixture::TearDown();
  }
  bool Shown() const { return shop.spawnedShopUI && shop.spawnedShopUI->IsDisplayed(); }

  Core::IAP::ShopProductData moneyPack;
  Core::IAP::IAPProductData pack;
  ShopUIProvider shop;
  Core::UI::Providers::UIChainProvider chain;
  std::vector<std::string> requests;
  int opened = 0;
};

TEST_F(ShopWindowTapperTest, TheShopIsClosedOrItsFirstStorePackBoughtOnceThenClosed) {
  for (bool buying : {false, true}) {
    tapper->buyOffers = buying;
    heard.clear();
    requests.clear();
    ShopUIProvider::InitShopUI();
    ShopUIProvider::ShowShopUI();
    ASSERT_TRUE(Shown());
    Run(2);
    EXPECT_TRUE(heard.empty()) << "the shop is read before it is answered";
    Run(20);
    EXPECT_EQ(requests, buying ? std::vector<std::string>{"Fistful_of_Gems"} : std::vector<std::string>{});
    const std::vector<std::string> expected =
        buying ? std::vector<std::string>{"taps purchase of Fistful_of_Gems in the shop",
                                          "taps close on the shop"}
               : std::vector<std::string>{"taps close on the shop"};
    EXPECT_EQ(heard, expected) << buying;
    Run(20);
    EXPECT_FALSE(Shown()) << "closed, and never opened again by the autopilot";
  }
  EXPECT_EQ(opened, 0);
}

}  // namespace
