#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/Character_DespawnableBehavior.h"
#include "game/Core/InteractableItems/Tools/CharacterTransferableHelper.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/InteractableItems/TransferableCharacter_TakeableBehaviorPart.h"
#include "CustomerRig.h"

namespace ActorsTest {
namespace {

using Core::Characters::Actors::Actor;
using Core::InteractableItems::Items::Character_DespawnableBehavior;
using Core::InteractableItems::Items::TransferableCharacter_TakeableBehaviorPart;
using Core::InteractableItems::Tools::CharacterTransferableHelper;
using Core::InteractableItems::Tools::TransferableCharacter;
using Engine::Vector3;

const Vector3 kCarriedAt(0, 1.2f, 0.3f);
const Vector3 kCarriedTurn(90, 0, 0);

void CarriedParts(Engine::GameObject& root) {
  RigParts(root);
  auto take = root.AddComponent<TransferableCharacter_TakeableBehaviorPart>();
  take->takeMovePart = root.GetComponentInChildren<Core::Characters::CharacterModel>()->transform();
  take->takeLocalPositionOffset = kCarriedAt;
  take->takeLocalRotationOffset = kCarriedTurn;
  root.AddComponent<Character_DespawnableBehavior>();
  root.AddComponent<TransferableCharacter>();
}

class CarriedCustomerTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    carried = Engine::Template("carried_customer", CarriedParts);
    auto carrierGo = Engine::GameObject::Create("Carrier");
    auto hands = Engine::GameObject::Create("Hands");
    hands->transform()->SetParent(carrierGo->transform(), false);
    holder = hands->AddComponent<Core::Characters::CharacterItemHolder>();
    auto cell = Engine::GameObject::Create("cell");
    cell->transform()->SetParent(hands->transform(), false);
    holder->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
    helper = carrierGo->AddComponent<CharacterTransferableHelper>();
    helper->characterItemsHolder = holder;
    helper->Init();
    customer = Engine::Pool::Spawn<TransferableCharacter>(carried, Vector3(2, 0, 2), Engine::Quat::identity);
    actor = customer->Actor();
    body = actor->Visual()->transform();
  }
  bool Laying() const { return actor->AnimatorController()->animator->GetBool("IsLayingInHand"); }

  Engine::Template carried;
  Engine::Ptr<Core::Characters::CharacterItemHolder> holder;
  Engine::Ptr<CharacterTransferableHelper> helper;
  Engine::Ptr<TransferableCharacter> customer;
  Engine::Ptr<Actor> actor;
  Engine::Ptr<Engine::Transform> body;
};

TEST_F(CarriedCustomerTest, ACarriedCustomerLiesInTheArmsAndIsPutBackInHalfASecond) {
  EXPECT_EQ(customer->Type(), ItemType::Character);
  EXPECT_EQ(customer->Actor(), actor.get());
  holder->AddItem(customer.get());
  EXPECT_TRUE(Laying());
  Advance(0.25);
  EXPECT_GT(body->localPosition().y, 0.1f);
  EXPECT_LT(body->localPosition().y, 1.15f);
  Advance(0.3);
  EXPECT_LT(Engine::Distance(body->localPosition(), kCarriedAt), 1e-4f);
  EXPECT_NEAR(body->localEulerAngles().x, 90.0f, 0.1f);

  holder->RemoveItem(customer.get());
  EXPECT_FALSE(Laying()) << "the pose ends at once";
  // The body part's recorded parent is the customer itself, which cannot become its own parent.
  EXPECT_NE(customer->transform()->parent(), customer->transform());
  Advance(0.55);
  EXPECT_LT(Engine::Magnitude(body->localPosition()), 1e-4f);
  EXPECT_LT(Engine::Angle(body->localRotation(), Engine::Quat::identity), 0.1f);
}

