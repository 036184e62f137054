/*
 * Provides the scene builders and the scripted step that the chain tests share. A test builds a
 * place on an inactive root, hangs TestStep objects under it, writes the chains and references,
 * and then calls Activate; Arrive sends a customer to a slot and runs the frames the walk needs.
 * The steps write to the fixture's journal, to which a test can add lines of its own, so the order
 * of events can be compared as a single list.
 */
#pragma once
// Small scenes for chained places and queues: places laid out along x, their slots along -z, test
// steps that log what the place asks of them, and customers that walk at 1000 m/s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace ChainTest {

using namespace Engine;
using Core::Characters::CharacterType;
using Core::Characters::Actors::Actor;
using Core::Characters::Actors::ActorMover;
using Core::Characters::Actors::ActorTaskManager;
using Core::Income::IncomeHolder;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::DespawnPlace;
using Core::Interactions::INeedInteraction;
using Core::Interactions::INeedInteraction_Item;
using Core::Interactable::InteractablePlace;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Interactions::ActorHolder;
using Core::Interactions::ActorSlot;
using Core::Interactions::InteractableArea;
using InteractionAssistantTask = INeedInteraction::InteractionAssistantTask;

using Worker = TestSupport::TestWorker;

// A step that logs its start and follow-up and completes when told (or at once when set to).
class TestStep : public InteractionBehaviorBase, public INeedInteraction, public INeedInteraction_Item {
 public:
  // Not owned; a step without a journal runs silently.
  std::vector<std::string>* journal = nullptr;
  // Makes the step complete inside its own start, which lets a chain run through several steps in
  // one call.
  bool completeOnStart = false;
  // Counts Init calls, so a test can see how often a step listed in several chains is set up.
  int inits = 0;
  // Open needs that a test plants here; the TryGet methods below hand them out as they are.
  std::vector<ItemsCarrierTask> itemNeeds;
  std::vector<InteractionAssistantTask> workNeeds;

  void Init() override {
    InteractionBehaviorBase::Init();
    ++inits;
  }
  void DoNeedInteraction() override {
    InteractionBehaviorBase::DoNeedInteraction();
    Write("start ");
    // Must come last: completing may start the next step at once, and this step's start line has
    // to be in the journal before that.
    if (completeOnStart) CompleteInteraction();
  }
  void DoCompleteInteraction() override { Write("after "); }

  Transform* AssistantPoint() const override { return transform(); }
  Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return needItem; }
  Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return completeItem; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    // Replaces the caller's list instead of adding to it, and answers whether anything is in it.
    tasks = itemNeeds;
    return !tasks.empty();
  }
  Event<InteractionAssistantTask>& OnInteractionNeed() override { return needWork; }
  Event<InteractionAssistantTask>& OnInteractionComplete() override { return completeWork; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override {
    tasks = workNeeds;
    return !tasks.empty();
  }

  // Public, so a test can raise a step's requests by hand and count the listeners.
  Event<ItemsCarrierTask> needItem, completeItem;
  Event<InteractionAssistantTask> needWork, completeWork;

 private:
  void Write(const std::string& what) {
    // The entry is the word followed by the object's name: "start " on S1 gives "start S1".
    if (journal) journal->push_back(what + gameObject()->name());
  }
};

using TestSupport::PlaceParts;

class ChainSceneTest : public TestSupport::WorldTest {
 protected:
  // The place is added last, on an inactive root: its creation runs at Activate, after the test
  // has authored chains and references.
  template <class TPlace>
  PlaceParts Build(const std::string& name, Vector3 at, int slotCount, bool withAreaAndPile = true) {
    // The root stays asleep until Activate. Area and pile can be left out for places where a test
    // needs no worker and no money.
    return TestSupport::BuildPlace<TPlace>(
        {.name = name, .at = at, .slots = slotCount, .areaAndPile = withAreaAndPile, .active = false});
  }
  void Activate(PlaceParts& parts) { parts.root->SetActive(true); }

  Ptr<TestStep> NewStep(PlaceParts& parts, const std::string& name) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parts.root->transform(), false);
    // As a child of the sleeping root, the step wakes together with its place.
    auto step = go->AddComponent<TestStep>();
    step->journal = &journal;
    return step;
  }

  // Widens the pointers to the base type that chains store and keeps their order, which is the
  // order the steps run in.
  static std::vector<Ptr<InteractionBehaviorBase>> Steps(std::initializer_list<Ptr<TestStep>> steps) {
    std::vector<Ptr<InteractionBehaviorBase>> out;
    for (const auto& s : steps) out.emplace_back(s.get());
    return out;
  }

  // A customer sent to the slot; it arrives within two frames.
  Ptr<Actor> Customer(ActorSlot* slot) {
    // The running number gives each customer his own name; he starts 0.5 away from the slot.
    auto actor = TestSupport::NewCustomer("Customer" + std::to_string(++customers),
                                          slot->transform()->position() + Vector3(0, 0, -0.5f));
    TestSupport::SendTo(*actor, slot);
    return actor;
  }
  Ptr<Actor> Arrive(ActorSlot* slot) {
    auto actor = Customer(slot);
    // The two frames cover the walk, so on return the customer has arrived and the place has
    // reacted.
    Step(2);
    return actor;
  }

  Ptr<Worker> NewWorker() { return GameObject::Create("Hero")->AddComponent<Worker>(); }

  std::vector<std::string> journal;
  int customers = 0;
};

}  // namespace ChainTest
