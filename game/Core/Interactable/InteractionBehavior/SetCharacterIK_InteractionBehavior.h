#pragma once
// Moves the served customer's hands or feet to targets (or back to their defaults) by fading the
// IK weights, and completes when the last weight change of each listed goal has ended.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Characters {
class CharacterIKController;
}

namespace Core::Interactable::InteractionBehavior {

class SetCharacterIK_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class TargetMode : int32_t { Default = 0, Target = 1 };

  struct IKSettings {
    Engine::AvatarIKGoal AvatarGoal = Engine::AvatarIKGoal::LeftFoot;
    TargetMode Mode = TargetMode::Default;
    Engine::Ptr<Engine::Transform> Target;
    float Weight = 0.0f;
    float ChangeWeightTime = 0.5f;

    bool IsTarget() const { return Mode == TargetMode::Target; }
  };

  // One weight change the step waits for.
  struct IKCancellationToken {
    bool IsWork = true;
  };

  // A wait that lasts while any of its tokens works.
  class IKSequence {
   public:
    void Append(std::shared_ptr<IKCancellationToken> token) { tokens.push_back(std::move(token)); }
    bool IsWork() const;

   private:
    std::vector<std::shared_ptr<IKCancellationToken>> tokens;
  };

  std::vector<IKSettings> ikSettings;

  void DoNeedInteraction() override;

 private:
  Engine::Routine IKRoutine();
};

}  // namespace Core::Interactable::InteractionBehavior
