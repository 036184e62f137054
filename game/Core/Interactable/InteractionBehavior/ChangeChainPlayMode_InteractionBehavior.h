#pragma once
// Changes the play mode of one candidate of a chain step; the change takes effect when that chain
// next finishes a pass, so switching a looping candidate to Single from inside it ends the loop.
#include <string>

#include "game/Core/Interactable/InteractionBehavior/Chain_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class ChangeChainPlayMode_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Chain_InteractionBehavior> chainInteractionBehavior;
  std::string chainID;
  Chain_InteractionBehavior::PlayMode mode = Chain_InteractionBehavior::PlayMode::Single;

  // The target's generator, for the editor's key picker; none without a target.
  Core::Generation::String_WeightedGenerator* GetGenerator() const {
    return chainInteractionBehavior ? chainInteractionBehavior->WeightedGenerator() : nullptr;
  }

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
