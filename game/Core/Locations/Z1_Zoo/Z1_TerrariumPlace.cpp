/*
 * Runs an animal through an interaction chain, from an input holder to an output holder. The
 * animal is tracked twice, as an actor in an actor slot and as an item in a holder, and the event
 * handlers keep the two in step whichever comes first. Once it enters its slot the area closes and
 * the chain runs; the end of the chain either restarts it or moves the animal to the output under
 * a new item kind. The input slot is then held until the output is cleared or the player steps in.
 * workItemsMap links each item to its helper from arrival until it leaves the output.
 */
#include "game/Core/Locations/Z1_Zoo/Z1_TerrariumPlace.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/ItemActorTypeActionHelper.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable {

using Core::InteractableItems::ItemActorTypeActionHelper;
using Core::InteractableItems::Tools::TransferableCharacter;

// ---- Set-up ----------------------------------------------------------------------------------------

ItemType Z1_TerrariumPlace::WorkActorType() const {
  return itemActorTypeHelper ? itemActorTypeHelper->WorkActorType() : ItemType::None;
}

void Z1_TerrariumPlace::OnValidate() {
  ChainedInteractablePlace::OnValidate();
  if (!itemActorTypeHelper) itemActorTypeHelper = GetComponent<ItemActorTypeActionHelper>();
  for (auto& setting : transitions) {
    // The generator is looked up when it is asked for, so a later change of it is picked up
    // without setting the transitions again.
    setting.getGenerator = [this] { return WeightedGenerator(); };
  }
}

void Z1_TerrariumPlace::Awake() {
  ChainedInteractablePlace::Awake();
  if (charactersItemsHolder) charactersItemsHolder->SetItemsFilter(WorkActorType());
  HideVisualAreaImmediately();
}

void Z1_TerrariumPlace::HideVisualAreaImmediately() {
  if (visualArea) visualArea->HideImmediately();
}

void Z1_TerrariumPlace::Subscribe() {
  ChainedInteractablePlace::Subscribe();
  // The holders are remembered so that Unsubscribe removes the handlers from the very objects they
  // were added to, even if the public fields have changed since.
  subscribedActors_ = actorsHolder;
  if (subscribedActors_) subscribedActors_->OnActorReserve.Add(this, &Z1_TerrariumPlace::ActorsHolder_OnActorReserve);
  subscribedInput_ = charactersItemsHolder;
  if (subscribedInput_) {
    subscribedInput_->OnItemAdded.Add(this, &Z1_TerrariumPlace::CharactersItemsHolder_OnItemAdded);
    subscribedInput_->OnItemAvailable.Add(this, &Z1_TerrariumPlace::CharactersItemsHolder_OnItemAvailable);
  }
  subscribedOutput_ = charactersItemsSpawner;
  if (subscribedOutput_) subscribedOutput_->OnItemRemoved.Add(this, &Z1_TerrariumPlace::CharactersItemsSpawner_OnItemRemoved);
}

void Z1_TerrariumPlace::Unsubscribe() {
  ChainedInteractablePlace::Unsubscribe();
  if (subscribedActors_) subscribedActors_->OnActorReserve.Remove(this, &Z1_TerrariumPlace::ActorsHolder_OnActorReserve);
  if (subscribedInput_) {
    subscribedInput_->OnItemAdded.Remove(this, &Z1_TerrariumPlace::CharactersItemsHolder_OnItemAdded);
    subscribedInput_->OnItemAvailable.Remove(this, &Z1_TerrariumPlace::CharactersItemsHolder_OnItemAvailable);
  }
  if (subscribedOutput_) {
    subscribedOutput_->OnItemRemoved.Remove(this, &Z1_TerrariumPlace::CharactersItemsSpawner_OnItemRemoved);
  }
  // With these cleared, a second Unsubscribe finds no holder to remove handlers from.
  subscribedActors_.reset();
  subscribedInput_.reset();
  subscribedOutput_.reset();
}

// ---- Queries ---------------------------------------------------------------------------------------

Z1_TerrariumPlace::ItemHolderBase* Z1_TerrariumPlace::SpawnedItemsHolder() const { return charactersItemsSpawner.get(); }

bool Z1_TerrariumPlace::IsEmpty() const { return !charactersItemsSpawner || charactersItemsSpawner->IsEmpty(); }

Z1_TerrariumPlace::ItemsCarrierTask Z1_TerrariumPlace::CarrierTask() {
  return ItemsCarrierTask(Engine::Ptr<Interactions::INeedInteraction_Item>(this), charactersItemsHolder, WorkActorType());
}

// Callers must go by the result and not by `slot`, which can be filled in even when isReserved
// makes the answer false.
bool Z1_TerrariumPlace::TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) {
  slot.reset();
  // Past its first step the chain owns the animal inside; nobody else may come in.
  if (curInteractionIndex > 1) return false;
  if (!actorsHolder || !actorsHolder->isActiveAndEnabled()) return false;
  const bool found = actorsHolder->TryGetEmptySlot(slot);
  return found && slot && !isReserved;
}

