/*
 * Follows the soda machine from an empty cup to a finished drink, and checks how it holds its
 * single input slot while a drink waits in the single output slot. MakeSoda sets the durations and
 * the end poses, Drop brings a cup, and TakeDrink makes room again. Characters entering and
 * leaving the input area are played by calling Interact and StopInteract directly. The fixture
 * also records the input holder's removal events, so a test can tell a silent removal from an
 * ordinary one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CinemaFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/CN_Cinema/CN_SodaProduceMachine.h"
#include "test_support/GameTestDoubles.h"

namespace CinemaTests {
namespace {

using Core::Characters::CharacterType;
using Core::Interactable::CN_SodaProduceMachine;
using Core::Interactions::InteractableArea;
using Engine::Vector3;

// Compares by distance, since animated positions and scales may miss their targets by a rounding
// error.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return Engine::Distance(a, b) <= eps; }

class SodaTest : public MachineTest {
 protected:
  Engine::Ptr<Engine::Transform> fountain, cup, drink;
  Engine::Ptr<InteractableArea> inputArea;
  std::shared_ptr<::Audio::AudioData> pour = Sound("pour");
  std::vector<std::string> inputEvents;

  // The start poses are kept as constants because the machine must return its parts to them after
  // a drink.
  const Vector3 fountainStart{0.0f, 2.0f, 0.0f};
  const Vector3 drinkStart{0.0f, 0.1f, 0.0f};

  // Fills in 0.3 s, rises for 0.5 s, releases in 0.2 s: a drink a second. One input slot, one output.
  Engine::Ptr<CN_SodaProduceMachine> MakeSoda(bool withArea = true) {
    // The jet starts with no height, the machine's cup is hidden, and the drink is a child of that
    // cup, so its pose is local to the cup.
    fountain = Part("fountain");
    fountain->SetLocalPosition(fountainStart);
    fountain->SetLocalScale(Vector3(1.0f, 0.0f, 1.0f));
    cup = Part("machine cup");
    cup->gameObject()->SetActive(false);
    drink = Part("drink", cup.get());
    drink->SetLocalPosition(drinkStart);
    drink->SetLocalScale(Vector3(1.0f, 0.1f, 1.0f));
    auto m = MakeMachine<CN_SodaProduceMachine>(1, 1, [&](CN_SodaProduceMachine& s) {
      // The area reaches the machine through the input holder's providers, not through a field of
      // its own. It is attached in the configure step because the machine must find it when it
      // wakes; withArea = false leaves the providers alone for the error case.
      if (withArea) {
        auto provider = Engine::GameObject::Create("input point")->AddComponent<ItemProvider>();
        inputArea = provider->gameObject()->AddComponent<InteractableArea>();
        inputArea->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
        inputArea->interactableCharacters = CharacterType::Player | CharacterType::Assistant;
        provider->interactableArea = inputArea;
        inputHolder->itemsProviders = {provider};
      }
      s.fountain = fountain;
      s.sodaCup = cup;
      s.sodaCupFill = drink;
      s.fillSounds = {pour.get()};
      s.fillDuration = 0.3f;
      s.processDuration = 0.5f;
      s.releaseDuration = 0.2f;
      s.endLocalPosition = Vector3(0.0f, 3.0f, 0.0f);
      s.sodaFillEndLocalPosition = Vector3(0.0f, 0.5f, 0.0f);
      s.sodaFillEndLocalScale = Vector3(1.0f);
    });
    // Listens to both removal events of the input holder; the first test expects neither to fire
    // when the machine takes the cup.
    inputHolder->OnItemRemoved.Add([this](ItemHolderBase*, Item*) { inputEvents.push_back("removed"); });
    inputHolder->OnLastItemRemoved.Add([this](ItemHolderBase*, Item*) { inputEvents.push_back("last removed"); });
    return m;
  }
  bool InputReserved() const { return inputHolder->slots.front()->IsReserved(); }
  // Needs a drink in the output holder, so the tests wait for Products() == 1 before calling it.
  void TakeDrink() { outputHolder->RemoveItem(outputHolder->GetFirstItem().get()); }

  Engine::Ptr<Core::Characters::Player::Hero> MakeHero() {
    return Engine::GameObject::Create("hero")->AddComponent<Core::Characters::Player::Hero>();
  }
  Engine::Ptr<TestSupport::TestCharacter> MakeAssistant() {
    auto assistant = Engine::GameObject::Create("assistant")->AddComponent<TestSupport::TestCharacter>();
    assistant->type = CharacterType::Assistant;
    return assistant;
  }
};

TEST_F(SodaTest, AnEmptyCupIsFilledInTheMachineAndComesOutAsADrink) {
  auto m = MakeSoda();
  auto empty = Drop();
  ASSERT_TRUE(m->isBusy);
  EXPECT_FALSE(empty->gameObject()->activeSelf()) << "the brought cup is hidden";
  EXPECT_TRUE(cup->gameObject()->activeSelf()) << "the machine's own cup is shown";
  Step();
  EXPECT_EQ(Playing(*m), (std::vector<std::string>{"pour"}));

  Advance(0.25);
  // A little over 0.25 s of the 0.3 s fill has passed, so the jet is high but not yet full.
  EXPECT_GT(fountain->localScale().y, 0.5f);
  EXPECT_LT(fountain->localScale().y, 1.0f);
  EXPECT_TRUE(Near(drink->localPosition(), drinkStart)) << "the drink rises only after the jet";
  Advance(0.05);
  EXPECT_NEAR(fountain->localScale().y, 1.0f, 1e-4f) << "the jet is full after its fill time";
  Advance(0.25);
  // The drink rises from 0.3 s to 0.8 s, and this is around 0.55 s. The margins of 0.05 at both
  // ends show it is truly on its way between 0.1 and 0.5.
  EXPECT_GT(drink->localPosition().y, drinkStart.y + 0.05f);
  EXPECT_LT(drink->localPosition().y, 0.5f - 0.05f);
  Advance(0.27);
  // Just past 0.8 s the rise is complete and the 0.2 s release has begun, so the jet is moving
  // while the output is still empty.
  EXPECT_TRUE(Near(drink->localPosition(), Vector3(0.0f, 0.5f, 0.0f)));
  EXPECT_TRUE(Near(drink->localScale(), Vector3(1.0f)));
  EXPECT_GT(fountain->localPosition().y, fountainStart.y) << "the jet moves away at the end";
  EXPECT_EQ(Products(), 0);

  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 0.2));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 1.0, 0.04);
  // The jet, the drink and the machine's cup are back where they began, ready for the next fill.
  EXPECT_TRUE(Near(fountain->localPosition(), fountainStart));
  EXPECT_TRUE(Near(fountain->localScale(), Vector3(1.0f, 0.0f, 1.0f)));
  EXPECT_TRUE(Near(drink->localPosition(), drinkStart));
  EXPECT_TRUE(Near(drink->localScale(), Vector3(1.0f, 0.1f, 1.0f)));
  EXPECT_FALSE(cup->gameObject()->activeSelf());
  EXPECT_FALSE(Engine::Pool::IsSpawned(empty->gameObject())) << "the cup goes back to its pool at once";
  EXPECT_TRUE(inputEvents.empty()) << "taken without the holder's events";
  // The one output slot is taken, so the input is held back even though the machine is idle.
  EXPECT_TRUE(InputReserved());
  EXPECT_FALSE(m->isBusy);
}

TEST_F(SodaTest, TheInputStaysReservedUntilTheDrinkIsTakenOrTheHeroStepsUp) {
  auto m = MakeSoda();
  auto hero = MakeHero();
  auto assistant = MakeAssistant();
  Drop();
  // A drink takes 0.3 + 0.5 + 0.2 = 1.0 s; the limit of 1.1 s leaves a little slack for the steps.
  ASSERT_TRUE(RunUntil([&] { return Products() == 1; }, 1.1));
  ASSERT_TRUE(InputReserved());

  inputArea->Interact(assistant.get());
  EXPECT_TRUE(InputReserved()) << "an assistant does not free it";
  inputArea->Interact(hero.get());
  EXPECT_FALSE(InputReserved()) << "the hero at the empty input frees it";
  // The hero is still at the input here. It is the leaving itself, even an assistant's, that
  // reserves the slot again while the output is full.
  inputArea->StopInteract(assistant.get());
  EXPECT_TRUE(InputReserved()) << "anyone leaving while the drink waits reserves it again";
  inputArea->StopInteract(hero.get());

  TakeDrink();
  EXPECT_FALSE(InputReserved()) << "taking the drink frees it";
  // The same visit as before, but with the output empty: leaving must not reserve the slot now, or
  // no further cup could be brought.
  inputArea->Interact(assistant.get());
  inputArea->StopInteract(assistant.get());
  EXPECT_FALSE(InputReserved()) << "with room in the output nothing is reserved";

  Drop();
  EXPECT_TRUE(m->isBusy) << "the next cup is filled at once";
}

TEST_F(SodaTest, ACupBroughtWhileADrinkWaitsKeepsItsSlotAndIsFilledOnceTheDrinkIsTaken) {
  auto m = MakeSoda();
  auto hero = MakeHero();
  Drop();
  ASSERT_TRUE(RunUntil([&] { return Products() == 1; }, 1.1));
  // The hero's arrival frees the only input slot before the second cup is dropped into it.
  inputArea->Interact(hero.get());
  auto second = Drop();
  EXPECT_FALSE(m->isBusy) << "no room for a second drink";
  // Leaving with a drink waiting would reserve an empty slot, as in the test above. Here the slot
  // holds a cup, which must stay.
  inputArea->StopInteract(hero.get());
  EXPECT_EQ(inputHolder->slots.front()->item.get(), second.get()) << "the cup is not pushed out of its slot";
  EXPECT_EQ(inputHolder->GetItemCount(input.type), 1);

  TakeDrink();
  // Removing the drink is enough to start the waiting cup; nothing new is dropped.
  EXPECT_TRUE(m->isBusy);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 1.1));
  EXPECT_TRUE(inputHolder->IsEmpty());
}

TEST_F(SodaTest, WithoutAnInputAreaItLogsAndStillMakesDrinks) {
  MakeSoda(false);
  // The message is checked before the first drop, because the missing area is noticed when the
  // machine wakes. Its object is named "machine" by the fixture, hence the doubled word.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Soda machine machine has no input area"));
  Drop();
  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 1.1));
}

TEST_F(SodaTest, ADestroyedMachineMidFillMakesNoDrink) {
  auto m = MakeSoda();
  Drop();
  // The drink is half-way up at 0.5 s; another second takes the clock past the 1.0 s at which it
  // would have come out.
  Advance(0.5);
  Engine::Object::Destroy(m->gameObject());
  Advance(1.0);
  EXPECT_EQ(Products(), 0);
}

}  // namespace
}  // namespace CinemaTests
