#pragma once
// The spend-area buy hint as authored: its money and completion triggers, the can-buy and
// line-on-screen rules and the cheapest-area getter.
namespace Core::Tutorials::BuySpendAreaTutorial {
class SpendAreaBuyTutorialService;
}

namespace Content {

// For the main service queue, after the scene loader, the factory and the guide line.
Core::Tutorials::BuySpendAreaTutorial::SpendAreaBuyTutorialService& SpendAreaBuyTutorialServiceAsset();

}  // namespace Content