bool Z1_TerrariumPlace::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  ChainedInteractablePlace::TryGetNeedItem(tasks);
  if (charactersItemsHolder && charactersItemsHolder->IsEmpty()) tasks.push_back(CarrierTask());
  // True for any task in the list, including those added by the base or already there when the
  // caller passed it in.
  return !tasks.empty();
}

// With the generator in use each call is a new draw, so ExitCharacter calls this once and uses the
// stored result for both icon and kind.
ItemType Z1_TerrariumPlace::GetOutputType(const Actor* actor) const {
  if (useGenerator) {
    if (!actorTypeGenerator) return ItemType::None;
    Engine::Ptr<ItemData> drawn = actorTypeGenerator->GetGeneratedValue();
    return drawn ? drawn->type : ItemType::None;
  }
  return ActorToItemGeneratorSpot::OutputTypeFor(nodes, actor);
}

// ---- Input slot ------------------------------------------------------------------------------------

void Z1_TerrariumPlace::ReserveInputSlot() { Core::Locations::Z1_Zoo::HoldFirstSlot(charactersItemsHolder.get()); }

void Z1_TerrariumPlace::ClearInputSlotReservation() { Core::Locations::Z1_Zoo::FreeFirstSlot(charactersItemsHolder.get()); }

void Z1_TerrariumPlace::InteractableArea_OnEnterArea(Character* character) {
  ChainedInteractablePlace::InteractableArea_OnEnterArea(character);
  // Only the player lifts the hold; other characters entering the area leave the slot blocked.
  if (character && character->Type() == Core::Characters::CharacterType::Player) ClearInputSlotReservation();
}

void Z1_TerrariumPlace::InteractableArea_OnExitArea(Character* character) {
  ChainedInteractablePlace::InteractableArea_OnExitArea(character);
  // Puts the hold back if the output is still full. A slot that received an animal in the meantime
  // is left as it is.
  if (charactersItemsSpawner && charactersItemsSpawner->IsFull()) ReserveInputSlot();
}

// ---- Arrival ---------------------------------------------------------------------------------------

void Z1_TerrariumPlace::CharactersItemsHolder_OnItemAdded(ItemHolderBase* /*holder*/, Item* item) {
  // An animal brought in as an item gets its actor slot here. Items that are not characters, or
  // that find no empty slot, are passed over.
  auto* character = dynamic_cast<TransferableCharacter*>(item);
  Actor* actor = character ? character->Actor() : nullptr;
  Engine::Ptr<ActorSlot> slot;
  if (!actor || !actorsHolder || !actorsHolder->TryGetEmptySlot(slot)) return;
  slot->Reserve(actor);
  if (actor->TaskManager()) actor->TaskManager()->SetSlot(slot.get());
}

void Z1_TerrariumPlace::ActorsHolder_OnActorReserve(ActorSlot* /*slot*/, Actor* actor) {
  if (!actor || !charactersItemsHolder) return;
  auto character = actor->gameObject()->GetComponent<TransferableCharacter>();
  auto helper = actor->gameObject()->GetComponent<ItemActorHelper>();
  if (!character || !helper) return;
  const ItemType type = character->Type();
  // An animal that came in as an item is already in the holder and must not be added twice; one
  // that reserved a slot as an actor is added here and announced as available.
  if (!charactersItemsHolder->HasItem(type)) {
    charactersItemsHolder->AddItem(character.get(), true);
    charactersItemsHolder->InvokeOnItemAvailable(character.get());
  }
  // Keyed by the item object and not by its kind, so the entry is still found after ExitCharacter
  // changes the kind.
  if (auto first = charactersItemsHolder->GetFirstItem(type)) workItemsMap[first.get()] = helper;
  if (progressBar) progressBar->Hide(true);
  if (helper->ProgressBar()) helper->ProgressBar()->Hide(true);
}

void Z1_TerrariumPlace::CharactersItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  auto* character = dynamic_cast<TransferableCharacter*>(item);
  Actor* actor = character ? character->Actor() : nullptr;
  if (!actor || !actorsHolder) return;
  for (const auto& slot : actorsHolder->Slots()) {
    if (!slot || slot->Actor() != actor) continue;
    if (actor->Mover()) actor->Mover()->EnableNavMeshAgent();
    slot->EnterSlot();
    InvokeOnInteractionComplete_Item(CarrierTask());
    // Entering the slot can set off the whole chain, so the loop does not go on over the slots
    // afterwards.
    return;
  }
}

// The area is closed before the chain starts. Should the chain end within DoPerformChain,
// ExitCharacter has already reopened the area, and closing it after the call would leave it shut.
void Z1_TerrariumPlace::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  currentActor = actor;
  if (interactableArea) interactableArea->SetIsInteractionEnabled(false);
  if (progressBar) progressBar->Hide(true);
  if (visualArea) visualArea->Hide();
  DoPerformChain(actor);
}

// ---- Chain end -------------------------------------------------------------------------------------

