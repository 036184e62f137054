#pragma once
// Keeps the machine models of a station: shows those of the equipment's current level and style,
// keeps the visible set as its working slots, hands out the first free model and passes upgrade
// progress on to the visible models.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Interactions/AnimatedMachineSlot.h"

namespace Core::Interactions {

struct StylizedAnimatedMachineUpgrade {
  std::vector<StyleType> SupportedStyles;
  std::vector<Engine::Ptr<AnimatedMachineSlot>> Slots;

  bool HasStyle(StyleType style) const;
};

struct AnimatedMachineUpgrade {
  int Level = 0;
  std::vector<std::shared_ptr<StylizedAnimatedMachineUpgrade>> DisableOnUpgrade;
  std::vector<std::shared_ptr<StylizedAnimatedMachineUpgrade>> EnableOnUpgrade;
};

class AnimatedMachineHolder : public Engine::Behaviour {
 public:
  using AnimatedMachineBase = Core::Interactable::AnimatedMachineBase;

  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  std::vector<AnimatedMachineUpgrade> upgrades;

  void Awake() override;
  void OnDestroy() override;
  // Fills an empty equipment with the nearest one among the parents, inactive ones included.
  void Validate();

  int SlotsCount() const { return static_cast<int>(Slots().size()); }
  // No working slot has a model that is set and not busy.
  bool IsEmpty() const;
  bool TryGetFirstAvailableMachine(Engine::Ptr<AnimatedMachineBase>& machine) const;
  const AnimatedMachineUpgrade* GetUpgradeForLevel(int level) const;
  // The working slots (`slots`).
  const std::vector<Engine::Ptr<AnimatedMachineSlot>>& Slots() const;

  void UpgradableStuff_OnStuffDisplayed(bool displayed);
  void UpgradableStuff_OnVisualChanged(StyleType style);
  void UpgradableStuff_OnUpgradeComplete(int stars);

  void HideAllVisual();
  void UpgradeSlots(const AnimatedMachineUpgrade& upgrade, StyleType style);
  void UpgradeVisual(const AnimatedMachineUpgrade& upgrade, StyleType style);

  // The working slots: as authored until the first display, then the slots of the enable record
  // chosen last.
  std::vector<Engine::Ptr<AnimatedMachineSlot>> slots;

 private:
  int CurrentLevel() const;
  void Subscribe();
  void Unsubscribe();
  void SetWorkingSlots(const StylizedAnimatedMachineUpgrade& record);

  Engine::Ptr<Core::UpgradableStuff> subscribedStuff_;
  bool displayHandled_ = false;
};

}  // namespace Core::Interactions
