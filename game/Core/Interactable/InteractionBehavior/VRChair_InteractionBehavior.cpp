/*
 * Runs the chair ride from the moment the step is needed until its animation has played out.
 * DoNeedInteraction puts the chair back in the pose saved by Awake, hangs the actor on it and
 * starts the interaction itself; InteractionRoutine then plays the tweens and polls the sequence
 * once per tick. Completion undoes the attachment and the sound, so the actor's parent and the
 * sound handle are kept in fields between the two.
 */
#include "game/Core/Interactable/InteractionBehavior/VRChair_InteractionBehavior.h"

#include <cmath>

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

void VRChair_InteractionBehavior::Awake() {
  WaitTimeBase_InteractionBehavior::Awake();
  if (!chair) return;
  startChairLocalPosition = chair->localPosition();
  startChairLocalRotation = chair->localRotation();
}

void VRChair_InteractionBehavior::DoNeedInteraction() {
  WaitTimeBase_InteractionBehavior::DoNeedInteraction();
  // Kill(true) jumps a leftover sequence to its end first, so its completion callback stops the
  // old bounce before the pose is reset.
  if (playingSequence.IsActive()) playingSequence.Kill(true);
  if (chair) {
    chair->SetLocalPosition(startChairLocalPosition);
    chair->SetLocalRotation(startChairLocalRotation);
  }
  Core::Characters::Actors::Actor* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
  // The parent is noted before the attachment below, since CompleteInteraction hands the actor
  // back to it.
  actorOriginalParent = actor ? actor->transform()->parent() : nullptr;
  if (actor && isAttachActor && chair) actor->transform()->SetParent(chair.get(), true);
  StartInteraction();
}

void VRChair_InteractionBehavior::StartInteraction() {
  processSoundHandle = ::Audio::AudioExtensions::Play(processSounds, transform());
  WaitTimeBase_InteractionBehavior::StartInteraction();
}

void VRChair_InteractionBehavior::StartAnimation(int loops) {
  if (!chair || frames.empty()) return;
  Engine::Transform& t = *chair;
  // The bounce loops without end, so an earlier one has to be killed or two would move the chair
  // at once.
  if (bounceTween.IsActive()) bounceTween.Kill();
  bounceTween = Engine::Tweening::DOLocalMoveY(t, bounceOffset, bounceCircleDuration)
                    .SetRelative()
                    .SetEase(bounceEase)
                    .SetLoops(-1, Engine::Tweening::LoopType::Restart);
  // Frame 0 runs once, as a lead-in outside the sequence; the sequence is delayed by its duration
  // and repeats just the frames from index 1.
  Engine::Tweening::DOLocalRotate(t, frames[0].Angle, frames[0].Duration).SetEase(frames[0].Ease);
  playingSequence = Engine::Tweening::DOTween::Sequence();
  for (size_t i = 1; i < frames.size(); ++i)
    playingSequence.Append(Engine::Tweening::DOLocalRotate(t, frames[i].Angle, frames[i].Duration).SetEase(frames[i].Ease));
  Engine::Ptr<Engine::Transform> chairRef(chair);
  Engine::Ptr<VRChair_InteractionBehavior> self(this);
  playingSequence.SetDelay(frames[0].Duration)
      .SetLoops(loops, Engine::Tweening::LoopType::Restart)
      .OnComplete([self, chairRef] {
        if (self && self->bounceTween.IsActive()) self->bounceTween.Kill(true);
        if (chairRef) Engine::Tweening::DOLocalRotate(*chairRef, Engine::Vector3(0.0f), 1.0f);
      });
  playingSequence.Play();
}

Engine::Routine VRChair_InteractionBehavior::InteractionRoutine() {
  float oneLoop = 0.0f;
  // With frames of 1 s and 3 s and an interaction time of 10 s, oneLoop is 4 and 10 / 4 = 2.5
  // rounds up to 3 loops.
  for (const auto& frame : frames) oneLoop += frame.Duration;
  // Frames without length play once rather than dividing by zero.
  const int loops = oneLoop > 0.0f ? static_cast<int>(std::ceil(interactionTime / oneLoop)) : 1;
  StartAnimation(loops);
  while (true) {
    // The field holds a fraction here, so 1 means the whole animation; it is zeroed so that the
    // next run does not complete on its first pass.
    if (interactionTimePassed >= 1.0f) {
      interactionTimePassed = 0.0f;
      CompleteInteraction();
      co_return;
    }
    // A sequence that is not playing counts as 1. Listeners still receive that value, and the step
    // completes one tick later.
    const float progress = playingSequence.IsPlaying() ? playingSequence.ElapsedPercentage(true) : 1.0f;
    interactionTimePassed = progress;
    OnProgressChanged.Invoke(progress);
    co_await Engine::WaitForSeconds{interactionTimeTick};
  }
}

void VRChair_InteractionBehavior::CompleteInteraction() {
  Core::Characters::Actors::Actor* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
  if (actor) actor->transform()->SetParent(actorOriginalParent.get(), true);
  if (processSoundHandle) processSoundHandle->Despawn();
  processSoundHandle = nullptr;
  WaitTimeBase_InteractionBehavior::CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
