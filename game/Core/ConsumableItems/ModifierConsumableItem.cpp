#include "game/Core/ConsumableItems/ModifierConsumableItem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ITimeModifier.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"

namespace Core::ConsumableItems {

using ::Core::StatsSystem::Stats::ITimeModifier;
using ::Core::StatsSystem::Stats::StatModifier;

namespace {
ITimeModifier* TimedPart(const StatModifier* modifier) {
  return modifier ? dynamic_cast<ITimeModifier*>(modifier->modifierToAdd.get()) : nullptr;
}
}  // namespace

float ModifierConsumableItem::Duration_seconds() const {
  auto* timed = TimedPart(modifier.get());
  return timed ? static_cast<float>(timed->TimeSettings().modifierWorkTimeInSeconds) : 0.0f;
}

void ModifierConsumableItem::Init() { Load(false); }

void ModifierConsumableItem::Use() { Load(true); }

void ModifierConsumableItem::Load(bool apply) {
  if (!modifierRef.RuntimeKeyIsValid()) {
    Engine::Log::Error("<color=red>Something went wrong.. \"" + uniqueID + "\" names no modifier; nothing is applied.</color>",
                       this);
    return;
  }
  Engine::Ptr<ModifierConsumableItem> self(this);
  auto load = Engine::Assets::LoadAssetAsync<StatModifier>(modifierRef);
  load.OnCompleted([self, apply](const auto& handle) {
    if (!self) return;
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded || !handle.Result()) {
      Engine::Log::Error("<color=red>Something went wrong.. The modifier '" + self->modifierRef.RuntimeKey() + "' of \"" +
                             self->uniqueID + "\" did not load; nothing is applied.</color>",
                         self.get());
      return;
    }
    self->modifier = handle.Result();
    if (apply) self->modifier->ApplyModifier();
  });
}

void ModifierConsumableItem::OnValidate() {
  if (!modifier) return;
  if (auto* timed = TimedPart(modifier.get())) {
    SetDuration_seconds(static_cast<float>(timed->TimeSettings().modifierWorkTimeInSeconds));
  } else {
    modifier.reset();
  }
}

}  // namespace Core::ConsumableItems
