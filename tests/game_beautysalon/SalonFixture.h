#pragma once
// Small salon scenes: waiting spots and stations built with the shared place builders, salon
// customers that walk at 1000 m/s and can be carried (their transfer part is a stub that reports
// the start of a pick-up), and a carrier with a stack of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorBodyHelper.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorHelper.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"
#include "game/Core/InteractableItems/ItemActorTypeActionHelper.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/Skins/SkinPreset.h"
#include "test_support/CharacterModels.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace SalonTest {

using namespace Engine;
using Core::Characters::CharacterType;
using Core::Characters::Actors::Actor;
using Core::Characters::Actors::Helpers::BS_ActorBodyHelper;
using Core::Characters::Actors::Helpers::BS_ActorHelper;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::DespawnPlace;
using Core::Interactable::InteractablePlace;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::InteractableItems::ItemActorTypeActionHelper;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::ITransferableBehavior;
using Core::InteractableItems::ProviderType;
using Core::InteractableItems::Tools::TransferableCharacter;
using Core::Interactions::ActorHolder;
using Core::Interactions::ActorSlot;
using TestSupport::PlaceParts;

// The transfer part of a carried customer: reports the start of a pick-up as the real part does.
class TestTransferPart : public Behaviour, public ITransferableBehavior {
 public:
  void Init() override {}
  Event<ITransferableBehavior*, ItemTransferData>& OnTransferStartEvent() override { return started; }
  Event<ITransferableBehavior*, ItemTransferData>& OnTransferEndEvent() override { return ended; }
  void OnTransferStart(const ItemTransferData& data) override { started.Invoke(this, data); }
  void OnTransferEnd() override { ended.Invoke(this, {}); }
  Event<ITransferableBehavior*, ItemTransferData> started, ended;
};

// The hero as the pick-up and drop-off points see him: a character with a stack.
class Carrier : public Behaviour,
                public Core::Characters::IInteractableObject,
                public Core::Characters::IItemHolderOwner {
 public:
  Ptr<ItemHolder> stack;
  CharacterType Type() const override { return CharacterType::Player; }
  GameObject* SceneObject() const override { return gameObject(); }
  ItemHolderBase* ItemsHolder() const override { return stack.get(); }
};

// A chain step that logs its start and completes when told.
class LoggedStep : public InteractionBehaviorBase {
 public:
  std::vector<std::string>* journal = nullptr;
  void DoNeedInteraction() override {
    InteractionBehaviorBase::DoNeedInteraction();
    if (journal) journal->push_back("start " + gameObject()->name());
  }
};

