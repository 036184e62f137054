/*
 * Turns the authored list of kinds and rules into a lookup table on Awake, then matches the items
 * of the current customer against it when the step runs. Matches go through AddRule into added_,
 * the record that OnDestroy uses to take the additions back out of the generator.
 */
#include "game/Core/Interactable/InteractionBehavior/AddStringRuleByItem_InteractionBehavior.h"

#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void AddStringRuleByItem_InteractionBehavior::Awake() { BuildTable(); }

void AddStringRuleByItem_InteractionBehavior::BuildTable() {
  rulesTable.clear();
  for (const auto& setting : rules) {
    if (!setting.Key) continue;
    // Each kind has one rule; a second entry for a kind is an authoring error and is left out.
    if (!rulesTable.emplace(setting.Key->Type(), setting.Value).second)
      Engine::Log::Warning("Rule by item step " + name() + " lists a kind twice; its first rule is used", this);
  }
}

void AddStringRuleByItem_InteractionBehavior::AddRule(const RulePtr& rule) {
  if (!targetGenerator || !rule) {
    Engine::Log::Warning("Rule by item step " + name() + " has no generator or rule to add", this);
    return;
  }
  // Additions must go through added_ and not straight to the generator, or RemoveAll would not
  // know of them.
  added_.Add(targetGenerator.get(), rule);
}

void AddStringRuleByItem_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  InteractablePlace* place = WorkInteractablePlace();
  auto* customer = place ? place->CurrentActor() : nullptr;
  if (auto* holder = customer ? customer->ItemsHolder() : nullptr) {
    for (const auto& item : holder->Items()) {
      if (!item) continue;
      auto found = rulesTable.find(item->Type());
      if (found != rulesTable.end()) AddRule(found->second);
    }
  }
  // Completes even when there is no customer, no items or no matching rule.
  StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Game);
}

void AddStringRuleByItem_InteractionBehavior::OnDestroy() {
  added_.RemoveAll();
  InteractionBehaviorBase::OnDestroy();
}

}  // namespace Core::Interactable::InteractionBehavior
