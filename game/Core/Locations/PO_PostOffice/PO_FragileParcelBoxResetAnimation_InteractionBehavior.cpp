/*
 * Init records the lid's world poses and the list of foam pieces once, and the Resetting coroutine
 * replays the box from those records. The lid swings only after the box has grown, since its poses
 * fit a full-size box, and the coroutine ends by completing the step.
 */
#include "game/Core/Locations/PO_PostOffice/PO_FragileParcelBoxResetAnimation_InteractionBehavior.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Extensions/Extensions.h"

namespace Core::Locations::PO_PostOffice {

namespace Tw = Engine::Tweening;

void PO_FragileParcelBoxResetAnimation_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  // The lid must stand closed on a full-size box here, because its present pose is kept as the
  // closed one.
  lidPoses = PO_PackingMotions::ReadLid(boxDoor.get(), boxDoorOpenTarget.get());
  downPackingFoam = PO_PackingMotions::Pieces(downFoamParrent.get());
}

void PO_FragileParcelBoxResetAnimation_InteractionBehavior::DoNeedInteraction() { StartCoroutine(Resetting()); }

Engine::Routine PO_FragileParcelBoxResetAnimation_InteractionBehavior::Resetting() {
  if (box) {
    // Finishes a scale tween still running on the box, which would otherwise overwrite the scales
    // set below.
    Tw::DOComplete(*box);
    // The lid's poses are the ones of a full-size box.
    box->SetLocalScale(Engine::Vector3(1.0f));
    PO_PackingMotions::PutLid(boxDoor.get(), lidPoses, false);
    box->SetLocalScale(Engine::Vector3(0.0f));
  }
  ::Audio::AudioExtensions::Play(resetSounds, box.get());
  if (box) co_await Tw::DOScale(*box, Engine::Vector3(1.0f), kGrowTime).SetEase(Tw::Ease::OutBack);

  ::Audio::AudioExtensions::Play(openSounds, boxDoor.get());
  PO_PackingMotions::SwingLid(boxDoor.get(), lidPoses, true, moveBoxDoorTime);
  Extensions::Shuffle(downPackingFoam);
  for (const auto& piece : downPackingFoam) {
    // Hidden in a pass of their own: pieces pop in one a frame, and those still waiting would
    // otherwise show at full size.
    if (piece) piece->SetLocalScale(Engine::Vector3(0.0f));
  }
  for (const auto& piece : downPackingFoam) {
    if (piece) PO_PackingMotions::PopIn(*piece, downFoamShowTime);
    co_await Engine::NextFrame{};
  }
  co_await Engine::WaitForSeconds{waitTimeAfterAnimationEnd};
  CompleteInteraction();
}

}  // namespace Core::Locations::PO_PostOffice
