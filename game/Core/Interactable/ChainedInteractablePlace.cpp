#include "game/Core/Interactable/ChainedInteractablePlace.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/RvPlacements/ReservableSign.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable {

using InteractionBehavior::InteractionBehaviorContext;

void ChainedInteractablePlace::OnValidate() {
  InteractablePlace::OnValidate();
  if (!onStuffUpgradeBehavior) onStuffUpgradeBehavior = GetComponentInParent<Core::OnStuffUpgradeBehavior>();
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<Core::UpgradableStuff>();
}

void ChainedInteractablePlace::Awake() {
  InteractablePlace::Awake();
  InitInteractions();
}

void ChainedInteractablePlace::OnDestroy() { relays_.Unsubscribe(); }

void ChainedInteractablePlace::InitInteractions() {
  // Initialising again must not double the relays.
  relays_.Unsubscribe();
  needInteraction_InteractableBehaviors.clear();
  needInteraction_ItemsInteractableBehaviors.clear();
  relays_.Gather(possibleInteractionChain, &InteractableChainPart::interactionBehavior);
  // The VIP steps get a pass of their own: a step also in a normal chain is initialised twice.
  relays_.Gather(std::array{&VIPPrefixInteractionChain}, &InteractableChainPart::interactionBehavior);
  relays_.Subscribe();
}

void ChainedInteractablePlace::Subscribe() {
  InteractablePlace::Subscribe();
  if (upgradableStuff) {
    subscribedStuff = upgradableStuff;
    subscribedStuff->onUpgradeComplete.Add(this, &ChainedInteractablePlace::UpgradableStuff_OnUpgradeComplete);
  }
}

void ChainedInteractablePlace::Unsubscribe() {
  InteractablePlace::Unsubscribe();
  if (subscribedStuff) {
    subscribedStuff->onUpgradeComplete.Remove(this, &ChainedInteractablePlace::UpgradableStuff_OnUpgradeComplete);
  }
  subscribedStuff.reset();
}

void ChainedInteractablePlace::UpgradableStuff_OnUpgradeComplete(int /*stars*/) {
  if (subscribedStuff) {
    subscribedStuff->onUpgradeComplete.Remove(this, &ChainedInteractablePlace::UpgradableStuff_OnUpgradeComplete);
  }
  subscribedStuff.reset();
  if (!isReserved) InvokeOnSlotAvailable();
}

void ChainedInteractablePlace::InteractableArea_OnEnterArea(Character* /*character*/) {}

void ChainedInteractablePlace::InteractableArea_OnExitArea(Character* /*character*/) {}

void ChainedInteractablePlace::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  DoPerformChain(actor);
  if (onStuffUpgradeBehavior && isAnimateActor && actor) onStuffUpgradeBehavior->Setup(actor->transform(), {}, {});
}

void ChainedInteractablePlace::ActorsHolder_OnFirstActorLeft(Actor* /*actor*/) { currentActor.reset(); }

bool ChainedInteractablePlace::TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) {
  slot.reset();
  if (curInteractionIndex != 0) return false;
  // A reserved place still hands out its free slot: the VIP spawner sends its visitor there.
  const bool found = InteractablePlace::TryGetAvailableSlot(slot);
  return found && slot && !isReserved;
}

void ChainedInteractablePlace::DoPerformChain(Actor* actor) {
  currentActor = actor;
  isPerformed = true;
  GenerateChain();
  SelectNextInteraction();
}

void ChainedInteractablePlace::GenerateChain() {
  if (possibleInteractionChain.empty()) {
    Engine::Log::Error("Chained place " + gameObject()->name() + " has no interaction chain.", gameObject());
    curInteractionChain = nullptr;
    return;
  }
  // VIP steps left in a chain that never ended must not stay in front of it for good.
  if (isAddedPrefixInteraction) RemovePrefixInteraction();

  std::string id = possibleInteractionChain.front().chainID;
  if (chain_WeightedGenerator) id = chain_WeightedGenerator->GetGeneratedValue();
  auto match = std::find_if(possibleInteractionChain.begin(), possibleInteractionChain.end(),
                            [&](const InteractableChainPart& chain) { return chain.chainID == id; });
  InteractableChainPart& chain = match != possibleInteractionChain.end()
                                     ? *match
                                     : possibleInteractionChain[Extensions::GetRandomIndex(possibleInteractionChain)];
  if (isReserved) {
    const auto& prefix = VIPPrefixInteractionChain.interactionBehavior;
    chain.interactionBehavior.insert(chain.interactionBehavior.begin(), prefix.begin(), prefix.end());
    isAddedPrefixInteraction = true;
  }
  curInteractionChain = &chain;
}

void ChainedInteractablePlace::SelectNextInteraction() {
  if (InteractionBehaviorBase* running = curInteraction.get()) {
    if (!running->IsComplete()) return;
    // A step that completed unheard no longer holds the place.
    running->OnCompleteInteraction.Remove(this, &ChainedInteractablePlace::CurInteraction_OnCompleteInteraction);
  }
  curInteraction.reset();
  if (!curInteractionChain) {
    CompleteInteractionChain();
    return;
  }
  const auto& steps = curInteractionChain->interactionBehavior;
  while (curInteractionIndex < static_cast<int>(steps.size())) {
    Engine::Ptr<InteractionBehaviorBase> step = steps[static_cast<size_t>(curInteractionIndex)];
    ++curInteractionIndex;
    // Only a step that will run becomes the current one, so a skipped step never holds the place.
    if (!step || step->IsComplete()) continue;
    curInteraction = step;
    OnInteractionBehaviorChanged.Invoke(step.get());
    DoNeedInteraction();
    return;
  }
  CompleteInteractionChain();
}

