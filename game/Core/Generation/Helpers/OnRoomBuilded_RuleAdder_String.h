#pragma once
// Closes a key while a room is not built and opens it once it is.
// The generator is a shared asset that outlives the scene, so whatever this adder put in is
// taken out when it is destroyed.
#include <string>

#include "engine/core/Component.h"
#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Interactable {

class OnRoomBuilded_RuleAdder_String : public Engine::Behaviour {
 public:
  using Generator = Core::Generation::WeightedGeneratorBase<std::string>;
  using RulePtr = Generator::RulePtr;

  Engine::Ptr<Core::RoomBuilder> targetRoom;
  Engine::Ptr<Generator> targetGenerator;
  RulePtr closeRule;
  RulePtr openRule;

  void Awake() override;
  // Authoring: the builder is the first RoomBuilder among the parents.
  void OnValidate();
  void OnDestroy() override;

  void Subscribe();
  void Unsubscribe();
  void TargetRoom_OnBuildComplete(Core::IBuildedCallbackOwner* owner);
  void TargetRoom_OnBuildImmediately(Core::IBuildedCallbackOwner* owner);

 private:
  void AddRule(const RulePtr& rule);

  Core::Generation::AddedGeneratorRules<std::string> addedRules_;
  bool subscribed_ = false;
};

}  // namespace Core::Interactable
