#pragma once
// Which income-multiplier product the player owns: one at a time, rebuilt from the stats at start.
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Core/IAP/Products/ProductKey.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::StatsSystem::Stats {
class StatModifier;
class ITimeModifier;
}  // namespace Core::StatsSystem::Stats

namespace Core::IAP {

class ModifiersProductsHelper : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct ModifiersProducts {
    ProductKey productKey = ProductKey::None;
    Engine::Ptr<::Core::StatsSystem::Stats::StatModifier> statModifier;
  };

  std::vector<ModifiersProducts> modifierProducts;
  Engine::Event<ProductKey> OnCurrentModifierChanged;

  void OnServiceCreated() override;
  ProductKey CurrentProduct() const { return currentProduct_; }
  // Replaces the multiplier owned before; a modifier the list does not name changes nothing.
  void ApplyModifier(::Core::StatsSystem::Stats::StatModifier* modifier);

 private:
  void Subscribe(::Core::StatsSystem::Stats::ITimeModifier* timed);
  void TimeModifier_OnModifierTimeEnd(::Core::StatsSystem::Stats::ITimeModifier* timed);

  ProductKey currentProduct_ = ProductKey::None;
  ::Core::StatsSystem::Stats::ITimeModifier* currentTimed_ = nullptr;
  std::unordered_map<::Core::StatsSystem::Stats::ITimeModifier*, Engine::SubscriptionId> timeEndSubscriptions_;
};

}  // namespace Core::IAP
