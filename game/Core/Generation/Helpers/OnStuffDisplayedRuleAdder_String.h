#pragma once
// Closes a key until an equipment is first displayed, then opens it; later displays are not heard.
// Whatever this adder put into the shared generator is taken out when it is destroyed.
#include <string>

#include "engine/core/Component.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Interactable {

class OnStuffDisplayedRuleAdder_String : public Engine::Behaviour {
 public:
  using Generator = Core::Generation::WeightedGeneratorBase<std::string>;
  using RulePtr = Generator::RulePtr;

  Engine::Ptr<Core::UpgradableStuff> targetUpgradableStuff;
  Engine::Ptr<Generator> targetGenerator;
  RulePtr closeRule;
  RulePtr openRule;

  void Awake() override;
  void OnDestroy() override;
  void OnStuffDisplayed(bool displayed);

 private:
  void AddRule(const RulePtr& rule);
  void StopListening();

  Core::Generation::AddedGeneratorRules<std::string> addedRules_;
  bool listening_ = false;
};

}  // namespace Core::Interactable
