#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Characters::CharacterType;
using Core::Interactable::TrashCan;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::Items::Item_DespawnableBehavior;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ItemSlot;
using Core::Interactions::InteractableArea;

namespace {

using Walker = TestSupport::TestCharacter;

class TrashCanTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    junk.type = static_cast<ItemType>(700);
    junk.itemTemplate = Template("trash_item", [](GameObject& root) {
      root.AddComponent<Item>();
      root.AddComponent<Item_DespawnableBehavior>();
    });
    auto root = GameObject::Create("Can");
    root->SetActive(false);
    auto body = Child(root->transform(), "Parent");
    auto shell = Child(body, "Body");
    auto lid = Child(body, "Lid");
    lid->SetLocalEulerAngles(Vector3(10, 0, 0));
    auto itemsGo = Child(root->transform(), "Items")->gameObject();
    holder = itemsGo->AddComponent<ItemHolder>();
    holder->slots.push_back(Child(itemsGo->transform(), "Slot")->gameObject()->AddComponent<ItemSlot>());
    area = Child(root->transform(), "Area")->gameObject()->AddComponent<InteractableArea>();
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = CharacterType::Player;
    can = root->AddComponent<TrashCan>();
    can->canParent = body;
    can->canBody = shell;
    can->canLid = lid;
    can->lidTargetRotation = Vector3(-80, 0, 0);
    can->openScale = Vector3(1.2f);
    can->closeScale = Vector3(1.0f);
    can->shakeTime = 0.2f;
    can->shakeScale = Vector3(0.1f);
    root->SetActive(true);
    Step(1);  // Start takes the lid's closed rotation
  }

  static Transform* Child(Transform* parent, const std::string& name) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->transform();
  }

  static float AngleTo(const Quaternion& a, const Quaternion& b) {
    return glm::degrees(glm::angle(glm::inverse(a) * b));
  }

  ItemData junk;
  Ptr<TrashCan> can;
  Ptr<ItemHolder> holder;
  Ptr<InteractableArea> area;
};

TEST_F(TrashCanTest, FindsItsPartsAndOffersItselfToAssistants) {
  EXPECT_EQ(can->ItemsHolder(), holder.get());
  EXPECT_EQ(can->InteractableArea(), area.get());
  EXPECT_TRUE(can->IsActiveAndEnabled());
  can->SetEnabled(false);
  EXPECT_FALSE(can->IsActiveAndEnabled());
}

TEST_F(TrashCanTest, LidOpensForACharacterAndTheFirstOneLeavingClosesIt) {
  auto first = GameObject::Create("A")->AddComponent<Walker>();
  auto second = GameObject::Create("B")->AddComponent<Walker>();
  const Quaternion closed = can->canLid->localRotation();
  EXPECT_LT(AngleTo(can->lidStartRotation, closed), 0.01f);

  area->Interact(first.get());
  area->Interact(second.get());
  EXPECT_TRUE(can->isOpen);
  Advance(0.35);
  EXPECT_NEAR(can->canParent->localScale().x, 1.2f, 1e-4f);
  EXPECT_LT(AngleTo(can->canLid->localRotation(), Euler(Vector3(-80, 0, 0))), 0.01f);

  area->StopInteract(first.get());
  EXPECT_FALSE(can->isOpen) << "closes although B is still inside";
  Advance(0.85);
  EXPECT_NEAR(can->canParent->localScale().x, 1.0f, 1e-4f);
  EXPECT_LT(AngleTo(can->canLid->localRotation(), closed), 0.01f);
  area->StopInteract(second.get());
  EXPECT_FALSE(can->scaleCanTween.IsActive()) << "a closed can does not close again";
}

TEST_F(TrashCanTest, LandedItemIsAnnouncedThenRemovedAndDespawnedAndTheCanShakes) {
  std::vector<std::string> events;
  can->OnItemDestroyed.Add([&](Item* item) {
    events.push_back(std::string("destroyed, held ") + (holder->IsEmpty() ? "no" : "yes"));
    EXPECT_TRUE(Pool::IsSpawned(item->gameObject()));
  });
  holder->OnItemRemoved.Add([&](ItemHolderBase*, Item*) { events.push_back("removed"); });
  auto item = Pool::Spawn<Item>(junk.itemTemplate, Vector3(0.0f), Quat::identity);
  item->SetItemData(&junk);
  item->SetType(junk.type);
  item->Init();
  holder->AddItem(item.get());
  EXPECT_TRUE(events.empty()) << "a flying item is not destroyed yet";
  holder->InvokeOnItemAvailable(item.get());
  EXPECT_EQ(events, (std::vector<std::string>{"destroyed, held yes", "removed"}));
  EXPECT_TRUE(holder->IsEmpty());
  EXPECT_TRUE(holder->HasEmptySlot());
  EXPECT_FALSE(Pool::IsSpawned(item->gameObject()));
  EXPECT_TRUE(can->shakeScaleTween.IsActive());
  EXPECT_TRUE(can->shakeRotationTween.IsActive());
  EXPECT_FALSE(can->isOpen) << "items are destroyed whatever the lid";
}

}  // namespace
