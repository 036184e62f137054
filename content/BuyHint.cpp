/*
 * Assembles the service that hints which spend area to buy, as an asset fetched by name from the
 * current ContentAssets. The triggers, show rules and getter plugged into it are assets fetched
 * the same way, so other code asking for the same type and name refers to the same parts.
 */
#include "content/BuyHint.h"

#include "content/ContentAssets.h"
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialComponents.h"
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialService.h"

namespace Content {

namespace B = Core::Tutorials::BuySpendAreaTutorial;

B::SpendAreaBuyTutorialService& SpendAreaBuyTutorialServiceAsset() {
  return ContentAssets::Current().Get<B::SpendAreaBuyTutorialService>("SpendAreaBuyTutorialService", [](B::SpendAreaBuyTutorialService& service) {
    auto& assets = ContentAssets::Current();
    // All three lists are assigned whole rather than appended to, so filling the service again
    // would leave the same entries, not doubled ones.
    service._activeTriggers = {
        Engine::Ptr<B::BaseActiveBuySpendAreaTutorialTrigger>(&assets.Get<B::MoneyChangeSpendAreaTutorialTrigger>("MoneyChangeSpendAreaTutorialTrigger")),
        Engine::Ptr<B::BaseActiveBuySpendAreaTutorialTrigger>(&assets.Get<B::SpendAreaCompleteTutorialTrigger>("SpendAreaCompleteTutorialTrigger")),
    };
    // The line rule keeps the hint off a line a tutorial step already draws.
    service._showRules = {
        Engine::Ptr<B::BaseShowBuySpendAreaTutorialRule>(&assets.Get<B::CanBuySpendAreaTutorialRule>("CanBuySpendAreaTutorialRule")),
        Engine::Ptr<B::BaseShowBuySpendAreaTutorialRule>(&assets.Get<B::IsPathShowedSpendAreaTutorialRule>("IsPathShowedSpendAreaTutorialRule")),
    };
    // The list holds one getter, so it alone supplies the area to hint at.
    service._spendAreaGetters = {Engine::Ptr<B::SpendAreaGetters::BaseGetSpendSpendAreaTutorialGetter>(
        &assets.Get<B::SpendAreaGetters::SpendSpendAreaTutorialGetter>("SpendSpendAreaTutorialGetter"))};
  });
}

}  // namespace Content
