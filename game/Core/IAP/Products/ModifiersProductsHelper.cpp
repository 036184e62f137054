#include "game/Core/IAP/Products/ModifiersProductsHelper.h"

#include "engine/core/Log.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ITimeModifier.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"

namespace Core::IAP {

using ::Core::StatsSystem::Stats::ITimeModifier;
using ::Core::StatsSystem::Stats::ModifierBase;
using ::Core::StatsSystem::Stats::StatModifier;

void ModifiersProductsHelper::OnServiceCreated() {
  currentProduct_ = ProductKey::None;
  for (const auto& entry : modifierProducts) {
    StatModifier* m = entry.statModifier.get();
    if (!m || !m->addToStat || !m->modifierToAdd) continue;
    if (!m->addToStat->HasModifier(m->modifierToAdd.get())) continue;
    ModifierBase* active = nullptr;
    if (m->addToStat->TryGetModifier(m->modifierToAdd.get(), active))
      if (auto* timed = dynamic_cast<ITimeModifier*>(active)) {
        Subscribe(timed);
        currentTimed_ = timed;
      }
    currentProduct_ = entry.productKey;
    break;
  }
}

void ModifiersProductsHelper::ApplyModifier(StatModifier* modifier) {
  const ModifiersProducts* listed = nullptr;
  // A copy of a listed asset loaded again by its address carries the listed asset's name and
  // change: it is that product. An unnamed modifier must be the listed asset itself.
  for (const auto& entry : modifierProducts)
    if (modifier && entry.statModifier &&
        (entry.statModifier.get() == modifier ||
         (!modifier->name().empty() && entry.statModifier->name() == modifier->name() && modifier->modifierToAdd &&
          entry.statModifier->modifierToAdd == modifier->modifierToAdd && entry.statModifier->addToStat == modifier->addToStat))) {
      listed = &entry;
      break;
    }
  if (!listed) {
    // Reverting first would take away the multiplier the player owns for nothing in return.
    Engine::Log::Error("<color=red>Something went wrong.. The modifier is not one of the multiplier products; nothing is applied.</color>");
    return;
  }
  // The reverted copies go with their events; their entries here would only go stale.
  timeEndSubscriptions_.clear();
  currentTimed_ = nullptr;
  for (const auto& entry : modifierProducts)
    if (entry.statModifier) entry.statModifier->RevertModifier();
  modifier->ApplyModifier();
  // The stat runs its own copy of the modifier, and that copy is what ends; the asset is the
  // fallback when the stat holds none.
  ModifierBase* running = modifier->modifierToAdd.get();
  ModifierBase* active = nullptr;
  if (running && modifier->addToStat && modifier->addToStat->TryGetModifier(running, active) && active) running = active;
  currentTimed_ = dynamic_cast<ITimeModifier*>(running);
  if (currentTimed_) Subscribe(currentTimed_);
  currentProduct_ = listed->productKey;
  OnCurrentModifierChanged.Invoke(currentProduct_);
}

void ModifiersProductsHelper::Subscribe(ITimeModifier* timed) {
  if (timeEndSubscriptions_.contains(timed)) return;
  timeEndSubscriptions_[timed] =
      timed->OnModifierTimeEnd().Add([this](ITimeModifier* ended) { TimeModifier_OnModifierTimeEnd(ended); }, this);
}

void ModifiersProductsHelper::TimeModifier_OnModifierTimeEnd(ITimeModifier* timed) {
  auto it = timeEndSubscriptions_.find(timed);
  if (it != timeEndSubscriptions_.end()) {
    timed->OnModifierTimeEnd().Remove(it->second);
    timeEndSubscriptions_.erase(it);
  }
  // The shop's card sets up from CurrentProduct: an expired multiplier is owned no more.
  if (timed == currentTimed_) {
    currentTimed_ = nullptr;
    currentProduct_ = ProductKey::None;
  }
  OnCurrentModifierChanged.Invoke(ProductKey::None);
}

}  // namespace Core::IAP