TEST_F(CarriedCustomerTest, ATakeUndoneHalfWayTurnsBackFromWhereTheBodyIs) {
  Engine::Ptr<Core::InteractableItems::ITakeableBehavior> take;
  ASSERT_TRUE(customer->TryGetInteractableItemsBehavior(take));
  std::vector<std::string> events;
  take->OnTake().Add([&] { events.push_back("take"); });
  take->OnRevertTake().Add([&] { events.push_back("revert"); });
  take->Take(nullptr);
  EXPECT_EQ(events, std::vector<std::string>{"take"}) << "raised at once";
  Advance(0.2);
  const Vector3 halfway = body->localPosition();
  take->RevertTake();
  Step(1);
  EXPECT_LT(body->localPosition().y, halfway.y + 1e-4f) << "the take's tween is gone";
  Advance(0.3);
  EXPECT_GT(body->localPosition().y, 0.0f);
  Advance(0.25);
  EXPECT_LT(Engine::Magnitude(body->localPosition()), 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"take", "revert"}));
}

TEST_F(CarriedCustomerTest, DespawningTheCarriedItemHandsTheCustomerBackAsACharacter) {
  auto slotGo = Engine::GameObject::Create("Table");
  auto slot = slotGo->AddComponent<Core::Interactions::ActorSlot>();
  actor->TaskManager()->SetSlot(slot.get());
  slot->Reserve(actor.get());
  customer->SetType(ItemType::MassageCharacter);  // a step changed its kind while carried
  auto despawn = customer->gameObject()->GetComponent<Character_DespawnableBehavior>();
  std::vector<std::string> events;
  actor->OnDespawn.Add([&](Actor*) { events.push_back("customer despawned"); });
  despawn->OnDespawned().Add([&](Core::InteractableItems::IDespawnableBehavior*) {
    events.push_back(std::string("part, customer ") + (actor->gameObject()->activeSelf() ? "active" : "inactive"));
  });
  despawn->Despawn();
  EXPECT_EQ(events, (std::vector<std::string>{"customer despawned", "part, customer inactive"}));
  EXPECT_EQ(customer->Type(), ItemType::Character);
  EXPECT_TRUE(slot->IsEmpty());
  EXPECT_FALSE(actor->TaskManager()->currentSlot);
}

// Picked up, a customer leaves its slot without being sent on; the next customer may take that
// slot before the carried one is despawned or sent somewhere.
TEST_F(CarriedCustomerTest, ACustomerLeavesOnlyASlotThatStillHoldsIt) {
  for (const bool despawned : {true, false}) {
    SCOPED_TRACE(despawned ? "despawned" : "sent on");
    auto pen = Engine::GameObject::Create("Pen")->AddComponent<Core::Interactions::ActorSlot>();
    auto table = Engine::GameObject::Create("Table")->AddComponent<Core::Interactions::ActorSlot>();
    auto picked = Engine::Pool::Spawn<TransferableCharacter>(carried, Vector3(2, 0, 2), Engine::Quat::identity)->Actor();
    auto next = Engine::Pool::Spawn<TransferableCharacter>(carried, Vector3(3, 0, 2), Engine::Quat::identity)->Actor();
    picked->TaskManager()->SetSlot(pen.get());
    pen->Reserve(picked);
    pen->LeaveSlot();
    pen->Reserve(next);
    log.Clear();
    if (despawned)
      picked->gameObject()->GetComponent<Character_DespawnableBehavior>()->Despawn();
    else
      picked->TaskManager()->SetDestinationTask(table.get(), false, nullptr);
    EXPECT_EQ(pen->Actor(), next);
    EXPECT_FALSE(pen->IsEmpty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(table->Actor(), despawned ? nullptr : picked);
  }
}

TEST_F(CarriedCustomerTest, TheHelperLeavesOtherItemsAlone) {
  auto box = Engine::GameObject::Create("Box")->AddComponent<Core::InteractableItems::Items::Item>();
  holder->AddItem(box.get());
  holder->RemoveItem(box.get());
  EXPECT_FALSE(Laying());
  Advance(0.6);
  EXPECT_LT(Engine::Magnitude(body->localPosition()), 1e-4f);
}

}  // namespace
}  // namespace ActorsTest
