#pragma once
// Changes when an interaction counter's steps run, per level and style of its equipment.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/ISupportUpgradableStyle.h"
#include "game/Core/Businesses/UpgradableNode.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionsCounter.h"

namespace Core {

class UpgradableStuff;

class Upgrade_InteractionCounter : public Engine::Behaviour {
 public:
  struct InteractionCounterCondition {
    Interactable::InteractionBehavior::InteractionsCounter::Operations Operation =
        Interactable::InteractionBehavior::InteractionsCounter::Operations::More;
    int ConditionCount = 0;
  };
  struct InteractionCounterUpgrade : ISupportUpgradableStyle {
    StyleType Style = StyleType::None;
    InteractionCounterCondition Condition;
    StyleType StyleKey() const override { return Style; }
  };

  // The parents' equipment when unset.
  Engine::Ptr<UpgradableStuff> upgradableStuff;
  std::vector<UpgradableNode<InteractionCounterUpgrade>> upgrades;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpgradableStuff_OnStuffDisplayed(bool shown);

  // The counter on the same object.
  Engine::Ptr<Interactable::InteractionBehavior::InteractionsCounter> interactionsCounter;
  Engine::Ptr<UpgradableStuff> subscribed;
};

}  // namespace Core
