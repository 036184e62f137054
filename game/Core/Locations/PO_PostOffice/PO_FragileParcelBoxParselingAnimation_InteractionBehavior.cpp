/*
 * Plays the packing of a fragile parcel as one timed coroutine: foam pieces pop in one by one, the
 * lid swings, the box is punched and then shrinks away. Init reads the lid poses and collects the
 * foam pieces that the later steps use. DoNeedInteraction starts the progress bar and the
 * coroutine together. Once the box has shrunk, foam and lid are put back for another run.
 */
#include "game/Core/Locations/PO_PostOffice/PO_FragileParcelBoxParselingAnimation_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Extensions/Extensions.h"

namespace Core::Locations::PO_PostOffice {

namespace Tw = Engine::Tweening;

void PO_FragileParcelBoxParselingAnimation_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  lidPoses = PO_PackingMotions::ReadLid(boxDoor.get(), boxDoorOpenTarget.get());
  upperPackingFoam = PO_PackingMotions::Pieces(upperFoamParrent.get());
  if (progressBar) progressBar->HideImmediately();
  Engine::Ptr<PO_FragileParcelBoxParselingAnimation_InteractionBehavior> self = this;
  // A moment later, once the scene has placed everything it poses at start.
  Tw::DOVirtual::DelayedCall(kPieceInterval, [self] {
    if (!self) return;
    PO_PackingMotions::HideAll(self->upperPackingFoam);
    PO_PackingMotions::PutLid(self->boxDoor.get(), self->lidPoses, true);
  }).SetLink(*this);
}

void PO_FragileParcelBoxParselingAnimation_InteractionBehavior::DoNeedInteraction() {
  if (progressBar) {
    progressBar->Show();
    // The duration is the sum of the waits in Packing: one interval per piece, the lid and the
    // final pause. A wait added there must be added here, or the bar drifts from the animation.
    progressBar->Fill(
        moveBoxDoorTime + static_cast<float>(upperPackingFoam.size()) * kPieceInterval + waitTimeAfterAnimationEnd, 1.0f);
  }
  StartCoroutine(Packing());
}

void PO_FragileParcelBoxParselingAnimation_InteractionBehavior::StopBoxingSound() {
  // A sound object that is already inactive is not despawned again; the handle is dropped either
  // way.
  if (boxingSound && boxingSound->gameObject()->activeInHierarchy()) boxingSound->Despawn();
  boxingSound.reset();
}

Engine::Routine PO_FragileParcelBoxParselingAnimation_InteractionBehavior::Packing() {
  StopBoxingSound();
  boxingSound = ::Audio::AudioExtensions::Play(fragileBoxingSounds, transform());
  // Reorders the stored list itself, so the pieces appear in a new random order on each run.
  Extensions::Shuffle(upperPackingFoam);
  for (const auto& piece : upperPackingFoam) {
    if (piece) PO_PackingMotions::PopIn(*piece, upperFoamShowTime);
    // The wait also runs for a missing piece, which keeps the total equal to the bar's count. A
    // pop may still be playing when the next one starts.
    co_await Engine::WaitForSeconds{kPieceInterval};
  }

  PO_PackingMotions::SwingLid(boxDoor.get(), lidPoses, false, moveBoxDoorTime);
  co_await Engine::WaitForSeconds{moveBoxDoorTime};

  ::Audio::AudioExtensions::Play(boxCloseSounds, box.get());
  if (box)
    Tw::DOPunchScale(*box, Engine::Vector3(0.0f, -0.2f, 0.0f), waitTimeAfterAnimationEnd, kPunchVibrato, kPunchElasticity);
  co_await Engine::WaitForSeconds{waitTimeAfterAnimationEnd};

  if (box) {
    Engine::Ptr<PO_FragileParcelBoxParselingAnimation_InteractionBehavior> self = this;
    // The shrink runs on past the completion; the box is made ready for the next run behind it.
    Tw::DOScale(*box, Engine::Vector3(0.0f), kShrinkTime).SetEase(Tw::Ease::InBack).OnComplete([self] {
      if (!self) return;
      PO_PackingMotions::HideAll(self->upperPackingFoam);
      PO_PackingMotions::PutLid(self->boxDoor.get(), self->lidPoses, true);
    });
  }
  // The looping steps are over, so the sound ends here and completion is reported without waiting
  // for the shrink, whose time the bar does not include either.
  StopBoxingSound();
  CompleteInteraction();
}

void PO_FragileParcelBoxParselingAnimation_InteractionBehavior::DoCompleteInteraction() {
  if (progressBar) progressBar->Hide(true);
}

}  // namespace Core::Locations::PO_PostOffice
