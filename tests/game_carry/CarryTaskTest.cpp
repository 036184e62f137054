#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Characters/Assistants/ItemsCarrierTask.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;
using InteractionAssistantTask = Core::Interactions::INeedInteraction::InteractionAssistantTask;

namespace {

class Counter : public Engine::Behaviour, public Core::Interactions::INeedInteraction_Item, public Core::Interactions::INeedInteraction {
 public:
  Engine::Transform* AssistantPoint() const override { return transform(); }
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return need; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>&) override { return false; }
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return presence; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return presence; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>&) override { return false; }
  Engine::Event<ItemsCarrierTask> need;
  Engine::Event<InteractionAssistantTask> presence;
};

class CarryTaskTest : public TestSupport::WorldTest {
 protected:
  static Ptr<Core::Interactions::INeedInteraction_Item> Place(const Ptr<Counter>& c) { return Ptr<Core::Interactions::INeedInteraction_Item>(c.get()); }
  Ptr<Counter> NewCounter(const std::string& name) { return GameObject::Create(name)->AddComponent<Counter>(); }
  Ptr<ItemHolderBase> NewHolder(const std::string& name) { return GameObject::Create(name)->AddComponent<ItemHolder>(); }
};

TEST_F(CarryTaskTest, TasksAreEqualWhenKindPlaceAndHolderAreTheSameAndGoneHoldersCountAsAbsent) {
  auto counter = NewCounter("Counter"), other = NewCounter("Other");
  auto shelf = NewHolder("Shelf"), tray = NewHolder("Tray"), doomedA = NewHolder("DoomedA"), doomedB = NewHolder("DoomedB");
  Object::Destroy(doomedA->gameObject());
  Object::Destroy(doomedB->gameObject());
  Step();

  const ItemsCarrierTask base(Place(counter), shelf, ItemType::HotDog);
  struct Case {
    const char* what;
    ItemsCarrierTask other;
    bool equal;
  };
  const std::vector<Case> cases = {
      {"a different, equal object", {Place(counter), shelf, ItemType::HotDog}, true},
      {"another kind", {Place(counter), shelf, ItemType::Bread}, false},
      {"another holder", {Place(counter), tray, ItemType::HotDog}, false},
      {"another place", {Place(other), shelf, ItemType::HotDog}, false},
      {"no holder", {Place(counter), nullptr, ItemType::HotDog}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(base.Equals(&c.other), c.equal);
    EXPECT_EQ(c.other.Equals(&base), c.equal);
  }
  EXPECT_FALSE(base.Equals(nullptr));

  // Both holders destroyed, or one destroyed and one never set: the same need.
  const ItemsCarrierTask goneA(Place(counter), doomedA, ItemType::HotDog);
  const ItemsCarrierTask goneB(Place(counter), doomedB, ItemType::HotDog);
  const ItemsCarrierTask none(Place(counter), nullptr, ItemType::HotDog);
  EXPECT_TRUE(goneA.Equals(&goneB));
  EXPECT_TRUE(goneA.Equals(&none));
}

TEST_F(CarryTaskTest, CopyAndCreateTakeAllThreeFieldsAndTheTextNamesThem) {
  auto counter = NewCounter("Counter");
  auto shelf = NewHolder("Shelf");
  ItemsCarrierTask task(Place(counter), shelf, ItemType::HotDog);
  const ItemsCarrierTask copy(task);
  EXPECT_TRUE(copy.Equals(&task));
  EXPECT_EQ(copy.ToString(), "needPlace Counter (Counter), targetHolder Shelf (ItemHolder), needItem HotDog");

  task.Create(nullptr, nullptr, ItemType::Bread);
  EXPECT_EQ(task.ToString(), "needPlace , targetHolder , needItem Bread");
  EXPECT_FALSE(copy.Equals(&task));  // a copy is a record of its own
}

TEST_F(CarryTaskTest, PresenceRecordsAreEqualByPlace) {
  auto counter = NewCounter("Counter"), other = NewCounter("Other");
  const InteractionAssistantTask a(Ptr<Core::Interactions::INeedInteraction>(counter.get()));
  InteractionAssistantTask b(a);
  EXPECT_TRUE(a.Equals(&b));
  b.Create(Ptr<Core::Interactions::INeedInteraction>(other.get()));
  EXPECT_FALSE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(nullptr));
  Object::Destroy(other->gameObject());
  Step();
  const InteractionAssistantTask empty;
  EXPECT_TRUE(b.Equals(&empty));  // a destroyed place reads as absent
}

}  // namespace
