#pragma once
// A timed stat boost: its modifier asset is loaded on demand, so the duration shows once the first
// load has arrived and the boost applies when the load of its use arrives.
#include "engine/assets/AssetReference.h"
#include "engine/core/Object.h"
#include "game/Core/ConsumableItems/TimeBasedConsumableItem.h"

namespace Core::StatsSystem::Stats {
class StatModifier;
}

namespace Core::ConsumableItems {

class ModifierConsumableItem : public TimeBasedConsumableItem {
 public:
  Engine::Ptr<::Core::StatsSystem::Stats::StatModifier> modifier;
  Engine::Assets::AssetReferenceT<::Core::StatsSystem::Stats::StatModifier> modifierRef;

  // The work time of the modifier's timed part; 0 without a modifier or a timed part.
  float Duration_seconds() const override;
  void Init() override;
  // Returns before the modifier applies; one that never loads applies nothing.
  void Use() override;
  // Authoring: a modifier without a timed part is cleared, a valid one gives its work time.
  void OnValidate();

 private:
  void Load(bool apply);
};

}  // namespace Core::ConsumableItems
