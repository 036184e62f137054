#pragma once
// A purchased income multiplier: its modifier asset is loaded on demand and handed to the owner of
// the multiplier products, which replaces the one owned before.
#include "engine/assets/AssetReference.h"
#include "engine/core/Object.h"
#include "game/Core/IAP/Items/IAPItem.h"

namespace Core::StatsSystem::Stats {
class StatModifier;
}

namespace Core::IAP {

class IAPModifierItem : public IAPItem {
 public:
  Engine::Assets::AssetReferenceT<::Core::StatsSystem::Stats::StatModifier> modifierRef;
  // The loaded modifier; none until the first load has finished.
  Engine::Ptr<::Core::StatsSystem::Stats::StatModifier> modifier;

  // Returns before the modifier applies; one that never loads is never applied.
  void Use() override;
};

}  // namespace Core::IAP
