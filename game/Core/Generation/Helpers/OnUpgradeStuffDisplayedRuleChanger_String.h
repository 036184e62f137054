#pragma once
// Swaps the rule of a rule-adding step to the one of the equipment's level and style on every
// display. Nothing changes in any generator now: the step adds the new rule the next time it runs.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Generation/Helpers/OnUpgradeStuffDisplayedRuleAdderT.h"
#include "game/Core/Interactable/InteractionBehavior/StringRuleAdder_InteractionBehavior.h"

namespace Core::Interactable {

class OnUpgradeStuffDisplayedRuleChanger_String : public Engine::Behaviour {
 public:
  using UpgradeStuffRuleStyle = OnUpgradeStuffDisplayedRuleAdderT<std::string>::UpgradeStuffRuleStyle;

  Engine::Ptr<Core::UpgradableStuff> targetUpgradableStuff;
  Engine::Ptr<InteractionBehavior::StringRuleAdder_InteractionBehavior> stringRuleAdder;
  std::vector<Core::UpgradableNode<UpgradeStuffRuleStyle>> rules;

  void Awake() override;
  void OnDestroy() override;
  void OnStuffDisplayed(bool displayed);

 private:
  bool listening_ = false;
};

}  // namespace Core::Interactable
