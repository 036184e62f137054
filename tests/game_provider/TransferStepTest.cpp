#include <gtest/gtest.h>

#include <string>

#include "ProviderFixture.h"
#include "engine/core/Time.h"
#include "game/Core/Interactable/InteractionBehavior/TransferItem_InteractionBehavior.h"

namespace ProviderTest {
namespace {

using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Interactable::InteractionBehavior::TransferItem_InteractionBehavior;

// The chain step that hands items over through a provider's manual transfer and waits for it.
class TransferStepTest : public ProviderFixture {
 protected:
  Engine::Ptr<TransferItem_InteractionBehavior> Step(Engine::Ptr<ItemHolder>& shelf, Engine::Ptr<Carrier>& carrier) {
    shelf = Holder("shelf", 2);
    carrier = NewCarrier("hero", 3);
    for (int i = 0; i < 3; ++i) Put(*carrier->holder, *NewItem("bun" + std::to_string(i), ItemType::Bread));
    auto step = Engine::GameObject::Create("Transfer")->AddComponent<TransferItem_InteractionBehavior>();
    step->itemProvider = Provider(*shelf, ProviderType::Input);
    step->fromHolder = carrier->holder;
    step->toHolder = Engine::Ptr<ItemHolderBase>(shelf.get());
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) {
      ++completions;
      completedAt = Engine::Time::timeAsDouble();
    });
    step->Init();
    return step;
  }

  int completions = 0;
  double completedAt = -1.0;
};

TEST_F(TransferStepTest, CompletesOnceWhenTheProvidersTransferEnds) {
  Engine::Ptr<ItemHolder> shelf;
  Engine::Ptr<Carrier> carrier;
  auto step = Step(shelf, carrier);
  step->DoNeedInteraction();
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(RunUntil([&] { return completions > 0; }, 2.0));
  Advance(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(shelf->Items().size(), 2u);
  EXPECT_NEAR(completedAt, 0.6, 2.5 / 60.0) << "two moves and two pauses, then the full shelf ends the transfer";
}

// The world goes while the step still waits on a move; its wait must let go of the transfer cleanly
// (the address sanitiser reports a use after free otherwise).
TEST_F(TransferStepTest, AWorldTornDownMidTransferEndsCleanly) {
  Engine::Ptr<ItemHolder> shelf;
  Engine::Ptr<Carrier> carrier;
  auto step = Step(shelf, carrier);
  step->DoNeedInteraction();
  Advance(0.2);
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace ProviderTest
