/*
 * Checks the steps that draw an item kind, ask for an item, wait for a removal or wait until
 * everything carried fits on a counter. The fixture builds that counter from a three-cell holder,
 * a provider with its trigger area, a progress bar and a generator step that supplies the kind.
 * Step events are written as strings into a shared journal, so tests compare both their order and
 * their number. A run goes from Init to DoNeedInteraction, then a change in the holder or passing
 * time raises the completion event. The test then plays the step's owner and calls
 * DoCompleteInteraction, which ends the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StepKit.h"
#include "engine/core/Core.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItemInHolder_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedRemoveItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitItemsRemoved_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitToCanTransferAllItems_InteractionBehavior.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemProvider;
using Core::Interactions::InteractableArea;
using StepKit::Carrier;

namespace {

class ItemNeedStepTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The key says soda but the type is HotDog. Filters, tasks and counts work with the type, so
    // the checks below look for HotDog.
    TestSupport::DefineItemKind(soda, {.type = ItemType::HotDog, .key = "test_soda", .icon = "soda"});
    TestSupport::DefineItemKind(bun, {.type = ItemType::Bread, .key = "test_bun", .icon = "bun"});
    // The single entry makes the weighted draw certain: it yields soda whatever the random value.
    generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&soda), 1.0f);
    place = GameObject::Create("Counter");
    holder = TestSupport::BuildItemHolder("Counter Items", 3, place->transform());
    auto providerGo = GameObject::Create("Counter Drop");
    providerGo->transform()->SetParent(place->transform(), false);
    provider = providerGo->AddComponent<ItemProvider>();
    auto areaGo = GameObject::Create("Counter Drop Area");
    areaGo->transform()->SetParent(providerGo->transform(), false);
    area = areaGo->AddComponent<InteractableArea>();
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    provider->interactableArea = area;
    // Need steps are handed the holder and not the area; the area belongs to the provider that is
    // joined to the holder here.
    holder->AddProvider(provider.get());
    bar = TestSupport::BuildBar({.name = "Counter Bar", .parent = place->transform(), .redHidden = true});
    bar->additionalText->gameObject()->SetActive(false);  // as after a hint was hidden
    // The generator is a step too and would journal "complete Draw". Most tests just call its
    // Init, which chooses a kind without completing, so that entry is absent from their journals.
    generate = NewStep<GenerateItem_InteractionBehavior>("Draw");
    generate->itemType_WeightedGenerator = &generator;
  }

  // The name labels both the object and its journal entry, "complete " plus the name. The handler
  // is added before the caller runs Init and captures the fixture by pointer, so the step must not
  // fire after the fixture is gone.
  template <class T>
  Ptr<T> NewStep(const std::string& name) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(place->transform(), false);
    auto step = go->template AddComponent<T>();
    step->OnCompleteInteraction.Add([this, name](InteractionBehaviorBase*) { journal.push_back("complete " + name); });
    return step;
  }
  // Order matters here: the fields and handlers are set first, then the generator's Init chooses
  // the kind, and the step's own Init comes last because it may already use that kind, as
  // NeedItemInHolder does when it sets the holder's filter.
  template <class T>
  Ptr<T> NeedStep(const std::string& name = "Need") {
    auto step = NewStep<T>(name);
    step->generatedNeedItem = generate;
    step->itemsHolder = holder;
    step->progressBar = bar;
    step->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { journal.push_back("need " + Describe(t)); });
    step->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { journal.push_back("withdrawn " + Describe(t)); });
    generate->Init();
    step->Init();
    return step;
  }
  // A task with a target holder asks for a delivery and reads "into holder N"; one with a null
  // target asks for a removal and reads "out N", where N is the numeric item type.
  std::string Describe(const ItemsCarrierTask& t) const {
    return std::string(t.targetHolder ? "into holder" : "out") + " " + std::to_string(static_cast<int>(t.needItem));
  }
  // The cell count sets how much the character can carry; the stack starts empty.
  Ptr<Carrier> NewCarrier(int cells) {
    auto carrier = GameObject::Create("Hero")->AddComponent<Carrier>();
    carrier->stack = TestSupport::BuildItemHolder("Hero Stack", cells, carrier->transform());
    return carrier;
  }
  // Formats the type the same way as Describe, so expected strings need no hard-coded enum
  // numbers.
  static std::string Kind(ItemType t) { return std::to_string(static_cast<int>(t)); }

  // Held by value and handed out by address, so they have to outlive the use of every step and
  // item that refers to them.
  ItemData soda, bun;
  Core::Generation::ItemData_WeightedGenerator generator;
  Ptr<GameObject> place;
  Ptr<ItemHolder> holder;
  Ptr<ItemProvider> provider;
  Ptr<InteractableArea> area;
  Ptr<Core::UI::ProgressBar> bar;
  Ptr<GenerateItem_InteractionBehavior> generate;
  // Comparing the whole vector also catches events that should not have happened.
  std::vector<std::string> journal;
};

// ---- The kind generator --------------------------------------------------------------------

TEST_F(ItemNeedStepTest, TheGeneratorChoosesAtSetUpAndAtEveryStartCompleting0_1sLater) {
  generate->Init();
  EXPECT_EQ(&soda, generate->NeedItem());
  Core::Generation::ItemData_WeightedGenerator buns;
  buns.default_DataToGeneration->emplace_back(Ptr<ItemData>(&bun), 1.0f);
  // Swapped after Init had already chosen soda, so seeing the bun proves that the start draws
  // again.
  generate->itemType_WeightedGenerator = &buns;
  generate->DoNeedInteraction();
  EXPECT_EQ(&bun, generate->NeedItem());  // visible before the completion
  // The two advances end at 0.08 s and 0.12 s, on either side of the 0.1 s delay.
  Advance(0.08);
  EXPECT_TRUE(journal.empty());
  Advance(0.04);
  EXPECT_EQ((std::vector<std::string>{"complete Draw"}), journal);
}

TEST_F(ItemNeedStepTest, TheGeneratorCountsOnRealTime) {
  generate->Init();
  // With scaled time frozen, a delay counted on it would still be pending after the 0.15 s below.
  Time::SetTimeScale(0.0f);
  generate->DoNeedInteraction();
  Advance(0.15);
  Time::SetTimeScale(1.0f);
  EXPECT_EQ((std::vector<std::string>{"complete Draw"}), journal);
}

TEST_F(ItemNeedStepTest, TheGeneratorCanUseAFixedKind) {
  // The weighted generator is still assigned and holds soda alone, so getting the bun shows that
  // it is bypassed.
  generate->isUsedItemGenerator = false;
  generate->itemData = &bun;
  generate->Init();
  EXPECT_EQ(&bun, generate->NeedItem());
}

// ---- Asking for an item --------------------------------------------------------------------

TEST_F(ItemNeedStepTest, ANeedStepAdmitsOnlyTheKindWhileItAsksAndPublishesACarryTask) {
  auto need = NeedStep<NeedItem_InteractionBehavior>();
  // A filter of just None means that the holder admits nothing until the step starts.
  EXPECT_EQ(std::vector<ItemType>{ItemType::None}, holder->InputItemsFilter());
  EXPECT_FALSE(bar->IsShown());
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(need->TryGetNeedItem(tasks));

  need->DoNeedInteraction();
  EXPECT_EQ(std::vector<ItemType>{ItemType::HotDog}, holder->InputItemsFilter());
  EXPECT_TRUE(bar->IsShown());
  EXPECT_EQ(soda.icon, bar->icon->sprite());
  // Fatal checks, because tasks[0] is read next.
  ASSERT_TRUE(need->TryGetNeedItem(tasks));
  ASSERT_EQ(1u, tasks.size());
  EXPECT_EQ(ItemsCarrierTask(need.get(), holder, ItemType::HotDog), tasks[0]);
  EXPECT_EQ((std::vector<std::string>{"need into holder " + Kind(ItemType::HotDog)}), journal);

  auto item = TestSupport::DropItem(*holder, soda, false);
  EXPECT_EQ(std::vector<ItemType>{ItemType::None}, holder->InputItemsFilter());  // admits nothing more
  EXPECT_EQ(item.get(), need->currentItem.get());
  EXPECT_EQ(1u, journal.size());  // waits for the landing
  // The completion is raised inside the landing call, with no time advanced.
  TestSupport::LandItem(*holder, item.get());
  EXPECT_EQ("complete Need", journal.back());

  // Completion has two halves: the step reported "complete Need" on landing, but the carry task is
  // withdrawn when the owner makes this call.
  need->DoCompleteInteraction();
  EXPECT_EQ("withdrawn into holder " + Kind(ItemType::HotDog), journal.back());
  EXPECT_FALSE(need->TryGetNeedItem(tasks));
  // The vector still held the task from the earlier call, so a refused call must also empty it.
  EXPECT_TRUE(tasks.empty());
  EXPECT_TRUE(holder->HasItem(ItemType::HotDog));  // a later step consumes it
}

TEST_F(ItemNeedStepTest, WithoutWaitingForTheLandingItCompletesInTheAddingCall) {
  auto need = NeedStep<NeedItem_InteractionBehavior>();
  // Adding the item is now enough: it is never landed here, yet the completion is in the journal
  // when DropItem returns.
  need->completeInOnAvailable = false;
  need->DoNeedInteraction();
  TestSupport::DropItem(*holder, soda, false);
  EXPECT_EQ("complete Need", journal.back());
}

TEST_F(ItemNeedStepTest, AnItemAlreadyThereDoesNotCountForANeedStep) {
  // The soda is placed before NeedStep, whose Init closes the filter to None.
  holder->SetItemsFilter(ItemType::Any);
  TestSupport::DropItem(*holder, soda);
  auto need = NeedStep<NeedItem_InteractionBehavior>();
  need->DoNeedInteraction();
  // The step reacts to an item being added after its start, so the soda lying there leaves it
  // waiting.
  Advance(0.5);
  EXPECT_EQ(1u, journal.size());  // the need only
}

TEST_F(ItemNeedStepTest, TheHintShowsOnlyToAnEnteringCharacterWithoutTheKind) {
  auto need = NeedStep<NeedItem_InteractionBehavior>();
  auto hero = NewCarrier(2);
  need->DoNeedInteraction();
  area->Interact(hero.get());
  EXPECT_TRUE(bar->additionalText->gameObject()->activeSelf());
  area->StopInteract(hero.get());
  // Leaves the hint time to disappear after the character steps out.
  Advance(0.4);
  EXPECT_FALSE(bar->additionalText->gameObject()->activeSelf());

  TestSupport::DropItem(*hero->stack, soda);
  area->Interact(hero.get());  // carries the kind: no hint
  EXPECT_FALSE(bar->additionalText->gameObject()->activeSelf());
  area->StopInteract(hero.get());

  // Set while the step is running, so it has to be read at each entry. The hero now carries a soda
  // and would get no hint anyway, which is why a second, empty-handed character is used.
  need->_doNotDisplayTextMessage = true;
  auto other = NewCarrier(2);
  area->Interact(other.get());
  EXPECT_FALSE(bar->additionalText->gameObject()->activeSelf());
}

TEST_F(ItemNeedStepTest, NoHintAfterTheItemArrived) {
  auto need = NeedStep<NeedItem_InteractionBehavior>();
  auto hero = NewCarrier(2);
  need->DoNeedInteraction();
  // The item has not landed, so the step has not completed; the arrival alone ends the hints.
  TestSupport::DropItem(*holder, soda, false);
  area->Interact(hero.get());
  EXPECT_FALSE(bar->additionalText->gameObject()->activeSelf());
}

TEST_F(ItemNeedStepTest, CompletingImmediatelyClosesTheHolder) {
  auto need = NeedStep<NeedItem_InteractionBehavior>();
  need->DoNeedInteraction();
  // No item was delivered: the step still reports its completion and closes the holder itself,
  // without a DoCompleteInteraction call.
  need->CompleteImmediately();
  EXPECT_EQ(std::vector<ItemType>{ItemType::None}, holder->InputItemsFilter());
  EXPECT_EQ("complete Need", journal.back());
}

// ---- The item may be there already ---------------------------------------------------------

TEST_F(ItemNeedStepTest, AHolderStepWithTheKindThereCompletes0_01sLaterWithoutAsking) {
  // Unlike NeedItem, this step accepts an item that was there before it started. It then publishes
  // no need and completes after a short delay.
  holder->SetItemsFilter(ItemType::Any);
  TestSupport::DropItem(*holder, soda);
  auto need = NeedStep<NeedItemInHolder_InteractionBehavior>();
  EXPECT_EQ(std::vector<ItemType>{ItemType::HotDog}, holder->InputItemsFilter());  // admits the kind from the start
  need->DoNeedInteraction();
  // The step already counts as inactive while its delayed completion is still pending.
  EXPECT_FALSE(need->InteractionActive());
  EXPECT_TRUE(journal.empty());
  Advance(0.02);
  EXPECT_EQ((std::vector<std::string>{"complete Need"}), journal);
  need->DoCompleteInteraction();
  // The completion withdraws a need that was never published; receivers find none to remove.
  EXPECT_EQ("withdrawn into holder " + Kind(ItemType::HotDog), journal.back());
}

TEST_F(ItemNeedStepTest, AHolderStepCheckingReservationsIgnoresAReservedItem) {
  holder->SetItemsFilter(ItemType::Any);
  auto item = TestSupport::DropItem(*holder, soda);
  // Slot 0 holds the only item, so reserving it leaves no free one of the kind.
  holder->Slots()[0]->SetIsReserved(true);
  auto need = NeedStep<NeedItemInHolder_InteractionBehavior>();
  // NeedStep has already run Init, so the flag takes effect at the start.
  need->isCheckReserveItem = true;
  need->DoNeedInteraction();
  // Five times the 0.01 s delay; the reserved soda would have completed the step by now if it
  // counted.
  Advance(0.05);
  EXPECT_EQ((std::vector<std::string>{"need into holder " + Kind(ItemType::HotDog)}), journal);
  EXPECT_TRUE(bar->IsShown());
}

// Adding an item starts a 0.01 s delay and landing completes at once, so one item can trigger a
// completion twice. The step must report just the first of them.
TEST_F(ItemNeedStepTest, AHolderStepCompletesOnceWhicheverOfAddingAndLandingComesFirst) {
  auto need = NeedStep<NeedItemInHolder_InteractionBehavior>();
  need->DoNeedInteraction();
  auto item = TestSupport::DropItem(*holder, soda, false);
  EXPECT_EQ(std::vector<ItemType>{ItemType::HotDog}, holder->InputItemsFilter());  // left at the kind
  TestSupport::LandItem(*holder, item.get());  // lands within the 0.01 s
  EXPECT_EQ("complete Need", journal.back());
  need->DoCompleteInteraction();
  // Runs well past the delay from the adding, to show that it does not fire a second completion
  // after the landing has won.
  Advance(0.05);
  EXPECT_EQ(1, static_cast<int>(std::count(journal.begin(), journal.end(), "complete Need")));

  need->DoNeedInteraction();
  TestSupport::DropItem(*holder, soda, false);  // never lands
  Advance(0.02);
  // The count is over both runs: one completion from the first and one from the second.
  EXPECT_EQ(2, static_cast<int>(std::count(journal.begin(), journal.end(), "complete Need")));
}

// ---- Waiting for removals ------------------------------------------------------------------

TEST_F(ItemNeedStepTest, ARemovalWaitIgnoresOtherKinds) {
  // Lets both kinds lie in the holder side by side, so that removing the wrong one can be tried
  // first.
  holder->SetItemsFilter(ItemType::Any);
  auto b = TestSupport::DropItem(*holder, bun);
  auto s = TestSupport::DropItem(*holder, soda);
  auto wait = NewStep<WaitItemRemoved_InteractionBehavior>("Taken");
  // Takes the kind from needItemData, so no generator step is assigned or initialised.
  wait->isUseGenerateItemBehavior = false;
  wait->needItemData = &soda;
  wait->itemsHolder = holder;
  wait->Init();
  wait->DoNeedInteraction();
  holder->RemoveItem(b.get());
  EXPECT_TRUE(journal.empty());
  holder->RemoveItem(s.get());
  EXPECT_EQ((std::vector<std::string>{"complete Taken"}), journal);
  EXPECT_EQ(s.get(), wait->currentItem.get());
  wait->DoCompleteInteraction();
  // Ending the run clears the awaited item, so a later start does not begin with an old one.
  EXPECT_EQ(nullptr, wait->needItem.get());
}

TEST_F(ItemNeedStepTest, AnAllRemovedWaitCompletesOnTheLastOfThree) {
  holder->SetItemsFilter(ItemType::Any);
  std::vector<Ptr<Core::InteractableItems::Items::Item>> sodas;
  // Fills the three cells; the count then falls from 3 to 2 to 1 with no completion, and reaching
  // 0 completes the step.
  for (int i = 0; i < 3; ++i) sodas.push_back(TestSupport::DropItem(*holder, soda));
  auto wait = NewStep<WaitItemsRemoved_InteractionBehavior>("Emptied");
  wait->generatedNeedItem = generate;
  wait->itemsHolder = holder;
  generate->Init();
  wait->Init();
  wait->DoNeedInteraction();
  holder->RemoveItem(sodas[0].get());
  holder->RemoveItem(sodas[1].get());
  EXPECT_TRUE(journal.empty());
  // currentItem follows each removal, including those that do not complete the step.
  EXPECT_EQ(sodas[1].get(), wait->currentItem.get());
  holder->RemoveItem(sodas[2].get());
  EXPECT_EQ((std::vector<std::string>{"complete Emptied"}), journal);
}

TEST_F(ItemNeedStepTest, ARemovalRequestWithSkipCompleteOutlivesItsRun) {
  holder->SetItemsFilter(ItemType::Any);
  auto s = TestSupport::DropItem(*holder, soda);
  auto request = NewStep<NeedRemoveItem_InteractionBehavior>("Clear");
  request->generatedNeedItem = generate;
  request->itemsHolder = holder;
  request->progressBar = bar;
  // Separates the step's completion from its request: the start completes at once so the owner can
  // go on, while the request stays open until the item is taken.
  request->skipComplete = true;
  request->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { journal.push_back("need " + Describe(t)); });
  request->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { journal.push_back("withdrawn " + Describe(t)); });
  request->OnSkipCompleteInteraction().Add([this](InteractionBehaviorBase*) { journal.push_back("skip"); });
  generate->Init();
  request->Init();
  EXPECT_FALSE(bar->IsShown());

  request->DoNeedInteraction();
  const std::string kind = Kind(ItemType::HotDog);
  EXPECT_EQ((std::vector<std::string>{"need out " + kind, "complete Clear"}), journal);
  request->DoCompleteInteraction();  // the owner moved on; the request stays
  EXPECT_TRUE(bar->IsShown());
  std::vector<ItemsCarrierTask> tasks;
  ASSERT_TRUE(request->TryGetNeedItem(tasks));
  // The target holder is null because a removal names no place to deliver to.
  EXPECT_EQ(ItemsCarrierTask(request.get(), nullptr, ItemType::HotDog), tasks[0]);

  holder->RemoveItem(s.get());
  // The removal withdraws the request and raises the skip event, in that order, and adds no second
  // "complete Clear".
  EXPECT_EQ((std::vector<std::string>{"need out " + kind, "complete Clear", "withdrawn out " + kind, "skip"}), journal);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FALSE(request->TryGetNeedItem(tasks));
}

TEST_F(ItemNeedStepTest, ARemovalRequestWithoutSkipCompletesOnTheRemoval) {
  holder->SetItemsFilter(ItemType::Any);
  auto s = TestSupport::DropItem(*holder, soda);
  auto request = NewStep<NeedRemoveItem_InteractionBehavior>("Clear");
  request->generatedNeedItem = generate;
  request->itemsHolder = holder;
  int skips = 0;
  // The skip event is raised on the removal even though skipComplete is off, once per run. No bar
  // is assigned and the need events are not subscribed, so the journal holds the completion alone.
  request->OnSkipCompleteInteraction().Add([&](InteractionBehaviorBase*) { ++skips; });
  generate->Init();
  request->Init();
  request->DoNeedInteraction();
  EXPECT_TRUE(journal.empty());
  holder->RemoveItem(s.get());
  EXPECT_EQ((std::vector<std::string>{"complete Clear"}), journal);
  EXPECT_EQ(1, skips);
}

// ---- Waiting until everything carried fits -------------------------------------------------

class TransferWaitTest : public ItemNeedStepTest {
 protected:
  // Runs after the base set-up, whose holder, provider and bar it uses. The step's fields are
  // filled before Init, and the context naming the hero is set after it and before a test starts
  // the step.
  void SetUp() override {
    ItemNeedStepTest::SetUp();
    // Open to both kinds, so free cells are what decides whether an item fits.
    holder->SetItemsFilter(ItemType::Any);
    holder->isCheckFreeCellCount = true;
    wait = NewStep<WaitToCanTransferAllItems_InteractionBehavior>("Fits");
    // The step is given the provider, not the holder, so it depends on the link made by
    // AddProvider in the base set-up.
    wait->workItemsProvider = provider;
    wait->progressBar = bar;
    auto message = GameObject::Create("Message");
    auto content = GameObject::Create("Content");
    content->transform()->SetParent(message->transform(), false);
    messageBar = message->AddComponent<::MessageBar>();
    messageBar->content = content->AddComponent<Engine::UI::CanvasGroup>();
    wait->messageBar = messageBar;
    wait->Init();
    hero = NewCarrier(3);
    wait->SetContext(InteractionBehaviorContext(hero.get()));
  }
  Ptr<WaitToCanTransferAllItems_InteractionBehavior> wait;
  Ptr<::MessageBar> messageBar;
  Ptr<Carrier> hero;
};

TEST_F(TransferWaitTest, AnEmptyHandedCharacterPassesAfter0_01sShowingNothing) {
  // The hero's stack is empty, so there is nothing to test against the counter. The step still
  // waits its short delay instead of completing inside the start.
  wait->DoNeedInteraction();
  EXPECT_TRUE(journal.empty());
  Advance(0.02);
  EXPECT_EQ((std::vector<std::string>{"complete Fits"}), journal);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FALSE(messageBar->IsShown());
}

TEST_F(TransferWaitTest, WhatFitsPassesAfter0_01s) {
  // Two items against three free cells.
  TestSupport::DropItem(*hero->stack, soda);
  TestSupport::DropItem(*hero->stack, bun);
  wait->DoNeedInteraction();
  Advance(0.02);
  EXPECT_EQ((std::vector<std::string>{"complete Fits"}), journal);
  EXPECT_FALSE(bar->IsRed());
}

TEST_F(TransferWaitTest, WhatDoesNotFitWaitsRedUntilTheFrameOnWhichItDoes) {
  // The hero carries two sodas and the three buns below fill all three cells, so neither soda fits
  // at the start.
  for (int i = 0; i < 2; ++i) TestSupport::DropItem(*hero->stack, soda);
  TestSupport::DropItem(*holder, bun);
  auto last = TestSupport::DropItem(*holder, bun);
  TestSupport::DropItem(*holder, bun);  // the counter is full
  wait->DoNeedInteraction();
  EXPECT_TRUE(bar->IsRed());
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(messageBar->IsShown());
  // The wait has no time limit within this second; it ends when space appears.
  Advance(1.0);
  EXPECT_TRUE(journal.empty());

  // Each carried item is tested on its own: one free cell lets both pass.
  holder->RemoveItem(last.get());
  // A single frame is enough because the waiting step tests the space again on each frame.
  Step();
  EXPECT_EQ((std::vector<std::string>{"complete Fits"}), journal);
  wait->DoCompleteInteraction();
  // The bar and the message go away after the owner ends the run; the half second gives them time
  // to hide.
  Advance(0.5);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FALSE(messageBar->IsShown());
  EXPECT_TRUE(bar->IsRed());  // the red colour stays
}

}  // namespace
