#pragma once
// How fast and how heavily loaded the hero may move in this location: one second after the
// location wakes, a speed modifier and an items-in-hand modifier join the hero's stats; they leave
// with the location. A location left within that second adds nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Characters {
class ICarryingSlotCountStatValue;
}
namespace Core::StatsSystem::Stats {
class FloatModifier;
class StatBase;
}  // namespace Core::StatsSystem::Stats

namespace Core::Locations {

class PlayerModifiersSetup : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kApplyDelay = 1.0f;

  // x the fewest, y the most items the hero carries here.
  Engine::Vector2Int minMaxItemsInHand{3, 3};
  float speedMultiplier = 1.0f;
  // The stat holder whose speed and carrying slots change: the created player's unless set.
  Engine::Ptr<Engine::Object> statsHolder;

  PlayerModifiersSetup();
  ~PlayerModifiersSetup() override;

  void ManualAwake() override;
  bool IsApplied() const { return isApplied; }
  const ::Core::StatsSystem::Stats::FloatModifier& SpeedModifier() const { return *speedModifier; }
  const ::Core::StatsSystem::Stats::FloatModifier& ItemsModifier() const { return *itemsModifier; }

 protected:
  void OnDestroy() override;

 private:
  void Apply();

  std::unique_ptr<::Core::StatsSystem::Stats::FloatModifier> speedModifier;
  std::unique_ptr<::Core::StatsSystem::Stats::FloatModifier> itemsModifier;
  Engine::Ptr<::Core::StatsSystem::Stats::StatBase> moveSpeedStat;
  Engine::Ptr<::Core::StatsSystem::Stats::StatBase> carryingSlotCountStat;
  ::Core::Characters::ICarryingSlotCountStatValue* carryingSlots = nullptr;
  bool isApplied = false;
  Engine::Tweening::Tween applyCall;
};

}  // namespace Core::Locations
