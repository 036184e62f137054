/*
 * Keeps a stat's value in step with its list of modifiers. Each add or remove changes the list
 * first, then recomputes the value from the default and tells the listeners; the entry itself
 * hears of it last. Timed entries call back into the stat through their events: a counted second
 * saves the list, and the end removes the entry. Init has to come first, with uniqueId already
 * set, because the saved list is read under that id.
 */
#include "game/Core/StatsSystem/Stats/StatBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Core/StatsSystem/AllModifiersData.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ITimeModifier.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::StatsSystem::Stats {

using Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::Service;

void StatBase::PlayModeStateChanged(bool exitingPlayMode) {
  if (!exitingPlayMode) return;
  isInited = false;
  statValue = defaultStatValue;
  for (auto& entry : *activeModifiers)
    if (auto* time = dynamic_cast<ITimeModifier*>(entry.get())) time->OnModifierTimeEnd().Remove(this, &StatBase::Modifier_OnModifierTimeEnd);
}

// Copies the values and shares the list, while uniqueId and the listeners stay those of the
// receiving stat. Later changes to the list show in both stats, but a recalculation updates only
// the stat it runs on.
void StatBase::CopyFrom(const StatBase& other) {
  visibleStatValue = other.visibleStatValue;
  minValue = other.minValue;
  statValue = other.statValue;
  maxValue = other.maxValue;
  defaultStatValue = other.defaultStatValue;
  statsType = other.statsType;
  statValueType = other.statValueType;
  ownerType = other.ownerType;
  activeModifiers = other.activeModifiers;
  isInited = other.isInited;
}

void StatBase::Init() {
  if (isInited) return;
  // Set before the load, because AddModifier ignores calls while this is false.
  isInited = true;
  statValue = Clamp(statValue);
  activeModifiers = std::make_shared<ModifierList>();
  LoadModifiers();
  RecalculateModifiers();
}

void StatBase::LoadModifiers() {
  const auto saved = SaveLoadSystem::Load<StatSaveData>(uniqueId);
  // A stat with nothing saved leaves here, before the service is needed, and so gives no warning.
  if (saved.modifierData.empty()) return;
  AllModifiersData* all = Service::Has<AllModifiersData>() ? Service::Get<AllModifiersData>() : nullptr;
  if (!all) {
    Engine::Log::Warning("Stat \"" + uniqueId + "\" cannot load its modifiers: no AllModifiersData service.");
    return;
  }
  for (const auto& entry : saved.modifierData) {
    ModifierBase* asset = all->GetModifier(entry.uniqueID);
    if (!asset) continue;
    // The saved state goes into a scratch copy, so the shared asset keeps its authored fields.
    // AddModifier clones the scratch again, and each kind's Clone carries the loaded state over to
    // the real entry.
    auto scratch = asset->Clone();
    scratch->SetJson(entry.saveJson);
    AddModifier(scratch.get(), false);
  }
}

void StatBase::AddModifier(const ModifierBase* modifier, bool isNeedSave) {
  if (!isInited || !modifier) return;
  // Held here until the call returns: an entry may end and leave the list inside its own
  // OnAddedModifier (an offline boost whose end passed while the game was closed).
  std::shared_ptr<ModifierBase> copy = modifier->Clone();
  activeModifiers->push_back(copy);
  RecalculateModifiers();
  if (isNeedSave) Save();
  if (auto* time = dynamic_cast<ITimeModifier*>(copy.get())) {
    // Subscribed before OnAddedModifier, which may already count the first second or raise the
    // end; later handlers would miss both.
    time->OnModifierTimeEnd().Add(this, &StatBase::Modifier_OnModifierTimeEnd);
    time->OnModifierTimeChange().Add(this, &StatBase::Modifier_OnModifierTimeChange);
  }
  copy->OnAddedModifier(this);
}

void StatBase::RemoveModifier(const ModifierBase* modifier) {
  if (!isInited || !modifier) return;
  auto& list = *activeModifiers;
  // An entry removing itself (its time ended) is found as itself, not as the first equal one.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == modifier; });
  // An authored asset is not itself in the list, which holds clones, so it is matched by Equals.
  // One call removes one entry: a modifier added twice needs two removals.
  if (it == list.end()) it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->Equals(*modifier); });
  if (it == list.end()) return;
  // Holds the entry past the erase, as the list may have been its last owner and it is still used
  // below.
  std::shared_ptr<ModifierBase> entry = *it;
  list.erase(it);
  RecalculateModifiers();
  Save();
  if (auto* time = dynamic_cast<ITimeModifier*>(entry.get())) Unsubscribe(time);
  entry->OnRemovedModifier(this);
  // The entry is freed when the last holder lets go (here, or the add still running it).
}

void StatBase::Unsubscribe(ITimeModifier* modifier) {
  modifier->OnModifierTimeEnd().Remove(this, &StatBase::Modifier_OnModifierTimeEnd);
  modifier->OnModifierTimeChange().Remove(this, &StatBase::Modifier_OnModifierTimeChange);
}

bool StatBase::HasModifier(const ModifierBase* modifier) const {
  ModifierBase* found = nullptr;
  return TryGetModifier(modifier, found);
}

bool StatBase::TryGetModifier(const ModifierBase* modifier, ModifierBase*& result) const {
  result = nullptr;
  if (!modifier) return false;
  for (const auto& entry : *activeModifiers)
    if (entry->Equals(*modifier)) {
      result = entry.get();
      return true;
    }
  return false;
}

ITimeModifier* StatBase::GetMinTimeModifier() const {
  ITimeModifier* best = nullptr;
  for (const auto& entry : *activeModifiers)
    if (auto* time = dynamic_cast<ITimeModifier*>(entry.get()))
      if (!best || time->LeftTimeInSeconds() < best->LeftTimeInSeconds()) best = time;
  return best;
}

float StatBase::Clamp(float value) const {
  if (value < minValue) return minValue;
  if (value > maxValue) return maxValue;
  return value;
}

void StatBase::RecalculateModifiers() {
  // Starting from the default each time means a removed modifier leaves nothing behind in the
  // value. Only the final result is clamped: with a maximum of 10, a step to 12 and then a halving
  // give 6, where clamping each step would give 5.
  float real = defaultStatValue;
  float visible = defaultStatValue;
  for (const auto& entry : *activeModifiers) {
    auto* f = dynamic_cast<const FloatModifier*>(entry.get());
    if (!f) continue;
    real = f->Apply(real, defaultStatValue);
    // A hidden modifier changes the real value but not the visible one, so the two may differ.
    if (f->isVisbleModifier) visible = f->Apply(visible, defaultStatValue);
  }
  statValue = Clamp(real);
  visibleStatValue = Clamp(visible);
  InvokeOnStatUpdate();
}

void StatBase::Save() {
  StatSaveData data;
  // An empty list is written too, so that the last modifier removed does not come back at the next
  // load.
  for (const auto& entry : *activeModifiers)
    if (entry->isSaveable) data.modifierData.push_back({entry->uniqueID, entry->GetJson()});
  SaveLoadSystem::Save(uniqueId, data);
}

void StatBase::Modifier_OnModifierTimeChange(ITimeModifier*, int) { Save(); }

void StatBase::Modifier_OnModifierTimeEnd(ITimeModifier* modifier) {
  modifier->OnModifierTimeEnd().Remove(this, &StatBase::Modifier_OnModifierTimeEnd);
  // The entry is passed as itself, so RemoveModifier finds this very one even when an equal entry
  // stands before it.
  if (auto* m = dynamic_cast<ModifierBase*>(modifier)) RemoveModifier(m);
}

}  // namespace Core::StatsSystem::Stats
