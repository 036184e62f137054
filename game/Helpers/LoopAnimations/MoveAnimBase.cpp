#include "game/Helpers/LoopAnimations/MoveAnimBase.h"

#include "game/Helpers/LoopAnimations/AnimationStart.h"

Engine::Transform* MoveAnimBase::Target() const { return AnimationStart::TargetOrSelf(targetTransform, *this); }

void MoveAnimBase::StartAfterRandomDelay(std::function<void()> play) {
  delayTween = AnimationStart::PlayAfterRandomDelay(*this, randomDelay, std::move(play));
}
