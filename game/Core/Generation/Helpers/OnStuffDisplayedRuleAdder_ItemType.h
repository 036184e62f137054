#pragma once
// Closes an item kind until an equipment is first displayed, then opens it; later displays are not heard.
// Whatever this adder put into the shared generator is taken out when it is destroyed.
#include "engine/core/Component.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core::Interactable {

class OnStuffDisplayedRuleAdder_ItemType : public Engine::Behaviour {
 public:
  using Generator = Core::Generation::WeightedGeneratorBase<Engine::Ptr<ItemData>>;
  using RulePtr = Generator::RulePtr;

  Engine::Ptr<Core::UpgradableStuff> targetUpgradableStuff;
  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> targetGenerator;
  RulePtr closeRuleData;
  RulePtr openRuleData;

  void Awake() override;
  void OnDestroy() override;
  void OnStuffDisplayed(bool displayed);

 private:
  void AddRule(const RulePtr& rule);
  void StopListening();

  Core::Generation::AddedGeneratorRules<Engine::Ptr<ItemData>> addedRules_;
  bool listening_ = false;
};

}  // namespace Core::Interactable