void ChainedInteractablePlace::DoNeedInteraction() {
  InteractionBehaviorBase* step = curInteraction.get();
  if (!step) return;
  step->SetContext(InteractionBehaviorContext(dynamic_cast<Core::Characters::ICharacter*>(currentActor.get())));
  step->OnCompleteInteraction.Add(this, &ChainedInteractablePlace::CurInteraction_OnCompleteInteraction);
  step->DoNeedInteraction();
  if (IsWorkerInArea()) StartInteraction();
}

void ChainedInteractablePlace::CurInteraction_OnCompleteInteraction(InteractionBehaviorBase* interaction) {
  if (interaction && interaction != curInteraction.get()) {
    // Not the running step: a leftover subscription, dropped without advancing the chain.
    interaction->OnCompleteInteraction.Remove(this, &ChainedInteractablePlace::CurInteraction_OnCompleteInteraction);
    return;
  }
  CompleteInteraction();
}

void ChainedInteractablePlace::CompleteInteraction() {
  InteractionBehaviorBase* step = curInteraction.get();
  if (!step) return;
  step->OnCompleteInteraction.Remove(this, &ChainedInteractablePlace::CurInteraction_OnCompleteInteraction);
  DoCompleteInteraction();
  if (IsWorkerInArea()) SetLastInteractableObject(interactableArea->CharactersInside().front().get());
}

void ChainedInteractablePlace::DoCompleteInteraction() {
  Engine::Ptr<InteractionBehaviorBase> step = curInteraction;
  if (step) step->DoCompleteInteraction();
  curInteraction.reset();
  SelectNextInteraction();
}

void ChainedInteractablePlace::CompleteInteractionChain() {
  isPerformed = false;
  curInteractionIndex = 0;
  // Cleared so the next customer's chain is never taken for a running one.
  if (InteractionBehaviorBase* step = curInteraction.get()) {
    step->OnCompleteInteraction.Remove(this, &ChainedInteractablePlace::CurInteraction_OnCompleteInteraction);
  }
  curInteraction.reset();
  for (auto& chain : possibleInteractionChain) {
    for (auto& step : chain.interactionBehavior) {
      if (step) step->ResetComplete();
    }
  }
  for (auto& step : VIPPrefixInteractionChain.interactionBehavior) {
    if (step) step->ResetComplete();
  }
  if (isReserved) {
    SetNotReserved();
  } else if (isAddedPrefixInteraction) {
    RemovePrefixInteraction();
  }
  InvokeOnSlotAvailable();
}

void ChainedInteractablePlace::RemovePrefixInteraction() {
  if (curInteractionChain) {
    auto& steps = curInteractionChain->interactionBehavior;
    const size_t count = std::min(VIPPrefixInteractionChain.interactionBehavior.size(), steps.size());
    steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(count));
  }
  isAddedPrefixInteraction = false;
}

void ChainedInteractablePlace::SetReserved() {
  isReserved = true;
  if (reservableSign) reservableSign->Show();
  onReserved_.Invoke();
}

void ChainedInteractablePlace::SetNotReserved() {
  if (isAddedPrefixInteraction) RemovePrefixInteraction();
  isReserved = false;
  if (reservableSign) reservableSign->Hide();
  isAddedPrefixInteraction = false;
  onNotReserved_.Invoke();
}

bool ChainedInteractablePlace::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  return relays_.CollectNeedItems(tasks);
}

bool ChainedInteractablePlace::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  return relays_.CollectNeedInteractionPlaces(tasks);
}

void ChainedInteractablePlace::InvokeOnInteractionNeed_Item(ItemsCarrierTask task) { onInteractionNeed_Item_.Invoke(task); }
void ChainedInteractablePlace::InvokeOnInteractionComplete_Item(ItemsCarrierTask task) {
  onInteractionComplete_Item_.Invoke(task);
}
void ChainedInteractablePlace::InvokeOnInteractionNeed(InteractionAssistantTask task) { onInteractionNeed_.Invoke(task); }
void ChainedInteractablePlace::InvokeOnInteractionComplete(InteractionAssistantTask task) {
  onInteractionComplete_.Invoke(task);
}

void ChainedInteractablePlace::Item_OnInteractionNeed_Item(ItemsCarrierTask task) { InvokeOnInteractionNeed_Item(task); }
void ChainedInteractablePlace::Item_OnInteractionComplete_Item(ItemsCarrierTask task) {
  InvokeOnInteractionComplete_Item(task);
}
void ChainedInteractablePlace::Item_OnInteractionNeed(InteractionAssistantTask task) { InvokeOnInteractionNeed(task); }
void ChainedInteractablePlace::Item_OnInteractionComplete(InteractionAssistantTask task) {
  InvokeOnInteractionComplete(task);
}

void ChainedInteractablePlace::AddIncome() {
  if (!upgradableStuff) return;
  const Core::StuffSettings* settings = upgradableStuff->CurrentSettings();
  if (!settings) return;
  AddIncome(settings->income);
}

void ChainedInteractablePlace::AddIncome(uint64_t value) {
  Engine::Vector3 position = transform()->position();
  if (autoIncomeSpawnPoint || !incomeSpawnPoint) {
    position.y = 1.0f;
  } else {
    position = incomeSpawnPoint->position();
  }
  AddIncome(value, position);
  SetLastInteractableObject(nullptr);
}

}  // namespace Core::Interactable