class SalonScene : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    exit = TestSupport::BuildPlace<DespawnPlace>({.name = "Exit", .at = Vector3(30, 0, 0), .slots = 4, .areaAndPile = false});
  }
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    WorldTest::TearDown();
  }

  // A place of the kind, inactive until Activate so the test can author it first.
  template <class TPlace>
  PlaceParts Build(const std::string& name, Vector3 at, int slots, bool areaAndPile = true) {
    return TestSupport::BuildPlace<TPlace>({.name = name, .at = at, .slots = slots, .areaAndPile = areaAndPile, .active = false});
  }
  static void Activate(PlaceParts& parts) { parts.root->SetActive(true); }

  // A plain one-slot place that sends its customers to the exit, where nobody serves them.
  PlaceParts NextPlace(Vector3 at = Vector3(10, 0, 0)) {
    PlaceParts parts = Build<InteractablePlace>("Next", at, 1, false);
    parts.place->nextPlaces = {exit.place};
    Activate(parts);
    return parts;
  }
  // A customer sent to the place's front slot, arrived.
  Ptr<Actor> Arrive(PlaceParts& place) {
    auto actor = SendCustomer(place.slots[0].get());
    Step(2);
    return actor;
  }

  // A plain one-slot place that performs the treatment (its tag names it).
  PlaceParts Station(const std::string& name, Vector3 at, ItemType treatment) {
    PlaceParts parts = Build<InteractablePlace>(name, at, 1, false);
    parts.root->AddComponent<ItemActorTypeActionHelper>()->SetWorkActorType(treatment);
    Activate(parts);
    return parts;
  }

  // A provider of the holder with a trigger area, under `parent`.
  static Ptr<ItemProvider> Provider(ItemHolder& holder, ProviderType type, Transform* parent) {
    auto go = GameObject::Create(holder.gameObject()->name() + " Point");
    go->SetActive(false);
    go->transform()->SetParent(parent, false);
    auto area = go->AddComponent<Core::Interactions::InteractableArea>();
    area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = CharacterType::Player;
    auto provider = go->AddComponent<ItemProvider>();
    provider->interactableArea = area;
    provider->providerType = type;
    provider->jumpCurve = Tweening::Ease::Linear;
    go->SetActive(true);
    holder.AddProvider(provider.get());
    return provider;
  }

  Ptr<Carrier> NewCarrier(int cells = 2) {
    auto go = GameObject::Create("Hero");
    auto carrier = go->AddComponent<Carrier>();
    carrier->stack = TestSupport::BuildItemHolder("Hero Stack", cells, go->transform(), Vector3(0, 1, 0));
    return carrier;
  }

  // A salon customer: its own bar, a model with a body, a carried part unless told otherwise and,
  // when given, its own kind.
  Ptr<Actor> Customer(Vector3 at, PersonType person = PersonType::Female, bool carryable = true,
                      ItemType ownKind = ItemType::None) {
    auto actor = TestSupport::NewCustomer("Customer" + std::to_string(++customers), at);
    GameObject& go = *actor->gameObject();
    actor->CharacterSexType = person;
    auto model = TestSupport::BuildCharacterModel({SkinPartType::Body}, &go);
    actor->characterVisual = model;
    if (carryable) {
      go.AddComponent<TestTransferPart>();
      go.AddComponent<TransferableCharacter>();
    }
    if (ownKind != ItemType::None) go.AddComponent<ItemActorTypeActionHelper>()->SetWorkActorType(ownKind);
    auto helper = go.AddComponent<BS_ActorHelper>();
    helper->progressBar = TestSupport::BuildBar({.name = go.name() + " Bar", .parent = go.transform()});
    auto body = go.AddComponent<BS_ActorBodyHelper>();
    body->actor = actor;
    helper->bodyHelper = body;
    if (carryable) helper->transferableCharacter = go.GetComponent<TransferableCharacter>();
    return actor;
  }
  // Sent to the slot as a spawner would; it arrives within two frames.
  Ptr<Actor> SendCustomer(ActorSlot* slot, PersonType person = PersonType::Female, bool carryable = true,
                          ItemType ownKind = ItemType::None) {
    auto actor = Customer(slot->transform()->position() + Vector3(0, 0, -0.5f), person, carryable, ownKind);
    TestSupport::SendTo(*actor, slot);
    return actor;
  }

  static Ptr<TransferableCharacter> ItemOf(const Ptr<Actor>& actor) {
    return actor->gameObject()->GetComponent<TransferableCharacter>();
  }
  static Ptr<BS_ActorHelper> HelperOf(const Ptr<Actor>& actor) { return actor->gameObject()->GetComponent<BS_ActorHelper>(); }
  static ActorSlot* SlotOf(const Ptr<Actor>& actor) { return actor->TaskManager()->currentSlot.get(); }
  // The body mesh the customer shows; "none" before any outfit.
  static std::string Wearing(const Ptr<Actor>& actor) {
    auto* holder = actor->Visual()->GetSkitPartHolder(SkinPartType::Body);
    auto* renderer = holder ? holder->SkinnedMeshRenderer() : nullptr;
    return renderer && renderer->sharedMesh() ? renderer->sharedMesh()->name() : "none";
  }
  static bool TextShown(const Core::UI::ProgressBar& bar) { return bar.additionalText->gameObject()->activeSelf(); }

  // An outfit of one body mesh for the person.
  Ptr<SkinPreset> Outfit(const std::string& mesh, PersonType person) {
    auto& part = Own<SkinPartData>();
    part.type = SkinPartType::Body;
    part.mesh = Mesh::Create(mesh);
    auto& preset = Own<SkinPreset>();
    preset.uniqueID = mesh;
    preset.characterType = person;
    SkinPart skin;
    skin.type = SkinPartType::Body;
    skin.data = {Ptr<SkinPartData>(&part)};
    preset.skinParts = {skin};
    return Ptr<SkinPreset>(&preset);
  }
  std::shared_ptr<Rendering::Sprite> Icon(const std::string& name) {
    auto sprite = std::make_shared<Rendering::Sprite>();
    sprite->name = name;
    return sprite;
  }

  template <class T>
  T& Own() {
    owned.push_back(std::make_unique<T>());
    return static_cast<T&>(*owned.back());
  }

  std::vector<std::unique_ptr<DataAsset>> owned;
  PlaceParts exit;
  int customers = 0;
};

}  // namespace SalonTest