void Z1_TerrariumPlace::ChangeTransitionSettings(const TransitionSetting& setting) {
  // Only transitions already present are changed: an unknown key does nothing, and a key listed
  // twice is changed in both places. Each entry keeps its own generator lookup.
  for (auto& own : transitions) {
    if (own.Key == setting.Key) own.Transition = setting.Transition;
  }
}

void Z1_TerrariumPlace::RestartChain() {
  // The flag covers a new chain that ends while it is still being started:
  // CompleteInteractionChain then lets the animal out instead of restarting without end. It is
  // lowered afterwards, so a chain that ends later can restart again.
  restarting_ = true;
  isPerformed = true;
  GenerateChain();
  SelectNextInteraction();
  restarting_ = false;
}

void Z1_TerrariumPlace::CompleteInteractionChain() {
  // Copied before the base call, which may replace or drop the current chain. A chain without an
  // entry in the transitions simply lets the animal out.
  const std::string finished = curInteractionChain ? curInteractionChain->chainID : std::string();
  ChainedInteractablePlace::CompleteInteractionChain();
  auto setting = std::find_if(transitions.begin(), transitions.end(),
                              [&](const TransitionSetting& entry) { return entry.Key == finished; });
  const bool restart = setting != transitions.end() && setting->Transition == TransitionAction::Restart;
  if (restart && !restarting_) {
    RestartChain();
    return;
  }
  if (restart) {
    Engine::Log::Error("Terrarium " + gameObject()->name() + " restarted chain " + finished +
                           ", which ended before any step ran; the animal is let out instead.",
                       gameObject());
  }
  ExitCharacter();
}

void Z1_TerrariumPlace::ExitCharacter() {
  if (!charactersItemsHolder || !charactersItemsSpawner || !actorsHolder || actorsHolder->Slots().empty()) return;
  // Moved into a full output the animal would belong to no holder and could never be carried on.
  if (!charactersItemsSpawner->HasEmptySlot()) {
    // The animal stays in the input with the area closed; CharactersItemsSpawner_OnItemRemoved
    // calls this method again when something leaves the output.
    exitPending_ = true;
    return;
  }
  // The actor in the first slot and the first item of the input are taken to be the same animal,
  // so the place relies on handling one at a time.
  Engine::Ptr<ActorSlot> actorSlot = actorsHolder->Slots().front();
  Engine::Ptr<Actor> actor = actorSlot ? actorSlot->Actor() : nullptr;
  Engine::Ptr<Item> item = charactersItemsHolder->GetFirstItem();
  if (!item) return;
  charactersItemsHolder->RemoveItem(item.get(), true, true, true);
  // Must follow the removal, because a slot that still has an item is not held. From here on no
  // new animal can be put in behind this one.
  ReserveInputSlot();
  charactersItemsSpawner->AddItem(item.get(), true);

  needAction = GetOutputType(actor.get());
  auto sprite = BS_UndressingSpot::SpriteFor(visualSettings, needAction);
  auto helper = workItemsMap.find(item.get());
  if (helper != workItemsMap.end() && helper->second && helper->second->ProgressBar()) {
    // The animal's own bar was hidden on arrival; it gets its new icon now and is shown when the
    // animal is taken from the output.
    helper->second->ProgressBar()->SetIcon(sprite);
  }
  // The same object now counts as an item of the output kind.
  item->SetType(needAction);
  if (progressBar) {
    progressBar->SetIcon(sprite);
    progressBar->Show();
  }

  if (actor && actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  if (actorSlot && actorSlot->Actor()) actorSlot->LeaveSlot();
  if (interactableArea) interactableArea->SetIsInteractionEnabled(true);
  if (visualArea) visualArea->Show();
  // Raised last, so listeners find the animal in the output, its kind changed and the area open
  // again.
  onItemSpawned_.Invoke(this, needAction);
}

void Z1_TerrariumPlace::CharactersItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) {
  auto entry = workItemsMap.find(item);
  if (entry != workItemsMap.end()) {
    if (entry->second && entry->second->ProgressBar()) entry->second->ProgressBar()->Show();
    workItemsMap.erase(entry);
  }
  // While another animal is still inside, its entry keeps the map from being empty and the place's
  // bar is left alone. Only with none left does the bar ask for the input kind again.
  if (workItemsMap.empty() && progressBar) {
    progressBar->SetIcon(BS_UndressingSpot::SpriteFor(visualSettings, WorkActorType()));
    progressBar->Show();
  }
  if (exitPending_) {
    // Lowered before the call, since ExitCharacter raises it again if the output still has no
    // room. Example with one output slot: A stands there when B finishes, so B waits; once A is
    // taken, B moves out and the input stays held. When B is taken too, nothing is pending and the
    // lines below free the input and ask for a new animal.
    exitPending_ = false;
    ExitCharacter();
    return;
  }
  ClearInputSlotReservation();
  InvokeOnInteractionNeed_Item(CarrierTask());
}

}  // namespace Core::Interactable
