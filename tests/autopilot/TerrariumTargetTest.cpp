// The autopilot and the zoo's terrariums: an animal let out of one terrarium as its new kind waits
// in that terrarium's output, free to be taken, and is carried on to the terrarium that takes the
// new kind while that one's input is empty.
#include <gtest/gtest.h>

#include <string>

#include "app/autopilot/TargetChooser.h"
#include "engine/core/Core.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/InteractableItems/ItemActorTypeActionHelper.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/Locations/Z1_Zoo/Z1_TerrariumPlace.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"
#include "test_support/WorldFixture.h"

namespace {

using App::AutopilotTarget;
using Core::Interactable::Z1_TerrariumPlace;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ProviderType;
using Core::InteractableItems::Tools::TransferableCharacter;
using Engine::Ptr;
using Engine::Vector3;
using Kind = AutopilotTarget::Kind;

constexpr ItemType kFed = ItemType::ShowerCharacter;

class TerrariumTargetTest : public TestSupport::WorldTest {
 protected:
  struct Terrarium {
    TestSupport::PlaceParts parts;
    Z1_TerrariumPlace* place = nullptr;
    Ptr<ItemHolder> input, output;
    Ptr<ItemProvider> handIn, takeOut;
  };

  void SetUp() override {
    WorldTest::SetUp();
    situation.present = situation.hasControl = true;
    hands = TestSupport::BuildItemHolder("Hands", 2);
    situation.carried = hands.get();
  }

  // A terrarium at `at` for animals of `accepts`, its hand-in and take-out zones in front of it.
  Terrarium Build(const std::string& name, Vector3 at, ItemType accepts) {
    Terrarium t;
    t.parts = TestSupport::BuildPlace<Z1_TerrariumPlace>({.name = name, .at = at, .slots = 1, .active = false});
    t.place = t.parts.As<Z1_TerrariumPlace>();
    t.place->itemActorTypeHelper = t.parts.root->AddComponent<Core::InteractableItems::ItemActorTypeActionHelper>();
    t.place->itemActorTypeHelper->SetWorkActorType(accepts);
    t.input = TestSupport::BuildItemHolder(name + " Input", 1, t.parts.root->transform());
    t.output = TestSupport::BuildItemHolder(name + " Output", 1, t.parts.root->transform(), Vector3(2, 0, 0));
    t.handIn = TestSupport::BuildItemProvider(*t.input, ProviderType::Input, Vector3(0, 0, -1.5f), Vector3(1.5f, 2, 1.5f));
    t.takeOut = TestSupport::BuildItemProvider(*t.output, ProviderType::Output, Vector3(0, 0, -1.5f), Vector3(1.5f, 2, 1.5f));
    t.place->charactersItemsHolder = t.input;
    t.place->charactersItemsSpawner = t.output;
    auto step = Engine::GameObject::Create(name + " Wait");
    step->transform()->SetParent(t.parts.root->transform(), false);
    auto wait = step->AddComponent<Core::Interactable::InteractionBehavior::AutoWaitTime_InteractionBehavior>();
    wait->interactionTime = 1.0f;
    t.place->possibleInteractionChain = {{"Wash", {wait}}};
    t.parts.root->SetActive(true);
    return t;
  }

  // An animal of `kind` landed in `holder`.
  Ptr<TransferableCharacter> Animal(ItemHolder& holder, ItemType kind) {
    auto actor = TestSupport::NewCustomer("Animal", holder.transform()->position());
    auto carried = actor->gameObject()->AddComponent<TransferableCharacter>();
    carried->SetType(kind);
    holder.AddItem(carried.get(), true);
    holder.InvokeOnItemAvailable(carried.get());
    return carried;
  }

  std::optional<AutopilotTarget> Choose() { return chooser.Choose(situation, world->time().time); }

  App::AutopilotSituation situation;
  App::TargetChooser chooser;
  Ptr<ItemHolder> hands;
};

TEST_F(TerrariumTargetTest, AnAnimalWaitingInAnOutputIsFetchedForTheTerrariumThatTakesItsNewKind) {
  Terrarium fed = Build("Feeding", Vector3(-6, 0, 0), ItemType::TurtleCharacter);
  Terrarium wash = Build("Washing", Vector3(6, 0, 0), kFed);
  Animal(*fed.output, kFed);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems);
  EXPECT_EQ(choice->subject.get(), static_cast<Engine::Component*>(fed.place));
  EXPECT_EQ(choice->point, fed.takeOut->transform()->position()) << "where the output hands it over";
  EXPECT_EQ(choice->label, "fetch ShowerCharacter from Feeding");
}

TEST_F(TerrariumTargetTest, OneInTheArmsGoesIntoTheTerrariumOfItsKind) {
  Terrarium fed = Build("Feeding", Vector3(-6, 0, 0), ItemType::TurtleCharacter);
  Terrarium wash = Build("Washing", Vector3(6, 0, 0), kFed);
  Animal(*hands, kFed);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::DeliverItems);
  EXPECT_EQ(choice->subject.get(), static_cast<Engine::Component*>(wash.place));
  EXPECT_EQ(choice->point, wash.handIn->transform()->position());
}

TEST_F(TerrariumTargetTest, NoTripWhileNoTerrariumTakesTheNewKindOrTheOneThatDoesIsTaken) {
  struct Case {
    const char* what;
    ItemType washAccepts;
    bool washOccupied;
  };
  for (const Case& c : {Case{"no terrarium takes it", ItemType::PenguinCharacter, false},
                        Case{"the one that takes it holds an animal", kFed, true}}) {
    SCOPED_TRACE(c.what);
    Terrarium fed = Build("Feeding", Vector3(-6, 0, 0), ItemType::TurtleCharacter);
    Terrarium wash = Build("Washing", Vector3(6, 0, 0), c.washAccepts);
    Animal(*fed.output, kFed);
    if (c.washOccupied) Animal(*wash.input, kFed);
    auto choice = Choose();
    EXPECT_FALSE(choice && choice->subject.get() == static_cast<Engine::Component*>(fed.place)) << choice->label;
    for (auto* go : {fed.parts.root.get(), wash.parts.root.get()}) Engine::Object::Destroy(go);
    Step(1);
  }
}

}  // namespace
