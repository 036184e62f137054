/*
 * Init records flap rotations and dispenser positions in world space, then leaves the box open and
 * without its strip. DoNeedInteraction starts the progress bar and the Packing coroutine side by
 * side; nothing links them but the time fields both add up. Packing closes the flaps, sends the
 * dispenser out and back and completes the step, while the callback of the shrink prepares the box
 * for the next run.
 */
#include "game/Core/Locations/PO_PostOffice/PO_ParcelBoxParselingAnimation_InteractionBehavior.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"

namespace Core::Locations::PO_PostOffice {

namespace Tw = Engine::Tweening;

void PO_ParcelBoxParselingAnimation_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  // The flaps must stand closed here, as their present rotation is kept as the closed one before
  // OpenFlaps turns them. A flap without a marker keeps the identity rotation as its open pose.
  if (boxLeftDoor) leftDoorCloseRotation = boxLeftDoor->rotation();
  if (boxLeftDoorTarget) leftDoorOpenRotation = boxLeftDoorTarget->rotation();
  if (boxRightDoor) rightDoorCloseRotation = boxRightDoor->rotation();
  if (boxRightDoorTarget) rightDoorOpenRotation = boxRightDoorTarget->rotation();
  if (provessTapeHolder) tapeHolderDefaultPosition = provessTapeHolder->position();
  if (provessTapeHolderTarget) tapeHolderTapingPosition = provessTapeHolderTarget->position();
  if (scoth) scoth->SetLocalScale(Engine::Vector3(0.0f));
  OpenFlaps();
  if (progressBar) progressBar->HideImmediately();
}

void PO_ParcelBoxParselingAnimation_InteractionBehavior::OpenFlaps() {
  if (boxLeftDoor) boxLeftDoor->SetRotation(leftDoorOpenRotation);
  if (boxRightDoor) boxRightDoor->SetRotation(rightDoorOpenRotation);
}

void PO_ParcelBoxParselingAnimation_InteractionBehavior::DoNeedInteraction() {
  if (progressBar) {
    progressBar->Show();
    // With the default times this is 0.5 + 1.0 + 0.5 = 2.0 s, the sum of the waits in Packing; a
    // wait changed there has to change here too.
    progressBar->Fill(openDoorTime + moveBoxTime + waitTimeAfterAnimationEnd, 1.0f);
  }
  StartCoroutine(Packing());
}

Engine::Routine PO_ParcelBoxParselingAnimation_InteractionBehavior::Packing() {
  ::Audio::AudioExtensions::Play(closeBoxSounds, boxLeftDoor.get());
  if (boxLeftDoor) Tw::DORotateQuaternion(*boxLeftDoor, leftDoorCloseRotation, openDoorTime).SetEase(Tw::Ease::OutBack);
  if (boxRightDoor) Tw::DORotateQuaternion(*boxRightDoor, rightDoorCloseRotation, openDoorTime).SetEase(Tw::Ease::OutBack);
  co_await Engine::WaitForSeconds{openDoorTime};

  if (consumableTapeItemHolder && consumableTapeItemHolderAnimationPosition) {
    if (auto tape = consumableTapeItemHolder->GetFirstItem()) {
      Engine::Transform* t = tape->transform();
      // The world pose is not kept, and the local pose is reset next, so the tape sits exactly on
      // the marker however it lay in its holder.
      t->SetParent(consumableTapeItemHolderAnimationPosition.get(), false);
      t->SetLocalPositionAndRotation(Engine::Vector3(0.0f), Engine::Quat::identity);
      t->SetLocalScale(Engine::Vector3(1.0f));
    }
  }
  // The trip out takes half of moveBoxTime and the way back the other half, 0.5 s each by default.
  if (provessTapeHolder) Tw::DOMove(*provessTapeHolder, tapeHolderTapingPosition, moveBoxTime / 2.0f);
  co_await Engine::WaitForSeconds{moveBoxTime / 2.0f};

  // The strip's growth is not awaited; its default 0.5 s just fit into the dispenser's way back.
  if (scoth) Tw::DOScale(*scoth, Engine::Vector3(1.0f), scothScaleTime).SetEase(Tw::Ease::OutBack);
  if (provessTapeHolder) Tw::DOMove(*provessTapeHolder, tapeHolderDefaultPosition, moveBoxTime / 2.0f);
  ::Audio::AudioExtensions::Play(tapeSounds, scoth.get());
  co_await Engine::WaitForSeconds{moveBoxTime / 2.0f};

  co_await Engine::WaitForSeconds{waitTimeAfterAnimationEnd};

  if (transformateBoxesVFX) transformateBoxesVFX->Play();
  if (box) {
    Engine::Ptr<PO_ParcelBoxParselingAnimation_InteractionBehavior> self = this;
    // The shrink runs on past the completion; the box is made ready for the next run behind it.
    Tw::DOScale(*box, Engine::Vector3(0.0f), kShrinkTime).SetEase(Tw::Ease::InBack).OnComplete([self] {
      // The tween can outlast this behavior, so the pointer is tested before use.
      if (!self) return;
      // The box has reached scale 0 by now, so the flaps snap open unseen.
      self->OpenFlaps();
      if (self->scoth) self->scoth->SetLocalScale(Engine::Vector3(0.0f));
    });
  }
  CompleteInteraction();
}

void PO_ParcelBoxParselingAnimation_InteractionBehavior::DoCompleteInteraction() {
  if (progressBar) progressBar->Hide(true);
}

}  // namespace Core::Locations::PO_PostOffice
