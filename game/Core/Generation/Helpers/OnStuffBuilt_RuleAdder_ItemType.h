#pragma once
// Closes an item kind while a stuff builder is not built and opens it once it is.
// The generator is a shared asset that outlives the scene, so whatever this adder put in is
// taken out when it is destroyed.
#include "engine/core/Component.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"
#include "game/Core/InteractableItems/ItemData.h"

class OnStuffBuilt_RuleAdder_ItemType : public Engine::Behaviour {
 public:
  using Generator = Core::Generation::WeightedGeneratorBase<Engine::Ptr<ItemData>>;
  using RulePtr = Generator::RulePtr;

  Engine::Ptr<Core::StuffBuilder> stuffBuilder;
  Engine::Ptr<Generator> targetGenerator;
  RulePtr closeRuleData;
  RulePtr openRuleData;

  void Awake() override;
  // Authoring: the builder is the first StuffBuilder among the children, inactive ones included.
  void OnValidate();
  void OnDestroy() override;

  void Subscribe();
  void Unsubscribe();
  void StuffBuilder_OnBuildComplete(Core::IBuildedCallbackOwner* owner);
  void StuffBuilder_OnBuildImmediately(Core::IBuildedCallbackOwner* owner);
  // Authoring: the open rule becomes a copy of the close rule.
  void CopyCloseRuleToOpenRule();

 private:
  void AddRule(const RulePtr& rule);

  Core::Generation::AddedGeneratorRules<Engine::Ptr<ItemData>> addedRules_;
  bool subscribed_ = false;
};
