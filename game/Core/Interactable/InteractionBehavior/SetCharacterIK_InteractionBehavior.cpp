#include "game/Core/Interactable/InteractionBehavior/SetCharacterIK_InteractionBehavior.h"

#include <map>

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/CharacterIKController.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

bool SetCharacterIK_InteractionBehavior::IKSequence::IsWork() const {
  for (const auto& token : tokens) {
    if (token && token->IsWork) return true;
  }
  return false;
}

void SetCharacterIK_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  StartCoroutine(IKRoutine());
}

Engine::Routine SetCharacterIK_InteractionBehavior::IKRoutine() {
  Core::Characters::Actors::Actor* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
  Engine::Ptr<Core::Characters::CharacterIKController> controller(actor ? actor->IkController() : nullptr);
  IKSequence sequence;
  // The latest change of each goal: a later entry for the same goal replaces the earlier change,
  // whose end is never reported, so its token is cleared here.
  std::map<Engine::AvatarIKGoal, std::shared_ptr<IKCancellationToken>> latest;
  for (const IKSettings& entry : ikSettings) {
    auto token = std::make_shared<IKCancellationToken>();
    sequence.Append(token);
    if (auto& previous = latest[entry.AvatarGoal]) previous->IsWork = false;
    latest[entry.AvatarGoal] = token;
    const Engine::AvatarIKGoal goal = entry.AvatarGoal;
    if (!controller || !controller->Find(goal)) {
      token->IsWork = false;
      continue;
    }
    if (entry.Mode == TargetMode::Target) {
      controller->ChangeIKTarget(goal, entry.Target.get());
      controller->ChangeIKWeight(goal, entry.Weight, entry.ChangeWeightTime, nullptr, [token] { token->IsWork = false; });
      controller->ChangeWorkIK(goal, true);
    } else {
      controller->ChangeIKTarget(goal, nullptr);
      controller->ChangeIKWeight(goal, entry.Weight, entry.ChangeWeightTime, nullptr, [token, controller, goal] {
        token->IsWork = false;
        if (controller) controller->ChangeWorkIK(goal, false);
      });
    }
  }
  do {
    co_await Engine::NextFrame{};
    // A change made elsewhere replaces ours without reporting its end: the goal's own fade then
    // decides, and the wait ends when the goal's last change has ended.
    for (auto& [goal, token] : latest) {
      if (!token->IsWork) continue;
      auto* settings = controller ? controller->Find(goal) : nullptr;
      if (!settings || !settings->changeWeightTween.IsActive()) token->IsWork = false;
    }
  } while (sequence.IsWork());
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
