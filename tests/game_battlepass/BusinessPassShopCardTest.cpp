#include "BattlePassFixture.h"
#include "engine/ui/Factory.h"
#include "game/Core/Shop/Cards/BusinessPassShopOffer.h"

namespace BattlePassTesting {

namespace {
// The shop's business-pass card as the shop window makes it, enabled with the window.
Ptr<Core::Shop::BusinessPassShopOffer> OpenPassCard() {
  auto go = Engine::UI::CreateUIObject("BusinessPassCard", nullptr);
  go->SetActive(false);
  auto card = go->AddComponent<Core::Shop::BusinessPassShopOffer>();
  go->SetActive(true);
  return card;
}
}  // namespace

TEST_F(BattlePassTest, TheShopsBusinessPassCardShowsInReviewModeUntilItsPassIsBought) {
  Run(true);
  if (!pass->IsAvailable()) pass->StartEvent();
  EXPECT_TRUE(OpenPassCard()->gameObject()->activeSelf());
  pass->PurchaseOffer(BattlePassType::Premium);
  EXPECT_TRUE(OpenPassCard()->gameObject()->activeSelf()) << "another pass type";
  pass->PurchaseOffer(BattlePassType::Elite);
  EXPECT_FALSE(OpenPassCard()->gameObject()->activeSelf());
}

}  // namespace BattlePassTesting
