#pragma once
// The gate states of one upgrade style (`None` for every style), applied in list order.
#include <vector>

#include "game/Core/Businesses/ISupportUpgradableStyle.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Interactable/InteractionBehavior/TransistorState.h"

namespace Core::Interactable::InteractionBehavior {

class UpgradeStuffTransistorStateStyle : public ::Core::ISupportUpgradableStyle {
 public:
  ::StyleType Style = ::StyleType::None;
  std::vector<TransistorState> Transistors;

  ::StyleType StyleKey() const override { return Style; }
  void Apply() const {
    for (const TransistorState& state : Transistors) state.Apply();
  }
};

}  // namespace Core::Interactable::InteractionBehavior
